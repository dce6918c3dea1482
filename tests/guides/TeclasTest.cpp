#include <gtest/gtest.h>

#include <set>
#include <string>

#include "guides/Teclas.h"

namespace {
std::set<std::string> Nombres(const ConjuntoTeclas& c) {
    std::set<std::string> r;
    for (int i = 0; i < NTeclas; ++i)
        if (c[i]) r.emplace(TablaTeclas()[i].Nombre);
    return r;
}

std::set<std::string> Resaltadas(const EstadoTeclado& e) {
    ConjuntoTeclas c;
    for (int i = 0; i < NTeclas; ++i) c[i] = e.Color[i] == ColorResaltado;
    return Nombres(c);
}

struct Caso {
    const char* caracter;  // UTF-8, one character
    std::set<std::string> teclas;
};
}  // namespace

TEST(Teclas, EachCharacterLightsItsKeysOnBothBlocks) {
    const Caso casos[] = {
        {"É", {"Shapee", "Shapemayder", "Shapedieresis"}},
        {"ó", {"Shapeo", "Shapedieresis"}},
        {"Ñ", {"Shapeenie", "Shapemayizq"}},
        {"ñ", {"Shapeenie"}},
        {"A", {"Shapea", "Shapemayder"}},
        {"a", {"Shapea"}},
        {"P", {"Shapep", "Shapemayizq"}},
        {"5", {"Shape5", "Shape5N"}},
        {"0", {"Shape0", "Shape0N"}},
        {"\r", {"Shapeintro1", "Shapeintro2", "LabelIntrotapar", "ShapeIntroN"}},
        {"@", {"Shape2"}},
        {"!", {"Shape1"}},
        {"?", {"ShapeInterCerrar"}},
        {"*", {"Shapeasterisco", "ShapeAsteriscoN"}},
        {"-", {"Shapeguion", "ShapeMenosN"}},
        {".", {"Shapedospuntos", "ShapePuntoN"}},
        {"/", {"Shape7", "ShapeDivN"}},
        {" ", {"Shapeespacio"}},
        {"\b", {"ShapeBorrar"}},
        {"\t", {"ShapeTab"}},
        {"\x10", {"Shapemayizq", "Shapemayder"}},
        {"Ç", {"Shapecierrallave"}},
        {"º", {"Shapeprimera"}},
        {"\\", {"Shapeprimera"}},
        {"´", {"Shapedieresis"}},
        {"ç", {}},
        {"ü", {}},
        {"~", {}},
        {"€", {}},
    };
    for (const Caso& c : casos) {
        const Texto t = cp1252::DeUtf8(c.caracter);
        ASSERT_EQ(t.size(), 1u) << c.caracter;
        EXPECT_EQ(Nombres(TeclasDeCaracter(static_cast<unsigned char>(t[0]))), c.teclas) << c.caracter;
    }
}

TEST(Teclas, EveryLetterLightsOnlyItsOwnKeyInLowerCase) {
    for (char c = 'a'; c <= 'z'; ++c) {
        const std::string nombre = std::string("Shape") + c;
        EXPECT_EQ(Nombres(TeclasDeCaracter(static_cast<unsigned char>(c))), std::set<std::string>{nombre}) << c;
    }
}

TEST(Teclas, EveryKeyIsNamedOnceAndFitsItsPanelWithTheDesignSpacing) {
    const auto& t = TablaTeclas();
    std::set<std::string_view> nombres;
    for (const TTecla& k : t) {
        EXPECT_TRUE(nombres.insert(k.Nombre).second) << k.Nombre;
        const int anchoPanel = k.Panel == ptTeclado ? 552 : 161;
        const int altoPanel = k.Panel == ptTeclado ? 191 : 193;
        EXPECT_LE(k.X + k.Ancho, anchoPanel) << k.Nombre;
        EXPECT_LE(k.Y + k.Alto, altoPanel) << k.Nombre;
    }
    // Same-row keys 36 apart, 44 across the gap between the hands.
    EXPECT_EQ(t[IndiceTecla("Shape6")].X - t[IndiceTecla("Shape5")].X, 44);
    EXPECT_EQ(t[IndiceTecla("Shapeh")].X - t[IndiceTecla("Shapeg")].X, 44);
    EXPECT_EQ(t[IndiceTecla("Shapek")].X - t[IndiceTecla("Shapej")].X, 36);
    EXPECT_EQ(t[IndiceTecla("Shapeespacio")].Ancho, 345);
    EXPECT_EQ(t[IndiceTecla("Shapeenie")].BajarRotulo, 2);
    EXPECT_EQ(t[IndiceTecla("Shapeenie")].Rotulo, "Ñ"_wv);
    EXPECT_EQ(t[IndiceTecla("Shape6")].Rotulo, "&\r6  ¬"_wv);
    EXPECT_EQ(IndiceTecla("ShapeNoExiste"), -1);
}

