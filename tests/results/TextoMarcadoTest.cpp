#include <gtest/gtest.h>

#include <sstream>

#include "results/TextoMarcado.h"

namespace {
// Every character 10 wide (12 in bold), lines 16 high (20 in bold).
struct MedidorFijo : MedidorMarcado {
    int Ancho(std::string_view t, unsigned estilo) override {
        return static_cast<int>(t.size()) * ((estilo & elNegrita) ? 12 : 10);
    }
    int Alto(unsigned estilo) override { return (estilo & elNegrita) ? 20 : 16; }
};

constexpr ColorMarcado Lima = 0x00FF00, Rojo = 0x0000FF;

// The runs as "text@x,y" with " b", " i", " u" for the style bits and the colour in hex when
// it is not lime, one run after another.
std::string Tramos(std::string_view texto, RectMarcado r = {0, 0, 200, 100}, unsigned estilo = 0) {
    MedidorFijo m;
    std::ostringstream s;
    for (const TramoMarcado& t : ColocarTextoMarcado(texto, r, Lima, estilo, m).Tramos) {
        s << (s.tellp() > 0 ? " | " : "") << t.Cadena << '@' << t.X << ',' << t.Y;
        if (t.Estilo & elNegrita) s << " b";
        if (t.Estilo & elCursiva) s << " i";
        if (t.Estilo & elSubrayada) s << " u";
        if (t.Color != Lima) s << " #" << std::hex << t.Color << std::dec;
    }
    return s.str();
}
}  // namespace

TEST(TextoMarcado, TagsChangeTheLineTheStyleAndTheColour) {
    const struct {
        const char* texto;
        const char* tramos;
    } casos[] = {
        {"abc</>def", "abc@0,0 | def@0,16"},
        {"<b>x</b>y", "x@0,0 b | y@12,0"},
        {"<B><i>a</B>b<U>c</u></I>d", "a@0,0 b i | b@12,0 i | c@22,0 i u | d@32,0"},
        {"<C:red>x<C:lime>y", "x@0,0 #ff | y@10,0"},
        {"<c:Red>x", "x@0,0 #ff"},
        {"<C:red>x<C:rosa>y", "x@0,0 #ff | y@10,0 #ff"},
        {"<C:$FF0000>x<C:$ff>y", "x@0,0 #ff0000 | y@10,0 #ff"},
        {"<C:red><C:$xyz>a<C:$>b<C:255>c<C:clRed>d<C:$123456789>e",
         "a@0,0 #ff | b@10,0 #ff | c@20,0 #ff | d@30,0 #ff | e@40,0 #ff"},
        {"<C:BtnFace>a<C:windowtext>b<C:None>c", "a@0,0 #ff00000f | b@10,0 #ff000008 | c@20,0 #1fffffff"},
        {"a<<>b", "a@0,0 | <@10,0 | b@20,0"},
        {"<X>a<>b<C>c", "a@0,0 | b@10,0 | c@20,0"},
        {"ab<C:red", "ab@0,0"},
        {"ab<<", "ab@0,0 | <@20,0"},
        // The next line is as high as the font that is current at the break.
        {"<B>a</>b</B></>c</>d", "a@0,0 b | b@0,16 b | c@0,36 | d@0,52"},
    };
    for (const auto& c : casos) EXPECT_EQ(Tramos(c.texto), c.tramos) << c.texto;
}

TEST(TextoMarcado, EveryBasicColourNameHasItsValue) {
    const std::pair<const char*, ColorMarcado> casos[] = {{"Black", 0x000000},
                                                          {"Maroon", 0x000080},
                                                          {"Green", 0x008000},
                                                          {"Olive", 0x008080},
                                                          {"Navy", 0x800000},
                                                          {"Purple", 0x800080},
                                                          {"Teal", 0x808000},
                                                          {"Gray", 0x808080},
                                                          {"Silver", 0xC0C0C0},
                                                          {"Red", 0x0000FF},
                                                          {"Lime", 0x00FF00},
                                                          {"Yellow", 0x00FFFF},
                                                          {"Blue", 0xFF0000},
                                                          {"Fuchsia", 0xFF00FF},
                                                          {"Aqua", 0xFFFF00},
                                                          {"White", 0xFFFFFF},
                                                          {"BtnFace", ColorSistema | csBtnFace},
                                                          {"3DDKSHADOW", ColorSistema | cs3DDkShadow},
                                                          {"None", ColorNinguno}};
    for (const auto& [nombre, color] : casos) EXPECT_EQ(ColorDeNombre(nombre), color) << nombre;
    for (const char* nombre : {"", "Grey", "clRed", "Rojo", "16711680"}) EXPECT_FALSE(ColorDeNombre(nombre)) << nombre;
}

