// The web site and the mail links of the main window go to the desktop on the window thread.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <QThread>
#include <mutex>

#include "Ajustes.h"
#include "apoyo/ui/ApuntadorEscritorio.h"
#include "apoyo/ui/Hijos.h"
#include "app/ui/Arranque.h"
#include "app/ui/TForm1.h"
#include "common/ui/Dialogos.h"
#include "platform/ui/Escritorio.h"

namespace {
const QString Sitio = SitioEsperado();
const QString Correo = CorreoEsperado();
}  // namespace

TEST(EnlacesVentanaPrincipal, TheWebAndMailLinksOpenOnTheWindowThread) {
    ApuntadorEscritorio a;
    ProgramasEscritorio* antes = PonerEscritorio(&a);
    CrearVentanas();
    Ganchos().Limpiar();
    TForm1* f = Form1;
    f->show();
    for (const char* enlace : {"LabelWeb1", "banner", "LabelCorreo1"})
        QTest::mouseClick(Hijo<QWidget>(f, enlace), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(a.Abiertos(), (QStringList{QStringLiteral("ventana ") + Sitio, QStringLiteral("ventana ") + Sitio,
                                         QStringLiteral("ventana ") + Correo}));
    PonerEscritorio(antes);
    Ganchos().Limpiar();
}
