/*
 * Tests for the picture of the hands that shows which fingers type a character, as circles with a
 * visibility, a label and a colour. MarcarDedo rebuilds that state from one character. By default
 * the marks of the whole character show together; with TodasLasPulsaciones set, just those of the
 * stroke due now do, and AcentoPulsado moves on to the letter once its dead key is reported.
 * Descripcion puts the strokes still to come in words, and Numerico switches those to the keypad.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "guides/Circulos.h"

namespace {
// Visible circles and their labels, in UTF-8 for readable failures.
std::map<std::string, std::string> Marcas(const EstadoManos& e) {
    std::map<std::string, std::string> r;
    for (int i = 0; i < NCirculos; ++i)
        if (e.Visible[i]) r[std::string(TablaCirculos()[i].Nombre)] = cp1252::AUtf8(e.Rotulo[i]);
    return r;
}

// An accented letter is two bytes in UTF-8 and one in cp1252. Only the first converted byte is
// returned, so pass a single character.
unsigned char Byte(const char* utf8) { return static_cast<unsigned char>(cp1252::DeUtf8(utf8)[0]); }

struct Caso {
    const char* caracter;
    std::map<std::string, std::string> marcas;
};
}  // namespace

TEST(EstadoManos, EachCharacterShowsItsFingersAndLaterMarksWin) {
    // Where two marks fall on one circle the later label replaces the earlier: "Á" needs Shape9
    // for both the accent and the right Shift and ends with "My". "Ó" takes the left Shift, so
    // both marks remain.
    const Caso casos[] = {
        {"a", {{"Shape1", "a"}}},
        {"A", {{"Shape1", "A"}, {"Shape9", "My"}}},
        {"á", {{"Shape1", "á"}, {"Shape9", "´"}}},
        {"Á", {{"Shape1", "Á"}, {"Shape9", "My"}}},
        {"É", {{"Shape3", "É"}, {"Shape9", "My"}}},
        {"Ó", {{"Shape8", "Ó"}, {"Shape9", "´"}, {"Shape1", "My"}}},
        {"Ú", {{"Shape6", "Ú"}, {"Shape9", "´"}, {"Shape1", "My"}}},
        {"P", {{"Shape9", "P"}, {"Shape1", "My"}}},
        {"Ñ", {{"Shape9", "Ñ"}, {"Shape1", "My"}}},
        {" ", {{"Shape5", "sp"}}},
        {"5", {{"Shape4", "5"}, {"Shape7N", "5"}}},
        {"0", {{"Shape9", "0"}, {"Shape5N", "0"}}},
        {"\r", {{"Shape9N", "\r"}}},
        {"+", {{"Shape9N", "+"}}},
        {"*", {{"Shape8N", "*"}}},
        {".", {{"Shape8", "."}, {"Shape8N", "."}}},
        {"/", {{"Shape6", "/"}, {"Shape7N", "/"}}},
        {"-", {{"Shape9", "-"}, {"Shape9N", "-"}}},
        {"@", {{"Shape2", "@"}}},
        {"\b", {}},
        {"\t", {}},
        {"<", {}},
        {"Ç", {}},
        {"ü", {}},
    };
    // One state serves all the rows, so circles left over from the row before would show up: after
    // "@" the backspace row must come out empty.
    EstadoManos e;
    for (const Caso& c : casos) {
        e.MarcarDedo(Byte(c.caracter), true);
        EXPECT_EQ(Marcas(e), c.marcas) << c.caracter;
    }
}

TEST(EstadoManos, ZeroHidesEveryCircle) {
    EstadoManos e;
    e.MarcarDedo('A', true);
    e.MarcarDedo(0, true);
    EXPECT_TRUE(Marcas(e).empty());
    for (const auto& r : e.Rotulo) EXPECT_TRUE(r.empty());
}

TEST(EstadoManos, CirclesTakeFingerColoursOrThePlainOne) {
    EstadoManos e;
    e.MarcarDedo('A', true);
    EXPECT_EQ(e.Color[IndiceCirculo("Shape1")], ColorMenique);
    // Shape5 has no part in an 'A', yet takes its finger's colour: colours go to marked and
    // unmarked circles alike.
    EXPECT_EQ(e.Color[IndiceCirculo("Shape5")], ColorPulgar);
    EXPECT_EQ(e.Color[IndiceCirculo("Shape7N")], ColorMedio);
    EXPECT_EQ(e.Color[IndiceCirculo("Shape8")], ColorAnular);
    EXPECT_EQ(e.Color[IndiceCirculo("Shape6N")], ColorIndice);
    e.MarcarDedo('A', false);
    for (ColorBGR c : e.Color) EXPECT_EQ(c, ColorTeclaLisa);
}

TEST(EstadoManos, EveryStrokeShowsTheFingersOfTheStrokeDueNow) {
    const struct {
        const char* caracter;
        std::map<std::string, std::string> antes;
        const char* acento;  // its dead key, or none
        std::map<std::string, std::string> despues;
    } casos[] = {
        {"á", {{"Shape9", "´"}}, "´", {{"Shape1", "á"}}},
        {"Á", {{"Shape9", "´"}}, "´", {{"Shape9", "My"}, {"Shape1", "Á"}}},
        {"Ó", {{"Shape9", "´"}}, "´", {{"Shape1", "My"}, {"Shape8", "Ó"}}},
        // Shift may be let go before the dead key: its release gives the acute accent.
        {"ü", {{"Shape1", "My"}, {"Shape9", "¨"}}, "´", {{"Shape6", "ü"}}},
        {"Ü", {{"Shape1", "My"}, {"Shape9", "¨"}}, "¨", {{"Shape1", "My"}, {"Shape6", "Ü"}}},
        {"A", {{"Shape9", "My"}, {"Shape1", "A"}}, nullptr, {}},
        {"@", {{"Shape5", "AG"}, {"Shape2", "@"}}, nullptr, {}},
        {"}", {{"Shape5", "AG"}, {"Shape9", "}"}}, nullptr, {}},
        {"?", {{"Shape1", "My"}, {"Shape9", "?"}}, nullptr, {}},
        {" ", {{"Shape5", "sp"}}, nullptr, {}},
        // The right hand's view keeps its own circles.
        {"5", {{"Shape4", "5"}, {"Shape7N", "5"}}, nullptr, {}},
        // No stroke types these: marked as without the option.
        {"\r", {{"Shape9N", "\r"}}, nullptr, {}},
    };
    EstadoManos e;
    e.TodasLasPulsaciones = true;
    for (const auto& c : casos) {
        e.MarcarDedo(Byte(c.caracter), true);
        EXPECT_EQ(Marcas(e), c.antes) << c.caracter;
        // The dead key of another accent must not move the character on. This check comes first,
        // while the accent is still awaited.
        EXPECT_FALSE(e.AcentoPulsado('`', true)) << c.caracter;
        EXPECT_EQ(e.AcentoPulsado(Byte(c.acento ? c.acento : "´"), true), c.acento != nullptr) << c.caracter;
        EXPECT_EQ(Marcas(e), c.acento ? c.despues : c.antes) << c.caracter;
    }
}

TEST(EstadoManos, EveryStrokeInWordsFollowsTheStrokesAndTheView) {
    EstadoManos e;
    e.MarcarDedo(Byte("á"), true);
    EXPECT_TRUE(e.Descripcion().empty());  // the option off: no words
    e.TodasLasPulsaciones = true;
    e.MarcarDedo(Byte("á"), true);
    EXPECT_EQ(cp1252::AUtf8(e.Descripcion()), "Meñique derecho: ´ — luego meñique izquierdo: a");
    e.AcentoPulsado(Byte("´"), true);
    // The words name the key to strike, a plain "a", whereas the circle's label for the same
    // stroke is the whole "á".
    EXPECT_EQ(cp1252::AUtf8(e.Descripcion()), "Meñique izquierdo: a");
    e.Numerico = true;
    // On the main keyboard '1' belongs to the left little finger, so the right index finger shows
    // that the keypad's strokes are used.
    e.MarcarDedo('1', true);
    EXPECT_EQ(Marcas(e)["Shape6N"], "1");
    EXPECT_EQ(cp1252::AUtf8(e.Descripcion()), "Índice derecho: 1");
    e.MarcarDedo(0, true);
    EXPECT_TRUE(e.Descripcion().empty());
    EXPECT_TRUE(Marcas(e).empty());
}
