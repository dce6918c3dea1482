#include <gtest/gtest.h>

#include <regex>

#include "common/Version.h"
#include "results/InformeHTML.h"

namespace {
// What the browser does with the file: the script string's "\x" escapes give code units,
// which unescape() then decodes ("%XX" and "%uXXXX").
std::u32string LoQueEscribeElNavegador(const Texto& archivo) {
    EXPECT_EQ(archivo.rfind(InicioScript, 0), 0u);
    EXPECT_TRUE(archivo.ends_with(FinScript));
    const std::string cuerpo =
        archivo.substr(InicioScript.size(), archivo.size() - InicioScript.size() - FinScript.size());
    std::u32string cadena;
    for (std::size_t i = 0; i + 3 < cuerpo.size() + 1; i += 4)
        cadena += static_cast<char32_t>(std::stoi(cuerpo.substr(i + 2, 2), nullptr, 16));
    std::u32string r;
    auto hex = [&](std::size_t desde, std::size_t n, char32_t& v) {
        if (desde + n > cadena.size()) return false;
        v = 0;
        for (std::size_t k = desde; k < desde + n; ++k) {
            const char32_t c = cadena[k];
            const int d = c >= '0' && c <= '9'   ? int(c - '0')
                          : c >= 'A' && c <= 'F' ? int(c - 'A' + 10)
                          : c >= 'a' && c <= 'f' ? int(c - 'a' + 10)
                                                 : -1;
            if (d < 0) return false;
            v = v * 16 + char32_t(d);
        }
        return true;
    };
    for (std::size_t i = 0; i < cadena.size(); ++i) {
        char32_t v = 0;
        if (cadena[i] == '%' && i + 1 < cadena.size() && cadena[i + 1] == 'u' && hex(i + 2, 4, v)) {
            r += v;
            i += 5;
        } else if (cadena[i] == '%' && hex(i + 1, 2, v)) {
            r += v;
            i += 2;
        } else {
            r += cadena[i];
        }
    }
    return r;
}

std::u32string U32(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }
}  // namespace

TEST(CodificarHTML, GivesOneLineOfUpperCaseHexGroupsBetweenTheScriptPieces) {
    const Texto pagina = "<p>Lección ÿ\r\n\"\\'</p>"_w;
    const Texto r = CodificarHTML(pagina);
    EXPECT_EQ(r.size(), InicioScript.size() + 4 * pagina.size() + FinScript.size());
    EXPECT_TRUE(std::regex_match(r, std::regex("<SCRIPT LANGUAGE=JAVASCRIPT>document\\.write\\(unescape\\(\""
                                               "(\\\\x[0-9A-F]{2})+"
                                               "\"\\)\\);</SCRIPT>")));
    EXPECT_NE(r.find("\\x3C\\x70\\x3E"), std::string::npos);  // "<p>"
    EXPECT_NE(r.find("\\xF3"), std::string::npos);            // "ó"
    EXPECT_NE(r.find("\\xFF"), std::string::npos);
    EXPECT_EQ(r.find('\n'), std::string::npos);
    EXPECT_EQ(CodificarHTML(""), Texto(InicioScript) + Texto(FinScript));
}

TEST(CodificarHTML, TheBrowserWritesThePageBackUnchanged) {
    struct Caso {
        Texto pagina;
        std::u32string mostrada;
    };
    const Caso casos[] = {
        {"<b>Nota: 78</b>", U32("<b>Nota: 78</b>")},
        {"errores (2%)", U32("errores (2%)")},  // unescape() would eat a bare "%"
        {"%41 y %u0041", U32("%41 y %u0041")},  // and decode these a second time
        {"Ñandú"_w, U"Ñandú"},                  // 0xA0..0xFF are their own code points
        {"10 €"_w, U32("10 &#8364;")},          // 0x80..0x9F: "\x80" would be a control
        {"“sí”"_w, U32("&#8220;s") + U"í" + U32("&#8221;")},
    };
    for (const auto& c : casos) EXPECT_EQ(LoQueEscribeElNavegador(CodificarHTML(c.pagina)), c.mostrada) << c.pagina;
}

