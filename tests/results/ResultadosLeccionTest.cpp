#include <gtest/gtest.h>

#include "apoyo/ResultadosDePrueba.h"
#include "practice/ErroresLetra.h"
#include "practice/Practica.h"
#include "results/ResultadosLeccion.h"
#include "users/TDatosUsuario.h"

TEST(ComentarioNota, TheVerdictChangesAbove60AndAbove70) {
    const std::string_view malo = "Estos resultados no son buenos, deberías mejorarlos."_wv;
    const std::string_view aceptable = "Estos resultados son aceptables pero te aconsejo que los intentes mejorar.";
    const std::string_view bueno = "Estos resultados son buenos, puedes seguir adelante.";
    const std::pair<int, std::string_view> casos[] = {{0, malo},       {60, malo},  {61, aceptable},
                                                      {70, aceptable}, {71, bueno}, {100, bueno}};
    for (const auto& [nota, comentario] : casos) EXPECT_EQ(ComentarioNota(nota), comentario) << nota;
}

TEST(LineasResultados, AFinishedPracticeGivesItsTitleDateFiguresMissesAndVerdict) {
    const std::vector<Texto> esperadas = {
        "Resultados para: Lección 3 del curso Tecluma"_w,
        "Realizado el miércoles, 30 de diciembre de 2026 a las 06:05 PM"_w,
        "",
        "PPM: 120",
        "Tiempo: 1 m. 0 sg.",
        "Nº de errores: 3 (2%)"_w,
        "Nº de aciertos: 120 (98%)"_w,
        "Nota: 78 (sobre 100)",
        "",
        "",
        "Nº de errores cometidos por letras:"_w,
        "a : 2",
        "ESPACIO : 1",
        "",
        "Estos resultados son buenos, puedes seguir adelante.",
    };
    EXPECT_EQ(LineasResultados(ResultadosDePrueba(), "miércoles, 30 de diciembre de 2026 a las 06:05 PM"_w, 78),
              esperadas);
    EXPECT_EQ(TituloResultados(ResultadosDePrueba("", "")), "Resultados para: Lección 3"_w);
}

TEST(LineasResultados, WithoutMissesTheListSaysNoneUnderItsHeading) {
    const auto l = LineasResultados(ResultadosDePrueba("", ""), "hoy", 50);
    ASSERT_EQ(l.size(), 14u);
    EXPECT_EQ(l[10], "Nº de errores cometidos por letras:"_w);
    EXPECT_EQ(l[11], "NINGUNO. NO HA COMETIDO ERRORES");
    EXPECT_EQ(l[12], "");
    EXPECT_EQ(l[13], "Estos resultados no son buenos, deberías mejorarlos."_w);
    EXPECT_TRUE(
        UnirLineas(l).ends_with("NINGUNO. NO HA COMETIDO ERRORES\r\n\r\nEstos resultados no son buenos, "
                                "deberías mejorarlos.\r\n"_w));
}

namespace {
TDatosUsuario Informe(int leccion, int curso) {
    TDatosUsuario d;
    d.Nombre = "Ana";
    d.NLeccion = leccion;
    d.NCurso = curso;
    d.NAciertos = 120;
    d.NErrores = 3;
    d.NSegundos = 125;
    d.FechaHora = "Realizado el lunes, 9 de febrero de 2026 a las 09:03 AM";
    d.Fecha = "09/02/2026 9:03:40";
    d.Nota = 7;  // stale: the grade is computed again
    TablaErrores t{};
    t[PosicionEnAlfabeto('a')] = 2;
    t[PosicionEnAlfabeto(' ')] = 1;
    d.NErroresCaracteres = ErroresATexto(t);
    return d;
}
}  // namespace

TEST(LineasInforme, TheTitleCarriesTheSuffixOfItsCourse) {
    const std::pair<int, std::string_view> casos[] = {{0, "Resultados para: Lección 4"_wv},
                                                      {1, "Resultados para: Lección 4 (Tec. Num)"_wv},
                                                      {2, "Resultados para: Lección 4 (2º Método)"_wv},
                                                      {3, "Resultados para: Lección 4 (3º Método)"_wv}};
    for (const auto& [curso, titulo] : casos) {
        EXPECT_EQ(TituloInforme(Informe(4, curso)), titulo);
        EXPECT_EQ(LineasInforme(Informe(4, curso)).front(), Texto(titulo) + " del curso Tecluma");
    }
}

TEST(LineasInforme, FiguresAndGradeAreComputedAgainFromTheStoredCounters) {
    // 120 hits in 125 s: 57 strokes a minute (speed score 7); 2 % errors (accuracy 90): grade 56.
    const std::vector<Texto> esperadas = {
        "Resultados para: Lección 4 (Tec. Num) del curso Tecluma"_w,
        "Realizado el lunes, 9 de febrero de 2026 a las 09:03 AM",
        "",
        "PPM: 57",
        "Tiempo: 2 m. 5 sg.",
        "Nº de errores: 3 (2%)"_w,
        "Nº de aciertos: 120 (98%)"_w,
        "Nota: 56 (sobre 100)",
        "Usuario: Ana",
        "",
        "Nº de errores cometidos por letras:"_w,
        "ESPACIO : 1",
        "a : 2",
        "",
        "Estos resultados no son buenos, deberías mejorarlos."_w,
    };
    EXPECT_EQ(LineasInforme(Informe(4, 1)), esperadas);
    EXPECT_EQ(NotaInforme(Informe(4, 1)), 56);
}

TEST(LineasInforme, WithoutMissesItSaysNoneAndMissesOutsideTheListingLeaveItEmpty) {
    TDatosUsuario d = Informe(2, 0);
    d.NErrores = 0;
    EXPECT_EQ(LineasInforme(d)[11], "NINGUNO. NO HA COMETIDO ERRORES");
    // Misses on characters outside the listing leave it empty, without the "no errors" line.
    d.NErrores = 2;
    d.NErroresCaracteres = ErroresATexto(TablaErrores{});
    const auto l = LineasInforme(d);
    EXPECT_EQ(l[10], "Nº de errores cometidos por letras:"_w);
    EXPECT_EQ(l[11], "");
    EXPECT_EQ(l.size(), 13u);
}

TEST(ResultadosVivos, TakesThePanelCaptionsTheListOfMissesAndTheForcedHitMark) {
    Practica p;
    p.Panel.Archivo = "Lección 3"_w;
    p.Panel.PPM = "PPM: 120";
    p.Panel.Nota = "Nota: 78 (sobre 100)";
    p.ErroresPorLetra[PosicionEnAlfabeto('s')] = 4;
    p.AciertoForzado = true;
    const TResultadosVivos r = ResultadosVivos(p, "Usuario: Ana");
    EXPECT_EQ(TituloResultados(r), "Resultados para: Lección 3"_w);
    EXPECT_EQ(r.PPM, "PPM: 120");
    EXPECT_EQ(r.Nota, "Nota: 78 (sobre 100)");
    EXPECT_EQ(r.Usuario, "Usuario: Ana");
    EXPECT_EQ(r.ListaErrores, "s : 4\r\n");
    EXPECT_TRUE(r.AciertoForzado);
}
