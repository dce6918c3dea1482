#include <gtest/gtest.h>

#include "apoyo/ResultadosDePrueba.h"
#include "apoyo/VistaFalsa.h"
#include "common/Version.h"
#include "results/InformeExamen.h"
#include "results/InformeHTML.h"

namespace {
// The script's page written back: every "\x" group a byte, "%25" a "%".
Texto PaginaDelScript(std::string_view script) {
    Texto bytes;
    for (std::size_t i = InicioScript.size(); i + FinScript.size() < script.size(); i += 4)
        bytes += static_cast<char>(std::stoi(Texto(script.substr(i + 2, 2)), nullptr, 16));
    Texto r;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        r += bytes[i];
        if (bytes.compare(i, 3, "%25") == 0) i += 2;
    }
    return r;
}

struct Informe {
    Texto pagina;  // what the script writes
    Texto resto;   // what follows the script
};

Informe Partir(const Texto& archivo) {
    const std::size_t fin = archivo.find(FinScript);
    EXPECT_TRUE(archivo.starts_with(InicioScript));
    EXPECT_NE(fin, Texto::npos);
    if (fin == Texto::npos) return {};
    return {PaginaDelScript(archivo.substr(0, fin + FinScript.size())), archivo.substr(fin + FinScript.size())};
}

TResultadosExamen Examen(Texto escrito, Texto lista = "a : 2\r\nESPACIO : 1\r\n") {
    TResultadosExamen r;
    r.Vivos = ResultadosDePrueba("Usuario: Ana", std::move(lista));
    r.Vivos.Archivo = "Examen nº 2"_w;
    r.Retroceso = RotuloRetroceso(false);
    r.TextoEscrito = std::move(escrito);
    return r;
}
}  // namespace

TEST(InformeExamen, TheScriptHoldsTheFrameTheFiguresAndTheListingThenTheTypedTextFollows) {
    const Texto archivo = InformeExamen(Examen("h<C:red>p<C:lime>la</>"), "30/12/2026 18:05:09");
    const Informe i = Partir(archivo);
    const Texto sitio(SitioWeb);
    EXPECT_EQ(i.pagina,
              "<HTML>\r\n<HEAD>\r\n<TITLE>Tecluma: Resultados del examen</TITLE>\r\n</HEAD>\r\n"
              "<BODY bgcolor=black alink=red link=red vlink=lime>\r\n<FONT color=lime><center>\r\n"
              "<h1><big><big><a href=\"" +
                  sitio + "\">Tecluma</A></big></big><br>\r\n" +
                  "Resultados del examen de mecanografía </h1><br>Usuario: Ana&nbsp;&nbsp;30/12/2026 18:05:09\r\n"_w +
                  "<h3><a href=\"" + sitio + "\">" + sitio + "</a></h3>\r\n</center>\r\n" +
                  "<HR size=\"4\" width=\"409\"><br>\r\n<ul>\r\n" + "<li>Examen nº 2<br><br>\r\n"_w +
                  "<li>PPM: 120\r\n<li>Nº de errores: 3 (2%)\r\n<li>Nota: 78 (sobre 100)\r\n"_w +
                  "<li>Retroceso permitido: NO\r\n</ul>\r\n" +
                  "<br>Num. de errores cometidos por letras:<br><HR size=\"4\" width=\"409\"><br>\r\n<ul>\r\n" +
                  "<li>a : 2\r\n<li>ESPACIO : 1\r\n</ul>\r\n" +
                  "<HR size=\"4\" width=\"409\">\r\n<h2><U>Texto que ha escrito:</U></h2><BR><big>\r\n");
    EXPECT_EQ(i.resto, "h</FONT><FONT color=red>p</FONT><FONT color=lime>la<BR></big></FONT></BODY></HTML>");
}

TEST(InformeExamen, AnExamWithoutMissesListsNoneAndShowsNoRed) {
    const Informe i = Partir(InformeExamen(Examen("hola</>dos</>", ""), "f"));
    EXPECT_NE(i.pagina.find("<ul>\r\n<li> NINGUNO. NO HA COMETIDO ERRORES\r\n</ul>\r\n"), Texto::npos);
    EXPECT_EQ(i.resto, "hola<BR>dos<BR></big></FONT></BODY></HTML>");
}

TEST(InformeExamen, TheCheatingLineFollowsTheListingOnlyAfterAForcedHit) {
    TResultadosExamen r = Examen("a</>");
    EXPECT_EQ(Partir(InformeExamen(r, "f")).pagina.find("TRAMPA"), Texto::npos);
    r.Vivos.AciertoForzado = true;
    EXPECT_NE(Partir(InformeExamen(r, "f")).pagina.find("</ul>\r\n" + Texto(LineaTrampa) + "<HR size"), Texto::npos);
}

TEST(InformeExamen, TypedCharactersShowAsTypedAndNeverAsMarkup) {
    const std::pair<const char*, const char*> casos[] = {
        {"<C:red><<><C:lime>b</>", "</FONT><FONT color=red>&lt;</FONT><FONT color=lime>b<BR>"},
        {"a&b\"c'd>e</>", "a&amp;b&quot;c&#39;d&gt;e<BR>"},
        {"<<>C:red>x</>", "&lt;C:red&gt;x<BR>"},
        {"<<>/></>", "&lt;/&gt;<BR>"},
    };
    for (const auto& [escrito, html] : casos) EXPECT_EQ(EscritoAHTML(escrito), html) << escrito;
    // Beyond ASCII a character reference: the page names no code page.
    EXPECT_EQ(EscritoAHTML("ñá€</>"_w), "&#241;&#225;&#8364;<BR>");
    // The names that come from the learner are escaped inside the script as well.
    TResultadosExamen r = Examen("x</>", "< : 1\r\n");
    r.Vivos.Archivo = "a&b<c>.txt";
    const Informe i = Partir(InformeExamen(r, "f"));
    EXPECT_NE(i.pagina.find("<li>a&amp;b&lt;c&gt;.txt<br><br>\r\n"), Texto::npos);
    EXPECT_NE(i.pagina.find("<li>&lt; : 1\r\n"), Texto::npos);
}

TEST(InformeExamen, TheResultsComeFromTheFinishedExam) {
    ConVista v;
    struct AlTerminar : VistaFalsa {
        Practica* p = nullptr;
        TResultadosExamen r;
        void MostrarResultados(bool examen) override {
            r = ResultadosExamen(*p, "Usuario: Ana");
            VistaFalsa::MostrarResultados(examen);
        }
    } espia;
    espia.p = &v.p;
    v.p.PonerVista(&espia);
    v.p.Opciones.PermitirRetroceso = true;
    v.Empezar("hola\nya", true);
    v.Teclear("hpla");
    v.p.TimerPPMTimer();
    v.Teclear("ya");
    EXPECT_EQ(espia.resultados, (std::vector<bool>{true}));
    EXPECT_EQ(espia.r.TextoCopiado, "hola\rya\r");
    EXPECT_EQ(espia.r.TextoEscrito, "h<C:red>p<C:lime>la</>ya</>");
    EXPECT_EQ(espia.r.Retroceso, "Retroceso permitido: SI");
    EXPECT_EQ(espia.r.Vivos.Archivo, "Lección 1"_w);
    EXPECT_EQ(espia.r.Vivos.NErrores, "Nº de errores: 1 (16%)"_w);
    EXPECT_EQ(espia.r.Vivos.ListaErrores, "o : 1\r\n");
    EXPECT_EQ(espia.r.Vivos.Usuario, "Usuario: Ana");
    EXPECT_EQ(RotuloRetroceso(false), "Retroceso permitido: NO");
}
