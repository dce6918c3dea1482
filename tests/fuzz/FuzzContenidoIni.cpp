// Arbitrary bytes as the deciphered data file: every read, and the writes, on them; what would
// be stored must read back as the same lines.
#include <string>
#include <vector>

#include "fuzz/Objetivos.h"
#include "users/ContenidoIni.h"
#include "users/DatosUsuario.h"

namespace fuzz {

int ContenidoIni(const std::uint8_t* datos, std::size_t largo) {
    ::ContenidoIni ini;
    ini.Cargar(std::string(reinterpret_cast<const char*>(datos), largo));
    std::vector<Texto> secciones;
    ini.ReadSections(secciones);
    std::vector<Texto> claves{"", "\x81"};
    for (const CampoDatos& c : CamposDatos()) claves.emplace_back(c.Clave);
    // The keys the file itself holds, a few of them: every pair below is read.
    for (const auto& l : ini.Lineas()) {
        auto sep = l.find('\x81');
        if (sep != Texto::npos && claves.size() < 40) claves.emplace_back(l.substr(0, sep));
    }
    for (const auto& k : claves) ini.LeerSeccionesConClave(k);
    if (secciones.size() > 40) secciones.resize(40);
    secciones.push_back("");
    for (const auto& s : secciones)
        for (const auto& k : claves) {
            ini.ReadString(s, k, "defecto");
            ini.ReadInteger(s, k, -1);
        }
    for (const auto& s : secciones) {
        ini.WriteString(s, "k", s);
        ini.WriteInteger(s, claves.back(), 7);
    }
    if (!secciones.empty()) ini.EraseSection(secciones.front());
    ini.ReadSections(secciones);

    ::ContenidoIni leido;
    leido.CargarCifrado(ini.Cifrado());
    Exigir(leido.Lineas() == ini.Lineas());
    return 0;
}

}  // namespace fuzz
