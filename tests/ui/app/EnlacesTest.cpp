// The web site and the mail links of the main window go to the desktop on the window thread.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <QThread>
#include <mutex>

#include "Ajustes.h"
#include "apoyo/ui/Hijos.h"
#include "app/ui/Arranque.h"
#include "app/ui/TForm1.h"
#include "common/ui/Dialogos.h"
#include "platform/ui/Escritorio.h"

namespace {
struct Apuntador : ProgramasEscritorio {
    std::mutex m;
    QStringList abiertos;  // "thread address", thread being "ventana" or "otro"
    bool AbrirDireccion(const QString& d) override { return Apuntar(d); }
    bool AbrirArchivo(const QString& a) override { return Apuntar(QStringLiteral("archivo:") + a); }
    bool Apuntar(const QString& que) {
        const bool ventana = QThread::currentThread() == QCoreApplication::instance()->thread();
        std::lock_guard g(m);
        abiertos << (ventana ? QStringLiteral("ventana ") : QStringLiteral("otro ")) + que;
        return true;
    }
    QStringList Abiertos() {
        std::lock_guard g(m);
        return abiertos;
    }
};

const QString Sitio = QString::fromUtf8(ajustes::SitioWeb);
const QString Correo = QStringLiteral("mailto:") + QString::fromUtf8(ajustes::CorreoAutor);
}  // namespace

TEST(EnlacesVentanaPrincipal, TheWebAndMailLinksOpenOnTheWindowThread) {
    Apuntador a;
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
