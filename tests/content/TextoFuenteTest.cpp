// The conversion that the build applies to every course text file.
#include <gtest/gtest.h>

#include "../../tools/TextoFuente.h"
#include "platform/Texto.h"

namespace {

// Keeps the text and the faults of one conversion together, so a test can check both from a single
// call.
struct Convertido {
    std::string texto;
    std::vector<textos::Error> errores;
};

// The path is fixed because the faults test expects this same name back in archivo.
Convertido Convertir(const std::string& datos) {
    Convertido r;
    r.texto = textos::ConvertirTexto(datos, "curso0/practica01.txt", r.errores);
    return r;
}

// Line breaks join the lines and do not end them: "a\n\nb\n" gives two CR LF pairs, one for the
// blank line, and the final break adds nothing.
TEST(TextoFuente, LinesBecomeWindows1252JoinedByCrLf) {
    struct Caso {
        std::string datos;
        std::string esperado;
    } casos[] = {
        {"Lección\nÑandú\n", "Lección\r\nÑandú"_w},
        {"\nNormas generales:\n", "\r\nNormas generales:"},  // a blank first line stays
        {"a\n\nb\n", "a\r\n\r\nb"},
        {"a\r\nb\r\n", "a\r\nb"},  // saved with CR LF: the same text
        {"\xEF\xBB\xBF"
         "abc\n",
         "abc"},  // the byte order mark is dropped
        {"sin salto final", "sin salto final"},
        {"¿€? ¡º!\n", "¿€? ¡º!"_w},
    };
    for (const auto& c : casos) {
        auto r = Convertir(c.datos);
        EXPECT_TRUE(r.errores.empty()) << c.datos;
        EXPECT_EQ(r.texto, c.esperado) << c.datos;
    }
}

TEST(TextoFuente, FaultsNameTheFileAndTheLine) {
    struct Caso {
        std::string datos;
        int linea;
        std::string motivo;
    } casos[] = {
        {"uno\ndos \xCE\xA9\n", 2, "character U+03A9 has no Windows-1252 code"},  // Greek omega
        {"uno\ndos\ntres \xC3\n", 3, "invalid UTF-8"},                            // cut sequence
        {"\xC3\x28", 1, "invalid UTF-8"},                                         // bad continuation
        {"\xC0\xB1", 1, "invalid UTF-8"},                                         // overlong '1'
        {"\xED\xA0\x80", 1, "invalid UTF-8"},                                     // a surrogate
        {"\xFF", 1, "invalid UTF-8"},
        {"a\rb", 1, "control character U+000D"},  // a lone CR would split a line inside the program
        {"ok\n\x01", 2, "control character U+0001"},
    };
    for (const auto& c : casos) {
        auto r = Convertir(c.datos);
        // Stops the test before errores[0] is read from an empty vector. It also demands a single
        // fault for a bad sequence of several bytes, such as the three of the surrogate.
        ASSERT_EQ(r.errores.size(), 1u) << c.motivo;
        EXPECT_EQ(r.errores[0].archivo, "curso0/practica01.txt");
        EXPECT_EQ(r.errores[0].linea, c.linea) << c.motivo;
        EXPECT_EQ(r.errores[0].motivo, c.motivo);
    }
}

// Pieces as "text" for words and "<text>" for drills, one line's pieces joined by "|".
std::string Descrito(const std::vector<textos::Tramo>& tramos) {
    std::string r;
    int linea = 0;
    for (const auto& t : tramos) {
        // A change of line puts "/" between pieces, one however many blank lines lie between them.
        // The first piece gets no separator because r is still empty.
        if (!r.empty()) r += t.linea == linea ? "|" : "/";
        linea = t.linea;
        // A drill's text comes without its marks, so they are put back here to tell it from words.
        r += t.ejercicio ? "<" + t.texto + ">" : t.texto;
    }
    return r;
}

// The same input goes through both functions: Tramos leaves line breaks out of its pieces, while
// SinMarcas keeps them as they came, so "\n\n<fj>" gives the piece "fj" but the text "\n\nfj".
TEST(TextoFuente, DrillMarksCutAPracticeTextIntoDrillsAndWordsAndTheBuildDropsThem) {
    struct Caso {
        std::string datos, piezas, sinMarcas;
    } casos[] = {
        {"<asdf jklñ>\nla sala\n", "<asdf jklñ>/la sala", "asdf jklñ\nla sala\n"},
        {"<aqa> lol <ñpñ> ojo\r\n", "<aqa>| lol |<ñpñ>| ojo", "aqa lol ñpñ ojo\r\n"},
        {"\n\n<fj>", "<fj>", "\n\nfj"},  // blank lines give no piece
        {"sin marcas", "sin marcas", "sin marcas"},
    };
    for (const auto& c : casos) {
        std::vector<textos::Error> errores;
        auto tramos = textos::Tramos(c.datos, "curso0/practica01.txt", errores);
        EXPECT_TRUE(errores.empty()) << c.datos;
        EXPECT_EQ(Descrito(tramos), c.piezas) << c.datos;
        EXPECT_EQ(textos::SinMarcas(c.datos, "curso0/practica01.txt", errores), c.sinMarcas);
    }
    std::vector<textos::Error> errores;
    auto tramos = textos::Tramos("uno\ndos\n<tres>", "x", errores);
    ASSERT_EQ(tramos.size(), 3u);
    // The third piece keeps its line in the source, counted from 1.
    EXPECT_EQ(tramos[2].linea, 3);
}

TEST(TextoFuente, AMisplacedDrillMarkNamesTheFileAndTheLine) {
    struct Caso {
        std::string datos;
        int linea;
        std::string motivo;
    } casos[] = {
        {"ok\n<aqa lol\nojo>\n", 2, "drill mark '<' not closed on its line"},
        {"<aqa", 1, "drill mark '<' not closed on its line"},
        {"uno\ndos\naqa> lol", 3, "drill mark '>' without its '<'"},
        {"<aqa <lol>>", 1, "drill mark '<' inside another drill"},
        {"ojo <> ojo", 1, "empty drill marks"},
    };
    for (const auto& c : casos) {
        std::vector<textos::Error> errores;
        textos::SinMarcas(c.datos, "curso0/practica08.txt", errores);
        // Only the first fault is compared, so an input may give more, but there must be one
        // before errores[0] is read.
        ASSERT_FALSE(errores.empty()) << c.motivo;
        EXPECT_EQ(errores[0].archivo, "curso0/practica08.txt");
        EXPECT_EQ(errores[0].linea, c.linea) << c.motivo;
        EXPECT_EQ(errores[0].motivo, c.motivo);
    }
}

}  // namespace
