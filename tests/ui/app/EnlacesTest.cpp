// The web site and the mail links of the main window go to the desktop on the window thread.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <QThread>
#include <mutex>

#include "Ajustes.h"
#include "apoyo/ui/ApuntadorEscritorio.h"
#include "app/ui/Arranque.h"
#include "app/ui/TForm1.h"
#include "common/ui/Dialogos.h"
#include "platform/ui/Escritorio.h"
#include "ui_TForm1.h"

namespace {
const QString Sitio = QString::fromUtf8(ajustes::SitioWeb);
const QString Correo = QStringLiteral("mailto:") + QString::fromUtf8(ajustes::CorreoAutor);
}  // namespace

TEST(EnlacesVentanaPrincipal, TheWebAndMailLinksOpenOnTheWindowThread) {
    ApuntadorEscritorio a;
    ProgramasEscritorio* antes = PonerEscritorio(&a);
    CrearVentanas();
    Ganchos().Limpiar();
    TForm1* f = Form1;
    f->show();
    Ui::TForm1& u = *f->ui;
    for (QWidget* w :
         {static_cast<QWidget*>(u.LabelWeb1), static_cast<QWidget*>(u.banner), static_cast<QWidget*>(u.LabelCorreo1)})
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(a.Abiertos(), (QStringList{QStringLiteral("ventana ") + Sitio, QStringLiteral("ventana ") + Sitio,
                                         QStringLiteral("ventana ") + Correo}));
    PonerEscritorio(antes);
    Ganchos().Limpiar();
}
