/*
 * Tests for a typing game in which a single letter jumps around the window. Timer1Timer does a
 * jump: it scores the letter on show by its colour, a hit if ColorLetra is ColorLetraAcertada and
 * a miss otherwise, then updates captions and interval, and last draws and places the next letter.
 * FormKeyPress answers with a sound and recolours the letter on a hit, so the colour carries the
 * result of a key to the next jump. No real time passes here: the fixture calls the timer handler
 * itself.
 */
#include <gtest/gtest.h>

#include "games/LetraEscurridiza.h"

using namespace juegoletra;

namespace {
// Letters as the window measures them: 'm' and 'w' wider than the rest, one line 134 high.
struct MedidaFija : MedidaLetras {
    // Two widths matter to the placement test: a left position drawn for a letter 60 wide could
    // push an 'm' of 90 past the right edge.
    int Ancho(std::string_view t) const override {
        int a = 0;
        for (const char c : t) a += (c == 'm' || c == 'w') ? 90 : 60;
        return a;
    }
    int Alto() const override { return 134; }
};

const AjustesJuego Todas{NivelJuego::Novato, true, ""};

struct Escurridiza : ::testing::Test {
    LetraEscurridiza j;
    MedidaFija medida;
    std::mt19937 azar{11};
    Aviso Saltar(const AjustesJuego& a = Todas) { return j.Timer1Timer(a, medida, azar); }
};
}  // namespace

TEST(IntervaloEscurridiza, FollowsTheTotalWithTheLevelsOffset) {
    using N = NivelJuego;
    // Rows sit on both sides of a band's edge, as 10 gives 2900 and 11 gives 2800. The level takes
    // a fixed amount off: Novato has 2000 at 56 and Experto 800 at 60, which is 1200 less.
    const struct {
        N nivel;
        int total, esperado;
    } casos[] = {
        {N::Experto, 60, 800},
        {N::Novato, 0, 3000},
        {N::Normal, -10, 2300},
        {N::Novato, 4, 3000},
        {N::Novato, 5, 2900},
        {N::Novato, 10, 2900},
        {N::Novato, 11, 2800},
        {N::Novato, 15, 2800},
        {N::Novato, 16, 2700},
        {N::Novato, 20, 2700},
        {N::Novato, 21, 2600},
        {N::Novato, 30, 2600},
        {N::Novato, 31, 2500},
        {N::Novato, 35, 2500},
        {N::Novato, 36, 2400},
        {N::Novato, 40, 2400},
        {N::Novato, 41, 2300},
        {N::Novato, 45, 2300},
        {N::Novato, 46, 2200},
        {N::Novato, 50, 2200},
        {N::Novato, 51, 2100},
        {N::Novato, 55, 2100},
        {N::Novato, 56, 2000},
        {N::Experto, 100, 800},
        // Outside -10..100 the timer keeps the interval it had.
        {N::Experto, -11, 1234},
        {N::Novato, 101, 1234},
        {N::Normal, -500, 1234},
    };
    // 1234 is not a value of the table, so getting it back shows that the interval passed in was
    // returned untouched.
    for (const auto& c : casos)
        EXPECT_EQ(IntervaloEscurridiza(1234, c.total, c.nivel), c.esperado)
            << "level " << static_cast<int>(c.nivel) << ", total " << c.total;
}

TEST_F(Escurridiza, TheFirstJumpAfterOpeningCountsAMiss) {
    j.FormShow();
    j.ButtonComenzarClick();
    EXPECT_TRUE(j.EnMarcha);
    EXPECT_TRUE(j.AjustesVisibles) << "the settings go at the first jump";
    EXPECT_EQ(j.Rotulos.Positivos, "Puntos positivos:") << "the captions wait for the first jump";
    EXPECT_EQ(j.FormKeyPress('a').Suena, Sonido::Fallo) << "an empty label cannot be hit";
    // The label is empty and has not been hit, so this jump scores it as a miss before it draws a
    // letter.
    const Aviso a = Saltar();
    EXPECT_EQ(a.Suena, Sonido::Fallo);
    EXPECT_EQ(j.Puntos.PuntosNegativos, 1);
    EXPECT_EQ(j.Puntos.PuntosPositivos, 0);
    EXPECT_EQ(j.Rotulos.Positivos, "Puntos positivos:\t0");
    EXPECT_EQ(j.Rotulos.Negativos, "Puntos negativos:\t1");
    EXPECT_EQ(j.Rotulos.Total, "Total:\t-1");
    EXPECT_EQ(j.Rotulos.Maxima, "Puntuación máxima alcanzada: 0"_w);
    EXPECT_EQ(j.Intervalo, 3000);
    ASSERT_EQ(j.Letra.size(), 1u);
    EXPECT_NE(TodasLasLetras.find(j.Letra[0]), std::string_view::npos);
    EXPECT_EQ(j.ColorLetra, ColorLetraNueva);
    EXPECT_FALSE(j.AjustesVisibles);
}

