#include <gtest/gtest.h>

#include "app/DisenoVentana.h"
#include "app/EfectoCierre.h"
#include "common/Fechas.h"

namespace {
// A band as the window builds it: labels sized by their text, design lefts for the name,
// the version and the first link.
DisenoTitulo Banda(int ancho) {
    DisenoTitulo d;
    d.anchoPanel = ancho;
    d.altoPanel = 140;
    d.LabelCerrar = {0, 10, 20, 28};
    d.LabelMinimizar = {0, 10, 20, 28};
    d.LabelmnuPausa = {0, 0, 51, 17};
    d.ImgFranja = {0, 0, 748, 34};
    const int anchos[6] = {54, 72, 73, 50, 67, 45};
    for (int i = 0; i < 6; ++i) d.Menus[static_cast<std::size_t>(i)] = {0, 0, anchos[i], 17};
    d.LabelTecluma = {52, 0, 66, 19};
    d.LabelVer2 = {125, 0, 44, 14};
    d.imgIcono = {0, 0, 26, 26};
    d.LabelSuscribirse = {24, 0, 95, 22};
    d.LabelSeparador = {0, 0, 7, 31};
    d.LabelIniciarSesion = {0, 0, 110, 22};
    d.LabelFecha = {0, 0, 109, 22};
    d.LabelReloj = {0, 0, 39, 18};
    d.banner = {0, 0, 444, 52};
    d.LabelDirCabecera = {0, 0, 211, 18};
    return d;
}
}  // namespace

TEST(DisenoTitulo, FillsTheBandAndCentresTheMenuWordsTwentyPixelsApart) {
    for (int ancho : {813, 1000, 1280}) {
        SCOPED_TRACE(ancho);
        DisenoTitulo d = Banda(ancho);
        PanelTituloResize(d);
        EXPECT_EQ(d.ShapeTitulo, (Caja{10, 10, ancho - 20, 120}));
        EXPECT_EQ(d.ImgFranja, (Caja{11, 130 - 1 - 34, ancho - 22, 34}));
        EXPECT_EQ(d.LabelCerrar.x, ancho - 10 - 40);
        EXPECT_EQ(d.LabelMinimizar.x, d.LabelCerrar.x - 40);
        EXPECT_EQ(d.LabelmnuPausa.Derecha(), ancho - 10 - 13);
        for (std::size_t i = 1; i < 6; ++i) EXPECT_EQ(d.Menus[i].x, d.Menus[i - 1].Derecha() + 20);
        for (const Caja& m : d.Menus) EXPECT_EQ(m.y, 95 + (34 - 17) / 2);
        EXPECT_EQ(d.LabelmnuPausa.y, d.Menus[0].y);
        // Both gaps are 20 pixels, give or take the truncated half pixel.
        const int izquierda = d.Menus[0].x - d.LabelVer2.Derecha();
        const int derecha = d.LabelmnuPausa.x - d.Menus[5].Derecha();
        EXPECT_NEAR(izquierda, derecha, 1);
        EXPECT_EQ(d.LabelTecluma.y, d.Menus[0].y - 2);
        EXPECT_EQ(d.LabelVer2.y, d.Menus[0].y + 1);
        EXPECT_EQ(d.LabelTecluma.x, 52);
        EXPECT_EQ(d.imgIcono, (Caja{21, 99, 26, 26}));
    }
}

TEST(DisenoTitulo, LinksDateClockAndBannerShareTheSpaceAboveTheStrip) {
    DisenoTitulo d = Banda(1000);
    PanelTituloResize(d);
    EXPECT_EQ(d.LabelSuscribirse.y, 10 + (95 - 10 - 22) / 2);
    EXPECT_EQ(d.LabelSeparador.y, d.LabelSuscribirse.y - 5);
    EXPECT_EQ(d.LabelSeparador.x, d.LabelSuscribirse.Derecha() + 5);
    EXPECT_EQ(d.LabelIniciarSesion.x, d.LabelSeparador.Derecha() + 5);
    EXPECT_EQ(d.LabelIniciarSesion.y, d.LabelSuscribirse.y);
    // The date keeps the links' margin on the right; the clock stands right-aligned under it.
    EXPECT_EQ(d.ImgFranja.Derecha() - d.LabelFecha.Derecha(), d.LabelSuscribirse.x);
    EXPECT_EQ(d.LabelReloj.Derecha(), d.LabelFecha.Derecha());
    EXPECT_EQ(d.LabelReloj.y, d.LabelFecha.Abajo());
    const int hueco = d.LabelFecha.x - d.LabelIniciarSesion.Derecha();
    EXPECT_EQ(d.banner.x, d.LabelIniciarSesion.Derecha() + (hueco - 444) / 2 - 25);
    EXPECT_EQ(d.banner.y, 10 + (95 - 10 - 52) / 2);
    EXPECT_EQ(d.LabelDirCabecera.x, d.banner.x + (444 - 211) / 2);
    EXPECT_EQ(d.LabelDirCabecera.y, d.banner.Abajo() - 12);
}

TEST(DisenoTitulo, NarrowBandTruncatesTowardsZero) {
    DisenoTitulo d = Banda(300);
    PanelTituloResize(d);
    // (169 + 226 - 361 - 100) / 2 = -66 / 2; and the banner's odd negative half.
    EXPECT_EQ(d.Menus[0].x, (d.LabelVer2.Derecha() + d.LabelmnuPausa.x - 361 - 100) / 2);
    EXPECT_LT(d.Menus[0].x, 0);
}

