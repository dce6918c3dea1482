#include <gtest/gtest.h>

#include "results/VisorExamen.h"

namespace {

TEST(VisorExamen, CountsLinesAndTheCharactersBetweenEachLinesBlanks) {
    const struct {
        std::string_view texto;
        std::size_t lineas;
        int caracteres;
    } casos[] = {
        {"", 0, 0},
        {"hola", 1, 4},
        {"  hola  mundo \r\n\tdos\x01\r\n", 2, 14},  // inner blanks count, outer ones and controls do not
        {"uno\n\ndos\rtres\r\n", 4, 10},             // LF, CR and CR LF all break; a blank line counts as a line
        {"   \r\n", 1, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const std::vector<Texto> l = LineasVisor(c.texto);
        EXPECT_EQ(l.size(), c.lineas);
        EXPECT_EQ(NumeroCaracteres(l), c.caracteres);
        EXPECT_EQ(RotuloNLin(l), "Nº de líneas: "_w + std::to_string(c.lineas));
        EXPECT_EQ(RotuloNCar(l), "Nº de caracteres: "_w + std::to_string(c.caracteres));
    }
}

TEST(VisorExamen, TheSavedFileEndsEveryLineWithCrLfAndKeepsTheBytes) {
    EXPECT_EQ(TextoArchivo({"uno"_w, "dós"_w, "", "  tres "}), "uno\r\nd\xF3s\r\n\r\n  tres \r\n");
    EXPECT_EQ(TextoArchivo({}), "");
}

TEST(VisorExamen, TheSavedFileAlwaysHasTheTxtExtension) {
    const std::pair<std::string_view, std::string_view> casos[] = {
        {"/tmp/examen.doc", "/tmp/examen.txt"},
        {"/tmp/examen.txt", "/tmp/examen.txt"},
        {"/tmp/examen", "/tmp/examen.txt"},
        {"/tmp/uno.dos.doc", "/tmp/uno.dos.txt"},
        {"/tmp/carpeta.vieja/examen", "/tmp/carpeta.vieja/examen.txt"},
        {"/tmp/.examen", "/tmp/.examen.txt"},
    };
    for (const auto& [nombre, esperado] : casos) EXPECT_EQ(ConExtensionTxt(nombre), esperado) << nombre;
}

TEST(VisorExamen, EightyOneLinesOfSixtyAPageFillOnePageAndStartAnotherAtTheTopMargin) {
    const int h = 37;
    const std::vector<LineaImpresa> l = ColocarLineas(std::vector<int>(81, h), 400 + 60 * h + h - 1);
    ASSERT_EQ(l.size(), 81u);
    for (int i = 0; i < 81; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(l[i].pagina, i < 60 ? 0 : 1);
        EXPECT_EQ(l[i].x, 200);
        EXPECT_EQ(l[i].y, 200 + (i % 60) * h);
    }
}

TEST(VisorExamen, PagePlacementEdgeCases) {
    // The first line's height sets the lines a page; each line steps by its own height.
    const std::vector<LineaImpresa> mixtas = ColocarLineas({10, 20, 20}, 400 + 25);
    ASSERT_EQ(mixtas.size(), 3u);
    EXPECT_EQ(mixtas[1].pagina, 0);
    EXPECT_EQ(mixtas[1].y, 220);
    EXPECT_EQ(mixtas[2].pagina, 1);
    EXPECT_EQ(mixtas[2].y, 200);
    // A page shorter than its margins and one line still takes one line.
    const std::vector<LineaImpresa> cortas = ColocarLineas({50, 50, 50}, 300);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cortas[static_cast<std::size_t>(i)].pagina, i);
        EXPECT_EQ(cortas[static_cast<std::size_t>(i)].y, 200);
    }
    EXPECT_EQ(ColocarLineas({0, 0}, 1000).back().pagina, 0) << "a zero height divides nothing";
    EXPECT_TRUE(ColocarLineas({}, 1000).empty());
}

}  // namespace