TEST_F(Escurridiza, AHitCountsOnceAtTheNextJumpAndAWrongKeyCostsOnlyTheSound) {
    j.ButtonComenzarClick();
    Saltar();
    const char letra = j.Letra[0];
    // The letter is random, so the wrong key is picked to differ from it: 's' if an 'a' was drawn,
    // 'a' otherwise.
    const char otra = letra == 'a' ? 's' : 'a';
    EXPECT_EQ(j.FormKeyPress(otra).Suena, Sonido::Fallo);
    EXPECT_EQ(j.ColorLetra, ColorLetraNueva);
    EXPECT_EQ(j.FormKeyPress(MayusculaJuego(letra)).Suena, Sonido::Acierto) << "either case hits";
    EXPECT_EQ(j.ColorLetra, ColorLetraAcertada);
    // A second press of the right key must not earn a second point: the jump sees one red letter
    // and adds 1.
    j.FormKeyPress(letra);
    j.FormKeyPress(otra);  // after the hit a wrong key leaves the letter red
    EXPECT_EQ(j.ColorLetra, ColorLetraAcertada);
    EXPECT_EQ(j.Puntos.PuntosPositivos, 0) << "keys never change the counts";
    EXPECT_FALSE(Saltar().Suena.has_value());
    EXPECT_EQ(j.Puntos.PuntosPositivos, 1);
    // This miss is the opening jump's; with one hit the total is 0, so the maximum stays at 0 too.
    EXPECT_EQ(j.Puntos.PuntosNegativos, 1);
    EXPECT_EQ(j.Puntos.PuntuacionMaxima, 0);
}

TEST_F(Escurridiza, ACapitalEnyeDoesNotHitASmallOne) {
    // Setting Letra by hand skips the random draw. No game is started, yet keys are still judged
    // against the label.
    j.Letra = "ñ"_w;
    EXPECT_EQ(j.FormKeyPress(0xD1).Suena, Sonido::Fallo);  // Ñ
    EXPECT_EQ(j.ColorLetra, ColorLetraDiseno);
    EXPECT_EQ(j.FormKeyPress(TeclaSinCodigo).Suena, Sonido::Fallo);
    EXPECT_EQ(j.FormKeyPress(0xF1).Suena, Sonido::Acierto);  // ñ
    j.Letra = "q";
    j.ColorLetra = ColorLetraNueva;
    EXPECT_EQ(j.FormKeyPress('Q').Suena, Sonido::Acierto);
}

TEST_F(Escurridiza, TheLetterIsAlwaysPlacedInsideTheAreaAboveThePanel) {
    j.ButtonComenzarClick();
    const int altoArea = LetraEscurridiza::AltoCliente - LetraEscurridiza::AltoPanel;
    int izquierdaMax = 0, arribaMax = 0;
    for (int i = 0; i < 5000; ++i) {
        Saltar();
        const int ancho = medida.Ancho(j.Letra);
        ASSERT_GE(j.IzquierdaLetra, 0);
        ASSERT_GE(j.ArribaLetra, 0);
        ASSERT_LE(j.IzquierdaLetra + ancho, LetraEscurridiza::AnchoCliente) << j.Letra;
        ASSERT_LE(j.ArribaLetra + medida.Alto(), altoArea);
        // The right edge reached is tracked, not the left position, since the room left over
        // depends on the letter's width.
        izquierdaMax = std::max(izquierdaMax, j.IzquierdaLetra + ancho);
        arribaMax = std::max(arribaMax, j.ArribaLetra + medida.Alto());
    }
    // The whole room is used, up to one pixel short of each edge.
    EXPECT_EQ(izquierdaMax, LetraEscurridiza::AnchoCliente - 1);
    EXPECT_EQ(arribaMax, altoArea - 1);
}

TEST_F(Escurridiza, TheIntervalStaysBelowMinusTenAndCarriesOverToTheNextGame) {
    j.ButtonComenzarClick();
    const AjustesJuego normal{NivelJuego::Normal, true, ""};
    for (int i = 0; i < 10; ++i) Saltar(normal);  // every jump a miss: total -10
    EXPECT_EQ(j.Intervalo, 2300);
    // Experto gives 1800 inside the table, as at a total of 1, so 2300 here shows that the new
    // level was not applied either.
    Saltar({NivelJuego::Experto, true, ""});  // -11: the interval is left as it was
    EXPECT_EQ(j.Intervalo, 2300);
    j.ButtonTerminarClick();
    EXPECT_FALSE(j.EnMarcha);
    EXPECT_TRUE(j.AjustesVisibles);
    const Texto letra = j.Letra;
    j.ButtonComenzarClick();
    EXPECT_EQ(j.Puntos.Total(), 0);
    EXPECT_EQ(j.Intervalo, 2300) << "a new game starts with the last interval";
    EXPECT_EQ(j.Letra, letra) << "the letter stays until the first jump";
}

TEST_F(Escurridiza, RefusedOwnLettersStopTheGameAfterTheJumpHasScored) {
    const struct {
        const char* letras;
        Texto mensaje;
    } casos[] = {
        {" ", "Si no quieres jugar con todas las letras, tendrás que escribir las que quieres usar..."_w},
        {"asdfasdfg", "Mínimo 8 letras distintas, listillo..."_w},
    };
    for (const auto& c : casos) {
        LetraEscurridiza juego;
        juego.FormShow();
        juego.ColorLetra = ColorLetraAcertada;  // the previous game's letter was hit
        juego.ButtonComenzarClick();
        // Starting a game leaves the red colour in place, so this jump scores a hit, total 1, and
        // sets Experto's 1800 before the letters are refused. "asdfasdfg" has nine characters but
        // five different ones, under the eight required.
        const Aviso a = juego.Timer1Timer({NivelJuego::Experto, false, c.letras}, medida, azar);
        EXPECT_EQ(a.Rechazo, c.mensaje);
        EXPECT_FALSE(a.Suena.has_value());
        EXPECT_EQ(juego.Puntos.PuntosPositivos, 1);
        EXPECT_EQ(juego.Rotulos.Total, "Total:\t1");
        EXPECT_EQ(juego.Intervalo, 1800);
        EXPECT_FALSE(juego.EnMarcha);
        EXPECT_TRUE(juego.AjustesVisibles);
        EXPECT_TRUE(juego.Letra.empty());
    }
}
