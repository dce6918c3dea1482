#include <gtest/gtest.h>

#include <string>

#include "content/Cursos.h"
#include "guides/Pulsaciones.h"
#include "guides/Teclas.h"

namespace {
unsigned char Byte(const char* utf8) {
    const Texto t = cp1252::DeUtf8(utf8);
    EXPECT_EQ(t.size(), 1u) << utf8;
    return static_cast<unsigned char>(t[0]);
}

// "Shapemayder Md + Shapea Mi | ...": each key with its finger (Meñique, Anular, Corazón,
// Índice, Pulgar) and hand (izquierda, derecha, ambas); "+" joins the keys of one stroke and
// "|" the strokes.
std::string Ver(const TPulsaciones& p) {
    static constexpr const char* dedos[] = {"M", "A", "C", "I", "P"};
    static constexpr const char* manos[] = {"i", "d", "a"};
    std::string r;
    for (int k = 0; k < p.N; ++k) {
        if (k) r += " | ";
        const TPulsacion& s = p.Pulsacion[static_cast<std::size_t>(k)];
        for (int j = 0; j < s.NToques; ++j) {
            const TToque& t = s.Toques[static_cast<std::size_t>(j)];
            if (j) r += " + ";
            r += std::string(TablaTeclas()[static_cast<std::size_t>(t.Tecla)].Nombre) + " " + dedos[t.Dedo] +
                 manos[t.Mano];
        }
    }
    return r;
}

struct Caso {
    const char* caracter;  // UTF-8
    const char* pulsaciones;
};

const TTecla& Tecla(int i) { return TablaTeclas()[static_cast<std::size_t>(i)]; }

// Where a key's caption shows what one of its levels gives: a two-line caption has the Shift
// level on top and the plain and AltGr levels below, left and right; a letter key shows its
// capital alone.
std::string_view LugarEnRotulo(std::string_view rotulo, int nivel, bool letra) {
    const std::size_t salto = rotulo.find('\r');
    if (salto == std::string_view::npos) return rotulo;
    const std::string_view arriba = rotulo.substr(0, salto), abajo = rotulo.substr(salto + 1);
    const std::size_t blanco = abajo.find(' ');
    const std::string_view izquierda = abajo.substr(0, blanco);
    const std::string_view derecha =
        blanco == std::string_view::npos ? std::string_view() : abajo.substr(abajo.find_last_of(' ') + 1);
    if (nivel == 2) return derecha;
    return nivel == 1 || letra ? arriba : izquierda;
}

Texto Mayuscula(std::string_view t) {
    Texto r(t);
    for (char& b : r) {
        const auto u = static_cast<unsigned char>(b);
        if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u != 0xF7)) b = static_cast<char>(u - 32);
    }
    return r;
}

bool EsLetra(std::string_view t) {
    if (t.size() != 1) return false;
    const auto c = static_cast<unsigned char>(t[0]);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || "ñÑçÇ"_wv.find(t[0]) != std::string_view::npos;
}

// The hand of a key of the main block by where it stands: right of the last key of the left
// hand in its row.
TMano ManoDelTeclado(const TTecla& t) {
    if (t.Nombre == "Shapeespacio") return mnAmbas;
    for (std::string_view ultima : {"Shape5", "Shapet", "Shapeg", "Shapeb", "Shapealtizq"}) {
        const TTecla& u = TablaTeclas()[static_cast<std::size_t>(IndiceTecla(ultima))];
        if (u.Y == t.Y) return t.X > u.X ? mnDerecha : mnIzquierda;
    }
    return mnAmbas;
}
}  // namespace

