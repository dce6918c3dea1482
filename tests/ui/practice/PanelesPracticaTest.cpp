// The writing zone, the results panel and the adapter in a plain window, typed at like the
// main window is.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTest>
#include <QtMath>

#include "apoyo/ui/Hijos.h"
#include "apoyo/ui/Teclear.h"
#include "apoyo/ui/VentanaDePractica.h"
#include "common/ui/Dialogos.h"
#include "platform/ui/TextoQt.h"
#include "practice/ui/PanelLineas.h"
#include "practice/ui/PanelResultados.h"
#include "practice/ui/VistaPracticaQt.h"

namespace {
QString Q(std::string_view t) { return aQString(t); }

// The zone's and the panel's controls by their names.
QLabel* Zona(const VentanaDePractica& w, const char* nombre) { return Hijo<QLabel>(w.zona, nombre); }
QString Panel(const VentanaDePractica& w, const char* nombre) { return Hijo<QLabel>(w.resultados, nombre)->text(); }

TEST(PanelesPractica, ALessonTypedToTheEndWithAMissAndADeadKeyKeepsZoneAndFiguresRight) {
    VentanaDePractica w;
    w.show();
    w.practica.EmpezarPractica("más sol\r\nfin"_w, false, 0, {}, "Prueba"_w);
    EXPECT_EQ(Zona(w, "LabelACopiar")->text(), Q("más sol"_w));
    EXPECT_TRUE(Zona(w, "ImgFlecha")->isVisible());
    const int flechaInicio = Zona(w, "ImgFlecha")->x();

    Teclear(&w, "mx");
    EXPECT_EQ(Zona(w, "LabelError")->text(), Q("Error: Ha pulsado \"x\" Pulse \"á\""_w));
    EXPECT_GT(Zona(w, "ImgFlecha")->x(), flechaInicio);
    ComponerTexto(&w, QStringLiteral("á"));  // ´ then a, composed by the input method
    EXPECT_EQ(Zona(w, "LabelError")->text(), QString());
    EXPECT_EQ(w.practica.PosTexto, 3);

    Teclear(&w, "s sol");
    EXPECT_EQ(Zona(w, "LabelACopiar")->text(), QStringLiteral("fin"));
    EXPECT_EQ(Zona(w, "ImgFlecha")->x(), flechaInicio);
    EXPECT_EQ(Panel(w, "LabelNLinea"), Q("Línea nº 2 de 2"_w));
    EXPECT_EQ(Panel(w, "LabelNErrores"), Q("Nº de errores: 1 (12%)"_w));
    EXPECT_EQ(Panel(w, "LabelNAciertos"), Q("Nº de aciertos: 7 (88%)"_w));
    EXPECT_EQ(Panel(w, "LabelNota"), QStringLiteral("Nota: 4 (sobre 100)"));
    EXPECT_TRUE(Hijo<QLabel>(w.resultados, "imgCara")->isVisible());
    EXPECT_TRUE(w.vista->RelojEnMarcha());

    Teclear(&w, "fin");
    EXPECT_EQ(w.resultadosMostrados, (std::vector<bool>{false}));
    EXPECT_EQ(w.errorAlTerminar, QStringLiteral("Ha finalizado. Prueba"));
    EXPECT_EQ(w.nErroresAlTerminar, Q("Nº de errores: 1 (9%)"_w));
    EXPECT_FALSE(w.vista->RelojEnMarcha());
    EXPECT_EQ(w.practica.PosTexto, 0);
    EXPECT_EQ(Zona(w, "LabelACopiar")->text(), QString());
    EXPECT_FALSE(Zona(w, "ImgFlecha")->isVisible());
    EXPECT_EQ(Panel(w, "LabelNLinea"), Q("Línea nº0 de 0"_w));
}

TEST(PanelesPractica, AnExamBackspaceTakesBackAMiss) {
    VentanaDePractica w;
    w.show();
    w.practica.Opciones.PermitirRetroceso = true;
    w.practica.EmpezarPractica("ab<", true, 0, {}, "Examen"_w);
    Teclear(&w, "ax\bb<");
    EXPECT_EQ(w.resultadosMostrados, (std::vector<bool>{true}));
    EXPECT_EQ(w.escritoAlTerminar, "ab<<></>");
}

TEST(PanelesPractica, TabCountsOnceFromItsReleaseAndUnknownCharactersMiss) {
    VentanaDePractica w;
    w.show();
    w.practica.EmpezarPractica("a?", false, 0, {}, {});
    Teclear(&w, "\t");
    EXPECT_EQ(w.practica.NErrores, 1);
    EXPECT_EQ(Zona(w, "LabelError")->text(), QStringLiteral("Error: Ha pulsado \"TAB\" Pulse \"a\""));
    Teclear(&w, "a");
    ComponerTexto(&w, QStringLiteral("\u03A9"));
    EXPECT_EQ(w.practica.NErrores, 2);
    EXPECT_EQ(Zona(w, "LabelError")->text(), QStringLiteral("Error: Ha pulsado \"?\" Pulse \"?\""));
}

TEST(PanelesPractica, EscapeAsksTheMainWindowToPause) {
    VentanaDePractica w;
    int pausas = 0;
    QObject::connect(w.vista.get(), &VistaPracticaQt::pausaPedida, [&] { ++pausas; });
    Teclear(&w, "\x1b");
    EXPECT_EQ(pausas, 0);  // no practice
    w.practica.EmpezarPractica("ab", false, 0, {}, {});
    Teclear(&w, "\x1b");
    EXPECT_EQ(pausas, 1);
    EXPECT_FALSE(w.vista->RelojEnMarcha());
}

TEST(PanelesPractica, AKeystrokeKeepsTheRunningSecond) {
    VentanaDePractica w;
    w.practica.EmpezarPractica("abcd", false, 0, {}, {});
    Teclear(&w, "a");
    const QTimer& reloj = *Hijo<QTimer>(w.vista.get(), "TimerPPM");
    ASSERT_TRUE(reloj.isActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.practica.NSegundos == 1; }, 3000));
    // Well into the next second, a keystroke: the tick due at its end must stay where it was
    // (a restart would put it a whole interval away) and the count must go on from there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return reloj.remainingTime() <= reloj.interval() * 6 / 10; }, 3000));
    const int segundos = w.practica.NSegundos;
    const int quedaba = reloj.remainingTime();
    Teclear(&w, "b");
    EXPECT_TRUE(reloj.isActive());
    EXPECT_LE(reloj.remainingTime(), quedaba) << "the keystroke restarted the clock";
    EXPECT_EQ(w.practica.NSegundos, segundos) << "a keystroke is no tick";
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.practica.NSegundos != segundos; }, 3000));
    EXPECT_EQ(w.practica.NSegundos, segundos + 1);
    EXPECT_EQ(Panel(w, "LabelTiempo"), Q(TextoTiempo(segundos + 1)));
    w.vista->PararReloj();
}

