#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <string>
#include <vector>

#include "content/Cursos.h"
#include "practice/ErroresLetra.h"

namespace {

// Every character of a practice text has its own miss tally.
const std::string_view Alfabeto = AlfabetoErrores;
const std::string_view Mayusculas = "ABCDEFGHIJKLMNÑOPQRSTUVWXYZÁÉÍÓÚ"_wv;
const std::string_view Acentos = "áéíóú"_wv;
const std::string_view FilaSuperior = "0123456789ºª!\"·$%&/()=?¿¡\\#"_wv;
constexpr std::string_view Todo = "*todo*";  // any character of Alfabeto

std::vector<std::string> Lineas(std::string_view t) {
    std::vector<std::string> r(1);
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') {
            r.emplace_back();
            ++i;
        } else {
            r.back() += t[i];
        }
    }
    return r;
}

int LineasNoVacias(std::string_view t) {
    auto l = Lineas(t);
    return static_cast<int>(std::count_if(
        l.begin(), l.end(), [](const std::string& s) { return s.find_first_not_of(" \t") != std::string::npos; }));
}

std::string Utf8(std::string_view t) { return cp1252::AUtf8(t); }

// Keys each lesson adds to the ones before ("" = a review of what was taught).
using Progresion = std::array<std::string, NLeccionesCurso>;

Progresion Nuevas(int curso) {
    const std::string signos19 = std::string(Acentos) + ",." + std::string(Mayusculas);
    switch (curso) {
        case CursoTecladoNormal:
            return {"asdfjklñ"_w, "gh",  "", "ei", "", "ru", "", "qop", "",       "cmn",
                    "",           "tvb", "", "zy", "", "wx", "", "",    signos19, std::string(FilaSuperior)};
        case CursoTecladoNumerico:
            return {"45", "6", "0", "1", "2", "3", "7", "8", "9", ".", "+", "-", "/", "*", "", "", "", "", "", ""};
        case CursoSegundoMetodo:
            return {"asdfjklñ"_w,
                    "gh",
                    "",
                    "qwerpoiu",
                    "ty",
                    "",
                    "zxcv-.,m",
                    "bn",
                    "",
                    "0123456789",
                    std::string(Acentos) + std::string(Mayusculas),
                    std::string(Todo),
                    "",
                    "",
                    "",
                    "",
                    "",
                    "",
                    "",
                    ""};
        default:
            return {"asdfjklñ"_w,
                    "gh",
                    "eo",
                    "ni",
                    "rc",
                    "",
                    "tu",
                    "",
                    "pm",
                    "",
                    "bv",
                    "",
                    "yq",
                    "zx",
                    "w",
                    "",
                    "",
                    signos19,
                    std::string(FilaSuperior),
                    std::string(Todo)};
    }
}

struct Medidas {
    int minLineas, maxLineas, maxLargoLinea, minCaracteres, maxCaracteres;
};

Medidas MedidasPractica(int curso, int leccion) {
    switch (curso) {
        case CursoTecladoNormal:
            return {27, 27, 90, 1498, 2084};
        case CursoTecladoNumerico:
            return {5, 15, 22, 40, 182};
        case CursoSegundoMetodo:
            return {18, 20, 91, 418, 1578};
        default:
            return leccion == 20 ? Medidas{150, 150, 102, 156, 10037} : Medidas{4, 27, 102, 156, 10037};
    }
}

void ComprobarMedidas(std::string_view t, const Medidas& m, const std::string& donde) {
    SCOPED_TRACE(donde);
    int n = LineasNoVacias(t);
    EXPECT_GE(n, m.minLineas);
    EXPECT_LE(n, m.maxLineas);
    EXPECT_GE(Largo(t), m.minCaracteres);
    EXPECT_LE(Largo(t), m.maxCaracteres);
    int linea = 0;
    for (const auto& l : Lineas(t)) {
        ++linea;
        EXPECT_LE(Largo(l), m.maxLargoLinea) << "line " << linea << ": " << Utf8(l);
        EXPECT_FALSE(!l.empty() && l.back() == ' ') << "trailing blank, line " << linea;
    }
}