TEST(Pulsaciones, EachCharacterNeedsItsKeysInTypingOrderWithTheirFingers) {
    const Caso casos[] = {
        {"a", "Shapea Mi"},
        {"A", "Shapemayder Md + Shapea Mi"},
        {"P", "Shapemayizq Mi + Shapep Md"},
        {"ñ", "Shapeenie Md"},
        {"Ñ", "Shapemayizq Mi + Shapeenie Md"},
        {" ", "Shapeespacio Pa"},
        {"1", "Shape1 Mi"},
        // Dead accent, then the letter; "¨" and "^" are the Shift level of the dead keys.
        {"á", "Shapedieresis Md | Shapea Mi"},
        {"Á", "Shapedieresis Md | Shapemayder Md + Shapea Mi"},
        {"é", "Shapedieresis Md | Shapee Ci"},
        {"í", "Shapedieresis Md | Shapei Cd"},
        {"Ó", "Shapedieresis Md | Shapemayizq Mi + Shapeo Ad"},
        {"ú", "Shapedieresis Md | Shapeu Id"},
        {"ü", "Shapemayizq Mi + Shapedieresis Md | Shapeu Id"},
        {"Ü", "Shapemayizq Mi + Shapedieresis Md | Shapemayizq Mi + Shapeu Id"},
        {"à", "Shapeelevado Md | Shapea Mi"},
        {"ê", "Shapemayizq Mi + Shapeelevado Md | Shapee Ci"},
        {"´", "Shapedieresis Md | Shapeespacio Pa"},
        {"^", "Shapemayizq Mi + Shapeelevado Md | Shapeespacio Pa"},
        // Shifted symbols.
        {"!", "Shapemayder Md + Shape1 Mi"},
        {"\"", "Shapemayder Md + Shape2 Ai"},
        {"·", "Shapemayder Md + Shape3 Ci"},
        {"?", "Shapemayizq Mi + ShapeInterCerrar Md"},
        {"¿", "Shapemayizq Mi + ShapeInterAbrir Md"},
        {":", "Shapemayizq Mi + Shapedospuntos Ad"},
        {";", "Shapemayizq Mi + Shapepuntoycoma Cd"},
        {"ª", "Shapemayder Md + Shapeprimera Mi"},
        {">", "Shapemayder Md + Shapemayor Mi"},
        {"Ç", "Shapemayizq Mi + Shapecierrallave Md"},
        {"ç", "Shapecierrallave Md"},
        // Every AltGr symbol: the right thumb holds AltGr.
        {"|", "Shapealtder Pd + Shape1 Mi"},
        {"@", "Shapealtder Pd + Shape2 Ai"},
        {"#", "Shapealtder Pd + Shape3 Ci"},
        {"~", "Shapealtder Pd + Shape4 Ii"},
        {"¬", "Shapealtder Pd + Shape6 Id"},
        {"€", "Shapealtder Pd + Shapee Ci"},
        {"\\", "Shapealtder Pd + Shapeprimera Mi"},
        {"[", "Shapealtder Pd + Shapeelevado Md"},
        {"]", "Shapealtder Pd + Shapeasterisco Md"},
        {"{", "Shapealtder Pd + Shapedieresis Md"},
        {"}", "Shapealtder Pd + Shapecierrallave Md"},
        // No key of the layout types these.
        {"\r", ""},
        {"\t", ""},
        {"©", ""},
        {"ß", ""},
    };
    for (const Caso& c : casos) EXPECT_EQ(Ver(PulsacionesDe(Byte(c.caracter))), c.pulsaciones) << c.caracter;
}

TEST(Pulsaciones, EveryAccentedVowelIsItsDeadKeyThenThePlainVowelWithOrWithoutShift) {
    const struct {
        const char *acento, *vocales;
    } grupos[] = {{"´", "áéíóúýÁÉÍÓÚÝ"}, {"¨", "äëïöüÿÄËÏÖÜŸ"}, {"`", "àèìòùÀÈÌÒÙ"}, {"^", "âêîôûÂÊÎÔÛ"}};
    for (const auto& g : grupos) {
        const Texto vocales = cp1252::DeUtf8(g.vocales);
        const std::size_t n = vocales.size() / 2;  // lower case first, then the capitals
        const std::string llanas = std::string("aeiouy").substr(0, n) + std::string("AEIOUY").substr(0, n);
        const TPulsaciones& solo = PulsacionesDe(Byte(g.acento));
        ASSERT_EQ(solo.N, 2) << g.acento;
        for (std::size_t i = 0; i < vocales.size(); ++i) {
            const auto v = static_cast<unsigned char>(vocales[i]);
            const TPulsaciones& p = PulsacionesDe(v);
            const TPulsaciones& llana = PulsacionesDe(static_cast<unsigned char>(llanas[i]));
            ASSERT_EQ(p.N, 2) << g.vocales << " " << i;
            EXPECT_TRUE(p.Pulsacion[0].Muerta);
            // The accent's own stroke first (the one it takes alone, before the space).
            EXPECT_EQ(Ver({{solo.Pulsacion[0]}, 1}), Ver({{p.Pulsacion[0]}, 1})) << g.vocales << " " << i;
            EXPECT_EQ(Ver({{p.Pulsacion[1]}, 1}), Ver(llana)) << g.vocales << " " << i;
            EXPECT_EQ(TeclaMuertaDe(v), TeclaDeAcento(Byte(g.acento)));
        }
    }
    EXPECT_EQ(TeclaDeAcento(Byte("´")), TeclaDeAcento(Byte("¨")));
    EXPECT_EQ(TeclaDeAcento(Byte("`")), IndiceTecla("Shapeelevado"));
    EXPECT_EQ(TeclaDeAcento(Byte("^")), IndiceTecla("Shapeelevado"));
    EXPECT_EQ(TeclaDeAcento('a'), -1);
    EXPECT_EQ(TeclaDeAcento('~'), -1);  // AltGr + 4 types it at once
    EXPECT_EQ(TeclaMuertaDe('a'), -1);
}