TEST(TamanoPermitido, KeepsTheWindowUsableOnEveryScreen) {
    struct Caso {
        Tamano pedido, pantalla;
        int minimo;
        Tamano esperado;
    } casos[] = {
        {{700, 300}, {1280, 1024}, 900, {900, 550}},    // too narrow and too low
        {{1000, 549}, {1280, 1024}, 900, {1000, 550}},  // one pixel too low
        {{1000, 550}, {1280, 1024}, 900, {1000, 550}},  // just right
        {{1500, 700}, {1024, 768}, 900, {1024, 700}},   // wider than the screen
        {{950, 700}, {1024, 768}, 1100, {1024, 700}},   // a minimum past the screen stops at it
        {{700, 300}, {800, 600}, 900, {800, 600}},      // small screens are filled
        {{700, 300}, {1024, 600}, 900, {1024, 600}},   {{700, 300}, {800, 1024}, 900, {800, 1024}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.pedido.ancho << "x" << c.pedido.alto << " on " << c.pantalla.ancho << "x"
                                        << c.pantalla.alto);
        EXPECT_EQ(TamanoPermitido(c.pedido, c.pantalla, c.minimo), c.esperado);
    }
}

TEST(PlanearCierre, SlidingEffectsEndWithEveryWindowOffTheScreen) {
    const std::array<Caja, 3> v = {Caja{100, 5, 800, 600}, Caja{600, 610, 300, 200}, Caja{100, 610, 500, 200}};
    const PlanCierre abajo = PlanearCierre(ecBajar, v, {1280, 1024}, true);
    ASSERT_EQ(abajo.pasos.size(), 102u);  // 5 + 102 * 10 >= 1024, 5 + 101 * 10 < 1024
    EXPECT_EQ(abajo.pasos[0].ventanas[0], (Caja{100, 15, 800, 600}));
    EXPECT_EQ(abajo.pasos.back().ventanas[1].y, 610 + 1020);
    EXPECT_FALSE(abajo.ocultarGuias);

    const PlanCierre derecha = PlanearCierre(ecDerecha, v, {1280, 1024}, true);
    ASSERT_EQ(derecha.pasos.size(), 118u);  // the leftmost windows start at 100
    for (const Caja& c : derecha.pasos.back().ventanas) EXPECT_GE(c.x, 1280);
    EXPECT_EQ(derecha.pasos.back().ventanas[1].x, 600 + 1180);
}

TEST(PlanearCierre, ShrinkingKeepsTheCentreAndHidesTheGuides) {
    const std::array<Caja, 3> v = {Caja{100, 5, 800, 600}, Caja{}, Caja{}};
    const PlanCierre p = PlanearCierre(ecEncoger, v, {1280, 1024}, true);
    EXPECT_TRUE(p.ocultarGuias);
    ASSERT_EQ(p.pasos.size(), 14u);  // 600 - 13 * 40 = 80 > 50, 600 - 14 * 40 = 40
    EXPECT_EQ(p.pasos.back().ventanas[0], (Caja{380, 285, 240, 40}));
}

TEST(PlanearCierre, FadingTakesTwentyStepsAndNeedsTranslucentWindows) {
    const std::array<Caja, 3> v = {Caja{100, 5, 800, 600}, Caja{}, Caja{}};
    const PlanCierre p = PlanearCierre(ecDesvanecer, v, {1280, 1024}, true);
    ASSERT_EQ(p.pasos.size(), 20u);
    EXPECT_EQ(p.pasos.front().alfa, 255);
    EXPECT_EQ(p.pasos[1].alfa, 242);
    EXPECT_EQ(p.pasos.back().alfa, 12);
    EXPECT_EQ(p.pasos.back().ventanas, v);
    EXPECT_TRUE(PlanearCierre(ecDesvanecer, v, {1280, 1024}, false).pasos.empty());
}

TEST(RelojTitulo, ClockAndDateOfTheBandInSpanish) {
    struct Caso {
        Momento m;
        const char* hora;
        const char* fecha;
    } casos[] = {{{2026, 1, 1, 7, 5, 0}, "07:05", "1 enero"},
                 {{2026, 9, 9, 0, 0, 59}, "00:00", "9 septiembre"},
                 {{2026, 12, 30, 23, 59, 0}, "23:59", "30 diciembre"}};
    for (const Caso& c : casos) {
        EXPECT_EQ(FormatearFecha("HH:NN", c.m), c.hora);
        EXPECT_EQ(FormatearFecha("d mmmm", c.m), c.fecha);
    }
}

TEST(EfectoAlAzar, ASeededGeneratorDrawsEveryEffectAndRepeatsItsSequence) {
    std::mt19937 a(7), b(7);
    std::array<int, 4> vistos{};
    for (int i = 0; i < 200; ++i) {
        const EfectoCierre e = EfectoAlAzar(a);
        ASSERT_GE(e, ecBajar);
        ASSERT_LE(e, ecDesvanecer);
        ++vistos[static_cast<std::size_t>(e)];
        EXPECT_EQ(e, EfectoAlAzar(b));
    }
    for (int n : vistos) EXPECT_GT(n, 20);
}
