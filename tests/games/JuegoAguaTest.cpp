#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "common/Sonido.h"
#include "games/JuegoAgua.h"

namespace {
struct Grabadora : ReproductorSonido {
    int aciertos = 0, fallos = 0;
    void Reproducir(Sonido s) override { ++(s == Sonido::Acierto ? aciertos : fallos); }
};

class Lluvia : public ::testing::Test {
protected:
    Lluvia() { PonerReproductorSonido(&sonidos); }
    ~Lluvia() override { PonerReproductorSonido(nullptr); }

    // Every character of `t` as a key (a copy: the group typed changes its caption).
    void Teclear(Texto t) {
        for (const char c : t) juego.Tecla(static_cast<unsigned char>(c));
    }
    // Time going by as the window lets it: a step at each tick that falls due.
    void Correr(int ms) {
        while (ms > 0) {
            int d = juego.HastaSiguiente();
            if (d < 0 || d > ms) d = ms;
            juego.Avanzar(d);
            ms -= d;
        }
    }
    JuegoAgua::Grupo& G(int c) { return juego.Grupos[static_cast<std::size_t>(c)]; }
    // Ticks a column until its group is lost; returns the ticks it took.
    int PerderGrupo(int c) {
        const int antes = juego.Errores;
        int ticks = 0;
        while (juego.Errores == antes && ticks < 1000) {
            juego.TickColumna(c);
            ++ticks;
        }
        return ticks;
    }

