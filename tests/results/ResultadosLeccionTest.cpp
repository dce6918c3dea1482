#include <gtest/gtest.h>

#include "results/ResultadosLeccion.h"

namespace {
TResultadosVivos Vivos(Texto lista) {
    TResultadosVivos r;
    r.Archivo = "Lección 3"_w;
    r.PPM = "PPM: 120";
    r.Tiempo = "Tiempo: 1 m. 0 sg.";
    r.NErrores = "Nº de errores: 3 (2%)"_w;
    r.NAciertos = "Nº de aciertos: 120 (98%)"_w;
    r.Nota = "Nota: 78 (sobre 100)";
    r.Usuario = "";
    r.ListaErrores = std::move(lista);
    return r;
}
}  // namespace

TEST(ComentarioNota, LimitesDeLasTresFranjas) {
    const std::string_view malo = "Estos resultados no son buenos, deberías mejorarlos."_wv;
    const std::string_view aceptable = "Estos resultados son aceptables pero te aconsejo que los intentes mejorar.";
    const std::string_view bueno = "Estos resultados son buenos, puedes seguir adelante.";
    const std::pair<int, std::string_view> casos[] = {{0, malo},       {60, malo},  {61, aceptable},
                                                      {70, aceptable}, {71, bueno}, {100, bueno}};
    for (const auto& [nota, comentario] : casos) EXPECT_EQ(ComentarioNota(nota), comentario) << nota;
}

TEST(LineasResultados, TextoDeUnaPracticaTerminada) {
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
    EXPECT_EQ(
        LineasResultados(Vivos("a : 2\r\nESPACIO : 1\r\n"), "miércoles, 30 de diciembre de 2026 a las 06:05 PM"_w, 78),
        esperadas);
    EXPECT_EQ(TituloResultados(Vivos("")), "Resultados para: Lección 3"_w);
}

TEST(LineasResultados, SinFallosDiceNingunoBajoLaCabecera) {
    const auto l = LineasResultados(Vivos(""), "hoy", 50);
    ASSERT_EQ(l.size(), 14u);
    EXPECT_EQ(l[10], "Nº de errores cometidos por letras:"_w);
    EXPECT_EQ(l[11], "NINGUNO. NO HA COMETIDO ERRORES");
    EXPECT_EQ(l[12], "");
    EXPECT_EQ(l[13], "Estos resultados no son buenos, deberías mejorarlos."_w);
    EXPECT_TRUE(
        UnirLineas(l).ends_with("NINGUNO. NO HA COMETIDO ERRORES\r\n\r\nEstos resultados no son buenos, "
                                "deberías mejorarlos.\r\n"_w));
}
