#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "practice/AjusteLinea.h"

namespace {
int Fijo(std::string_view t) { return 10 * static_cast<int>(t.size()); }

struct CasoAjuste {
    const char* texto;
    int zona;
    bool noRomper;
    const char* ajustado;
    const char* resto;
};

TEST(AjustarLinea, CutsWhereTheZoneEndsOrBeforeTheLastWord) {
    const CasoAjuste casos[] = {
        {"hola que tal", 200, true, "hola que tal", "SIGUIENTE"},  // fits: the rest is the next line
        {"uno dos tres", 75, true, "uno dos", " tres"},            // the character that does not fit is a blank
        {"uno dos tres", 65, true, "uno", " dos tres"},
        {"uno dos tres", 65, false, "uno do", "s tres"},
        {"uno dos tres", 45, true, "uno", " dos tres"},
        {"unodostres", 65, true, "unodos", "tres"},    // no blank: hard cut
        {" unodostres", 65, true, " unodo", "stres"},  // only the first character is a blank
        {"abc", 30, true, "ab", "c"},                  // width equal to the zone does not fit
        {"abc", 5, true, "", "abc"},                   // one character wider than the zone
        {"", 100, true, "", "SIGUIENTE"},
    };
    for (const CasoAjuste& c : casos) {
        const LineaAjustada a = AjustarLinea(c.texto, c.zona, c.noRomper, Fijo, "SIGUIENTE");
        EXPECT_EQ(a.Ajustado, c.ajustado) << c.texto << " / " << c.zona;
        EXPECT_EQ(a.Resto, c.resto) << c.texto << " / " << c.zona;
    }
}

TEST(AjustarLinea, MeasuresWholePrefixesNotSumsOfCharacters) {
    // A font with kerning: two characters together are narrower than apart.
    const auto medir = [](std::string_view t) { return t.empty() ? 0 : 10 + 7 * (static_cast<int>(t.size()) - 1); };
    EXPECT_EQ(AjustarLinea("abcdef", 40, false, medir).Ajustado, "abcde");
}

TEST(AjustarLinea, ALongLineOfCharactersThatTakeNoRoomIsNotMeasuredPrefixByPrefix) {
    // Soft hyphens take no room in the zone's fonts: all of such a line fits.
    std::size_t medidos = 0;
    const auto medir = [&](std::string_view t) {
        medidos += t.size();
        return static_cast<int>(std::count_if(t.begin(), t.end(), [](char c) { return c != '\xAD'; })) * 10;
    };
    const std::string linea = std::string(20000, '\xAD') + "ab";
    EXPECT_EQ(AjustarLinea(linea, 15, false, medir).Ajustado, linea.substr(0, 20001));
    EXPECT_EQ(AjustarLinea(linea, 100, false, medir).Ajustado, linea);
    // A few dozen lengths of the line, where every prefix would be 200 million characters.
    EXPECT_LT(medidos, 40 * linea.size());
    // Cut anywhere, the rule is the plain one: the longest prefix narrower than the zone.
    for (int zona = 0; zona <= 80; zona += 5) {
        const std::string t =
            "ab\xAD\xAD"
            "cd efg\xADhij";
        std::size_t esperado = 0;
        while (esperado < t.size() && medir(t.substr(0, esperado + 1)) < zona) ++esperado;
        EXPECT_EQ(AjustarLinea(t, zona, false, medir).Ajustado, t.substr(0, esperado)) << zona;
    }
}

TEST(Recortar, RemovesBlanksAndControlsAtBothEndsOnly) {
    EXPECT_EQ(Recortar("\t \r a\tb \x01\n"), "a\tb");
    EXPECT_EQ(Recortar(" \t "), "");
    EXPECT_EQ(Recortar("\xA0x\xA0"), "\xA0x\xA0");  // no-break spaces are characters
}

TEST(PartirEnLineas, EveryKindOfLineBreakEndsALine) {
    EXPECT_EQ(PartirEnLineas("a\r\nb\rc\nd"), (std::vector<Texto>{"a", "b", "c", "d"}));
    EXPECT_EQ(PartirEnLineas("a\n\nb\r\n"), (std::vector<Texto>{"a", "", "b"}));
    EXPECT_TRUE(PartirEnLineas("").empty());
}

TEST(LimpiarLineas, DropsBlankLinesTrimsAndTurnsTabsIntoBlanks) {
    std::vector<Texto> l{"", "  uno\tdos ", "\t\t", "\x02", "tres", " \t"};
    LimpiarLineas(l);
    EXPECT_EQ(l, (std::vector<Texto>{"uno dos", "tres"}));
}

TEST(LineasLimpias, GivesWhatSplittingAndCleaningGive) {
    for (std::string_view texto : {"", "\r\n", "a", "a\r\nb\rc\nd", "\n\n a\tb \r\r\n\t\x01c\x02\r", " x \n\r",
                                   "uno\r\n\r\n\tdos\ttres\r\n   \r\n", "\r\na\n\r"}) {
        std::vector<Texto> esperadas = PartirEnLineas(texto);
        LimpiarLineas(esperadas);
        EXPECT_EQ(LineasLimpias(texto), esperadas) << texto;
    }
    std::mt19937 azar(3);
    const char letras[] = {'a', 'b', ' ', '\t', '\r', '\n', '\x01', '\xA0'};
    for (int caso = 0; caso < 2000; ++caso) {
        std::string texto(azar() % 40, ' ');
        for (char& c : texto) c = letras[azar() % sizeof letras];
        std::vector<Texto> esperadas = PartirEnLineas(texto);
        LimpiarLineas(esperadas);
        ASSERT_EQ(LineasLimpias(texto), esperadas) << testing::PrintToString(texto);
    }
}

TEST(LineasPractica, HoldsTheCleanedLinesWhetherCopiedFromAViewOrCleanedInItsOwnBuffer) {
    std::mt19937 azar(5);
    const char letras[] = {'a', 'b', ' ', '\t', '\r', '\n', '\x01', '\xA0'};
    std::vector<std::string> textos{"",
                                    "\r\n",
                                    "a",
                                    "a\r\nb\rc\nd",
                                    "\n\n a\tb \r\r\n\t\x01c\x02\r",
                                    "uno\r\n\r\n\tdos\ttres\r\n   \r\n",
                                    std::string(100, '\n') + "x"};
    for (int caso = 0; caso < 2000; ++caso) {
        std::string texto(azar() % 60, ' ');
        for (char& c : texto) c = letras[azar() % sizeof letras];
        textos.push_back(texto);
    }
    for (const std::string& texto : textos) {
        std::vector<Texto> esperadas = PartirEnLineas(texto);
        LimpiarLineas(esperadas);
        const LineasPractica copiadas(static_cast<std::string_view>(texto));
        ASSERT_EQ(copiadas, esperadas) << testing::PrintToString(texto);
        ASSERT_EQ(LineasPractica(Texto(texto)), esperadas) << testing::PrintToString(texto);
        ASSERT_EQ(copiadas.empty(), esperadas.empty());
        if (!esperadas.empty()) {
            ASSERT_EQ(copiadas.back(), esperadas.back());
        }
    }
}

TEST(LineasPractica, AFileIsHeldInTheBufferItWasReadIntoAndClearingGivesItBack) {
    const Texto linea = "\tla mesa\tdel sol \r\n\r\n";
    Texto texto;
    texto.reserve(1000 * linea.size());  // as a file is read: a buffer of its size
    for (int i = 0; i < 1000; ++i) texto += linea;
    const char* buffer = texto.data();
    LineasPractica lineas(std::move(texto));
    ASSERT_EQ(lineas.size(), 1000u);
    EXPECT_EQ(lineas.front().data(), buffer);
    EXPECT_EQ(lineas[999], "la mesa del sol");
    lineas.clear();
    EXPECT_TRUE(lineas.empty());
    EXPECT_EQ(lineas, LineasPractica());
}
}  // namespace
