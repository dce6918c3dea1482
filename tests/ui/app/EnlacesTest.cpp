// The web site links of the main window reach the desktop from a job of their own, the mail
// link from the window thread.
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

TEST(EnlacesVentanaPrincipal, TheWebLinksOpenFromAJobAndTheMailLinkOnTheWindowThread) {
    ApuntadorEscritorio a;
    ProgramasEscritorio* antes = PonerEscritorio(&a);
    CrearVentanas();
    Ganchos().Limpiar();
    TForm1* f = Form1;
    f->show();
    for (const char* enlace : {"LabelWeb1", "banner", "LabelCorreo1"})
        QTest::mouseClick(Hijo<QWidget>(f, enlace), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(QTest::qWaitFor([&] { return a.Abiertos().size() == 3; }, 5000))
        << a.Abiertos().join(u',').toStdString();
    QStringList abiertos = a.Abiertos();
    abiertos.sort();
    EXPECT_EQ(abiertos, (QStringList{QStringLiteral("otro ") + Sitio, QStringLiteral("otro ") + Sitio,
                                     QStringLiteral("ventana ") + Correo}));
    PonerEscritorio(antes);
    Ganchos().Limpiar();
}
