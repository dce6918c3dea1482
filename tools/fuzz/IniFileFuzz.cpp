// Reads arbitrary bytes as the deciphered data file and runs every read, and the writes, on
// them; what would be stored must read back as the same lines.
//   cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DTECLUMA_FUZZ=ON \
//         -DTECLUMA_TESTS=OFF -DTECLUMA_BENCH=OFF
//   cmake --build build-fuzz --target tecluma_fuzz_ini
//   build-fuzz/tools/fuzz/tecluma_fuzz_ini -dict=build-fuzz/tools/fuzz/datos.dict \
//         -max_total_time=600 -print_final_stats=1 CORPUS_DIR
#include <cstdint>
#include <string>
#include <vector>

#include "users/ContenidoIni.h"
#include "users/DatosUsuario.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    ContenidoIni ini;
    ini.Cargar(std::string(reinterpret_cast<const char*>(datos), largo));
    std::vector<Texto> secciones;
    ini.ReadSections(secciones);
    std::vector<Texto> claves{"", "\x81"};
    for (const CampoDatos& c : CamposDatos()) claves.emplace_back(c.Clave);
    for (const auto& l : ini.Lineas()) {
        auto sep = l.find('\x81');
        if (sep != Texto::npos) claves.emplace_back(l.substr(0, sep));
    }
    for (const auto& k : claves) ini.LeerSeccionesConClave(k);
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

    ContenidoIni leido;
    leido.CargarCifrado(ini.Cifrado());
    if (leido.Lineas() != ini.Lineas()) __builtin_trap();
    return 0;
}