std::string Donde(int curso, int leccion) {
    return "curso" + std::to_string(curso) + ", lesson " + std::to_string(leccion);
}

class PracticaCurso : public ::testing::TestWithParam<int> {};

TEST_P(PracticaCurso, EveryLessonUsesOnlyTheKeysTaughtSoFarAndDrillsItsNewOnes) {
    const int curso = GetParam();
    const Progresion nuevas = Nuevas(curso);
    std::bitset<256> permitidas;
    permitidas.set(' ');
    bool todo = false;
    for (int l = 1; l <= NLeccionesCurso; ++l) {
        const std::string& n = nuevas[l - 1];
        if (n == Todo) todo = true;
        for (unsigned char c : n) permitidas.set(c);
        std::string_view t = PracticasCurso[curso][l - 1];
        SCOPED_TRACE(Donde(curso, l));
        int linea = 1;
        for (std::size_t i = 0; i < t.size(); ++i) {
            unsigned char c = static_cast<unsigned char>(t[i]);
            if (c == '\r' || c == '\n') {
                linea += c == '\n';
                continue;
            }
            bool vale =
                todo ? Alfabeto.find(static_cast<char>(c)) != std::string_view::npos || c == 0xE8 : permitidas.test(c);
            EXPECT_TRUE(vale) << "line " << linea << ": '" << Utf8(std::string(1, static_cast<char>(c)))
                              << "' is not taught yet";
        }
        // A lesson that adds a few keys drills every one of them.
        if (n != Todo && n.size() <= 10) {
            for (char c : n)
                EXPECT_NE(t.find(c), std::string_view::npos) << "'" << Utf8(std::string(1, c)) << "' is never drilled";
        }
    }
}

TEST_P(PracticaCurso, EveryLessonIsWithinTheSizesOfItsCourse) {
    const int curso = GetParam();
    for (int l = 1; l <= NLeccionesCurso; ++l)
        ComprobarMedidas(PracticasCurso[curso][l - 1], MedidasPractica(curso, l), Donde(curso, l));
}

TEST_P(PracticaCurso, EveryExplanationStartsWithABreakAndATitle) {
    const int curso = GetParam();
    for (int l = 1; l <= NLeccionesCurso; ++l) {
        std::string_view t = ExplicacionesCurso[curso][l - 1];
        ComprobarMedidas(t, {1, 16, 133, 39, 1027}, "explanation of " + Donde(curso, l));
        auto lineas = Lineas(t);
        ASSERT_GE(lineas.size(), 2u) << Donde(curso, l);
        EXPECT_TRUE(lineas[0].empty()) << Donde(curso, l);
        EXPECT_FALSE(lineas[1].empty()) << Donde(curso, l);
        EXPECT_LE(lineas.size(), 17u) << Donde(curso, l);
    }
}

// A lesson gives every line once: the few words of the first keys are mixed anew on each line.
TEST_P(PracticaCurso, NoLineOfALessonRepeatsAnother) {
    const int curso = GetParam();
    for (int l = 1; l <= NLeccionesCurso; ++l) {
        std::vector<std::string> lineas;
        for (auto& s : Lineas(PracticasCurso[curso][l - 1]))
            if (!s.empty()) lineas.push_back(std::move(s));
        std::sort(lineas.begin(), lineas.end());
        auto repetida = std::adjacent_find(lineas.begin(), lineas.end());
        EXPECT_EQ(repetida, lineas.end()) << Donde(curso, l) << ": " << Utf8(*repetida);
    }
}

INSTANTIATE_TEST_SUITE_P(Cursos, PracticaCurso, ::testing::Range(0, NCursos));

