#include <gtest/gtest.h>

#include "apoyo/VistaFalsa.h"
#include "practice/Practica.h"

namespace {
struct CasoJuicio {
    const char* nombre;
    bool diferenciar, noEspeciales;
    int tecleado;
    unsigned char esperado;
    bool acierto;
    int registrado;  // what EsAcierto leaves in the typed character
};

const CasoJuicio casosJuicio[] = {
    {"exact letter", true, false, 'a', 'a', true, 'a'},
    {"case told apart", true, false, 'a', 'A', false, 'a'},
    {"case folded", false, false, 'a', 'A', true, 'a'},
    {"capital folded", false, false, 'Q', 'q', true, 'Q'},
    {"enye folded", false, false, 0xD1, 0xF1, true, 0xD1},
    {"accented capitals stay apart", false, false, 0xE1, 0xC1, false, 0xE1},
    {"u with diaeresis stays apart", false, false, 0xFC, 0xDC, false, 0xFC},
    {"any key for an expected enye", true, true, ' ', 0xF1, true, 0xF1},
    {"any key for an accented capital", true, true, 'x', 0xC9, true, 0xC9},
    {"u with diaeresis is still checked", true, true, 'u', 0xFC, false, 'u'},
    {"unknown character never hits", true, false, TeclaSinCodigo, '?', false, TeclaSinCodigo},
    {"unknown character is no special letter", true, true, TeclaSinCodigo, 0xF1, false, TeclaSinCodigo},
    {"backspace is just a character", true, false, 8, 'a', false, 8},
};

TEST(EsAcierto, FollowsTheCaseAndSpecialLetterOptions) {
    for (const CasoJuicio& c : casosJuicio) {
        Practica p;
        p.Opciones.Diferenciar = c.diferenciar;
        p.Opciones.NoLetrasEspeciales = c.noEspeciales;
        int t = c.tecleado;
        EXPECT_EQ(p.EsAcierto(t, c.esperado), c.acierto) << c.nombre;
        EXPECT_EQ(t, c.registrado) << c.nombre;
    }
}

TEST(EsAcierto, TheHiddenChordAtResetMakesEveryKeyAHitButAnUnknownOne) {
    ConVista v;
    v.vista.atajo = true;
    v.Empezar("abc");
    EXPECT_TRUE(v.p.AciertoForzado);
    v.Teclear("x");
    EXPECT_EQ(v.p.Pulsaciones, "ba");
    v.p.FormKeyPress(TeclaSinCodigo);
    EXPECT_EQ(v.p.NErrores, 1);
    v.vista.atajo = false;
    v.Empezar("abc");
    EXPECT_FALSE(v.p.AciertoForzado);
}

TEST(Practica, KeysAreIgnoredWhileNoPracticeRuns) {
    ConVista v;
    v.Teclear("a\x1b");
    EXPECT_EQ(v.vista.pausas, 0);
    EXPECT_EQ(v.vista.arranquesReloj, 0);
    EXPECT_TRUE(v.vista.sonidos.empty());
}

TEST(Practica, StartLoadsTheFirstCleanLineAndShowsTheCaptions) {
    ConVista v;
    v.Empezar("\r\n\t\r\n  uno\tdos  \r\rtres\n");
    ASSERT_EQ(v.p.LineasTexto, (std::vector<Texto>{"uno dos", "tres"}));
    EXPECT_EQ(v.p.NLinea, 1);
    EXPECT_EQ(v.p.PosTexto, 1);
    EXPECT_EQ(v.p.TextoACopiar, "uno dos");
    EXPECT_EQ(v.p.Zona.ACopiar, "uno dos");
    EXPECT_TRUE(v.p.Zona.FlechaVisible);
    EXPECT_EQ(v.vista.archivo, "Lección 1"_w);
    EXPECT_EQ(v.vista.explica, "explicación"_w);
    EXPECT_EQ(v.p.Panel.NLinea, "Línea nº0 de 0"_w);  // the zero texts until the first keystroke
    EXPECT_TRUE(v.p.AvanceGuardado);
}

TEST(Practica, AHitSoundsLogsAdvancesAndStartsTheClock) {
    ConVista v;
    v.Empezar("ab");
    v.Teclear("a");
    EXPECT_EQ(v.vista.sonidos, (std::vector<Sonido>{Sonido::Acierto}));
    EXPECT_EQ(v.p.Pulsaciones, "ba");
    EXPECT_EQ(v.p.PosTexto, 2);
    EXPECT_EQ(v.p.NAciertos, 1);
    EXPECT_TRUE(v.vista.relojEnMarcha);
    EXPECT_FALSE(v.p.AvanceGuardado);
    EXPECT_EQ(v.p.Zona.IzquierdaFlecha, 11);
    EXPECT_EQ(v.p.Panel.NLinea, "Línea nº 1 de 1"_w);
    EXPECT_EQ(v.p.Panel.NAciertos, "Nº de aciertos: 1 (100%)"_w);
}

TEST(Practica, AMissOutsideExamsStaysAndNamesBothKeys) {
    ConVista v;
    v.Empezar("as");
    v.Teclear("a");
    v.Teclear("a");
    EXPECT_EQ(v.p.PosTexto, 2);
    EXPECT_EQ(v.p.Pulsaciones, "ba");
    EXPECT_EQ(v.p.NErrores, 1);
    EXPECT_EQ(v.p.ErroresPorLetra[PosicionEnAlfabeto('s')], 1);
    EXPECT_EQ(v.p.ErroresPorLetra[PosicionEnAlfabeto('a')], 0);
    EXPECT_EQ(v.p.Zona.Error, "Error: Ha pulsado \"a\" Pulse \"s\"");
    EXPECT_EQ(v.vista.sonidos.back(), Sonido::Fallo);
    EXPECT_EQ(v.p.Zona.IzquierdaFlecha, 11);

    v.Teclear("\b");
    EXPECT_EQ(v.p.Zona.Error, "Error: Ha pulsado \"RETROCESO\" Pulse \"s\"");
    v.p.FormKeyPress(TeclaSinCodigo);
    EXPECT_EQ(v.p.Zona.Error, "Error: Ha pulsado \"?\" Pulse \"s\"");
    EXPECT_EQ(v.p.NErrores, 3);
}

TEST(Practica, MissesOnCharactersOutsideTheAlphabetGoToEntryZero) {
    ConVista v;
    v.Empezar("<x");
    v.Teclear("y");
    EXPECT_EQ(v.p.ErroresPorLetra[0], 1);
    EXPECT_EQ(ListaErrores(v.p.ErroresPorLetra), "");
}

TEST(Practica, TheGuideWindowsAreToldTheNextKeyWhenShown) {
    ConVista v;
    v.p.Opciones.Teclado = true;
    v.Empezar("abc");
    v.Teclear("ax");
    EXPECT_EQ(v.vista.teclas, (std::vector<unsigned char>{'a', 'b', 'b'}));
    EXPECT_TRUE(v.vista.dedos.empty());
    v.p.Opciones.Manos = true;
    v.Teclear("bc");
    EXPECT_EQ(v.vista.dedos, (std::vector<unsigned char>{'c', 0}));
}

TEST(Practica, EscapePausesWithoutCountingAKeystroke) {
    ConVista v;
    v.Empezar("ab");
    v.Teclear("\x1b");
    EXPECT_EQ(v.vista.pausas, 1);
    EXPECT_FALSE(v.vista.relojEnMarcha);
    EXPECT_EQ(v.p.NAciertos + v.p.NErrores, 0);
    EXPECT_TRUE(v.p.AvanceGuardado);
}

TEST(Practica, TabReachesTheEngineOnlyThroughTheKeyRelease) {
    ConVista v;
    v.Empezar("ab");
    v.p.FormKeyUp('A');
    EXPECT_EQ(v.p.NErrores, 0);
    v.p.FormKeyUp(9);
    EXPECT_EQ(v.p.NErrores, 1);
    EXPECT_EQ(v.p.Zona.Error, "Error: Ha pulsado \"TAB\" Pulse \"a\"");
}

TEST(Examen, AMissAdvancesInRedMarkupAndEndsTheLine) {
    ConVista v;
    v.Empezar("hola\ndos", true);
    v.Teclear("hi");
    EXPECT_EQ(v.p.Pulsaciones, "bhmi");
    EXPECT_EQ(v.p.PosTexto, 3);
    EXPECT_EQ(v.p.Zona.Error, "");
    EXPECT_EQ(v.p.ErroresPorLetra[PosicionEnAlfabeto('o')], 1);
    v.Teclear("la");
    EXPECT_EQ(v.p.TextoEscrito, "h<C:red>i<C:lime>la</>");
    EXPECT_EQ(v.p.TextoCopiado, "hola\r");
    EXPECT_EQ(v.p.NLinea, 2);
}

TEST(Examen, ALessThanSignIsEscapedInTheMarkup) {
    ConVista v;
    v.Empezar("a<b\nc", true);
    v.Teclear("<<b");
    EXPECT_EQ(v.p.TextoEscrito, "<C:red><<><C:lime><<>b</>");
    EXPECT_EQ(v.p.TextoCopiado, "a<b\r");
}

struct CasoRetroceso {
    const char* nombre;
    const char* texto;
    const char* tecleado;
    const char* marcado;  // TextoEscritoLinea after the backspace
    int aciertos, errores, pos;
};

TEST(Examen, TheBackspaceUndoesExactlyTheLastKeystroke) {
    const CasoRetroceso casos[] = {
        {"after a hit", "abcd", "ab", "a", 1, 0, 2},
        {"after a miss", "abcd", "ax", "a", 1, 0, 2},
        {"after a typed <", "abcd", "a<", "a", 1, 0, 2},
        {"after an expected < typed right", "a<cd", "a<", "a", 1, 0, 2},
        {"twice", "abcd", "axc", "a", 1, 0, 2},
        {"at the start of the line", "abcd", "", "", 0, 0, 1},
    };
    for (const CasoRetroceso& c : casos) {
        ConVista v;
        v.p.Opciones.PermitirRetroceso = true;
        v.Empezar(c.texto, true);
        v.Teclear(c.tecleado);
        v.Teclear(std::string_view(c.nombre) == std::string_view("twice") ? "\b\b" : "\b");
        EXPECT_EQ(v.p.TextoEscritoLinea, c.marcado) << c.nombre;
        EXPECT_EQ(v.p.NAciertos, c.aciertos) << c.nombre;
        EXPECT_EQ(v.p.NErrores, c.errores) << c.nombre;
        EXPECT_EQ(v.p.PosTexto, c.pos) << c.nombre;
        EXPECT_EQ(v.p.Pulsaciones.size(), static_cast<std::size_t>(2 * (c.pos - 1))) << c.nombre;
    }
}

TEST(Examen, TheBackspaceKeepsTheTallyAndMakesNoSound) {
    ConVista v;
    v.p.Opciones.PermitirRetroceso = true;
    v.Empezar("abcd", true);
    v.Teclear("x");
    const auto sonidos = v.vista.sonidos.size();
    v.Teclear("\b");
    EXPECT_EQ(v.p.ErroresPorLetra[PosicionEnAlfabeto('a')], 1);
    EXPECT_EQ(v.vista.sonidos.size(), sonidos);
}

TEST(Examen, TheBackspaceCannotPassTheStartOfAChunk) {
    ConVista v;
    v.vista.anchoZona = 35;  // three characters a chunk
    v.p.Opciones.NoRomperPalabras = false;
    v.p.Opciones.PermitirRetroceso = true;
    v.Empezar("abcdef", true);
    v.Teclear("abc");
    EXPECT_EQ(v.p.Zona.ACopiar, "def");
    v.Teclear("\b");
    EXPECT_EQ(v.p.PosTexto, 4);
    EXPECT_EQ(v.p.NAciertos, 3);
}

TEST(Examen, WithoutTheOptionTheBackspaceIsAMissThatAdvances) {
    ConVista v;
    v.Empezar("abc", true);
    v.Teclear("a\b");
    EXPECT_EQ(v.p.PosTexto, 3);
    EXPECT_EQ(v.p.NErrores, 1);
    EXPECT_EQ(v.p.TextoEscritoLinea, "a<C:red>\b<C:lime>");
}

TEST(Examen, AnUnknownCharacterIsAMissShownAsQuestionMark) {
    ConVista v;
    v.Empezar("?b", true);
    v.p.FormKeyPress(TeclaSinCodigo);
    EXPECT_EQ(v.p.Pulsaciones, "m?");
    EXPECT_EQ(v.p.TextoEscritoLinea, "<C:red>?<C:lime>");
}

TEST(FinPractica, TheLastHitEndsThePracticeAndResets) {
    ConVista v;
    v.Empezar("ab\ncd", false);
    v.Teclear("abc");
    EXPECT_TRUE(v.vista.resultados.empty());
    Practica* p = &v.p;
    int nLineaAlMostrar = -1;
    Texto errorAlMostrar;
    struct Espia : VistaFalsa {
        Practica* p = nullptr;
        int* nLinea = nullptr;
        Texto* error = nullptr;
        void MostrarResultados(bool examen) override {
            *nLinea = p->NLinea;
            *error = p->Zona.Error;
            VistaFalsa::MostrarResultados(examen);
        }
    } espia;
    espia.p = p;
    espia.nLinea = &nLineaAlMostrar;
    espia.error = &errorAlMostrar;
    v.p.PonerVista(&espia);
    espia.relojEnMarcha = true;
    v.Teclear("d");
    EXPECT_EQ(espia.resultados, (std::vector<bool>{false}));
    EXPECT_EQ(nLineaAlMostrar, 2);
    EXPECT_EQ(errorAlMostrar, "Ha finalizado. Lección 1"_w);
    EXPECT_FALSE(espia.relojEnMarcha);
    EXPECT_EQ(v.p.PosTexto, 0);  // reset: no lesson follows
    EXPECT_EQ(v.p.Zona.Error, "");
    EXPECT_EQ(v.p.Panel.NLinea, "Línea nº0 de 0"_w);
}

TEST(FinPractica, ATextOfBlankLinesEndsAtOnce) {
    ConVista v;
    v.Empezar(" \r\n\t\t\r\n", true);
    EXPECT_EQ(v.vista.resultados, (std::vector<bool>{true}));
    EXPECT_EQ(v.p.PosTexto, 0);
    EXPECT_EQ(v.p.NAciertos + v.p.NErrores + v.p.NSegundos, 0);
}

struct CasoFin {
    const char* nombre;
    bool examen;
    int leccion, lecciones;
    bool usuario;
    bool informe;
    int siguiente;  // lesson started next, 0 for a reset
};

TEST(FinPractica, ALoggedInCourseLessonStoresItsReportAndMovesOn) {
    const CasoFin casos[] = {
        {"exam", true, 0, 20, true, false, 0},
        {"text file", false, 0, 20, true, false, 0},
        {"lesson without a user", false, 3, 20, false, false, 0},
        {"lesson with a user", false, 3, 20, true, true, 4},
        {"last lesson", false, 20, 20, true, true, 0},
        {"lesson missing from the menu", false, 5, 4, true, false, 0},
    };
    for (const CasoFin& c : casos) {
        ConVista v;
        v.vista.lecciones = c.lecciones;
        v.vista.usuario = c.usuario;
        v.vista.alEmpezarLeccion = [&](int n) { v.p.EmpezarPractica("zz", false, n, {}, "Lección"_w); };
        v.p.NCurso = 2;
        v.Empezar("ab", c.examen, c.leccion);
        v.Teclear("x");
        v.p.TimerPPMTimer();
        v.Teclear("ab");
        ASSERT_EQ(v.vista.informes.size(), c.informe ? 1u : 0u) << c.nombre;
        if (c.informe) {
            const InformeLeccion& f = v.vista.informes[0];
            EXPECT_EQ(f.NLeccion, c.leccion);
            EXPECT_EQ(f.NAciertos, 2);
            EXPECT_EQ(f.NErrores, 1);
            EXPECT_EQ(f.NCurso, 2);
            EXPECT_EQ(f.NSegundos, 1);
            EXPECT_EQ(f.Nota, 24);                                 // 33 % errors score 0, 120 strokes a minute score 60
            EXPECT_EQ(f.NErroresCaracteres.substr(0, 4), "0|1|");  // the miss on "a"
            EXPECT_EQ(f.Fallos.Total[tfOtro], 1);                  // "x" for "a"
            EXPECT_EQ(FechaCorta(f.Fin), "30/12/2026 18:05:09");   // the clock the engine was handed
            EXPECT_EQ(FechaCorta(v.p.MomentoFin), "30/12/2026 18:05:09");
        }
        if (c.siguiente != 0) {
            EXPECT_EQ(v.vista.leccionesEmpezadas, (std::vector<int>{c.siguiente})) << c.nombre;
            EXPECT_EQ(v.p.NLeccion, c.siguiente) << c.nombre;
            EXPECT_EQ(v.p.PosTexto, 1) << c.nombre;
            EXPECT_EQ(v.p.NAciertos, 0) << c.nombre;
        } else {
            EXPECT_TRUE(v.vista.leccionesEmpezadas.empty()) << c.nombre;
            EXPECT_EQ(v.p.PosTexto, 0) << c.nombre;
        }
        EXPECT_EQ(v.p.NCurso, 2) << c.nombre;
    }
}

TEST(Reloj, EveryTickCountsASecondAndEveryEndStopsTheClock) {
    ConVista v;
    v.Empezar("abc");
    v.Teclear("ab");
    EXPECT_EQ(v.vista.arranquesReloj, 1);  // started by the first keystroke, kept by the next
    for (int i = 0; i < 125; ++i) v.p.TimerPPMTimer();
    EXPECT_EQ(v.p.Panel.Tiempo, "Tiempo: 2 m. 5 sg.");
    EXPECT_EQ(v.p.Panel.PPM, "PPM: 0");
    v.p.ReiniciarPractica();
    EXPECT_FALSE(v.vista.relojEnMarcha);
}

TEST(Reloj, AnOpenLessonCountsAtMostADaySoItsSavedSecondsReadBack) {
    ConVista v;
    v.Empezar("abc");
    v.Teclear("a");
    v.p.NSegundos = MaximoSegundos - 1;
    v.p.TimerPPMTimer();
    v.p.TimerPPMTimer();
    EXPECT_EQ(v.p.NSegundos, MaximoSegundos);
}

TEST(Zona, AFullChunkGivesWayToTheRestOfTheLine) {
    ConVista v;
    v.vista.anchoZona = 65;  // six characters fit
    v.Empezar("uno dos tres cuatro");
    EXPECT_EQ(v.p.Zona.ACopiar, "uno");
    EXPECT_EQ(v.p.Zona.Siguiente, " dos");
    v.Teclear("uno");
    EXPECT_EQ(v.p.Zona.ACopiar, " dos");
    EXPECT_EQ(v.p.Pulsaciones, "");
    EXPECT_EQ(v.p.Zona.IzquierdaFlecha, 1);
    v.Teclear(" d");
    EXPECT_EQ(v.p.Zona.IzquierdaFlecha, 21);
}

TEST(Zona, ThePreviewShowsTheNextChunkOrTheNextLine) {
    ConVista v;
    v.vista.anchoZona = 65;
    v.p.Opciones.VerLineaSiguiente = true;
    v.Empezar("uno dos tres\nhola");
    EXPECT_EQ(v.p.Zona.Siguiente, " dos");
    v.Teclear("uno dos");
    EXPECT_EQ(v.p.Zona.ACopiar, " tres");
    EXPECT_EQ(v.p.Zona.Siguiente, "hola");
}

TEST(Zona, ReLayingOutStartsFromTheShownChunkEvenInRepeatedDrills) {
    ConVista v;
    v.vista.anchoZona = 65;
    v.Empezar("asdf asdf asdf asdf");
    v.Teclear("asdf asdf as");  // chunks "asdf", " asdf", now in " asdf" again
    ASSERT_EQ(v.p.Zona.ACopiar, " asdf");
    v.vista.anchoZona = 115;  // a wider zone: the chunk reaches the end of the line
    v.p.ReajustarZona();
    EXPECT_EQ(v.p.Zona.ACopiar, " asdf asdf");
    EXPECT_EQ(v.p.Zona.Siguiente, "");
    EXPECT_EQ(v.p.Pulsaciones, "b babs");  // typed characters stay
}

TEST(Zona, ABiggerFontReLaysFromTheCurrentCharacterASmallerOneKeepsTheChunk) {
    ConVista v;
    v.vista.anchoZona = 100;
    v.Empezar("abcdefghijklmnop");
    v.Teclear("abc");
    ASSERT_EQ(v.p.Zona.ACopiar, "abcdefghi");
    v.vista.ancho = 5;
    v.p.ReajustarTrasFuente();
    EXPECT_EQ(v.p.Zona.ACopiar, "abcdefghi");
    EXPECT_EQ(v.p.Zona.IzquierdaFlecha, 16);
    v.vista.ancho = 20;
    v.p.ReajustarTrasFuente();
    EXPECT_EQ(v.p.Zona.ACopiar, "defg");
    EXPECT_EQ(v.p.Pulsaciones, "");
    EXPECT_EQ(v.p.Zona.IzquierdaFlecha, 1);
    EXPECT_EQ(v.p.NAciertos, 3);
}

TEST(Zona, ACharacterWiderThanTheZoneDoesNotSkipText) {
    ConVista v;
    v.vista.anchoZona = 5;
    v.Empezar("abc");
    EXPECT_EQ(v.p.Zona.ACopiar, "");
    v.Teclear("x");
    EXPECT_EQ(v.p.PosTexto, 1);
    v.Teclear("abc");
    EXPECT_EQ(v.vista.resultados.size(), 1u);
}
}  // namespace