// Every character of the built-in texts can be typed, and the keys said for it are right: each
// key of a stroke shows what it gives there in its caption at the place of its level (a dead
// key its accent, the letter's key the plain letter), is struck by the keyboard's finger for it
// (AltGr by the right thumb) and by the hand on whose side it stands, and Shift is held by the
// other hand.
TEST(Pulsaciones, EveryCharacterOfTheCoursesIsTypedOnKeysThatShowItWithTheirOwnFinger) {
    std::string textos;
    for (int curso = 0; curso < NCursos; ++curso)
        if (curso != CursoTecladoNumerico)
            for (std::string_view t : PracticasCurso[static_cast<std::size_t>(curso)]) textos += t;
    for (std::string_view t : TextosExamen) textos += t;
    bool visto[256] = {};
    int distintos = 0;
    for (char ch : textos) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\r' || c == '\n' || visto[c]) continue;
        visto[c] = true;
        ++distintos;
        const std::string caracter = cp1252::AUtf8(Texto(1, ch));
        const TPulsaciones& p = PulsacionesDe(c);
        ASSERT_GE(p.N, 1) << caracter;
        for (int k = 0; k < p.N; ++k) {
            const TPulsacion& s = p.Pulsacion[static_cast<std::size_t>(k)];
            const TToque& t = s.Toques[static_cast<std::size_t>(s.NToques - 1)];
            const TTecla& tecla = Tecla(t.Tecla);
            int nivel = 0;
            if (s.NToques == 2) {
                const TToque& mod = s.Toques[0];
                nivel = mod.Tecla == TeclaAltGr() ? 2 : 1;
                EXPECT_EQ(mod.Dedo, nivel == 2 ? ddPulgar : Tecla(mod.Tecla).Dedo) << caracter;
                EXPECT_EQ(mod.Mano, ManoDelTeclado(Tecla(mod.Tecla))) << caracter;
                EXPECT_NE(mod.Mano, t.Mano) << caracter;
            }
            ASSERT_EQ(tecla.Panel, ptTeclado) << caracter;
            EXPECT_EQ(t.Dedo, tecla.Dedo) << caracter;
            EXPECT_EQ(t.Mano, ManoDelTeclado(tecla)) << caracter;
            const bool letra = EsLetra(t.Nombre);
            const Texto muestra = t.Nombre == "espacio" ? Texto("Espacio")
                                  : letra               ? Mayuscula(t.Nombre)
                                                        : Texto(t.Nombre);
            EXPECT_EQ(LugarEnRotulo(tecla.Rotulo, nivel, letra), muestra)
                << caracter << ": " << tecla.Nombre << " at level " << nivel;
        }
    }
    EXPECT_GT(distintos, 80);
}

// The symbols that AltGr gives are where the keyboard shows them, and none is missing.
TEST(Pulsaciones, EverySymbolOnTheRightOfACaptionIsTypedWithAltGr) {
    int simbolos = 0;
    for (int i = 0; i < NTeclas; ++i) {
        const TTecla& t = Tecla(i);
        if (t.Panel != ptTeclado) continue;
        const std::string_view derecha = LugarEnRotulo(t.Rotulo, 2, false);
        if (derecha.size() != 1 || t.Rotulo.find('\r') == std::string_view::npos) continue;
        ++simbolos;
        const TPulsaciones& p = PulsacionesDe(static_cast<unsigned char>(derecha[0]));
        ASSERT_EQ(p.N, 1) << t.Nombre;
        EXPECT_EQ(p.Pulsacion[0].Toques[0].Tecla, TeclaAltGr()) << t.Nombre;
        EXPECT_EQ(p.Pulsacion[0].Toques[1].Tecla, i) << t.Nombre;
    }
    // | @ # ¬ \\ [ ] { }; the keyboard prints neither "~" (AltGr + 4) nor "€" (AltGr + E).
    EXPECT_EQ(simbolos, 9);
}