TEST(TextoMarcado, ARunThatDoesNotFitGoesOnFromTheFirstCharacterThatNoLongerFitted) {
    const RectMarcado estrecho{0, 0, 45, 100};
    EXPECT_EQ(Tramos("abcdefghij", estrecho), "abcd@0,0 | efgh@0,16 | ij@0,32");
    // What the line holds already leaves less room for the next run; a break falls inside words.
    EXPECT_EQ(Tramos("ab<C:red>cdef", estrecho), "ab@0,0 | cd@20,0 #ff | ef@0,16 #ff");
    EXPECT_EQ(Tramos("una casa", estrecho), "una @0,0 | casa@0,16");
    // A run that fits exactly stays on its line, and the next one starts the next line.
    EXPECT_EQ(Tramos("abcd<C:red>e", {0, 0, 40, 100}), "abcd@0,0 | e@0,16 #ff");
    // The rectangle's left edge is where every line starts.
    EXPECT_EQ(Tramos("abcdef</>g", {5, 3, 45, 100}), "abcd@5,3 | ef@5,19 | g@5,35");
}

TEST(TextoMarcado, TextThatWouldStartBelowTheLabelIsNotLaidOut) {
    MedidorFijo m;
    const TextoColocado c = ColocarTextoMarcado("a</>b</>c</>d", {0, 0, 200, 32}, Lima, 0, m);
    ASSERT_EQ(c.Tramos.size(), 3u);  // c starts at 32, on the bottom edge; d at 48, below it
    EXPECT_EQ(c.Tramos[2].Y, 32);
    EXPECT_EQ(c.Fondo, 48);
    EXPECT_EQ(Tramos("abcdefghij", {0, 0, 45, 10}), "abcd@0,0");
}

TEST(TextoMarcado, ACharacterWiderThanTheLabelTakesALineOfItsOwn) {
    EXPECT_EQ(Tramos("ab</>c", {0, 0, 5, 100}), "a@0,0 | b@0,16 | c@0,32");
}

// The label measures the height its text needs in a rectangle without a bottom: a long run
// costs each line what its own characters cost, never a measure of the whole rest.
TEST(TextoMarcado, ALongRunInALabelWithoutABottomIsLaidOutWithoutMeasuringItsRestAtEveryLine) {
    struct Contador : MedidorFijo {
        std::size_t medidos = 0;
        int Ancho(std::string_view t, unsigned estilo) override {
            medidos += t.size();
            return MedidorFijo::Ancho(t, estilo);
        }
    };
    const std::string largo(20000, 'a');
    for (const int ancho : {5, 15, 200}) {
        Contador m;
        const TextoColocado c = ColocarTextoMarcado(largo, {0, 0, ancho, 1 << 28}, Lima, 0, m);
        const std::size_t porLinea = ancho < 10 ? 1 : static_cast<std::size_t>(ancho / 10);
        ASSERT_EQ(c.Tramos.size(), (largo.size() + porLinea - 1) / porLinea) << ancho;
        EXPECT_EQ(c.Tramos.back().Y, 16 * static_cast<int>(c.Tramos.size() - 1)) << ancho;
        EXPECT_LT(m.medidos, 20 * largo.size()) << ancho;  // every rest: 200 million
    }
}

TEST(TextoMarcado, TheTextReachesTheBottomOfItsLastLineAndTheEndOfItsWidestOne) {
    MedidorFijo m;
    const TextoColocado c = ColocarTextoMarcado("abc</>d<B>ef</B></>", {5, 10, 200, 500}, Lima, 0, m);
    EXPECT_EQ(c.Fondo, 42);
    EXPECT_EQ(c.Derecha, 5 + 10 + 24);
    const TextoColocado vacio = ColocarTextoMarcado("", {5, 10, 200, 500}, Lima, 0, m);
    EXPECT_EQ(vacio.Fondo, 10);
    EXPECT_EQ(vacio.Derecha, 5);
}

TEST(TextoMarcado, TheTypedTextOfAnExamIsLimeWithItsMissesInRed) {
    MedidorFijo m;
    const TextoColocado c =
        ColocarTextoMarcado("h<C:red>p<C:lime>la</>a<C:red><<><C:lime></>", {0, 0, 300, 100}, Lima, 0, m);
    ASSERT_EQ(c.Tramos.size(), 5u);
    const std::pair<const char*, ColorMarcado> esperado[] = {
        {"h", Lima}, {"p", Rojo}, {"la", Lima}, {"a", Lima}, {"<", Rojo}};
    for (std::size_t i = 0; i < c.Tramos.size(); ++i) {
        EXPECT_EQ(c.Tramos[i].Cadena, esperado[i].first);
        EXPECT_EQ(c.Tramos[i].Color, esperado[i].second) << i;
    }
    EXPECT_EQ(c.Tramos[4].Y, 16);
}
