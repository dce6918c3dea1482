// The one entry to the desktop's programs: replaced in tests, with the addresses of the
// build settings.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <mutex>

#include "Ajustes.h"
#include "apoyo/ui/ApuntadorEscritorio.h"
#include "platform/ui/Escritorio.h"

namespace {
const QString Sitio = SitioEsperado();
const QString Correo = CorreoEsperado();
}  // namespace

TEST(Escritorio, AReplacedDesktopGetsTheSiteTheMailAndTheFilesUntilTheFormerIsPutBack) {
    ApuntadorEscritorio a;
    ProgramasEscritorio* antes = PonerEscritorio(&a);
    EXPECT_EQ(&ElEscritorio(), &a);
    ElEscritorio().AbrirWeb();
    ElEscritorio().AbrirCorreo();
    ElEscritorio().AbrirArchivo(QStringLiteral("/tmp/informe.htm"));
    EXPECT_EQ(a.Abiertos(), (QStringList{QStringLiteral("ventana ") + Sitio, QStringLiteral("ventana ") + Correo,
                                         QStringLiteral("ventana archivo:/tmp/informe.htm")}));
    EXPECT_EQ(PonerEscritorio(antes), &a);
    EXPECT_EQ(&ElEscritorio(), antes);
}
