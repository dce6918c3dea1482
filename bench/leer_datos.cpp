// Reads a user data file with the program's own code and prints what it holds: each user's
// saved progress and the lessons of their reports. Exits with 1 when the file cannot be read
// or does not decipher into the program's data.
//   build/bench/tecluma_leer_datos <Tecluma.dat>
#include <cstdio>
#include <string>

#include "users/ArchivoDatos.h"
#include "users/DatosUsuario.h"
#include "users/TIniFile.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tecluma_leer_datos <data file>\n");
        return 2;
    }
    ArchivoDatos = argv[1];
    {
        const TIniFile ini(ArchivoDatos, false);
        if (!ini.Correcto()) {
            std::printf("unreadable: error %d, errno %d\n", static_cast<int>(ini.Error().codigo), ini.Error().errno_);
            return 1;
        }
        if (ini.Danado()) {
            std::printf("damaged: the file does not decipher into this program's data\n");
            return 1;
        }
        std::printf("lines=%zu\n", ini.Lineas().size());
    }
    const auto usuarios = LeerUsuarios();
    if (!usuarios.ok()) return 1;
    std::printf("users=%zu\n", usuarios.valor.size());
    for (const auto& [nombre, clave] : usuarios.valor) {
        const auto d = LeerDatosUsuario(nombre);
        const auto informes = LeerNumerosInformes(nombre);
        if (!d.ok() || !informes.ok()) return 1;
        std::printf("user=%s curso=%d leccion=%d linea=%d pos=%d aciertos=%d errores=%d segundos=%d informes=%zu%s\n",
                    nombre.c_str(), d.valor.NCurso, d.valor.NLeccion, d.valor.NLinea, d.valor.PosEnLinea,
                    d.valor.NAciertos, d.valor.NErrores, d.valor.NSegundos, informes.valor.size(),
                    EsHashClave(clave) ? "" : " (password not hashed)");
    }
    return 0;
}
