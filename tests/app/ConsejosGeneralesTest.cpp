#include <gtest/gtest.h>

#include "app/ConsejosGenerales.h"
#include "content/Cursos.h"

namespace {
struct Caso {
    bool muestraNormas;
    int NLeccion;
    int curso;
    std::string_view esperado;
};
}  // namespace

TEST(ConsejosGenerales, TheRulesTakeTurnsWithTheExplanationOfTheLessonOfTheSelectedCourse) {
    IniciarTablasCursos();
    const Caso casos[] = {
        {false, 5, 0, NormasGenerales},
        {true, 5, 0, ExplicacionesCurso[0][4]},
        {true, 5, 1, ExplicacionesCurso[1][4]},
        {true, 1, 3, ExplicacionesCurso[3][0]},
        {true, 20, 2, ExplicacionesCurso[2][19]},
        // An exam or a file of the learner's: after the rules, nothing.
        {false, 0, 0, NormasGenerales},
        {true, 0, 0, ""},
        {true, 21, 0, ""},
        {true, -1, 0, ""},
    };
    for (const Caso& c : casos) {
        SeleccionarTablasCurso(c.curso);
        EXPECT_EQ(ExplicacionAlternada(c.muestraNormas, c.NLeccion), c.esperado)
            << c.muestraNormas << " " << c.NLeccion << " " << c.curso;
    }
    IniciarTablasCursos();
}