TEST(InformeLeccion, AWholePageHasTheFrameAndOneListItemPerLine) {
    const Texto sitio(SitioWeb);
    const Texto esperada =
        "<HTML>\r\n<HEAD>\r\n<TITLE>Tecluma: Resultados de la lección</TITLE>\r\n</HEAD>\r\n"
        "<BODY bgcolor=black alink=red link=red vlink=lime>\r\n"
        "<FONT color=lime><center>\r\n"
        "<h1><big><big><a href=\""_w +
        sitio + "\">Tecluma</A></big></big><br>\r\n" +
        "Resultados de la lección de mecanografía </h1><br>Usuario: Ana&nbsp;&nbsp;30/12/2026 6:05:09\r\n"_w +
        "<h3><a href=\"" + sitio + "\">" + sitio + "</a></h3>\r\n" +
        "</center>\r\n"
        "<HR size=\"4\" width=\"409\">\r\n"
        "<ul>\r\n"
        "\r\n<li>Resultados para: Lección 1 del curso Tecluma"_w +
        "\r\n<br><br>"
        "\r\n<li>PPM: 120"
        "\r\n</ul>"
        "</BODY></HTML>";
    EXPECT_EQ(PaginaInformeLeccion({"Resultados para: Lección 1 del curso Tecluma"_w, "", "PPM: 120"},
                                   "30/12/2026 6:05:09", "Usuario: Ana", false),
              esperada);
}

TEST(InformeLeccion, TheCheatingLineAppearsOnlyAfterAForcedHit) {
    const std::vector<Texto> lineas = {"PPM: 120"};
    const Texto con = PaginaInformeLeccion(lineas, "f", "u", true);
    const Texto sin = PaginaInformeLeccion(lineas, "f", "u", false);
    EXPECT_TRUE(con.ends_with("\r\n</ul><br><big><big>HA HECHO TRAMPAAAAAAA...</big></big><br></BODY></HTML>"));
    EXPECT_EQ(sin.find("TRAMPA"), std::string::npos);
    EXPECT_TRUE(sin.ends_with("\r\n</ul></BODY></HTML>"));
}

TEST(InformeLeccion, TheLearnersTextIsEscapedAndThePagesOwnMarkupIsNot) {
    const Texto p = PaginaInformeLeccion({"Resultados para: <script>alert(1)</script> & \"x\""}, "1/1/2026",
                                         "Usuario: <b>x", false);
    EXPECT_NE(p.find("</h1><br>Usuario: &lt;b&gt;x&nbsp;&nbsp;1/1/2026\r\n"), std::string::npos);
    EXPECT_NE(p.find("<li>Resultados para: &lt;script&gt;alert(1)&lt;/script&gt; &amp; &quot;x&quot;"),
              std::string::npos);
    EXPECT_EQ(p.find("<script>"), std::string::npos);
    EXPECT_EQ(p.find("<b>"), std::string::npos);
    EXPECT_NE(p.find("<BODY bgcolor=black alink=red link=red vlink=lime>"), std::string::npos);
}

TEST(InformeExamen, TheExamFrameHasItsTitleHeadingDateAndOpenList) {
    const Texto m = MarcoInforme(TTipoInforme::tiExamen, "", "1/1/2026 9:00:00");
    EXPECT_NE(m.find("<TITLE>Tecluma: Resultados del examen</TITLE>"), std::string::npos);
    EXPECT_NE(m.find("Resultados del examen de mecanografía </h1><br>&nbsp;&nbsp;1/1/2026 9:00:00\r\n"_w),
              std::string::npos);
    EXPECT_TRUE(m.ends_with("</center>\r\n<HR size=\"4\" width=\"409\"><br>\r\n<ul>\r\n"));
}
