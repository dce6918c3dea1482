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

unsigned char Byte(const char* utf8) { return static_cast<unsigned char>(cp1252::DeUtf8(utf8)[0]); }

struct Caso {
    const char* caracter;
    std::map<std::string, std::string> marcas;
};
}  // namespace

TEST(EstadoManos, EachCharacterShowsItsFingersAndLaterMarksWin) {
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
    EXPECT_EQ(e.Color[IndiceCirculo("Shape5")], ColorPulgar);
    EXPECT_EQ(e.Color[IndiceCirculo("Shape7N")], ColorMedio);
    EXPECT_EQ(e.Color[IndiceCirculo("Shape8")], ColorAnular);
    EXPECT_EQ(e.Color[IndiceCirculo("Shape6N")], ColorIndice);
    e.MarcarDedo('A', false);
    for (ColorBGR c : e.Color) EXPECT_EQ(c, ColorTeclaLisa);
}
