#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <regex>
#include <set>

#include "apoyo/CarpetaTemporal.h"
#include "content/Generador.h"

namespace {

// A generator with its sets taken from `letras`, as a generation sees it.
struct ConGenerador {
    std::mt19937 azar;
    GeneradorTemas g{azar};
    explicit ConGenerador(std::string_view letras, OpcionesGenerador op = {}, unsigned semilla = 1) : azar(semilla) {
        g.Opciones = op;
        g.TomarLetras(letras);
    }
};

OpcionesGenerador Opciones(bool cv, bool capMay = false, bool may = false) { return {cv, capMay, may}; }

std::vector<Texto> Palabras(const Texto& linea) {
    std::vector<Texto> r;
    std::size_t i = 0;
    while (i <= linea.size()) {
        const std::size_t fin = std::min(linea.find(' ', i), linea.size());
        r.push_back(linea.substr(i, fin - i));
        i = fin + 1;
    }
    return r;
}

TEST(GeneradorTextos, SplitsTheLettersIntoConsonantsAndVowelsKeepingOrderAndRepeats) {
    struct Caso {
        Texto letras, consonantes, vocales;
    };
    const Caso casos[] = {
        {"asdf", "sdf", "a"},
        {"aAbBss eiOU", "bBss", "aAeiOU"},
        // ñ, accented and other letters, digits, punctuation and blanks are in neither set.
        {"ñÑáéíóúüÁ1,;-_ \t", "", ""},
        {"xñay", "xy", "a"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(SoloConsonantes(c.letras), c.consonantes) << c.letras;
        EXPECT_EQ(SoloVocales(c.letras), c.vocales) << c.letras;
    }
    EXPECT_EQ(InvertirTexto("abcñ"_w), "ñcba"_w);
    EXPECT_EQ(QuitarEspacios(" a b\tc  "), "ab\tc");
}

TEST(GeneradorTextos, ALetterFieldOfOnlyBlanksCountsAsEmpty) {
    EXPECT_TRUE(LetrasVacias(""));
    EXPECT_TRUE(LetrasVacias("    "));
    EXPECT_TRUE(LetrasVacias(" \t "));
    EXPECT_FALSE(LetrasVacias("  ñ "_w));
}

TEST(GeneradorTextos, ConsonantVowelWordsNeedAVowelAndAConsonant) {
    struct Caso {
        Texto letras;
        bool vocal, consonante;
    };
    const Caso casos[] = {{"asdf", false, false}, {"aei", false, true}, {"ñ"_w, true, true}, {"sdf", true, false}};
    for (const Caso& c : casos) {
        std::mt19937 azar(1);
        GeneradorTemas g(azar);
        const FaltanLetras f = g.TomarLetras(c.letras);
        EXPECT_EQ(f.Vocal, c.vocal) << c.letras;
        EXPECT_EQ(f.Consonante, c.consonante) << c.letras;
        // Without the option any letter will do.
        g.Opciones.CV = false;
        EXPECT_FALSE(g.TomarLetras(c.letras).Alguna()) << c.letras;
    }
}

TEST(GeneradorTextos, ConsonantVowelWordsOfFourAndFiveLettersAlternateFromAConsonant) {
    const std::pair<int, std::regex> casos[] = {{4, std::regex("[sdf]a[sdf]a")}, {5, std::regex("[sdf]a[sdf]a[sdf]")}};
    for (const auto& [n, forma] : casos) {
        for (unsigned semilla = 1; semilla <= 50; ++semilla) {
            ConGenerador c("asdf", Opciones(true), semilla);
            const Texto palabra = c.g.GenerarPalabra("asdf", n);
            EXPECT_TRUE(std::regex_match(palabra, forma)) << n << " letters, seed " << semilla << ": " << palabra;
        }
    }
}

TEST(GeneradorTextos, WithoutConsonantsAndVowelsAnyTypedCharacterButTheSpaceIsDrawn) {
    const Texto campo = "1 ñ á , a"_w;
    const Texto letras = QuitarEspacios(campo);
    ConGenerador c(campo, Opciones(false));
    std::set<char> vistos;
    for (const Texto& linea : c.g.GenerarTema(letras, 30, 20, 10))
        for (const Texto& palabra : Palabras(linea)) {
            ASSERT_EQ(palabra.size(), 10u) << linea;
            vistos.insert(palabra.begin(), palabra.end());
        }
    EXPECT_EQ(vistos, std::set<char>(letras.begin(), letras.end()));
}

TEST(GeneradorTextos, CapitalsNeverFallOnEnyeOrAccentedLetters) {
    const Texto letras = "ñábz"_w;
    // The first letter of every word: b and z become B and Z, ñ and á stay as they are.
    ConGenerador primera(letras, Opciones(false, true));
    std::set<char> iniciales, resto;
    for (int i = 0; i < 400; ++i) {
        const Texto p = primera.g.GenerarPalabra(letras, 3);
        iniciales.insert(p[0]);
        resto.insert(p.begin() + 1, p.end());
    }
    EXPECT_EQ(iniciales, (std::set<char>{'B', 'Z', "ñ"_w[0], "á"_w[0]}));
    EXPECT_EQ(resto, std::set<char>(letras.begin(), letras.end())) << "only the first letter is capitalised";

    // Mixed capitals: sometimes B and Z, never Ñ or Á.
    ConGenerador mezcla(letras, Opciones(false, false, true));
    std::set<char> vistos;
    for (int i = 0; i < 400; ++i) vistos.insert(mezcla.g.GenerarLetra(letras)[0]);
    EXPECT_EQ(vistos, (std::set<char>{'b', 'z', 'B', 'Z', "ñ"_w[0], "á"_w[0]}));
}

TEST(GeneradorTextos, ALineOfTenFiveLetterWordsIs59CharactersWithSingleSpaces) {
    for (const bool cv : {true, false}) {
        ConGenerador c("asdfñ"_w, Opciones(cv));
        const std::vector<Texto> tema = c.g.GenerarTema("asdfñ"_w, 20, 10, 5);
        ASSERT_EQ(tema.size(), 20u);
        for (const Texto& linea : tema) {
            EXPECT_EQ(linea.size(), 59u) << linea;
            EXPECT_EQ(Palabras(linea).size(), 10u) << linea;
            EXPECT_NE(linea.back(), ' ');
            EXPECT_EQ(linea.find("  "), Texto::npos);
        }
    }
}

TEST(GeneradorTextos, TheSameSeedGivesTheSameText) {
    ConGenerador a("asdfjklñ"_w, Opciones(true, true, true), 42), b("asdfjklñ"_w, Opciones(true, true, true), 42);
    EXPECT_EQ(a.g.GenerarTema("asdfjklñ"_w, 5, 10, 5), b.g.GenerarTema("asdfjklñ"_w, 5, 10, 5));
}

TEST(GeneradorCuentas, LeavingACountEditClampsItOrGivesItsDefault) {
    struct Caso {
        const char* texto;
        const CampoCuenta& campo;
        int valor;
        bool porDefecto;
    };
    const Caso casos[] = {
        {"0", CuentaLetras, 1, false},    {"99", CuentaLetras, 10, false},
        {"", CuentaLetras, 5, true},      {"7", CuentaLetras, 7, false},
        {"05", CuentaLetras, 5, false},   {"25", CuentaPalabras, 20, false},
        {"", CuentaPalabras, 10, true},   {"", CuentaLineas, 10, true},
        {"31", CuentaLineas, 30, false},  {"30", CuentaLineas, 30, false},
        {"x", CuentaLineas, 10, true},    {"-5", CuentaLetras, 5, true},
        {"4 ", CuentaPalabras, 10, true}, {"99999999999", CuentaLineas, 30, false},
    };
    for (const Caso& c : casos) {
        const CuentaLeida r = LeerCuenta(c.texto, c.campo);
        EXPECT_EQ(r.Valor, c.valor) << '"' << c.texto << '"';
        EXPECT_EQ(r.PorDefecto, c.porDefecto) << '"' << c.texto << '"';
    }
}

TEST(GeneradorCuentas, OnlyDigitsAndBackspaceAreTyped) {
    for (int c = 0; c < 256; ++c)
        EXPECT_EQ(TeclaDeCuenta(static_cast<unsigned char>(c)), (c >= '0' && c <= '9') || c == 8) << c;
}

TEST(GeneradorArchivo, SavesTheLinesWithCrLfUnderATxtName) {
    CarpetaTemporal carpeta;
    const std::pair<std::string, std::string> nombres[] = {
        {"tema", "tema.txt"}, {"tema.doc", "tema.txt"}, {"tema.txt", "tema.txt"}, {".oculto", ".oculto.txt"}};
    for (const auto& [elegido, guardado] : nombres) {
        ASSERT_TRUE(GuardarTema({"sasa dada"_w, "ñaña"_w}, carpeta / elegido).ok()) << elegido;
        EXPECT_EQ(LeerBytes(carpeta / guardado), "sasa dada\r\n"_w + "ñaña\r\n"_w) << elegido;
    }
}

TEST(GeneradorArchivo, AFileThatCannotBeWrittenNamesItAndTheReason) {
    CarpetaTemporal carpeta;
    const Resultado r = GuardarTema({"a"}, carpeta / "no-existe/tema");
    EXPECT_EQ(r.codigo, CodigoError::guardarTexto);
    EXPECT_EQ(r.archivo, carpeta / "no-existe/tema.txt");
    EXPECT_EQ(r.errno_, ENOENT);
}

}  // namespace