TEST(TextosFijos, ExamTextsAreProseWithinTheirSizes) {
    for (int e = 0; e < NTextosExamen; ++e) {
        std::string_view t = TextosExamen[e];
        ComprobarMedidas(t, {77, 82, 79, 4730, 5464}, "exam " + std::to_string(e + 1));
        for (char c : t) {
            if (c == '\r' || c == '\n') continue;
            EXPECT_NE(Alfabeto.find(c), std::string_view::npos)
                << "exam " << e + 1 << ": '" << Utf8(std::string(1, c)) << "'";
        }
    }
}

TEST(TextosFijos, GeneralRulesHaveFourteenLinesUnderTheirHeading) {
    auto l = Lineas(NormasGenerales);
    ASSERT_EQ(l.size(), 14u);
    EXPECT_EQ(l[0], "");
    EXPECT_EQ(l[1], "Normas generales:");
    for (const auto& s : l) EXPECT_LE(Largo(s), 133) << Utf8(s);
}

TEST(TextosFijos, TheLetterEWithGraveAccentAppearsAtMostOnceInTheSecondCourse) {
    int n = 0;
    for (auto t : PracticasCurso[CursoSegundoMetodo]) n += static_cast<int>(std::count(t.begin(), t.end(), '\xE8'));
    EXPECT_LE(n, 1);
}

TEST(TextosFijos, TheSpeedLessonsOfTheSecondCourseShareOneExplanation) {
    for (int l = 13; l <= 20; ++l)
        EXPECT_EQ(ExplicacionesCurso[CursoSegundoMetodo][l - 1], ExplicacionesCurso[CursoSegundoMetodo][11]) << l;
}

TEST(TablasCursos, StartUpSelectsTheNormalKeyboardCourse) {
    SeleccionarTablasCurso(CursoTercerMetodo);
    IniciarTablasCursos();
    EXPECT_EQ(CursoSeleccionado(), CursoTecladoNormal);
    for (int l = 0; l < NLeccionesCurso; ++l) {
        EXPECT_EQ(PracticasActuales[l].data(), PracticasCurso[0][l].data());
        EXPECT_EQ(ExplicacionesActuales[l].data(), ExplicacionesCurso[0][l].data());
    }
}

TEST(TablasCursos, SwitchingRefersToTheChosenCourseAndIgnoresUnknownNumbers) {
    IniciarTablasCursos();
    for (int c : {1, 3, 2, 0, 1}) {
        ASSERT_TRUE(SeleccionarTablasCurso(c));
        EXPECT_EQ(CursoSeleccionado(), c);
        EXPECT_EQ(PracticasActuales[19].data(), PracticasCurso[c][19].data());
        EXPECT_EQ(ExplicacionesActuales[0].data(), ExplicacionesCurso[c][0].data());
    }
    for (int c : {-1, 4}) {
        EXPECT_FALSE(SeleccionarTablasCurso(c));
        EXPECT_EQ(CursoSeleccionado(), 1);
        EXPECT_EQ(PracticasActuales[0].data(), PracticasCurso[1][0].data());
    }
    IniciarTablasCursos();
}

TEST(TablasCursos, LessonNamesCarryTheSuffixOfTheirCourseOnly) {
    struct Caso {
        int indice, curso;
        std::string_view esperado;
    } casos[] = {
        {0, 0, "Lección 1"_wv},
        {0, 1, "Lección 1 (Tec. Num)"_wv},
        {9, 2, "Lección 10 (2º Método)"_wv},
        {19, 3, "Lección 20 (3º Método)"_wv},
    };
    for (const auto& c : casos) EXPECT_EQ(TituloLeccion(c.indice, c.curso), c.esperado);
    EXPECT_EQ(NombreLeccion(20), "Lección 20"_w);
    EXPECT_EQ(NombresCursos[1], "Lecciones del curso para el teclado numérico"_wv);
}

}  // namespace
