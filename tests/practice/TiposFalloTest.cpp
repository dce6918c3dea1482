#include <gtest/gtest.h>

#include "apoyo/VistaFalsa.h"
#include "practice/Practica.h"
#include "practice/TiposFallo.h"

namespace {
int B(const char* utf8) {
    const Texto t = cp1252::DeUtf8(utf8);
    EXPECT_EQ(t.size(), 1u) << utf8;
    return static_cast<unsigned char>(t[0]);
}

std::vector<std::string> Utf8(const std::vector<Texto>& lineas) {
    std::vector<std::string> r;
    for (const Texto& l : lineas) r.push_back(cp1252::AUtf8(l));
    return r;
}
}  // namespace

TEST(TiposFallo, EachMissIsJudgedAgainstTheExpectedCharacter) {
    const struct {
        const char *tecleado, *esperado;
        TTipoFallo tipo;
    } casos[] = {
        {"a", "á", tfTildeOlvidada},
        {"e", "é", tfTildeOlvidada},
        {"u", "ú", tfTildeOlvidada},
        {"A", "á", tfTildeOlvidada},
        {"a", "Á", tfTildeOlvidada},
        {"o", "ò", tfTildeOlvidada},
        {"à", "á", tfAcentoEquivocado},
        {"ä", "á", tfAcentoEquivocado},
        {"â", "á", tfAcentoEquivocado},
        {"À", "á", tfAcentoEquivocado},
        {"ú", "ü", tfAcentoEquivocado},
        {"ü", "ú", tfAcentoEquivocado},
        {"n", "ñ", tfEnieOlvidada},
        {"N", "ñ", tfEnieOlvidada},
        {"n", "Ñ", tfEnieOlvidada},
        {"u", "ü", tfDieresisOlvidada},
        {"U", "Ü", tfDieresisOlvidada},
        {"a", "A", tfMayusculas},
        {"A", "a", tfMayusculas},
        {"á", "Á", tfMayusculas},
        {"ñ", "Ñ", tfMayusculas},
        {"Ü", "ü", tfMayusculas},
        {"á", "a", tfOtro},
        {"ñ", "n", tfOtro},
        {"s", "á", tfOtro},
        {"b", "ñ", tfOtro},
        {"c", "ç", tfOtro},
        {"1", "!", tfOtro},
        {" ", "a", tfOtro},
        {"´", "á", tfOtro},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ClasificarFallo(B(c.tecleado), static_cast<unsigned char>(B(c.esperado))), c.tipo)
            << c.tecleado << " for " << c.esperado;
    EXPECT_EQ(ClasificarFallo(TeclaSinCodigo, 'a'), tfOtro);
    EXPECT_EQ(ClasificarFallo(8, 'a'), tfOtro);
}

// The classes of a line typed with slips, kept beside the per-character tally.
TEST(TiposFallo, TheEngineKeepsTheClassOfEveryMissBesideTheTally) {
    ConVista v;
    v.Empezar("Ána comió ñu!"_w);
    for (const char* tecleado : {"a", "Á", "n", "s", "a", " comi", "o", "ò", "ó", " ", "n", "ñ", "U", "u", "1"})
        v.Teclear(cp1252::DeUtf8(tecleado));
    ASSERT_EQ(v.p.PosTexto, 13);
    const FallosPorTipo& f = v.p.Fallos;
    EXPECT_EQ(f.Total, (std::array<int, NTiposFallo>{2, 1, 1, 0, 1, 2}));
    EXPECT_EQ(f.PorCaracter[tfTildeOlvidada][B("Á")], 1);
    EXPECT_EQ(f.PorCaracter[tfTildeOlvidada][B("ó")], 1);
    EXPECT_EQ(f.PorCaracter[tfOtro]['!'], 1);
    EXPECT_EQ(v.p.NErrores, 7);
    EXPECT_EQ(v.p.ErroresPorLetra[PosicionEnAlfabeto(static_cast<unsigned char>(B("ó")))], 2);
    EXPECT_EQ(Utf8(ResumenFallos(f)),
              (std::vector<std::string>{"Tildes olvidadas: 2 (ó ×1, Á ×1)", "Acentos equivocados: 1 (ó ×1)",
                                        "Eñes escritas como «n»: 1 (ñ ×1)",
                                        "Mayúsculas y minúsculas confundidas: 1 (u ×1)", "Otros errores: 2"}));
    v.p.ReiniciarPractica();
    EXPECT_TRUE(v.p.Fallos.Vacio());
    EXPECT_TRUE(ResumenFallos(v.p.Fallos).empty());
}

