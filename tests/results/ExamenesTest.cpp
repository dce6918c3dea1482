#include <gtest/gtest.h>

#include "apoyo/VistaFalsa.h"
#include "content/Cursos.h"
#include "practice/AjusteLinea.h"
#include "results/Examenes.h"

namespace {

struct ExamenesTest : ::testing::Test, ConVista {
    ExamenesTest() { IniciarTablasCursos(); }
    ~ExamenesTest() override { IniciarTablasCursos(); }
    // Types every character as it is expected, to the practice's end.
    void TeclearTodo() {
        for (int guarda = 0; p.PosTexto != 0 && guarda < 100000; ++guarda)
            p.FormKeyPress(Car(p.TextoACopiar, p.PosTexto));
    }
    static std::size_t LineasLimpias(std::string_view texto) {
        std::vector<Texto> l = PartirEnLineas(texto);
        LimpiarLineas(l);
        return l.size();
    }
};

const Texto Consejos =
    "\r\nDebe procurar que la nota final de los exámenes sea superior a 75 puntos.\r\nDurante la realización de los "
    "exámenes, no se producirán interrupciones de la escritura al cometer errores"_w;

TEST_F(ExamenesTest, EachBuiltInExamStartsInExamModeWithItsNoticeAndName) {
    for (int n = 1; n <= NTextosExamen; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(RealizarExamen(p, n - 1));
        EXPECT_TRUE(p.ModoExamen);
        EXPECT_EQ(p.NLeccion, 0);
        EXPECT_EQ(p.NLinea, 1);
        EXPECT_EQ(p.PosTexto, 1);
        EXPECT_EQ(p.LineasTexto.size(), LineasLimpias(TextosExamen[static_cast<std::size_t>(n - 1)]));
        EXPECT_EQ(vista.archivo, "Examen nº "_w + std::to_string(n));
        EXPECT_EQ(vista.explica, "\rEstá realizando el examen nº "_w + std::to_string(n) + Consejos);
    }
}

TEST_F(ExamenesTest, ALessonExamTakesTheSelectedCoursesLessonAndNamesTheCourse) {
    const std::pair<int, Texto> casos[] = {{CursoTecladoNormal, "Examen Lección nº 3"_w},
                                           {CursoTecladoNumerico, "Examen Lección nº 3 (Tec. Num)"_w},
                                           {CursoSegundoMetodo, "Examen Lección nº 3 (2º Método)"_w},
                                           {CursoTercerMetodo, "Examen Lección nº 3 (3º Método)"_w}};
    for (const auto& [curso, nombre] : casos) {
        SCOPED_TRACE(curso);
        ASSERT_TRUE(SeleccionarTablasCurso(curso));
        ASSERT_TRUE(ExaminarLeccion(p, 2));
        EXPECT_TRUE(p.ModoExamen);
        EXPECT_EQ(p.NLeccion, 0) << "an exam is no course lesson";
        EXPECT_EQ(p.LineasTexto.size(), LineasLimpias(PracticasCurso[static_cast<std::size_t>(curso)][2]));
        EXPECT_EQ(vista.archivo, nombre);
        EXPECT_EQ(vista.explica, "\rEstá realizando el examen de la lección nº 3"_w + Consejos);
    }
    EXPECT_EQ(AvisoExamenArchivo("mío.txt"_w),
              "\rEstá realizando una prueba de examen con el archivo: mío.txt"_w + Consejos);
}

TEST_F(ExamenesTest, AnIndexOutsideTheMenuStartsNothing) {
    RealizarExamen(p, 0);
    Teclear("x");
    for (const bool empezado : {RealizarExamen(p, -1), RealizarExamen(p, NTextosExamen), ExaminarLeccion(p, -1),
                                ExaminarLeccion(p, NLeccionesCurso)})
        EXPECT_FALSE(empezado);
    EXPECT_EQ(vista.archivo, "Examen nº 1"_w);
    EXPECT_EQ(p.NAciertos + p.NErrores, 1) << "the running exam goes on";
}

TEST_F(ExamenesTest, AFinishedLessonExamStoresNoReportAndMovesNoLearnerOn) {
    vista.usuario = true;
    ASSERT_TRUE(SeleccionarTablasCurso(CursoTecladoNumerico));
    ASSERT_TRUE(ExaminarLeccion(p, 0));
    TeclearTodo();
    EXPECT_EQ(vista.resultados, std::vector<bool>{true});
    EXPECT_TRUE(vista.informes.empty());
    EXPECT_TRUE(vista.leccionesEmpezadas.empty());
    EXPECT_EQ(p.PosTexto, 0);
}

TEST_F(ExamenesTest, TheBackspaceOptionIsLockedOnlyOnceAnExamsClockHasCounted) {
    const struct {
        bool examen;
        int segundos;
        bool modificable;
    } casos[] = {{false, 0, true}, {false, 7, true}, {true, 0, true}, {true, 1, false}, {true, 60, false}};
    for (const auto& c : casos) {
        if (c.examen)
            RealizarExamen(p, 0);
        else
            Empezar("abc");
        Teclear("a");
        for (int s = 0; s < c.segundos; ++s) p.TimerPPMTimer();
        EXPECT_EQ(RetrocesoModificable(p), c.modificable) << c.examen << " " << c.segundos;
    }
}

TEST_F(ExamenesTest, AGeneratedExamTakesTheLinesAsTheyStandAndTheLettersAsTyped) {
    Empezar("otra práctica"_w, false, 3);
    // The learner emptied a line and wrote one of their own in the generator's box.
    RealizarExamenGenerado(p, {"sasa dada", "", "  mi línea "_w}, " asdfñ"_w);
    EXPECT_TRUE(p.ModoExamen);
    EXPECT_EQ(p.NLeccion, 0);
    EXPECT_EQ(p.LineasTexto, (std::vector<Texto>{"sasa dada", "mi línea"_w}));
    EXPECT_EQ(p.NLinea, 1);
    EXPECT_EQ(p.PosTexto, 1);
    EXPECT_EQ(p.TextoACopiar, "sasa dada");
    EXPECT_EQ(vista.archivo, "Examen generado");
    EXPECT_EQ(vista.explica, "\rEstá realizando el examen generado con las letras:  asdfñ"_w + Consejos);
    Teclear("x");
    EXPECT_EQ(p.PosTexto, 2) << "a miss moves on, as in every exam";
}

}  // namespace
