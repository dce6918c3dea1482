#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "apoyo/CarpetaTemporal.h"
#include "content/ArchivosTexto.h"
#include "platform/Archivos.h"

namespace {

// The bytes that stay: tab, the line breaks, and from the blank on all but DEL and the five
// that Windows-1252 leaves undefined.
bool SeQueda(int c) {
    return c == '\t' || c == '\n' || c == '\r' ||
           (c >= 0x20 && c != 0x7F && c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D);
}

Texto Convertido(std::string datos) {
    TextoDeArchivo(datos);
    return datos;
}

TEST(TextoDeArchivo, ValidUtf8BeyondAsciiIsConvertedAndEverythingElseIsTakenByteForByte) {
    const struct {
        const char* caso;
        std::string archivo;
        Texto texto;
    } casos[] = {
        {"UTF-8",
         "canci\xC3\xB3n y ca\xC3\xB1"
         "ada",
         "canción y cañada"_w},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF\xC2\xBFQu\xC3\xA9?", "¿Qué?"_w},
        {"a byte-order mark alone makes no character",
         "\xEF\xBB\xBF"
         "abc",
         "abc"},
        {"outside the code page", "\xCE\xA9 \xF0\x9F\x98\x80 \xE2\x82\xAC", "? ? €"_w},
        {"a byte-order mark not at the start",
         "a\xEF\xBB\xBF"
         "b",
         "a?b"},
        {"Windows-1252", "canci\xF3n \x80", "canción €"_w},
        {"ASCII", "plain text\r\n", "plain text\r\n"},
        {"UTF-8 cut short at the end", "canci\xC3", "canci\xC3"},
        {"an overlong form",
         "a\xC0\xAF"
         "b",
         "a\xC0\xAF"
         "b"},
        {"a surrogate",
         "\xED\xA0\x80"
         "b",
         "\xED\xA0\x80"
         "b"},
        {"beyond U+10FFFF", "\xF4\xA0\xA1\xA2", "\xF4\xA0\xA1\xA2"},
        {"a byte-order mark over Windows-1252",
         "\xEF\xBB\xBF"
         "canci\xF3n",
         "\xEF\xBB\xBF"
         "canci\xF3n"},
    };
    for (const auto& c : casos) EXPECT_EQ(Convertido(c.archivo), c.texto) << c.caso;
}

TEST(TextoDeArchivo, ControlCharactersButTabAndLineBreaksAreDroppedInEitherCoding) {
    std::string todos;
    for (int c = 0; c < 256; ++c) todos.push_back(static_cast<char>(c));
    // Byte for byte (not UTF-8): what is left is every byte but the dropped ones, in order.
    Texto esperado;
    for (int c = 0; c < 256; ++c)
        if (SeQueda(c)) esperado.push_back(static_cast<char>(c));
    EXPECT_EQ(Convertido(todos), esperado);
    // The same characters written in UTF-8 give the same text: the C1 controls go too.
    EXPECT_EQ(Convertido(cp1252::AUtf8(todos)), esperado);
    EXPECT_EQ(Convertido(std::string("a\0b\x1B[0m\xC2\x85\xC3\xA9", 11)), "ab[0mé"_w);
}

TEST(TextoDeArchivo, EveryByteIsJudgedWhereverItStandsInALongPlainStretch) {
    for (int c = 0; c < 256; ++c) {
        for (std::size_t pos = 0; pos < 16; ++pos) {
            for (bool utf8 : {false, true}) {
                std::string texto(24, 'x');
                texto[pos] = static_cast<char>(c);
                texto += "\xE9";  // é: with it the text is Windows-1252 or UTF-8
                std::string esperado = texto;
                if (!SeQueda(c)) esperado.erase(pos, 1);
                if (utf8) texto = cp1252::AUtf8(texto);
                ASSERT_EQ(Convertido(texto), esperado) << c << " at " << pos << (utf8 ? " in UTF-8" : "");
            }
        }
    }
}

TEST(ArchivoExplicacion, TheExtensionOfTheNameIsReplacedOrAdded) {
    const struct {
        const char* ruta;
        const char* exp;
    } casos[] = {
        {"/datos/texto.txt", "/datos/texto.exp"},
        {"/datos/texto", "/datos/texto.exp"},
        {"/datos.v2/texto", "/datos.v2/texto.exp"},
        {"/datos/a.b.txt", "/datos/a.b.exp"},
        {"/datos/texto.", "/datos/texto.exp"},
        {"/datos/.notas", "/datos/.notas.exp"},
        {"texto.txt", "texto.exp"},
        {"/datos/texto.exp", "/datos/texto.exp"},
    };
    for (const auto& c : casos) EXPECT_EQ(ArchivoExplicacion(c.ruta), c.exp) << c.ruta;
}

TEST(LineasConSaltos, EveryLineEndsWithCarriageReturnAndLineFeed) {
    EXPECT_EQ(LineasConSaltos("uno\ndos"), "uno\r\ndos\r\n");
    EXPECT_EQ(LineasConSaltos("uno\r\n\r\ndos\r"), "uno\r\n\r\ndos\r\n");
    EXPECT_EQ(LineasConSaltos("a\r\rb\n\n"), "a\r\n\r\nb\r\n\r\n");
    EXPECT_EQ(LineasConSaltos(""), "");
}

TEST(NombreSinCarpeta, TheNameIsShownInTheProgramsText) {
    EXPECT_EQ(NombreSinCarpeta("/datos/canci\xC3\xB3n.txt"), "canción.txt"_w);
    EXPECT_EQ(NombreSinCarpeta("texto.txt"), "texto.txt");
    EXPECT_EQ(AvisoArchivo("texto.txt"), "\rEstá trabajando con el archivo: texto.txt"_w);
}

struct LeerArchivoTest : ::testing::Test {
    CarpetaTemporal carpeta;
    std::string Escribir(const std::string& nombre, const std::string& datos) {
        EscribirBytes(carpeta / nombre, datos);
        return carpeta / nombre;
    }
};

TEST_F(LeerArchivoTest, WhatCannotBeReadComesBackNamedWithItsReason) {
    const std::string tuberia = carpeta / "tuberia";
    ASSERT_EQ(::mkfifo(tuberia.c_str(), 0600), 0);
    // Past the limit: a sparse file, nothing of it is read.
    const std::string grande = Escribir("grande.txt", "");
    ASSERT_EQ(::truncate(grande.c_str(), static_cast<off_t>(MaximoArchivoLeido + 1)), 0);
    const struct {
        std::string ruta;
        int error;
    } casos[] = {
        {carpeta / "no-existe.txt", ENOENT},
        {carpeta.Ruta(), EISDIR},
        {tuberia, ENODEV},  // and no wait for a writer
        {grande, EFBIG},
    };
    for (const auto& c : casos) {
        const ConResultado<Texto> r = LeerArchivoTexto(c.ruta);
        EXPECT_EQ(r.resultado.codigo, CodigoError::leerTexto) << c.ruta;
        EXPECT_EQ(r.resultado.archivo, c.ruta);
        EXPECT_EQ(r.resultado.errno_, c.error) << c.ruta;
        EXPECT_TRUE(r.valor.empty());
    }
    // A file at the limit is read whole.
    ASSERT_EQ(::truncate(grande.c_str(), static_cast<off_t>(MaximoArchivoLeido)), 0);
    const ConResultado<Texto> limite = LeerArchivoTexto(grande);
    EXPECT_TRUE(limite.ok());
    EXPECT_TRUE(limite.valor.empty()) << "NUL bytes only, every one dropped";
}

TEST_F(LeerArchivoTest, AFileWithoutReadPermissionIsRefused) {
    const std::string ruta = Escribir("cerrado.txt", "hola");
    ::chmod(carpeta.Ruta().c_str(), 0755);
    ::chmod(ruta.c_str(), 0);
    EXPECT_EQ(ComoUsuarioNormal([&] { return LeerArchivoTexto(ruta).resultado.errno_ == EACCES ? 0 : 1; }), 0);
}

TEST_F(LeerArchivoTest, TheExplanationIsReadBesideTheFileWhenItExists) {
    const std::string ruta = Escribir("texto.txt", "uno\ndos\n");
    ConResultado<ArchivoPractica> r = LeerArchivoPractica(ruta);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.valor.texto, "uno\ndos\n");
    EXPECT_FALSE(r.valor.explicacion);
    EXPECT_EQ(r.valor.nombre, "texto.txt");

