// The conversion that the build applies to every course text file.
#include <gtest/gtest.h>

#include "../../tools/TextoFuente.h"
#include "platform/Texto.h"

namespace {

struct Convertido {
    std::string texto;
    std::vector<textos::Error> errores;
};

Convertido Convertir(const std::string& datos) {
    Convertido r;
    r.texto = textos::ConvertirTexto(datos, "curso0/practica01.txt", r.errores);
    return r;
}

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
        ASSERT_EQ(r.errores.size(), 1u) << c.motivo;
        EXPECT_EQ(r.errores[0].archivo, "curso0/practica01.txt");
        EXPECT_EQ(r.errores[0].linea, c.linea) << c.motivo;
        EXPECT_EQ(r.errores[0].motivo, c.motivo);
    }
}

}  // namespace
