// Every fuzz target over its seed corpus and over the inputs that once broke it
// (tests/fuzz/corpus/<target>, tests/fuzz/hallazgos/<target>): a finding stays fixed
// without clang. A broken rule or a crash stops the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "fuzz/Objetivos.h"

namespace fuzz {
// Test names and messages show the target by its name.
void PrintTo(const ObjetivoFuzz& o, std::ostream* os) { *os << o.Nombre; }
}  // namespace fuzz

namespace {

class CorpusFuzz : public ::testing::TestWithParam<fuzz::ObjetivoFuzz> {};

TEST_P(CorpusFuzz, EveryInputOfTheCorpusAndEveryFindingRunsThroughItsTarget) {
    const fuzz::ObjetivoFuzz& o = GetParam();
    const std::filesystem::path raiz = std::filesystem::path(TECLUMA_FUENTES) / "tests" / "fuzz";
    int entradas = 0;
    for (const char* carpeta : {"corpus", "hallazgos"}) {
        const std::filesystem::path dir = raiz / carpeta / std::string(o.Nombre);
        if (!std::filesystem::is_directory(dir)) continue;
        for (const auto& e : std::filesystem::directory_iterator(dir)) {
            std::ifstream f(e.path(), std::ios::binary);
            const std::string datos(std::istreambuf_iterator<char>(f), {});
            SCOPED_TRACE(e.path().string());
            EXPECT_EQ(o.Probar(reinterpret_cast<const std::uint8_t*>(datos.data()), datos.size()), 0);
            ++entradas;
        }
    }
    EXPECT_GT(entradas, 0) << "no seed corpus for " << o.Nombre;
    // No input at all, as libFuzzer tries first.
    static const std::uint8_t nada = 0;
    EXPECT_EQ(o.Probar(&nada, 0), 0);
}

INSTANTIATE_TEST_SUITE_P(Objetivos, CorpusFuzz, ::testing::ValuesIn(fuzz::Objetivos),
                         [](const auto& i) { return std::string(i.param.Nombre); });

}  // namespace
