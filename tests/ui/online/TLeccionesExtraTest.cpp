// The extra-lessons job against a real server: the page it finds, or the site, reaches the
// desktop from the job's own thread.
#include <gtest/gtest.h>

#include <QTest>

#include "online/ServidorPrueba.h"
#include "online/ui/TLeccionesExtra.h"
#include "ui/online/EscritorioDePrueba.h"

TEST(TLeccionesExtra, OpensThePresentPageOrTheSiteFromItsOwnThread) {
    ServidorPrueba servidor;
    ASSERT_TRUE(servidor.Listo());
    EscritorioDePrueba escritorio;
    const std::string pagina = "<html>\n<body>\nlecciones\nlecciones\n</body>\n</html>\n";
    const std::string sinRed = SinServidor();
    const struct {
        const char* nombre;
        std::string sitio;
        const char* ruta;  // where the page is; nullptr: nowhere
        std::string abre;
    } casos[] = {
        {"first place", servidor.Base(), "/curso/leccionesextra.html", servidor.Base() + "/curso/leccionesextra.html"},
        {"second place", servidor.Base(), "/curso_leccionesextra.html", servidor.Base() + "/curso_leccionesextra.html"},
        {"nowhere", servidor.Base(), nullptr, servidor.Base()},
        {"no network", sinRed, nullptr, sinRed},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (const char* r : {"/curso/leccionesextra.html", "/curso_leccionesextra.html"}) servidor.Quitar(r);
        if (c.ruta) servidor.Poner(c.ruta, pagina);
        escritorio.abiertos.clear();
        TLeccionesExtra::Lanzar(c.sitio);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !escritorio.Abiertos().isEmpty(); }, 15000));
        EXPECT_EQ(escritorio.Abiertos(), QStringList{QStringLiteral("otro ") + QString::fromStdString(c.abre)});
    }
}
