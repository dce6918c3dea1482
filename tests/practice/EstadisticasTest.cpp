#include <gtest/gtest.h>

#include <climits>

#include "practice/Estadisticas.h"

namespace {
struct CasoNota {
    int aciertos, errores, segundos;
    int ppm, pctErrores, pctAciertos, velocidad, precision, nota;
    TCara cara;
};

TEST(Figuras, TheWorkedExamplesGiveTheirGradesAndFaces) {
    const CasoNota casos[] = {
        {120, 3, 60, 120, 2, 98, 60, 90, 78, TCara::Sonrie},
        {100, 10, 30, 200, 9, 91, 100, 29, 57, TCara::Normal},
        {300, 1, 60, 300, 0, 100, 100, 100, 100, TCara::Sonrie},
        {50, 0, 60, 50, 0, 100, 0, 100, 60, TCara::Normal},
        {2, 1, 0, 0, 33, 67, 0, 0, 0, TCara::Triste},
    };
    for (const CasoNota& c : casos) {
        SCOPED_TRACE(testing::Message() << c.aciertos << " hits, " << c.errores << " misses");
        EXPECT_EQ(CalcularPPM(c.aciertos, c.segundos), c.ppm);
        EXPECT_EQ(PorcentajeErrores(c.aciertos, c.errores), c.pctErrores);
        EXPECT_EQ(PorcentajeAciertos(c.aciertos, c.errores), c.pctAciertos);
        EXPECT_EQ(PuntosVelocidad(c.ppm), c.velocidad);
        EXPECT_EQ(PuntosErrores(c.pctErrores), c.precision);
        EXPECT_EQ(CalcularNota(c.pctErrores, c.ppm), c.nota);
        EXPECT_EQ(CaraDeNota(c.nota), c.cara);
    }
}

TEST(Figuras, ScoresFollowTheirSteps) {
    const int precision[] = {100, 100, 90, 80, 70, 60, 50, 43, 36, 29, 22, 15, 8, 0, 0, 0};
    for (int e = 0; e < 16; ++e) EXPECT_EQ(PuntosErrores(e), precision[e]) << e << " %";
    const std::pair<int, int> velocidad[] = {{0, 0},    {50, 0},   {51, 1},    {100, 50},
                                             {101, 50}, {150, 75}, {200, 100}, {999, 100}};
    for (auto [ppm, puntos] : velocidad) EXPECT_EQ(PuntosVelocidad(ppm), puntos) << ppm << " ppm";
}

TEST(Figuras, NoKeystrokeAndNoTimeDivideByNothing) {
    EXPECT_EQ(CalcularPPM(10, 0), 0);
    EXPECT_EQ(PorcentajeErrores(0, 0), 0);
    EXPECT_EQ(PorcentajeAciertos(0, 0), 0);
    EXPECT_EQ(CalcularNota(0, 0), 60);
}

TEST(Figuras, ProductsBeyond32BitsAreComputedExactly) {
    struct Caso {
        int aciertos, errores, segundos;
        int ppm, pctErrores, pctAciertos;
    } casos[] = {
        {2000000000, 0, 60, 2000000000, 0, 100},  // 32 bits: "PPM: -4318071"
        {INT_MAX, INT_MAX, INT_MAX, 60, 50, 50},
        {1, INT_MAX, 1, 60, 99, 1},
        {INT_MAX, 0, 1, INT_MAX, 0, 100},  // more strokes a minute than an int holds: the most it does
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.aciertos << " hits, " << c.errores << " misses, " << c.segundos << " s");
        EXPECT_EQ(CalcularPPM(c.aciertos, c.segundos), c.ppm);
        EXPECT_EQ(PorcentajeErrores(c.aciertos, c.errores), c.pctErrores);
        EXPECT_EQ(PorcentajeAciertos(c.aciertos, c.errores), c.pctAciertos);
    }
    // 536870912 x 100 wraps to INT_MIN in 32 bits, and the total is -1: no division fault, and
    // the grade stays a grade.
    const int e = PorcentajeErrores(-536870913, 536870912);
    EXPECT_NE(CaraDeNota(CalcularNota(e, CalcularPPM(-536870913, 1))), TCara::Ninguna);
    EXPECT_NE(CaraDeNota(CalcularNota(PorcentajeAciertos(-536870913, 536870912), 0)), TCara::Ninguna);
}

TEST(Figuras, FacesChangeAt41And66AndIgnoreGradesOutOfRange) {
    const std::pair<int, TCara> casos[] = {{0, TCara::Triste},   {40, TCara::Triste},  {41, TCara::Normal},
                                           {65, TCara::Normal},  {66, TCara::Sonrie},  {100, TCara::Sonrie},
                                           {-1, TCara::Ninguna}, {101, TCara::Ninguna}};
    for (auto [nota, cara] : casos) EXPECT_EQ(CaraDeNota(nota), cara) << nota;
}

