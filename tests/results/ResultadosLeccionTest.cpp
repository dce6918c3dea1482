#include <gtest/gtest.h>

#include <climits>

#include "apoyo/CarpetaTemporal.h"
#include "apoyo/ResultadosDePrueba.h"
#include "practice/ErroresLetra.h"
#include "practice/Estadisticas.h"
#include "practice/Practica.h"
#include "practice/TiposFallo.h"
#include "results/InformeHTML.h"
#include "results/ResultadosLeccion.h"
#include "users/ArchivoDatos.h"
#include "users/DatosUsuario.h"
#include "users/TDatosUsuario.h"
#include "users/TIniFile.h"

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

namespace {
class InformeGuardado : public ::testing::Test {
protected:
    void SetUp() override { ArchivoDatos = dir / "Tecluma.dat"; }
    void TearDown() override { ArchivoDatos = "Tecluma.dat"; }
    // Ana's report of lesson 3 as the file holds it, shown.
    std::vector<Texto> Mostrar(const std::vector<std::pair<Texto, Texto>>& claves) {
        {
            TIniFile ini(ArchivoDatos);
            for (const auto& [clave, valor] : claves) ini.WriteString(seccion, clave, valor);
        }
        const ConResultado<TDatosUsuario> leido = LeerInformeLeccion("Ana", 3);
        EXPECT_TRUE(leido.ok());
        return LineasInforme(leido.valor);
    }
    CarpetaTemporal dir;
    const Texto seccion = "Ana" + Texto(MarcaInforme) + "3";
};
}  // namespace