    Grabadora sonidos;
    std::mt19937 azar{1};
    JuegoAgua juego{azar};
};

TEST(LetrasDistintas, KeepsTheFirstSpellingOfEachLetterWithoutBlanks) {
    const struct {
        const char* texto;
        const char* esperado;
    } casos[] = {
        {"a A b B  c d d", "abcd"},
        {"Hola hola", "Hola"},
        {"ñÑnN", "ñÑn"},  // only a-z have an upper case here
        {"   ", ""},
        {"", ""},
        {"zxcv, bnm.", "zxcv,bnm."},
    };
    for (const auto& c : casos)
        EXPECT_EQ(LetrasDistintas(cp1252::DeUtf8(c.texto)), cp1252::DeUtf8(c.esperado)) << c.texto;
}

TEST(PalabraAlAzar, SplitsAtBlanksAndCarriageReturnsKeepingPunctuation) {
    const Texto texto = "  Hola, mundo\r\nadi\xF3s   fin.\r\n\r\n";
    const std::vector<std::string_view> esperadas = {"Hola,", "mundo", "adi\xF3s", "fin."};
    EXPECT_EQ(PalabrasDe(texto), esperadas);
    std::mt19937 azar(3);
    std::set<Texto> vistas;
    for (int i = 0; i < 200; ++i) vistas.insert(PalabraAlAzar(texto, azar));
    EXPECT_EQ(vistas, (std::set<Texto>(esperadas.begin(), esperadas.end())));
    EXPECT_EQ(PalabraAlAzar(" \r\n ", azar), "");
}

TEST(PalabrasPorLargo, DrawsOnlyWordsOfTheLengthAskedAndNoneWhenThereAreNone) {
    const PalabrasPorLargo fuente("uno dos, tres\r\ncuatro tres mar");
    std::mt19937 azar(5);
    std::set<std::string_view> de3, de4;
    for (int i = 0; i < 200; ++i) {
        de3.insert(fuente.Palabra(3, azar));
        de4.insert(fuente.Palabra(4, azar));
    }
    EXPECT_EQ(de3, (std::set<std::string_view>{"uno", "mar"}));
    EXPECT_EQ(de4, (std::set<std::string_view>{"dos,", "tres"}));
    for (int largo : {0, 2, 5, 7, 100, -1}) EXPECT_EQ(fuente.Palabra(largo, azar), "") << largo;
}

TEST(PalabrasPorLargo, TheGameSourceHasWordsOfEverySizeAGroupTakes) {
    std::mt19937 azar(9);
    for (int largo = 2; largo <= 6; ++largo) {
        const std::string_view p = PalabrasJuegoAgua().Palabra(largo, azar);
        EXPECT_EQ(Largo(p), largo) << p;
    }
}

TEST(NivelAgua, GrowsWithTheLeadAndNeverFallsBelowOne) {
    const struct {
        int puntos, errores, nivel;
    } casos[] = {{0, 0, 1},   {49, 0, 1},  {50, 0, 2}, {79, 0, 2}, {80, 0, 3},
                 {110, 0, 4}, {60, 10, 2}, {0, 27, 1}, {3, 200, 1}};
    for (const auto& c : casos) EXPECT_EQ(NivelAgua(c.puntos, c.errores), c.nivel) << c.puntos << "-" << c.errores;
}

TEST(ColorProgreso, TheLongestTypedStartOfTheGroupGivesItsShade) {
    const struct {
        const char* grupo;
        const char* tecleado;
        ColorBGR color;
    } casos[] = {
        {"asdf", "a", 0xFF5555},     {"asdf", "xxas", 0xFF8888},   {"asdf", "asd", 0xFFAAAA},
        {"asdf", "qasdf", 0xFFCCCC}, {"asdfg", "asdfg", 0xFFEEEE}, {"asdf", "asx", 0xFF0000},
        {"asdf", "AS", 0xFF0000},    {"asdf", "", 0xFF0000},       {"asa", "a", 0xFF5555},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ColorProgreso(c.grupo, c.tecleado), c.color) << c.grupo << " after " << c.tecleado;
}

TEST_F(Lluvia, TheTwentySeventhLostGroupEndsTheGameAndTheWaveGoesOn) {
    ASSERT_EQ(juego.Comenzar(7), RechazoAgua::Ninguno);
    for (int n = 1; n <= 26; ++n) PerderGrupo(n % JuegoAgua::NColumnas);
    EXPECT_EQ(juego.AltoAgua, 285);
    EXPECT_TRUE(juego.EnMarcha());
    EXPECT_FALSE(juego.JuegoTerminado);
    PerderGrupo(0);
    EXPECT_EQ(juego.Errores, 27);
    EXPECT_TRUE(juego.JuegoTerminado);
    EXPECT_FALSE(juego.EnMarcha());
    EXPECT_EQ(juego.AltoAgua, JuegoAgua::AltoJuego + JuegoAgua::AltoCenefa) << "the water fills the play area";
    EXPECT_TRUE(juego.AguaEnMarcha());
    EXPECT_EQ(sonidos.fallos, 27);
    // Opening the window again gives a fresh game.
    juego.Reiniciar(8);
    EXPECT_FALSE(juego.JuegoTerminado);
    EXPECT_EQ(juego.AltoAgua, 25);
    EXPECT_EQ(juego.Errores, 0);
}

TEST_F(Lluvia, AGroupIsLostWhenItsMiddleMeetsTheWaterLine) {
    juego.Ajustes.Modalidad = 0;  // Novato: with level 1 every tick moves 2 pixels
    ASSERT_EQ(juego.Comenzar(7), RechazoAgua::Ninguno);
    const struct {
        int agua, top;
        bool perdido;
    } casos[] = {{25, 239, false}, {25, 240, true}, {35, 229, false}, {35, 230, true}};
    for (const auto& c : casos) {
        juego.AltoAgua = c.agua;
        const int errores = juego.Errores;
        G(2).Top = c.top;
        juego.TickColumna(2);
        EXPECT_EQ(juego.Errores - errores, c.perdido ? 1 : 0) << "water " << c.agua << ", top " << c.top;
        EXPECT_EQ(G(2).Top, c.perdido ? -JuegoAgua::AltoGrupo : c.top + 2);
    }
}

TEST_F(Lluvia, GroupsStartAtTheSizeChosenTypedOnesComeBackShorterLostOnesNot) {
    juego.Ajustes.NLetras = 1;  // "4"
    ASSERT_EQ(juego.Comenzar(11), RechazoAgua::Ninguno);
    for (const auto& g : juego.Grupos) {
        EXPECT_EQ(Largo(g.Rotulo), 4) << g.Rotulo;
        EXPECT_EQ(g.Top, -JuegoAgua::AltoGrupo);
        EXPECT_EQ(g.Color, JuegoAgua::Azul);
        EXPECT_TRUE(std::all_of(g.Rotulo.begin(), g.Rotulo.end(),
                                [](char c) { return JuegoAgua::LetrasAlAzar.find(c) != std::string_view::npos; }));
    }
    juego.Tecleado.clear();
    Teclear(G(0).Rotulo);
    EXPECT_EQ(juego.Puntos, 1);
    EXPECT_EQ(Largo(G(0).Rotulo), 3);
    EXPECT_EQ(juego.Tecleado, "");
    PerderGrupo(0);
    EXPECT_EQ(Largo(G(0).Rotulo), 4);
}

TEST_F(Lluvia, TwoRightKeysShadeTheGroupAndAWrongOneTurnsItBlue) {
    ASSERT_EQ(juego.Comenzar(3), RechazoAgua::Ninguno);
    juego.Tecleado.clear();
    G(0).Rotulo = "asdf";
    Teclear("as");
    EXPECT_EQ(G(0).Color, 0xFF8888u);
    Teclear("x");
    EXPECT_EQ(G(0).Color, JuegoAgua::Azul);
    EXPECT_EQ(sonidos.aciertos, 3) << "every key sounds, right or wrong";
}

TEST_F(Lluvia, AGroupTypedAfterOtherCharactersIsCompletedEvenFromBeforeTheGame) {
    Teclear("zq");  // no game yet
    ASSERT_EQ(juego.Comenzar(5), RechazoAgua::Ninguno);
    EXPECT_EQ(juego.Tecleado, "zq") << "a start keeps what was typed";
    G(3).Rotulo = "qwer";
    Teclear("wer");
    EXPECT_EQ(juego.Puntos, 1) << "the q typed before the start counts";
    G(1).Rotulo = "kjh";
    Teclear("ppkkjh");
    EXPECT_EQ(juego.Puntos, 2);
    EXPECT_NE(G(1).Rotulo, "kjh");
}

TEST_F(Lluvia, OneKeyCompletesOneGroupAndTheGroupsAfterItSeeNothingTyped) {
    ASSERT_EQ(juego.Comenzar(5), RechazoAgua::Ninguno);
    juego.Tecleado.clear();
    G(1).Rotulo = "asd";
    G(3).Rotulo = "asd";
    G(4).Rotulo = "dfg";
    Teclear("as");
    EXPECT_EQ(G(4).Color, JuegoAgua::Azul);
    Teclear("d");
    EXPECT_EQ(juego.Puntos, 1);
    EXPECT_NE(G(1).Rotulo, "asd");
    EXPECT_EQ(G(3).Rotulo, "asd") << "only the first group in the order is completed";
    EXPECT_EQ(G(3).Color, JuegoAgua::Azul);
    EXPECT_EQ(G(4).Color, JuegoAgua::Azul) << "compared with an empty Tecleado, not with \"d\"";
}

TEST_F(Lluvia, OwnLettersAreRefusedWhenNoneOrFewerThanEightDiffer) {
    juego.Ajustes.TodasLasLetras = false;
    const struct {
        const char* letras;
        RechazoAgua rechazo;
    } casos[] = {{"a A b B  c d d", RechazoAgua::PocasLetras},
                 {"     ", RechazoAgua::SinLetras},
                 {"", RechazoAgua::SinLetras},
                 {"abcdefgA", RechazoAgua::PocasLetras},
                 {"abcdefgh", RechazoAgua::Ninguno},
                 {"ñÑabcdef", RechazoAgua::Ninguno}};
    for (const auto& c : casos) {
        juego.Terminar();
        juego.Ajustes.LetrasPropias = cp1252::DeUtf8(c.letras);
        EXPECT_EQ(juego.Comenzar(1), c.rechazo) << c.letras;
        EXPECT_EQ(juego.EnMarcha(), c.rechazo == RechazoAgua::Ninguno) << c.letras;
    }
    EXPECT_EQ(juego.Letras, cp1252::DeUtf8("ñÑabcdef"));
    for (const auto& g : juego.Grupos)
        for (char ch : g.Rotulo) EXPECT_NE(juego.Letras.find(ch), Texto::npos) << g.Rotulo;
}

TEST_F(Lluvia, WordsModeFallsWordsWithTheirPunctuationAndLeavesTheLettersAlone) {
    const PalabrasPorLargo fuente("Sol, mar y cielo. Luna");
    JuegoAgua palabras(azar, fuente);
    palabras.Ajustes.ConPalabras = true;
    palabras.Ajustes.TodasLasLetras = false;  // no letters are checked in words mode
    palabras.Ajustes.NLetras = 1;
    ASSERT_EQ(palabras.Comenzar(2), RechazoAgua::Ninguno);
    EXPECT_EQ(palabras.Letras, "");
    for (const auto& g : palabras.Grupos) EXPECT_TRUE(g.Rotulo == "Sol," || g.Rotulo == "Luna") << g.Rotulo;
    palabras.Tecleado.clear();
    const Texto primero = palabras.Grupos[0].Rotulo;
    for (char c : primero) palabras.Tecla(c == 'S' || c == 'L' ? c + 32 : c);
    EXPECT_EQ(palabras.Puntos, 0) << "upper case must be typed in upper case";
    for (char c : primero) palabras.Tecla(c);
    EXPECT_EQ(palabras.Puntos, 1);
    EXPECT_EQ(palabras.Grupos[0].Rotulo, "mar") << "the only word of three characters";
}

TEST_F(Lluvia, EachLevelOfPlayDrawsItsOwnRangeOfSpeeds) {
    const struct {
        int modalidad;
        std::set<int> velocidades;
    } casos[] = {{0, {1}}, {1, {1, 2, 3, 4, 5}}, {2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}};
    for (const auto& c : casos) {
        juego.Ajustes.Modalidad = c.modalidad;
        std::set<int> vistas;
        for (int i = 0; i < 500; ++i) {
            juego.NuevaVelocidad(i % JuegoAgua::NColumnas);
            vistas.insert(juego.Velocidad[static_cast<std::size_t>(i % JuegoAgua::NColumnas)]);
        }
        EXPECT_EQ(vistas, c.velocidades) << c.modalidad;
    }
}

TEST_F(Lluvia, EndingAGameLeavesGroupsAndCountsAndKeysStillScore) {
    ASSERT_EQ(juego.Comenzar(4), RechazoAgua::Ninguno);
    juego.TickColumna(2);
    PerderGrupo(4);
    const int top = G(2).Top;
    juego.Terminar();
    EXPECT_FALSE(juego.EnMarcha());
    juego.Avanzar(5000);
    EXPECT_EQ(G(2).Top, top);
    EXPECT_EQ(juego.Errores, 1);
    juego.Tecleado.clear();
    Teclear(G(2).Rotulo);
    EXPECT_EQ(juego.Puntos, 1);
}

TEST_F(Lluvia, EachColumnFallsAtItsOwnIntervalAndTheWaveKeepsItsPhase) {
    juego.Ajustes.Modalidad = 0;
    juego.Reiniciar(1);  // the window is shown: the wave runs
    ASSERT_TRUE(juego.AguaEnMarcha());
    Correr(30);
    EXPECT_EQ(juego.HastaSiguiente(), 20);
    ASSERT_EQ(juego.Comenzar(1), RechazoAgua::Ninguno);
    EXPECT_EQ(juego.HastaSiguiente(), 20) << "starting a game does not restart the running wave";

    const auto Tops = [this] {
        std::array<int, JuegoAgua::NColumnas> r{};
        for (int c = 0; c < JuegoAgua::NColumnas; ++c) r[static_cast<std::size_t>(c)] = G(c).Top;
        return r;
    };
    using T = std::array<int, JuegoAgua::NColumnas>;
    Correr(299);
    EXPECT_EQ(Tops(), (T{-45, -45, -45, -45, -45}));
    Correr(1);
    EXPECT_EQ(Tops(), (T{-45, -43, -45, -45, -45}));
    Correr(30);
    EXPECT_EQ(Tops(), (T{-45, -43, -45, -43, -45}));
    Correr(20);
    EXPECT_EQ(Tops(), (T{-43, -43, -45, -43, -43}));
    Correr(10);
    EXPECT_EQ(Tops(), (T{-43, -43, -43, -43, -43}));
    // 360 ms since the start plus the 30 before it: the wave has moved 7 times.
    EXPECT_EQ(juego.IzquierdaCenefa, -25 + 7 * 2);
    // A long hold-up ticks each timer once.
    juego.Avanzar(5000);
    EXPECT_EQ(Tops(), (T{-41, -41, -41, -41, -41}));
}

TEST_F(Lluvia, TheWaveSwaysBetweenMinus25AndPlus1AndKeepsItsWayBetweenGames) {
    int menor = 0, mayor = -100;
    for (int i = 0; i < 60; ++i) {
        juego.TickAgua();
        menor = std::min(menor, juego.IzquierdaCenefa);
        mayor = std::max(mayor, juego.IzquierdaCenefa);
    }
    EXPECT_EQ(menor, -25);
    EXPECT_EQ(mayor, 1);
    const int direccion = juego.DireccionCenefa;
    const int izquierda = juego.IzquierdaCenefa;
    juego.Cerrar();
    EXPECT_FALSE(juego.AguaEnMarcha());
    EXPECT_EQ(juego.HastaSiguiente(), -1);
    juego.Reiniciar(2);
    EXPECT_EQ(juego.DireccionCenefa, direccion);
    EXPECT_EQ(juego.IzquierdaCenefa, izquierda);
}
}  // namespace