    Escribir("texto.exp",
             "Explicaci\xC3\xB3n\n\tcon sangr\xC3\xAD"
             "a");
    r = LeerArchivoPractica(ruta);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.valor.explicacion, "Explicación\r\n\tcon sangría\r\n"_w);

    // A huge one is cut where no label could show it any more.
    Escribir("texto.exp", std::string(MaximoExplicacion * 4, 'x'));
    r = LeerArchivoPractica(ruta);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.valor.explicacion, std::string(MaximoExplicacion, 'x') + "\r\n");

    // An explanation that cannot be read stops the practice as its text would.
    ::chmod(carpeta.Ruta().c_str(), 0755);
    ::chmod((carpeta / "texto.exp").c_str(), 0);
    EXPECT_EQ(ComoUsuarioNormal([&] {
                  const ConResultado<ArchivoPractica> c = LeerArchivoPractica(ruta);
                  return c.resultado.codigo == CodigoError::leerTexto && c.resultado.archivo == carpeta / "texto.exp" &&
                                 c.resultado.errno_ == EACCES
                             ? 0
                             : 1;
              }),
              0);
    // A folder of that name is no explanation file.
    std::remove((carpeta / "texto.exp").c_str());
    ::mkdir((carpeta / "texto.exp").c_str(), 0700);
    r = LeerArchivoPractica(ruta);
    ASSERT_TRUE(r.ok());
    EXPECT_FALSE(r.valor.explicacion);
}

}  // namespace
