/*
 * Checks a store of "~name|" sections and key-value lines kept enciphered on disk, the cutting of
 * text into lines, and a lookup of one key across all sections. Tests seed the file with plain
 * text through a helper or write it through the object itself. Where the saved file is what
 * matters, the writing object sits in its own block or is a temporary, so that it is destroyed
 * before the file is looked at or reopened. Passing false as the second constructor argument opens
 * the file for reading only.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apoyo/CarpetaTemporal.h"
#include "users/TIniFile.h"

namespace {

// Kept as a string of its own because a hex escape takes every hex digit after it: with "1" or "a"
// in the same literal it would be a different, oversized character.
const std::string S = "\x81";  // the separator of key and value

class TIniFileTest : public ::testing::Test {
protected:
    // Must stay above `ruta`, whose initialiser uses it: members are built in order of
    // declaration.
    CarpetaTemporal dir;
    std::string ruta = dir / "Tecluma.dat";
};

TEST_F(TIniFileTest, AMissingFileIsCreatedEmptyAndOneEntryGivesTheExpected17Bytes) {
    {
        TIniFile ini(ruta);
        EXPECT_TRUE(ini.Correcto());
        EXPECT_TRUE(ExisteArchivo(ruta));
        EXPECT_EQ(LeerBytes(ruta).size(), 0u);
        ini.WriteString("Ana", "NLinea", "7");
    }
    const std::string bytes = LeerBytes(ruta);
    // 7 bytes for "~Ana|" and its CR LF, 10 for "NLinea", the separator, "7" and CR LF: the
    // ciphering adds no length.
    EXPECT_EQ(bytes.size(), 17u);
    EXPECT_EQ(Descifrar(bytes), "~Ana|\r\nNLinea" + S + "7\r\n");
}

TEST_F(TIniFileTest, NewKeysGoBelowTheHeaderAndExistingOnesAreReplacedInPlace) {
    {
        TIniFile ini(ruta);
        ini.WriteString("S", "a", "1");
        ini.WriteString("S", "b", "2");
        ini.WriteString("S", "c", "3");
        ini.WriteString("S", "b", "22");
        ini.WriteString("T", "a", "x");
    }
    // Each new key lands directly under its header, so a, b, c end up as c, b, a; the second write
    // of b keeps its place.
    EXPECT_EQ(LeerClaro(ruta), "~S|\r\nc" + S + "3\r\nb" + S + "22\r\na" + S + "1\r\n~T|\r\na" + S + "x\r\n");
    TIniFile ini(ruta, false);
    EXPECT_EQ(ini.ReadString("S", "b", "?"), "22");
    EXPECT_EQ(ini.ReadString("T", "a", "?"), "x");
    EXPECT_EQ(ini.ReadString("s", "a", "?"), "?");  // names compare exactly
    EXPECT_EQ(ini.ReadString("S", "z", "?"), "?");
}

TEST_F(TIniFileTest, TheLastHeaderAndKeyAreTheOnesReadAndWritten) {
    // Mixes the three line ends on purpose. The lines count from 0: the S headers are 1 and 4, and
    // the k lines are 2, 5 and 6, so both reading and writing must pick 6.
    EscribirClaro(ruta, "a" + S + "fuera\r\n~S|\r\nk" + S + "1\r\n~T|\r\n~S|\r\nk" + S + "2\nk" + S + "3\rx\r\n");
    TIniFile ini(ruta);
    EXPECT_EQ(ini.ReadString("S", "k", ""), "3");
    EXPECT_EQ(ini.ReadString("", "a", "nada"), "nada");  // lines above every header are never found
    ini.WriteString("S", "k", "4");
    EXPECT_EQ(ini.Lineas()[2], "k" + S + "1");
    EXPECT_EQ(ini.Lineas()[6], "k" + S + "4");
    EXPECT_EQ(ini.Lineas().size(), 8u);
}

TEST_F(TIniFileTest, AnEmptyValueIsStoredAndDoesNotGiveTheDefault) {
    TIniFile ini(ruta);
    ini.WriteString("Ana", "pwd", "");
    EXPECT_EQ(ini.ReadString("Ana", "pwd", "defecto"), "");
}

TEST_F(TIniFileTest, ReadIntegerReadsDecimalAndHexadecimalAndGivesTheDefaultForTheRest) {
    // The default, -9, is no valid result here, so it shows a refusal. Hexadecimal may fill all 32
    // bits, hence 0xFFFFFFFF gives -1, while a decimal beyond the int range gives the default.
    struct Caso {
        const char* valor;
        int esperado;
    } casos[] = {{"0x1F", 31},       {"0X1f", 31}, {"-12", -12}, {"+5", 5},  {"0", 0},    {"2147483647", 2147483647},
                 {"0xFFFFFFFF", -1}, {"", -9},     {"abc", -9},  {"0x", -9}, {"12a", -9}, {"9999999999", -9},
                 {" 1", -9},         {"+-1", -9},  {"0xG", -9}};
    TIniFile ini(ruta);
    for (const auto& c : casos) {
        ini.WriteString("S", "n", c.valor);
        EXPECT_EQ(ini.ReadInteger("S", "n", -9), c.esperado) << '"' << c.valor << '"';
    }
    EXPECT_EQ(ini.ReadInteger("S", "falta", -9), -9);
    // Written as a subtraction because 2147483648 alone does not fit an int.
    ini.WriteInteger("S", "n", -2147483647 - 1);
    EXPECT_EQ(ini.ReadString("S", "n", ""), "-2147483648");
}

TEST_F(TIniFileTest, LongLinesAreStoredAndReadWhole) {
    const std::string largo(5000, 'x');
    { TIniFile(ruta).WriteString("Ana", "NErrores_Caracteres", largo); }
    EXPECT_EQ(TIniFile(ruta, false).ReadString("Ana", "NErrores_Caracteres", ""), largo);
}

TEST_F(TIniFileTest, EraseSectionRemovesUpToTheNextHeaderAndNothingWhenMissing) {
    const std::string claro = "~A|\r\nk" + S + "1\r\n~B|\r\nk" + S + "2\r\nj" + S + "3\r\n~C|\r\n";
    EscribirClaro(ruta, claro);
    {
        TIniFile ini(ruta);
        // Erasing a section that does not exist counts as success.
        EXPECT_TRUE(ini.EraseSection("Z"));
    }
    EXPECT_EQ(LeerClaro(ruta), claro);
    { TIniFile(ruta).EraseSection("B"); }
    EXPECT_EQ(LeerClaro(ruta), "~A|\r\nk" + S + "1\r\n~C|\r\n");
}

TEST_F(TIniFileTest, ReadSectionsGivesTheNamesInFileOrder) {
    // Starts with an entry to prove that the list is emptied first, even when there are no
    // sections.
    std::vector<Texto> lista{"basura"};
    TIniFile(ruta, false).ReadSections(lista);
    EXPECT_TRUE(lista.empty());
    EscribirClaro(ruta, "~Ana|\r\nk" + S + "1\r\n~Luis|\r\n");
    TIniFile(ruta, false).ReadSections(lista);
    EXPECT_EQ(lista, (std::vector<Texto>{"Ana", "Luis"}));
}

TEST_F(TIniFileTest, ManySectionsAreAllListed) {
    std::string claro;
    for (int i = 0; i < 12000; ++i) claro += "~Usuario_con_un_nombre_bastante_largo_" + std::to_string(i) + "|\r\n";
    EscribirClaro(ruta, claro);
    std::vector<Texto> lista;
    TIniFile(ruta, false).ReadSections(lista);
    // An ASSERT, since back() on an empty list would be undefined.
    ASSERT_EQ(lista.size(), 12000u);
    EXPECT_EQ(lista.back(), "Usuario_con_un_nombre_bastante_largo_11999");
}

TEST_F(TIniFileTest, AReadOnlyObjectNeverChangesTheFile) {
    EscribirClaro(ruta, "~Ana|\r\nk" + S + "1\r\n");
    const std::string antes = LeerBytes(ruta);
    {
        TIniFile ini(ruta, false);
        ini.WriteString("Ana", "k", "2");
        ini.WriteInteger("Luis", "n", 3);
        ini.EraseSection("Ana");
        // Closing reports success although the edits were dropped.
        EXPECT_TRUE(ini.Cerrar());
    }
    EXPECT_EQ(LeerBytes(ruta), antes);
    const std::string otra = dir / "otro.dat";
    { TIniFile ini(otra, false); }
    EXPECT_EQ(LeerBytes(otra), "");  // a missing file is created empty
}

TEST_F(TIniFileTest, TextsThatWouldBreakTheLayoutAreRefusedChangingNothing) {
    TIniFile ini(ruta);
    ini.WriteString("S", "k", "1");
    const auto antes = ini.Lineas();
    EXPECT_FALSE(ini.WriteString("S", "k", "a\r\nb"));
    EXPECT_FALSE(ini.WriteString("S", "a\nb", "1"));
    // A key starting with "~" would look like a section header.
    EXPECT_FALSE(ini.WriteString("S", "~k", "1"));
    // Lines split at the first separator, so this would read back as key "a".
    EXPECT_FALSE(ini.WriteString("S", "a" + S + "b", "1"));
    EXPECT_FALSE(ini.WriteString("S", "", "1"));
    EXPECT_FALSE(ini.WriteString("S\r", "k", "1"));
    EXPECT_EQ(ini.Lineas(), antes);
    EXPECT_TRUE(ini.WriteString("S", "k", "con " + S + " dentro"));  // only the first separator splits
    EXPECT_EQ(ini.ReadString("S", "k", ""), "con " + S + " dentro");
    EXPECT_TRUE(ini.Correcto());
}

// CR LF is one break but LF CR is two, so "a\n\rb" has an empty line in the middle. Empty text has
// no lines, while a lone "\n" has one empty line.
TEST(PartirLineasDatos, SplitsAtCrLfCrAndLfWithNoEmptyLastLine) {
    struct Caso {
        std::string texto;
        std::vector<Texto> lineas;
    } casos[] = {{"", {}},
                 {"a", {"a"}},
                 {"a\r\n", {"a"}},
                 {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
                 {"a\n\r\n", {"a", ""}},
                 {"\r\r", {"", ""}},
                 {"a\n\rb", {"a", "", "b"}},
                 {"a\r", {"a"}},
                 {"\n", {""}}};
    for (const auto& c : casos) {
        const auto partes = PartirLineasDatos(c.texto);
        EXPECT_EQ(std::vector<Texto>(partes.begin(), partes.end()), c.lineas) << c.texto;
    }
}

}  // namespace

namespace {

TEST(LeerSeccionesConClave, GivesWhatReadStringGivesForEverySection) {
    CarpetaTemporal dir;
    const std::string ruta = dir / "Tecluma.dat";
    // Ana appears twice and is listed twice, both times with "4" from its last header. Luis lacks
    // the key and is still listed, with an empty value; the pwd above every header belongs to no
    // section.
    EscribirClaro(ruta, "pwd" + S + "fuera\r\n~Ana|\r\npwd" + S + "1\r\npwd" + S + "2\r\n~Luis|\r\nx" + S +
                            "3\r\n~Ana|\r\npwd" + S + "4\r\n");
    TIniFile ini(ruta, false);
    const auto pares = ini.LeerSeccionesConClave("pwd");
    ASSERT_EQ(pares.size(), 3u);
    for (const auto& [seccion, valor] : pares) EXPECT_EQ(valor, ini.ReadString(seccion, "pwd", "")) << seccion;
    EXPECT_EQ(pares[0], (std::pair<Texto, Texto>{"Ana", "4"}));
    EXPECT_EQ(pares[1], (std::pair<Texto, Texto>{"Luis", ""}));
}

}  // namespace