TEST(Pulsaciones, TheKeypadCourseIsTypedOnTheKeypadWithTheRightHand) {
    bool visto[256] = {};
    for (std::string_view t : PracticasCurso[CursoTecladoNumerico])
        for (char ch : t) {
            const auto c = static_cast<unsigned char>(ch);
            if (c == '\r' || c == '\n' || visto[c]) continue;
            visto[c] = true;
            const TPulsaciones& p = PulsacionesNumericas(c);
            ASSERT_EQ(p.N, 1) << ch;
            const TToque& t0 = p.Pulsacion[0].Toques[0];
            if (c == ' ') {
                EXPECT_EQ(t0.Dedo, ddPulgar);
                continue;
            }
            EXPECT_EQ(Tecla(t0.Tecla).Panel, ptNumerico) << ch;
            EXPECT_EQ(t0.Mano, mnDerecha);
            EXPECT_EQ(t0.Dedo, Tecla(t0.Tecla).Dedo);
        }
    EXPECT_EQ(Tecla(PulsacionesNumericas('7').Pulsacion[0].Toques[0].Tecla).Nombre, "Shape7N");
    EXPECT_EQ(PulsacionesNumericas('a').N, 0);
}

TEST(Pulsaciones, TheStrokesInWords) {
    const struct {
        const char* caracter;
        int desde;
        bool numerico;
        const char* texto;
    } casos[] = {
        {"á", 0, false, "Meñique derecho: ´ — luego meñique izquierdo: a"},
        {"á", 1, false, "Meñique izquierdo: a"},
        {"Á", 0, false, "Meñique derecho: ´ — luego meñique derecho: Mayúsculas + meñique izquierdo: A"},
        {"ü", 0, false, "Meñique izquierdo: Mayúsculas + meñique derecho: ¨ — luego índice derecho: u"},
        {"@", 0, false, "Pulgar derecho: Alt Gr + anular izquierdo: @"},
        {"?", 0, false, "Meñique izquierdo: Mayúsculas + meñique derecho: ?"},
        {"k", 0, false, "Medio derecho: k"},
        {"í", 1, false, "Medio derecho: i"},
        {"5", 0, false, "Índice izquierdo: 5"},
        {" ", 0, false, "Pulgar: espacio"},
        {"á", 2, false, ""},
        {"\r", 0, false, ""},
        {"7", 0, true, "Índice derecho: 7"},
        {"+", 0, true, "Meñique derecho: +"},
        {"\r", 0, true, "Meñique derecho: Intro"},
    };
    for (const auto& c : casos) {
        const unsigned char b = Byte(c.caracter);
        const Texto t = DescribirPulsaciones(c.numerico ? PulsacionesNumericas(b) : PulsacionesDe(b), c.desde);
        EXPECT_EQ(cp1252::AUtf8(t), c.texto) << c.caracter << " from " << c.desde;
    }
}

TEST(SeguimientoAcento, ADeadKeyLetGoBeforeItsLetterWaitsForItButNotOneLetGoAfter) {
    const unsigned char agudo = Byte("´"), dieresis = Byte("¨"), grave = '`';
    SeguimientoAcento s;
    // Struck and let go, then the vowel.
    EXPECT_TRUE(s.Soltada(agudo));
    s.Tecleado(Byte("á"));
    // Held while the vowel was struck: its release belongs to the "é" already typed.
    s.Tecleado(Byte("é"));
    EXPECT_FALSE(s.Soltada(agudo));
    // The next release of that key is a new accent again (Shift on it gives the diaeresis).
    EXPECT_TRUE(s.Soltada(dieresis));
    s.Tecleado(Byte("ü"));
    // A held accent's letter does not hide the other dead key's release.
    s.Tecleado(Byte("á"));
    EXPECT_TRUE(s.Soltada(grave));
    s.Tecleado('a');
    // Keys that are no dead key are no accent.
    EXPECT_FALSE(s.Soltada('a'));
    EXPECT_FALSE(s.Soltada('~'));
}
