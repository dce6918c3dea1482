// The rule that tells the page of extra lessons from anything else a server may send, and the
// choice of the address to open, against a real server.
#include <gtest/gtest.h>

#include "online/Descarga.h"
#include "online/LeccionesExtra.h"
#include "online/ServidorPrueba.h"

TEST(PaginaPresente, NeedsMoreThanThreeLinesWithTheThirdEqualToTheFourth) {
    const struct {
        const char* pagina;
        bool presente;
    } casos[] = {
        {"<html>\n<head>\n<!-- x -->\n<!-- x -->\n</html>", true},
        {"a\r\nb\r\nx\r\nx", true},     // CR LF
        {"a\rb\rx\rx\r", true},         // CR, with a break at the end
        {"a\nb\r\nx\rx\n", true},       // mixed
        {"a\nb\n\n\n", true},           // two empty lines are equal lines
        {"a\r\n\r\nx\r\nx\r\n", true},  // CR LF is one break, not an empty line between
        {"a\nb\nx\n", false},           // three lines: the break at the end starts none
        {"a\nb\nx\nX", false},          // case counts
        {"a\nb\nx\nx ", false},
        {"a\nb\nx\ny\nx\nx", false},  // only the third and fourth
        {"", false},
        {"x\nx\nx", false},
    };
    for (const auto& c : casos) EXPECT_EQ(PaginaPresente(c.pagina), c.presente) << '"' << c.pagina << '"';
}

TEST(DireccionLeccionesExtra, OpensTheFirstPlaceWhosePageIsPresentElseTheSite) {
    ServidorPrueba servidor;
    ASSERT_TRUE(servidor.Listo());
    const auto d = DireccionesLeccionesExtra(servidor.Base());
    ASSERT_EQ(d[0], servidor.Base() + "/curso/leccionesextra.html");
    ASSERT_EQ(d[1], servidor.Base() + "/curso_leccionesextra.html");
    const std::string buena = "<html>\r\n<body>\r\n<!-- lecciones -->\r\n<!-- lecciones -->\r\n</body></html>";
    const struct {
        const char* nombre;
        std::string primera, segunda;  // empty: not on the server
        std::string abre;
    } casos[] = {
        {"first present", buena, buena, d[0]},
        {"first too short", "a\nb\nc", buena, d[1]},
        {"first's lines differ", "a\nb\nc\nd\n", buena, d[1]},
        {"neither", "a\nb\nc\nd\n", "a\nb\n", servidor.Base()},
        {"none on the server", "", "", servidor.Base()},
    };
    const auto bajar = [](const std::string& a) { return DescargarTexto(a, NombreProducto); };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (const auto& [ruta, cuerpo] :
             {std::pair{"/curso/leccionesextra.html", c.primera}, std::pair{"/curso_leccionesextra.html", c.segunda}}) {
            servidor.Quitar(ruta);
            if (!cuerpo.empty()) servidor.Poner(ruta, cuerpo);
        }
        EXPECT_EQ(DireccionLeccionesExtra(servidor.Base(), bajar), c.abre);
    }
    // Without a network both downloads give nothing: the site itself.
    const std::string sinRed = SinServidor();
    EXPECT_EQ(DireccionLeccionesExtra(sinRed, bajar), sinRed);
}