TEST(PanelesPractica, TheNextLineOptionGrowsTheZoneByOneLine) {
    VentanaDePractica w;
    w.show();
    w.practica.EmpezarPractica("uno\ndos", false, 0, {}, {});
    const int alto = w.zona->height();
    w.zona->mnuVerLineaSiguienteClick(true);
    EXPECT_TRUE(Zona(w, "LabelSiguiente")->isVisible());
    EXPECT_EQ(Zona(w, "LabelSiguiente")->text(), QStringLiteral("dos"));
    EXPECT_GT(w.zona->height(), alto);
    EXPECT_EQ(w.cambioAltura, w.zona->height() - alto);
    const QWidget* escrito = Hijo<QWidget>(w.zona, "PBEscrito");
    EXPECT_EQ(Zona(w, "LabelSiguiente")->y(), escrito->y() + escrito->height());
    w.zona->mnuVerLineaSiguienteClick(false);
    EXPECT_EQ(w.zona->height(), alto);
    EXPECT_EQ(w.cambioAltura, 0);
}

TEST(PanelesPractica, ABiggerFontFromTheDialogReLaysTheLine) {
    VentanaDePractica w;
    w.show();
    w.practica.EmpezarPractica("esta es una linea bastante larga para el ancho de la zona", false, 0, {}, {});
    Teclear(&w, "esta");
    const QString antes = Zona(w, "LabelACopiar")->text();
    QFont grande = Zona(w, "LabelACopiar")->font();
    grande.setPixelSize(60);
    Ganchos().fuentes.push_back(grande);
    w.zona->mnuTipoLetraClick();
    EXPECT_EQ(Zona(w, "LabelACopiar")->font().pixelSize(), 60);
    EXPECT_TRUE(Zona(w, "LabelACopiar")->text().startsWith(QStringLiteral(" es")));
    EXPECT_LT(Zona(w, "LabelACopiar")->text().size(), antes.size());
    EXPECT_EQ(w.practica.Pulsaciones, "");
    EXPECT_GT(w.cambioAltura, 0);
    // "esta" was measured in the old font while it was typed; it must not keep that width.
    EXPECT_EQ(w.zona->AnchoTexto("esta"),
              qCeil(QFontMetricsF(Zona(w, "LabelACopiar")->font()).horizontalAdvance(QStringLiteral("esta"))));
    Ganchos().Limpiar();
}

TEST(PanelesPractica, HitsArePaintedNavyAndExamMissesRed) {
    VentanaDePractica w;
    w.show();
    w.practica.EmpezarPractica("hola", true, 0, {}, "Examen"_w);
    Teclear(&w, "hi");
    const QImage img = Hijo<QWidget>(w.zona, "PBEscrito")->grab().toImage();
    int navy = 0, rojo = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() < 60 && c.green() < 60 && c.blue() > 90) ++navy;
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) ++rojo;
        }
    EXPECT_GT(navy, 20);
    EXPECT_GT(rojo, 20);
    if (const QByteArray captura = qgetenv("TECLUMA_CAPTURA"); !captura.isEmpty())
        w.grab().save(QString::fromLocal8Bit(captura));
}
}  // namespace