TEST_F(InformeGuardado, CountsNoPracticeCanProduceShowAsZero) {
    const auto n = [](long long v) { return std::to_string(v); };
    const std::vector<Texto> ceros = {"PPM: 0", "Tiempo: 0 m. 0 sg.", "Nº de errores: 0 (0%)"_w,
                                      "Nº de aciertos: 0 (0%)"_w, "Nota: 60 (sobre 100)"};
    std::vector<Texto> minuto = ceros;
    minuto[1] = "Tiempo: 1 m. 0 sg.";
    struct Caso {
        Texto aciertos, errores, segundos;
        std::vector<Texto> figuras;  // PPM, time, misses, hits, grade
    } casos[] = {
        // 536870912 x 100 wraps to INT_MIN in 32 bits, and the total is -1: a division fault.
        {"-536870913", "536870912", "60", minuto},
        // 2000000000 x 60 wraps: "PPM: -4318071".
        {"2000000000", "0", "60", minuto},
        {n(INT_MAX), n(INT_MAX), n(INT_MIN), ceros},
        {"-1", "-1", "0xFFFFFFFF", ceros},
        {n(MaximoPulsaciones + 1LL),
         "3",
         n(MaximoSegundos + 1LL),
         {"PPM: 0", "Tiempo: 0 m. 0 sg.", "Nº de errores: 3 (100%)"_w, "Nº de aciertos: 0 (0%)"_w,
          "Nota: 0 (sobre 100)"}},
        // A whole day at the highest rate is still a practice: 100 keystrokes a second.
        {n(MaximoPulsaciones),
         n(MaximoPulsaciones),
         n(MaximoSegundos),
         {"PPM: 6000", "Tiempo: 1440 m. 0 sg.", "Nº de errores: "_w + n(MaximoPulsaciones) + " (50%)",
          "Nº de aciertos: "_w + n(MaximoPulsaciones) + " (50%)", "Nota: 40 (sobre 100)"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.aciertos + " / " + c.errores + " / " + c.segundos);
        const auto l = Mostrar({{"NAciertos", c.aciertos}, {"NErrores", c.errores}, {"NSegundos", c.segundos}});
        ASSERT_GE(l.size(), 8u);
        EXPECT_EQ(std::vector<Texto>(l.begin() + 3, l.begin() + 8), c.figuras);
    }
}

TEST_F(InformeGuardado, ALessonCourseOrTallyNoPracticeCanProduceIsNotShown) {
    const auto l = Mostrar({{"NLeccion", std::to_string(INT_MIN)},
                            {"NCurso", "7"},
                            {"NErrores", "5"},
                            {"NErrores_Caracteres", std::to_string(INT_MAX) + "|-1|4|" + std::to_string(INT_MIN)}});
    ASSERT_GE(l.size(), 13u);
    EXPECT_EQ(l[0], "Resultados para: Lección 3 del curso Tecluma"_w);  // the lesson of the section's name
    EXPECT_EQ(l[10], "Nº de errores cometidos por letras:"_w);
    EXPECT_EQ(l[11], "s : 4");
    EXPECT_EQ(l[12], "");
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

namespace {
// Two accents left out on "á", one on "ó", and a capital for a small letter.
FallosPorTipo FallosDePrueba() {
    FallosPorTipo f;
    f.Anotar('a', 0xE1);
    f.Anotar('a', 0xE1);
    f.Anotar('o', 0xF3);
    f.Anotar('S', 's');
    return f;
}

const std::vector<Texto> SeccionTipos = {"", "Errores por tipo:", "Tildes olvidadas: 3 (á ×2, ó ×1)"_w,
                                         "Mayúsculas y minúsculas confundidas: 1 (s ×1)"_w};
}  // namespace

// The summary of the misses by class follows the per-character listing; the rest stays as it is.
TEST(LineasResultados, TheMissesByClassFollowTheListingUnderTheirHeading) {
    TResultadosVivos r = ResultadosDePrueba();
    const std::vector<Texto> sin = LineasResultados(r, "hoy", 78);
    Practica p;
    p.Fallos = FallosDePrueba();
    r.TiposFallo = ResultadosVivos(p, "").TiposFallo;
    const std::vector<Texto> con = LineasResultados(r, "hoy", 78);
    std::vector<Texto> esperadas(sin.begin(), sin.end() - 2);
    esperadas.insert(esperadas.end(), SeccionTipos.begin(), SeccionTipos.end());
    esperadas.insert(esperadas.end(), sin.end() - 2, sin.end());
    EXPECT_EQ(con, esperadas);
    // Without misses there is nothing to sort.
    r.ListaErrores.clear();
    EXPECT_EQ(LineasResultados(r, "hoy", 78), LineasResultados(ResultadosDePrueba("", ""), "hoy", 78));
}

TEST_F(InformeGuardado, AStoredReportShowsItsMissesByClassAndAnOlderOneShowsNone) {
    TDatosUsuario d = Informe(3, 0);
    PonerFallos(d, FallosDePrueba());
    std::vector<std::pair<Texto, Texto>> claves = {
        {"NAciertos", "120"}, {"NErrores", "4"}, {"NErrores_Caracteres", d.NErroresCaracteres}};
    for (const CampoDatos& c : CamposDatos())
        if (c.Cadena && c.En(Registro::informe) && !(d.*c.Cadena).empty() && c.Clave != "Fecha_Hora")
            claves.emplace_back(Texto(c.Clave), d.*c.Cadena);
    const std::vector<Texto> con = Mostrar(claves);
    ASSERT_GE(con.size(), SeccionTipos.size() + 2);
    EXPECT_EQ(std::vector<Texto>(con.end() - 2 - SeccionTipos.size(), con.end() - 2), SeccionTipos);

    // The page of the report carries the same section, an item a line, before the remark.
    const Texto pagina = PaginaInformeLeccion(con, "hoy", "Usuario: Ana", false);
    const Texto esperada =
        "\r\n<br><br>\r\n<li>Errores por tipo:\r\n<li>Tildes olvidadas: 3 (á ×2, ó ×1)\r\n"
        "<li>Mayúsculas y minúsculas confundidas: 1 (s ×1)\r\n<br><br>\r\n<li>Estos resultados"_w;
    EXPECT_NE(pagina.find(esperada), Texto::npos) << cp1252::AUtf8(pagina);

    // The same report without the keys of the classes, as older files hold it.
    TIniFile(ArchivoDatos).EraseSection(seccion);
    const std::vector<Texto> antiguo = Mostrar({{"NAciertos", "120"}, {"NErrores", "4"}});
    EXPECT_EQ(std::find(antiguo.begin(), antiguo.end(), Texto(CabeceraTiposFallo)), antiguo.end());
}