TEST(EstadoTeclado, ColoursFollowTheFingersOrAreAllPlain) {
    EstadoTeclado e;
    for (ColorBGR c : e.Color) EXPECT_EQ(c, ColorInactivo);
    e.ColorearTeclas(true);
    const std::pair<const char*, ColorBGR> esperados[] = {
        {"Shapea", ColorMenique},      {"Shapes", ColorAnular},       {"Shaped", ColorMedio},
        {"Shapef", ColorIndice},       {"Shapeespacio", ColorPulgar}, {"LabelIntrotapar", ColorMenique},
        {"ShapeBloqNum", ColorIndice}, {"Shape5N", ColorMedio},       {"ShapePuntoN", ColorAnular},
        {"ShapeIntroN", ColorMenique}, {"Shape0N", ColorPulgar},      {"Shapepuntoycoma", ColorMedio},
    };
    for (const auto& [nombre, color] : esperados) EXPECT_EQ(e.Color[IndiceTecla(nombre)], color) << nombre;
    e.ColorearTeclas(false);
    for (ColorBGR c : e.Color) EXPECT_EQ(c, ColorTeclaLisa);
}

TEST(EstadoTeclado, MarkingLightsTheKeysOverTheBaseColours) {
    EstadoTeclado e;
    e.MarcarTecla(static_cast<unsigned char>("É"_w[0]), true);
    EXPECT_EQ(Resaltadas(e), (std::set<std::string>{"Shapee", "Shapemayder", "Shapedieresis"}));
    EXPECT_EQ(e.Color[IndiceTecla("Shapea")], ColorMenique);
    EXPECT_TRUE(e.Parpadeando);

    // Finger colours switched off: the next call paints every other key plain.
    e.MarcarTecla('s', false);
    EXPECT_EQ(Resaltadas(e), std::set<std::string>{"Shapes"});
    EXPECT_EQ(e.Color[IndiceTecla("Shapea")], ColorTeclaLisa);

    // A character without a key still blinks, showing nothing.
    e.MarcarTecla(static_cast<unsigned char>("ü"_w[0]), true);
    EXPECT_TRUE(Resaltadas(e).empty());
    EXPECT_TRUE(e.Parpadeando);
    EXPECT_EQ(e.TeclaMarcada, static_cast<unsigned char>("ü"_w[0]));
}

TEST(EstadoTeclado, ZeroStopsTheBlinkAndLeavesBaseColours) {
    EstadoTeclado e;
    e.MarcarTecla('f', true);
    e.MarcarTecla(0, true);
    EXPECT_FALSE(e.Parpadeando);
    EXPECT_TRUE(Resaltadas(e).empty());
    EXPECT_EQ(e.Color[IndiceTecla("Shapef")], ColorIndice);
    EXPECT_EQ(e.TeclaMarcada, 'f');
}

TEST(EstadoTeclado, BlinkAlternatesAndKeepsItsPhaseAcrossKeystrokes) {
    EstadoTeclado e;
    e.MarcarTecla('j', true);
    EXPECT_FALSE(e.ParpadeoVisible);
    e.Parpadear(true);  // shows
    EXPECT_TRUE(e.ParpadeoVisible);
    EXPECT_EQ(Resaltadas(e), std::set<std::string>{"Shapej"});
    e.Parpadear(true);  // dark phase: base colours, the marked key kept
    EXPECT_FALSE(e.ParpadeoVisible);
    EXPECT_TRUE(Resaltadas(e).empty());
    EXPECT_EQ(e.TeclaMarcada, 'j');
    EXPECT_TRUE(e.Parpadeando);
    e.Parpadear(true);
    e.MarcarTecla('k', true);  // a keystroke does not reset the phase
    EXPECT_TRUE(e.ParpadeoVisible);
    e.Parpadear(false);
    EXPECT_TRUE(Resaltadas(e).empty());
    EXPECT_EQ(e.Color[IndiceTecla("Shapek")], ColorTeclaLisa);
    e.Parpadear(false);
    EXPECT_EQ(Resaltadas(e), std::set<std::string>{"Shapek"});
}

namespace {
std::set<std::string> Con(const EstadoTeclado& e, ColorBGR color) {
    ConjuntoTeclas c;
    for (int i = 0; i < NTeclas; ++i) c[i] = e.Color[i] == color;
    return Nombres(c);
}

int OrdenDe(const EstadoTeclado& e, const char* tecla) { return e.Orden[IndiceTecla(tecla)]; }

unsigned char B(const char* utf8) { return static_cast<unsigned char>(cp1252::DeUtf8(utf8)[0]); }
}  // namespace

