// The main window's side of the online services: the update and extra-lessons commands, which
// stop the practice clock first, and the footer's two links.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "apoyo/ui/Hijos.h"
#include "apoyo/ui/VentanaPrincipal.h"
#include "app/ui/TForm1.h"
#include "common/ui/Hilo.h"
#include "online/Descarga.h"
#include "online/ui/TFActualizar.h"
#include "ui/online/EscritorioDePrueba.h"

using namespace std::chrono_literals;

TEST(PrincipalEnLinea, CheckingForUpdatesStopsTheClockAndOpensTheUpdateWindowModally) {
    TForm1* f = CrearVentanaPrincipal();
    MostrarVentanaPrincipal(f);
    ASSERT_NE(FActualizar, nullptr);
    EXPECT_EQ(FActualizar->parentWidget(), f);
    f->IniciarRelojPractica();
    bool paradoDurante = false, modal = false;
    QString titulo;
    QTimer::singleShot(0, f, [&] {
        paradoDurante = !f->RelojPracticaEnMarcha();
        modal = QApplication::activeModalWidget() == FActualizar;
        titulo = FActualizar->windowTitle();
        QTest::keyClick(FActualizar, Qt::Key_Escape);
    });
    Hijo<QAction>(f, "mnuComprobarActualizaciones")->trigger();
    EXPECT_TRUE(paradoDurante);
    EXPECT_TRUE(modal);
    EXPECT_EQ(titulo, QStringLiteral("Actualización de software"));
    EXPECT_FALSE(FActualizar->isVisible());
    EXPECT_FALSE(f->RelojPracticaEnMarcha()) << "the clock waits for the next key";
    EXPECT_TRUE(TerminarHilos(5s));
}

TEST(PrincipalEnLinea, DownloadingExtraLessonsStopsTheClockAndOpensAnAddressOfTheSiteFromAJob) {
    TForm1* f = CrearVentanaPrincipal();
    MostrarVentanaPrincipal(f);
    EscritorioDePrueba a;
    // The build's site is not asked for long: without an answer at once, the site itself.
    const auto plazo = FijarPlazoDescarga(1ms);
    f->IniciarRelojPractica();
    Hijo<QAction>(f, "mnuDescargarLeccionesExtra")->trigger();
    EXPECT_FALSE(f->RelojPracticaEnMarcha());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !a.Abiertos().isEmpty(); }, 5000));
    const QStringList abiertos = a.Abiertos();
    ASSERT_EQ(abiertos.size(), 1);
    EXPECT_TRUE(abiertos[0].startsWith(QStringLiteral("otro ") + SitioEsperado())) << abiertos[0].toStdString();
    FijarPlazoDescarga(plazo);
}

TEST(PrincipalEnLinea, TheFooterLinksKeepTheirPlacesAsThePanelChangesWidth) {
    TForm1* f = CrearVentanaPrincipal();
    MostrarVentanaPrincipal(f);
    QWidget* panel = Hijo<QWidget>(f, "PanelInferior");
    const auto l = [f](const char* n) { return Hijo<QLabel>(f, n); };
    for (const int extra : {0, 150}) {
        SCOPED_TRACE(extra);
        f->resize(f->width() + extra, f->height());
        QApplication::processEvents();
        const int a = panel->width();
        EXPECT_EQ(l("LabelWeb1")->x(), a - l("LabelWeb1")->width() - 20);
        EXPECT_EQ(l("LabelWeb2")->x(), a - l("LabelWeb2")->width() - 22);
        EXPECT_EQ(l("LabelCorreo1")->x(), (a - l("LabelCorreo1")->width()) / 2);
        EXPECT_EQ(l("LabelCorreo2")->x(), (a - l("LabelCorreo2")->width()) / 2 - 2);
        // The grey front label lies over its white copy.
        for (const char* delante : {"LabelWeb1", "LabelCorreo1"}) {
            const QPoint medio = l(delante)->geometry().center();
            EXPECT_EQ(panel->childAt(medio), l(delante));
        }
    }
}