TEST(Figuras, TimeTextsSplitMinutesAndSeconds) {
    EXPECT_EQ(TextoTiempo(125), "Tiempo: 2 m. 5 sg.");
    EXPECT_EQ(TextoTiempo(59), "Tiempo: 0 m. 59 sg.");
    EXPECT_EQ(TextoTiempo(3600), "Tiempo: 60 m. 0 sg.");
}

TEST(Panel, BeforeTheFirstLineItShowsTheZeroTexts) {
    FigurasPanel p;
    p.Cara = TCara::Sonrie;
    Contadores c;
    c.NAciertos = 9;  // ignored without a line
    CalcularFiguras(c, p);
    EXPECT_EQ(p.Tiempo, "Tiempo: 0m. 0sg.");
    EXPECT_EQ(p.PPM, "PPM: 0");
    EXPECT_EQ(p.NErrores, "Nº de errores: 0 (0%)"_w);
    EXPECT_EQ(p.NAciertos, "Nº de aciertos: 0 (0%)"_w);
    EXPECT_EQ(p.Nota, "Nota 0 (sobre 100)");
    EXPECT_EQ(p.NLinea, "Línea nº0 de 0"_w);
    EXPECT_EQ(p.ProgresoTotal, "Total:");
    EXPECT_EQ(p.ProgresoLinea, "Línea:"_w);
    EXPECT_EQ(p.AnchoTotal + p.AnchoLinea + p.TotalPosicion + p.LineaPosicion, 0);
    EXPECT_EQ(p.Cara, TCara::Sonrie);
}

TEST(Panel, DuringAPracticeItShowsTheFiguresBarsGradeAndFace) {
    FigurasPanel p;
    Contadores c{120, 3, 60, 2, 15, 5, 30};
    CalcularFiguras(c, p);
    EXPECT_EQ(p.Tiempo, "Tiempo: 1 m. 0 sg.");
    EXPECT_EQ(p.PPM, "PPM: 120");
    EXPECT_EQ(p.NErrores, "Nº de errores: 3 (2%)"_w);
    EXPECT_EQ(p.NAciertos, "Nº de aciertos: 120 (98%)"_w);
    EXPECT_EQ(p.Nota, "Nota: 78 (sobre 100)");
    EXPECT_EQ(p.Calificacion, 78);
    EXPECT_EQ(p.Cara, TCara::Sonrie);
    EXPECT_EQ(p.NLinea, "Línea nº 2 de 5"_w);
    EXPECT_EQ(p.TotalMaximo, 5);
    EXPECT_EQ(p.TotalPosicion, 2);
    EXPECT_EQ(p.AnchoTotal, 42);
    EXPECT_EQ(p.LineaMaximo, 30);
    EXPECT_EQ(p.LineaPosicion, 15);
    EXPECT_EQ(p.AnchoLinea, 52);
}

TEST(Panel, BeforeTheFirstKeystrokeTheGradeHasNoNumberButAFace) {
    FigurasPanel p;
    CalcularFiguras(Contadores{0, 0, 0, 1, 1, 3, 10}, p);
    EXPECT_EQ(p.Nota, "Nota: ");
    EXPECT_EQ(p.Calificacion, 60);
    EXPECT_EQ(p.Cara, TCara::Normal);
}

TEST(Panel, CountersBeyond32BitProductsGiveExactFiguresAndFullBars) {
    FigurasPanel p;
    CalcularFiguras(Contadores{INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX}, p);
    EXPECT_EQ(p.PPM, "PPM: 60");
    EXPECT_EQ(p.Tiempo, "Tiempo: 35791394 m. 7 sg.");
    EXPECT_EQ(p.NErrores, "Nº de errores: 2147483647 (50%)"_w);
    EXPECT_EQ(p.NAciertos, "Nº de aciertos: 2147483647 (50%)"_w);
    EXPECT_EQ(p.Nota, "Nota: 4 (sobre 100)");
    EXPECT_EQ(p.AnchoTotal, AnchoPanelProgreso);
    EXPECT_EQ(p.AnchoLinea, AnchoPanelProgreso);
    // Counters that add up to 0 only in 32 bits are keystrokes all the same.
    CalcularFiguras(Contadores{INT_MIN, INT_MIN, 0, 1, 1, 1, 1}, p);
    EXPECT_EQ(p.Nota, "Nota: 0 (sobre 100)");
}

TEST(Panel, AnEmptyLineOrTextDoesNotDivideByZero) {
    FigurasPanel p;
    CalcularFiguras(Contadores{0, 0, 0, 1, 1, 0, 0}, p);
    EXPECT_EQ(p.AnchoTotal, 0);
    EXPECT_EQ(p.AnchoLinea, 0);
}
}  // namespace