TEST(EstadoTeclado, EveryStrokeShowsTheKeyDueNowAndThenTheNextOneNumbered) {
    EstadoTeclado e;
    e.TodasLasPulsaciones = true;
    e.MarcarTecla(B("Á"), true);
    EXPECT_EQ(Con(e, ColorResaltado), std::set<std::string>{"Shapedieresis"});
    EXPECT_EQ(Con(e, ColorResaltadoLuego), (std::set<std::string>{"Shapea", "Shapemayder"}));
    EXPECT_EQ(OrdenDe(e, "Shapedieresis"), 1);
    EXPECT_EQ(OrdenDe(e, "Shapea"), 2);
    EXPECT_EQ(OrdenDe(e, "Shapemayder"), 2);
    EXPECT_EQ(cp1252::AUtf8(e.Descripcion()),
              "Meñique derecho: ´ — luego meñique derecho: Mayúsculas + meñique izquierdo: A");

    // The grave accent is not the first stroke: nothing changes.
    EXPECT_FALSE(e.AcentoPulsado('`', true));
    // The dead key struck: only the letter's stroke is left, unnumbered.
    EXPECT_TRUE(e.AcentoPulsado(B("´"), true));
    EXPECT_EQ(Con(e, ColorResaltado), (std::set<std::string>{"Shapea", "Shapemayder"}));
    EXPECT_TRUE(Con(e, ColorResaltadoLuego).empty());
    EXPECT_EQ(OrdenDe(e, "Shapea"), 0);
    EXPECT_EQ(cp1252::AUtf8(e.Descripcion()), "Meñique derecho: Mayúsculas + meñique izquierdo: A");
    EXPECT_FALSE(e.AcentoPulsado(B("´"), true));  // a second accent does not skip the letter

    // The blink keeps the stroke reached; a new marking (the next character, or the same one
    // after a miss) starts again from the first stroke.
    e.Parpadear(true);  // shows
    e.Parpadear(true);  // dark
    EXPECT_TRUE(Con(e, ColorResaltado).empty());
    e.Parpadear(true);
    EXPECT_EQ(Con(e, ColorResaltado), (std::set<std::string>{"Shapea", "Shapemayder"}));
    e.MarcarTecla(B("Á"), true);
    EXPECT_EQ(Con(e, ColorResaltado), std::set<std::string>{"Shapedieresis"});
}

TEST(EstadoTeclado, EveryStrokeShowsShiftForSymbolsAndAltGrWithItsThumbCaptionAndColour) {
    const std::pair<const char*, std::set<std::string>> casos[] = {
        {"@", {"Shapealtder", "Shape2"}},
        {"€", {"Shapealtder", "Shapee"}},
        {"{", {"Shapealtder", "Shapedieresis"}},
        {"!", {"Shapemayder", "Shape1"}},
        {"?", {"Shapemayizq", "ShapeInterCerrar"}},
        {"a", {"Shapea"}},
        // A digit still lights the keypad too, as it does without the option.
        {"5", {"Shape5", "Shape5N"}},
        // Keys that no stroke types light as without the option.
        {"\r", {"Shapeintro1", "Shapeintro2", "LabelIntrotapar", "ShapeIntroN"}},
        {"\x10", {"Shapemayizq", "Shapemayder"}},
    };
    EstadoTeclado e;
    e.TodasLasPulsaciones = true;
    for (const auto& [c, teclas] : casos) {
        e.MarcarTecla(B(c), true);
        EXPECT_EQ(Con(e, ColorResaltado), teclas) << c;
        EXPECT_TRUE(Con(e, ColorResaltadoLuego).empty()) << c;
        EXPECT_EQ(OrdenDe(e, "Shapealtder"), 0) << c;
    }
    const int altgr = IndiceTecla("Shapealtder");
    EXPECT_EQ(e.Rotulo(altgr), "Alt Gr");
    EXPECT_EQ(e.Color[altgr], ColorPulgar);
    EXPECT_EQ(e.Color[IndiceTecla("Shapealtizq")], ColorMenique);
    e.TodasLasPulsaciones = false;
    e.MarcarTecla('@', true);
    EXPECT_EQ(e.Rotulo(altgr), "Alt");
    EXPECT_EQ(e.Color[altgr], ColorMenique);
    EXPECT_EQ(Con(e, ColorResaltado), std::set<std::string>{"Shape2"});
}

TEST(EstadoTeclado, WithoutEveryStrokeADeadKeyChangesNothing) {
    EstadoTeclado e;
    e.MarcarTecla(B("á"), true);
    const auto antes = e.Color;
    EXPECT_FALSE(e.AcentoPulsado(B("´"), true));
    EXPECT_EQ(e.Color, antes);
    EXPECT_EQ(Con(e, ColorResaltado), (std::set<std::string>{"Shapea", "Shapedieresis"}));
    EXPECT_TRUE(e.Descripcion().empty());
    for (unsigned char o : e.Orden) EXPECT_EQ(o, 0);
}
