/*
 * Tests for a typing game in which letters pile up in a line that the player clears from its
 * front. Timer1Timer adds a letter, moves the line up or down and sets the interval from the
 * total; once the line is as wide as the window it ends the game. FormKeyPress judges a key
 * against the first letter, but first runs the same step until two letters are there, which is why
 * keys too need the settings, the measure and the random source. Scores change on keys, not on
 * ticks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "games/LetraNavegante.h"

using namespace juegoletra;

namespace {
// Every letter 50 wide: twelve letters fit the window's 616, the thirteenth fills it.
struct MedidaFija : MedidaLetras {
    int Ancho(std::string_view t) const override { return 50 * static_cast<int>(t.size()); }
    int Alto() const override { return 134; }
};

struct Navegante : ::testing::Test {
    LetraNavegante j;
    MedidaFija medida;
    std::mt19937 azar{5};
    AjustesJuego ajustes{NivelJuego::Novato, true, ""};
    Aviso Tick() { return j.Timer1Timer(ajustes, medida, azar); }
    Aviso Tecla(int c) { return j.FormKeyPress(c, ajustes, medida, azar); }
    // The letter the next tick will add.
    char Siguiente() const {
        // The draw runs on a copy, so the peek does not advance azar and the game's next step
        // draws the same letter, provided the settings stay the same.
        std::mt19937 copia = azar;
        return ElegirLetra(ajustes, copia).Letra;
    }
};
}  // namespace

TEST(IntervaloNavegante, FollowsTheTotalWithTheLevelsOffset) {
    using N = NivelJuego;
    // Normal takes 700 and Experto 1200 off Novato's value: at a total of 0 the three levels have
    // 2000, 1300 and 800.
    const struct {
        N nivel;
        int total, esperado;
    } casos[] = {
        {N::Experto, 61, 50},
        {N::Experto, 80, 50},
        {N::Experto, 100, 50},
        {N::Novato, -100, 2000},
        {N::Novato, 4, 2000},
        {N::Normal, 5, 1100},
        {N::Normal, 10, 1100},
        {N::Normal, 11, 950},
        {N::Normal, 15, 950},
        {N::Normal, 16, 850},
        {N::Normal, 20, 850},
        {N::Normal, 21, 800},
        {N::Normal, 30, 800},
        {N::Normal, 31, 750},
        {N::Normal, 35, 750},
        {N::Normal, 36, 700},
        {N::Normal, 40, 700},
        {N::Normal, 41, 650},
        {N::Normal, 50, 650},
        {N::Normal, 51, 600},
        {N::Normal, 60, 600},
        {N::Experto, 0, 800},
        // Outside -100..100 the timer keeps the interval it had.
        {N::Novato, -101, 777},
        {N::Experto, 101, 777},
    };
    for (const auto& c : casos)
        EXPECT_EQ(IntervaloNavegante(777, c.total, c.nivel), c.esperado)
            << "level " << static_cast<int>(c.nivel) << ", total " << c.total;
}

TEST_F(Navegante, TheLineBobsThroughItsCycleAndANewGameGoesOnFromWhereItWas) {
    j.ButtonComenzarClick();
    std::vector<int> alturas;
    for (int i = 0; i < 8; ++i) {
        Tick();
        alturas.push_back(j.ArribaLinea);
    }
    // The line moves 20 at a time between -10 and 50 in a cycle of six steps, so step 7 is back at
    // the 10 of step 1 and step 9, in the next game, at 50.
    EXPECT_EQ(alturas, (std::vector<int>{10, 30, 50, 30, 10, -10, 10, 30}));
    j.ButtonTerminarClick();
    j.ButtonComenzarClick();
    EXPECT_TRUE(j.Linea.empty());
    Tick();
    EXPECT_EQ(j.ArribaLinea, 50);
    EXPECT_EQ(j.Pasos, 9);
}

TEST_F(Navegante, TheFirstKeyAddsTwoLettersAndIsJudgedAgainstTheFirst) {
    j.FormShow();
    j.ButtonComenzarClick();
    // Taken before the key, since the key itself draws two letters and is judged against the first
    // of them.
    const char primera = Siguiente();
    const Aviso a = Tecla(primera);
    EXPECT_EQ(a.Suena, Sonido::Acierto);
    EXPECT_EQ(j.Linea.size(), 1u) << "two letters came, the first went";
    EXPECT_EQ(j.Pasos, 2);
    EXPECT_FALSE(j.AjustesVisibles);
    EXPECT_EQ(j.Rotulos.Positivos, "Puntos positivos:\t1");
    EXPECT_EQ(j.Rotulos.Negativos, "Puntos negativos:") << "a hit leaves the other count's caption";
    EXPECT_EQ(j.Rotulos.Total, "Total:\t1");
    EXPECT_EQ(j.Rotulos.Maxima, "Puntuación máxima alcanzada: 1"_w);
    // With one letter left, the next key brings one more before it is judged.
    Tecla(Car(j.Linea, 1));
    EXPECT_EQ(j.Linea.size(), 1u);
    EXPECT_EQ(j.Puntos.PuntosPositivos, 2);
}

TEST_F(Navegante, TypingTheSecondLetterCountsAMissAndRemovesNothing) {
    j.ButtonComenzarClick();
    // Two letters are enough for a key to be judged at once, so no random letter joins the line
    // and it can be compared with antes.
    j.Linea = "ab";
    const Texto antes = j.Linea;
    const Aviso a = Tecla('B');
    EXPECT_EQ(a.Suena, Sonido::Fallo);
    EXPECT_EQ(j.Linea, antes);
    EXPECT_EQ(j.Puntos.PuntosNegativos, 1);
    EXPECT_EQ(j.Rotulos.Negativos, "Puntos negativos:\t1");
    EXPECT_EQ(j.Rotulos.Positivos, "Puntos positivos:");
    EXPECT_EQ(j.Rotulos.Total, "Total:\t-1");
    EXPECT_EQ(j.Rotulos.Maxima, "Puntuación máxima alcanzada: 0"_w);
    EXPECT_EQ(Tecla('A').Suena, Sonido::Acierto) << "either case hits";
    EXPECT_EQ(j.Linea, "b");
}

TEST_F(Navegante, KeysOutsideAGameChangeNothing) {
    // The 'a' would hit this line in a running game, so the silence comes from no game having been
    // started.
    j.Linea = "ab";
    const Aviso a = Tecla('a');
    EXPECT_FALSE(a.Suena.has_value());
    EXPECT_EQ(j.Linea, "ab");
    EXPECT_EQ(j.Puntos.PuntosPositivos, 0);
    EXPECT_EQ(j.Rotulos.Positivos, "Puntos positivos:");
    EXPECT_EQ(j.Pasos, 0);
}

TEST_F(Navegante, ALineAsWideAsTheWindowEndsTheGameQuietly) {
    ajustes.Nivel = NivelJuego::Experto;
    j.ButtonComenzarClick();
    for (int i = 0; i < 12; ++i) {
        const Aviso a = Tick();
        EXPECT_FALSE(a.Suena.has_value());
        EXPECT_TRUE(a.Rechazo.empty());
    }
    EXPECT_TRUE(j.EnMarcha) << "600 pixels of letters still fit";
    EXPECT_EQ(j.Intervalo, 800);
    EXPECT_EQ(j.Rotulos.Total, "Total:") << "ticks leave the captions alone";
    // The thirteenth letter is added first and the width checked afterwards: 650 is past 616, so
    // the game stops with that letter in the line.
    const Aviso fin = Tick();
    EXPECT_FALSE(fin.Suena.has_value());
    EXPECT_TRUE(fin.Rechazo.empty());
    EXPECT_FALSE(j.EnMarcha);
    EXPECT_TRUE(j.AjustesVisibles);
    EXPECT_EQ(j.Linea.size(), 13u) << "the line stays on display";
    EXPECT_FALSE(Tecla(Car(j.Linea, 1)).Suena.has_value());
}

TEST_F(Navegante, RefusedOwnLettersStopTheGameAndTheKeyThatAskedForThem) {
    ajustes = {NivelJuego::Normal, false, "asdfgh"};
    j.ButtonComenzarClick();
    // Six different letters are too few, so the step run by the key is refused before it adds a
    // letter or sets the interval, and the key returns the refusal instead of being judged.
    const Aviso a = Tecla('a');
    EXPECT_EQ(a.Rechazo, "Mínimo 8 letras distintas, listillo..."_w);
    EXPECT_FALSE(a.Suena.has_value());
    EXPECT_FALSE(j.EnMarcha);
    EXPECT_TRUE(j.AjustesVisibles) << "the settings never went";
    EXPECT_TRUE(j.Linea.empty());
    EXPECT_EQ(j.Puntos.PuntosNegativos, 0);
    EXPECT_EQ(j.Intervalo, LetraNavegante::IntervaloInicial);
    ajustes.Letras = "";
    j.ButtonComenzarClick();
    EXPECT_EQ(Tick().Rechazo,
              "Si no quieres jugar con todas las letras, tendrás que escribir las que quieres usar..."_w);
}

TEST_F(Navegante, ATotalOutsideTheTableKeepsTheInterval) {
    ajustes.Nivel = NivelJuego::Normal;
    j.ButtonComenzarClick();
    Tick();
    EXPECT_EQ(j.Intervalo, 1300);
    // Counts are written directly because ticks do not change them. A total of -101 is just
    // outside the table, so Experto's 800 is not applied and Normal's 1300 stays.
    j.Puntos.PuntosNegativos = 101;
    ajustes.Nivel = NivelJuego::Experto;
    Tick();
    EXPECT_EQ(j.Intervalo, 1300);
    j.Puntos.PuntosNegativos = 0;
    j.Puntos.PuntosPositivos = 70;
    Tick();
    EXPECT_EQ(j.Intervalo, 50);
}
