#include <gtest/gtest.h>

#include "apoyo/VistaFalsa.h"
#include "content/Lecciones.h"

namespace {

struct LeccionesTest : ::testing::Test, ConVista {
    LeccionesTest() { IniciarTablasCursos(); }
    ~LeccionesTest() override { IniciarTablasCursos(); }
};

TEST_F(LeccionesTest, LoadingALessonStartsItsPracticeWithItsCaptions) {
    ASSERT_TRUE(CargarLeccion(p, 2));
    EXPECT_EQ(p.NLeccion, 3);
    EXPECT_FALSE(p.ModoExamen);
    EXPECT_EQ(p.NLinea, 1);
    EXPECT_EQ(p.PosTexto, 1);
    EXPECT_EQ(p.LineasTexto.size(), 27u);
    EXPECT_EQ(vista.explica, Texto(ExplicacionesCurso[0][2]));
    EXPECT_EQ(vista.archivo, "Lección 3"_w);
    // The first line of the text, as typed: no line break reaches the engine.
    auto fin = PracticasCurso[0][2].find('\r');
    EXPECT_EQ(p.TextoACopiar, Texto(PracticasCurso[0][2].substr(0, fin)));
}

TEST_F(LeccionesTest, AnIndexOutsideTheMenuLeavesThePracticeAlone) {
    ASSERT_TRUE(CargarLeccion(p, 0));
    p.FormKeyPress(static_cast<unsigned char>(p.TextoACopiar[0]));
    for (int i : {-1, 20}) EXPECT_FALSE(CargarLeccion(p, i));
    EXPECT_EQ(p.NLeccion, 1);
    EXPECT_EQ(p.NAciertos, 1);
}

TEST_F(LeccionesTest, SwitchingCourseStartsItsFirstLessonWithOneSuffix) {
    struct Caso {
        int curso;
        std::string_view archivo;
    } casos[] = {{1, "Lección 1 (Tec. Num)"_wv},
                 {2, "Lección 1 (2º Método)"_wv},
                 {1, "Lección 1 (Tec. Num)"_wv},
                 {3, "Lección 1 (3º Método)"_wv},
                 {0, "Lección 1"_wv}};
    for (const auto& c : casos) {
        CargarLeccion(p, 7);
        p.FormKeyPress(static_cast<unsigned char>(p.TextoACopiar[0]));
        ASSERT_TRUE(CambiarCurso(p, c.curso));
        EXPECT_EQ(p.NCurso, c.curso);
        EXPECT_EQ(p.NLeccion, 1);
        EXPECT_EQ(p.NAciertos, 0) << "the running practice is dropped";
        EXPECT_EQ(vista.archivo, c.archivo);
        EXPECT_EQ(vista.explica, Texto(ExplicacionesCurso[c.curso][0]));
    }
    // Lessons chosen afterwards come from the new course too.
    CambiarCurso(p, 1);
    CargarLeccion(p, 13);
    EXPECT_EQ(vista.archivo, "Lección 14 (Tec. Num)"_w);
    EXPECT_EQ(vista.explica, Texto(ExplicacionesCurso[1][13]));
}

TEST_F(LeccionesTest, AnUnknownCourseChangesNothing) {
    CambiarCurso(p, 2);
    CargarLeccion(p, 4);
    for (int c : {-1, 4}) EXPECT_FALSE(CambiarCurso(p, c));
    EXPECT_EQ(p.NCurso, 2);
    EXPECT_EQ(p.NLeccion, 5);
    EXPECT_EQ(CursoSeleccionado(), 2);
}

TEST_F(LeccionesTest, TheLastLessonOfTheThirdMethodIsItsLongProse) {
    CambiarCurso(p, CursoTercerMetodo);
    CargarLeccion(p, 19);
    EXPECT_EQ(p.LineasTexto.size(), 150u);
}

TEST_F(LeccionesTest, EveryLessonOfEveryCourseCanBeTypedToTheEnd) {
    // A built-in text with no non-blank line would end at once; typing each one through
    // shows that the engine accepts every character the texts hold.
    for (int c = 0; c < NCursos; ++c) {
        CambiarCurso(p, c);
        for (int i = 0; i < NLeccionesCurso; ++i) {
            CargarLeccion(p, i);
            ASSERT_GT(p.LineasTexto.size(), 0u) << c << " " << i;
            vista.resultados.clear();
            int guardia = 20000;
            while (p.PosTexto != 0 && vista.resultados.empty() && guardia-- > 0)
                p.FormKeyPress(Car(p.TextoACopiar, p.PosTexto));
            EXPECT_EQ(vista.resultados.size(), 1u) << "course " << c << ", lesson " << i + 1;
            EXPECT_EQ(p.NErrores, 0);
        }
    }
}

}  // namespace
