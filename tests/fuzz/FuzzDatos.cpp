// Arbitrary bytes as the user data file on disk, and as its deciphered text: the reads the
// program makes of it with what comes out of each. The log-in list, the password check, every
// listed user's progress put back into a practice, their report numbers and every report
// shown; then a save of the first user's progress and the removal of the account.
#include <filesystem>
#include <fstream>
#include <string>

#include "apoyo/VistaFalsa.h"
#include "apoyo/VistaSesionFalsa.h"
#include "content/Cursos.h"
#include "content/Lecciones.h"
#include "fuzz/Objetivos.h"
#include "results/ResultadosLeccion.h"
#include "users/ArchivoDatos.h"
#include "users/Cifrado.h"
#include "users/DatosUsuario.h"
#include "users/Sesion.h"

namespace fuzz {
namespace {

// The main window as far as the session needs it: the course and lesson it is asked for.
struct VistaConLecciones : VistaSesionFalsa {
    Practica& p;
    explicit VistaConLecciones(Practica& practica) : p(practica) {}
    void CambiarCurso(int curso) override {
        VistaSesionFalsa::CambiarCurso(curso);
        ::CambiarCurso(p, curso);
    }
    void CargarLeccion(int leccion) override {
        VistaSesionFalsa::CargarLeccion(leccion);
        ::CargarLeccion(p, leccion - 1);
    }
};

void LeerTodo(const std::string& archivo, const std::string& bytes) {
    // What earlier inputs left beside the file (its lock, copies of a damaged one) goes first.
    for (const auto& e : std::filesystem::directory_iterator(CarpetaDelProceso()))
        if (e.path().filename().string().starts_with("Tecluma.dat")) std::filesystem::remove(e.path());
    std::ofstream(archivo, std::ios::binary | std::ios::trunc) << bytes;
    ArchivoDatos = archivo;
    IniciarTablasCursos();
    const ConResultado<std::vector<std::pair<Texto, Texto>>> usuarios = LeerUsuarios();
    if (!usuarios.ok()) return;
    ComprobarRegistro("Ana", "abc", "abc", usuarios.valor);
    std::size_t vistos = 0;
    for (const auto& [nombre, clave] : usuarios.valor) {
        if (++vistos > 16) break;  // enough for any layout; the reads are the same for each
        const ConResultado<TDatosUsuario> avance = LeerDatosUsuario(nombre);
        if (!avance.ok()) continue;
        Exigir(avance.valor.Clave == clave);
        // Logging in checks the typed password against what the file holds.
        ComprobarInicio(nombre, "secreta", avance.valor.Clave);
        VistaFalsa ventana;
        Practica p;
        p.PonerVista(&ventana);
        VistaConLecciones vista(p);
        SesionUsuario s;
        Sesion sesion(p, s, vista);
        sesion.RestaurarSesion(avance.valor);
        Exigir(p.PosTexto >= 0 && p.PosTexto <= std::max(Largo(p.TextoACopiar), 1));
        Exigir(p.NLinea >= 0 && p.NLinea <= static_cast<int>(std::max<std::size_t>(p.LineasTexto.size(), 1)));
        for (char c : std::string_view("hola")) p.FormKeyPress(static_cast<unsigned char>(c));

        const ConResultado<std::vector<Texto>> numeros = LeerNumerosInformes(nombre);
        if (!numeros.ok()) continue;
        for (std::size_t i = 0; i < numeros.valor.size() && i < 8; ++i) {
            vista.numeros.emplace_back(numeros.valor[i]);
            sesion.VerInformes();
        }
        for (const TDatosUsuario& d : vista.informes) {
            UnirLineas(LineasInforme(d));
            TituloInforme(d);
        }
    }

    // The writes of a session on the first user: the progress saved and read back, then the
    // account removed with every report of it.
    if (usuarios.valor.empty()) return;
    const Texto nombre = usuarios.valor.front().first;
    ConResultado<TDatosUsuario> d = LeerDatosUsuario(nombre);
    Exigir(d.ok());
    d.valor.NAciertos = 5;
    Exigir(GuardarDatosUsuario(d.valor).ok());
    const ConResultado<TDatosUsuario> leido = LeerDatosUsuario(nombre);
    Exigir(leido.ok() && leido.valor.NAciertos == 5 && leido.valor.Clave == d.valor.Clave &&
           leido.valor.NErroresCaracteres == d.valor.NErroresCaracteres);
    Exigir(EliminarUsuario(nombre).ok());
    const ConResultado<std::vector<std::pair<Texto, Texto>>> despues = LeerUsuarios();
    Exigir(despues.ok());
    for (const auto& u : despues.valor) Exigir(u.first != nombre);
    Exigir(LeerNumerosInformes(nombre).valor.empty());
}

}  // namespace

int Datos(const std::uint8_t* datos, std::size_t largo) {
    const std::string bytes(reinterpret_cast<const char*>(datos), largo);
    const std::string archivo = CarpetaDelProceso() + "/Tecluma.dat";
    LeerTodo(archivo, bytes);
    LeerTodo(archivo, Cifrar(bytes));
    ArchivoDatos = "Tecluma.dat";
    return 0;
}

}  // namespace fuzz
