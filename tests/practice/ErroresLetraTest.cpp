#include <gtest/gtest.h>

#include "practice/ErroresLetra.h"

namespace {
TEST(AlfabetoErrores, PositionsNameTheCharacters) {
    const std::pair<unsigned char, int> casos[] = {{' ', 1},    {'a', 2},    {0xF1, 11}, {'q', 12},  {'m', 28},
                                                   {0xE1, 29},  {0xFA, 33},  {'A', 34},  {0xD1, 43}, {0xDA, 65},
                                                   {'0', 66},   {'9', 75},   {',', 76},  {'"', 89},  {0xB7, 91},
                                                   {'\\', 102}, {0xAA, 104}, {'<', 0},   {0xFC, 0},  {0, 0}};
    for (auto [c, pos] : casos) EXPECT_EQ(PosicionEnAlfabeto(c), pos) << int(c);
}

TEST(NombreTecla, SpecialKeysHaveNames) {
    EXPECT_EQ(NombreTecla(8), "RETROCESO");
    EXPECT_EQ(NombreTecla(9), "TAB");
    EXPECT_EQ(NombreTecla(13), "RETURN");
    EXPECT_EQ(NombreTecla(32), "ESPACIO");
    EXPECT_EQ(NombreTecla(0xF1), "ñ"_w);
}

TEST(SacarToken, TakesTheFrontAndEmptiesTheTextAtTheEnd) {
    Texto t = "12|ab||";
    EXPECT_EQ(SacarToken("|", t), "12");
    EXPECT_EQ(t, "ab||");
    EXPECT_EQ(SacarToken("|", t), "ab");
    EXPECT_EQ(SacarToken("|", t), "");
    EXPECT_EQ(t, "");
    t = "sin";
    EXPECT_EQ(SacarToken("|", t), "sin");
    EXPECT_EQ(t, "");
}

TEST(ErroresTexto, FreshTalliesAre104Zeros) {
    TablaErrores e{};
    e[0] = 7;  // never written
    Texto t = ErroresATexto(e);
    EXPECT_EQ(t.size(), 207u);
    EXPECT_EQ(std::count(t.begin(), t.end(), '|'), 103);
    EXPECT_EQ(t.find_first_not_of("0|"), Texto::npos);
}

TEST(ErroresTexto, ATallyReadsBackExactlyAsWritten) {
    TablaErrores e{};
    for (int k = 1; k <= 104; ++k) e[k] = (k * 37) % 11;
    e[104] = 123456;
    TablaErrores leido;
    leido.fill(-1);
    TextoAErrores(ErroresATexto(e), leido);
    EXPECT_EQ(leido, e);
}

TEST(ErroresTexto, MalformedTextReadsAsZeros) {
    const std::pair<const char*, std::vector<int>> casos[] = {
        {"1|2", {1, 2, 0}}, {"", {0, 0, 0}},           {"x|3|4z| 5|-2", {0, 3, 0, 0, 0}},
        {"|7|", {0, 7, 0}}, {"99999999999|1", {0, 1}},
    };
    for (const auto& [texto, esperado] : casos) {
        TablaErrores e;
        e.fill(9);
        TextoAErrores(texto, e);
        EXPECT_EQ(e[0], 0) << texto;
        for (std::size_t k = 0; k < esperado.size(); ++k)
            EXPECT_EQ(e[k + 1], esperado[k]) << texto << " entry " << k + 1;
        for (int k = static_cast<int>(esperado.size()) + 1; k <= 104; ++k) EXPECT_EQ(e[k], 0) << texto;
    }
}

TEST(ErroresTexto, TokensBeyondThe104thAreIgnored) {
    Texto t;
    for (int k = 1; k <= 110; ++k) t += std::to_string(k) + "|";
    TablaErrores e;
    TextoAErrores(t, e);
    EXPECT_EQ(e[104], 104);
    EXPECT_EQ(ListaErroresDeTexto(t).find("106"), Texto::npos);
}

TEST(ListaErrores, OneLinePerMissedCharacterInAlphabetOrder) {
    TablaErrores e{};
    e[0] = 5;
    e[1] = 2;
    e[11] = 1;
    e[104] = 3;
    const Texto esperado = "ESPACIO : 2\r\nñ : 1\r\nª : 3\r\n"_w;
    EXPECT_EQ(ListaErrores(e), esperado);
    EXPECT_EQ(ListaErroresDeTexto(ErroresATexto(e)), esperado);
    EXPECT_EQ(ListaErroresDeTexto("0|x|0|4"), "d : 4\r\n");
    EXPECT_EQ(ListaErrores(TablaErrores{}), "");
}
}  // namespace