TEST(TiposFallo, TheSummaryPutsTheMostFrequentFirstAndTiesInTheTallysOrder) {
    FallosPorTipo f;
    for (const char* e : {"é", "ó", "á", "ó"}) {
        const Texto llana = cp1252::DeUtf8(e) == "á"_w ? "a" : cp1252::DeUtf8(e) == "é"_w ? "e" : "o";
        f.Anotar(llana[0], static_cast<unsigned char>(B(e)));
    }
    EXPECT_EQ(Utf8(ResumenFallos(f)), (std::vector<std::string>{"Tildes olvidadas: 4 (ó ×2, á ×1, é ×1)"}));
}

// What the data file keeps of a class, and what it gives back, also from a damaged file.
TEST(TiposFallo, TheTextFormOfAClassReadsBackAndToleratesDamage) {
    FallosPorTipo f;
    for (const char* e : {"á", "ó", "á", "Á"}) f.Anotar(B(e) == B("ó") ? 'o' : 'a', static_cast<unsigned char>(B(e)));
    f.Anotar('n', static_cast<unsigned char>(B("ñ")));
    f.Anotar('9', '8');
    f.Anotar('|', '8');
    EXPECT_EQ(cp1252::AUtf8(TipoFalloATexto(f, tfTildeOlvidada)), "4|á2|ó1|Á1");
    EXPECT_EQ(cp1252::AUtf8(TipoFalloATexto(f, tfEnieOlvidada)), "1|ñ1");
    EXPECT_EQ(TipoFalloATexto(f, tfOtro), "2");
    EXPECT_EQ(TipoFalloATexto(f, tfMayusculas), "0");
    FallosPorTipo leido;
    for (int i = 0; i < NTiposFallo; ++i) {
        const auto t = static_cast<TTipoFallo>(i);
        TextoATipoFallo(TipoFalloATexto(f, t), leido, t);
        EXPECT_EQ(leido.Total[t], f.Total[t]) << i;
        if (t != tfOtro) {
            EXPECT_EQ(leido.PorCaracter[t], f.PorCaracter[t]) << i;
        }
    }

    const struct {
        const char* texto;
        int total;
        int enA;  // the count read for "á"
    } danados[] = {
        {"", 0, 0},
        {"x", 0, 0},
        {"-3|á2", 2, 2},
        {"1|á2", 2, 2},
        {"5|á0|á-1|áx", 5, 0},
        {"5|1|2", 5, 0},
        {"5|á2|á3", 5, 2},
        {"9999999999|á1", 1, 1},
        {"5||á1|", 5, 1},
        {"3 |á1", 1, 1},
        {"2|á99999999999", 2, 0},
    };
    for (const auto& d : danados) {
        FallosPorTipo g;
        g.Anotar('a', 'b');
        TextoATipoFallo(cp1252::DeUtf8(d.texto), g, tfTildeOlvidada);
        EXPECT_EQ(g.Total[tfTildeOlvidada], d.total) << d.texto;
        EXPECT_EQ(g.PorCaracter[tfTildeOlvidada][B("á")], d.enA) << d.texto;
        EXPECT_EQ(g.Total[tfOtro], 1) << "other classes are left alone";
    }
}

TEST(TiposFallo, AClassWithManyCharactersKeepsItsTotalAndItsMostFrequentWithinTheLimit) {
    FallosPorTipo f;
    const std::string letras = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (std::size_t i = 0; i < letras.size(); ++i) {
        const char c = letras[i];
        const char otra = static_cast<char>(c >= 'a' ? c - 32 : c + 32);
        for (std::size_t n = 0; n < 100 + 10 * i; ++n) f.Anotar(otra, static_cast<unsigned char>(c));
    }
    const Texto t = TipoFalloATexto(f, tfMayusculas);
    EXPECT_LE(t.size(), LargoMaximoTipo);
    FallosPorTipo leido;
    TextoATipoFallo(t, leido, tfMayusculas);
    EXPECT_EQ(leido.Total[tfMayusculas], f.Total[tfMayusculas]);
    EXPECT_EQ(leido.PorCaracter[tfMayusculas]['Z'], 610);
    EXPECT_EQ(leido.PorCaracter[tfMayusculas]['a'], 0) << "the rarest were left out";
}
