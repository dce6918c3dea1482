// Opens arbitrary bytes as a data file and runs every read, and the in-memory writes, on it.
//   cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DTECLUMA_FUZZ=ON \
//         -DTECLUMA_TESTS=OFF -DTECLUMA_BENCH=OFF
//   cmake --build build-fuzz --target tecluma_fuzz_ini
//   build-fuzz/tools/fuzz/tecluma_fuzz_ini -max_total_time=600 -print_final_stats=1 CORPUS_DIR
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "users/TIniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    static const std::string ruta = "/tmp/tecluma-fuzz-" + std::to_string(::getpid()) + ".dat";
    std::ofstream(ruta, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(datos), static_cast<std::streamsize>(largo));
    TIniFile ini(ruta, false);
    std::vector<Texto> secciones;
    ini.ReadSections(secciones);
    std::vector<Texto> claves{"", "pwd", "NLeccion", "\x81"};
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
    // Writes stay in memory: the object never writes back.
    for (const auto& s : secciones) {
        ini.WriteString(s, "k", s);
        ini.WriteInteger(s, claves.back(), 7);
    }
    if (!secciones.empty()) ini.EraseSection(secciones.front());
    ini.ReadSections(secciones);
    return 0;
}
