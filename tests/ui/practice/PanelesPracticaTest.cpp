// The writing zone, the results panel and the adapter in a plain window, typed at like the
// main window is.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTest>
#include <QtMath>

#include "Teclear.h"
#include "common/ui/Dialogos.h"
#include "platform/ui/SuperficieTecleo.h"
#include "platform/ui/TextoQt.h"
#include "practice/ui/PanelLineas.h"
#include "practice/ui/PanelResultados.h"
#include "ui_PanelResultados.h"
#include "practice/ui/VistaPracticaQt.h"

namespace {
class Anfitrion : public QWidget {
public:
    Practica practica;
    PanelLineas* zona;
    PanelResultados* resultados;
    std::unique_ptr<VistaPracticaQt> vista;
    std::vector<bool> resultadosMostrados;
    // What the results window would read while it is open.
    QString errorAlTerminar, ppmAlTerminar, nErroresAlTerminar;
    Texto escritoAlTerminar;
    int cambioAltura = 0;

    Anfitrion() {
        resize(813, 420);
        zona = new PanelLineas(practica, this);
        resultados = new PanelResultados(this);
        vista = std::make_unique<VistaPracticaQt>(practica, *zona, *resultados);
        zona->alCambiarAltura = [this](int d) { cambioAltura += d; };
        vista->alMostrarResultados = [this](bool examen) {
            resultadosMostrados.push_back(examen);
            errorAlTerminar = zona->LabelError->text();
            ppmAlTerminar = resultados->ui->LabelPPM->text();
            nErroresAlTerminar = resultados->ui->LabelNErrores->text();
            escritoAlTerminar = practica.TextoEscrito;
        };
        new SuperficieTecleo(*this, vista.get());
        Colocar();
        zona->AplicarFuente(zona->LabelACopiar->font());
    }
    void Colocar() {
        zona->setGeometry(0, 0, width(), zona->height());
        resultados->setGeometry(0, zona->height(), PanelResultados::Ancho, height() - zona->height());
    }

protected:
    void resizeEvent(QResizeEvent*) override { Colocar(); }
};

QString Q(std::string_view t) { return aQString(t); }

TEST(PanelesPractica, ALessonTypedToTheEndWithAMissAndADeadKey) {
    Anfitrion w;
    w.show();
    w.practica.EmpezarPractica("más sol\r\nfin"_w, false, 0, {}, "Prueba"_w);
    EXPECT_EQ(w.zona->LabelACopiar->text(), Q("más sol"_w));
    EXPECT_TRUE(w.zona->ImgFlecha->isVisible());
    const int flechaInicio = w.zona->ImgFlecha->x();

    Teclear(&w, "mx");
    EXPECT_EQ(w.zona->LabelError->text(), Q("Error: Ha pulsado \"x\" Pulse \"á\""_w));
    EXPECT_GT(w.zona->ImgFlecha->x(), flechaInicio);
    ComponerTexto(&w, QStringLiteral("á"));  // ´ then a, composed by the input method
    EXPECT_EQ(w.zona->LabelError->text(), QString());
    EXPECT_EQ(w.practica.PosTexto, 3);

    Teclear(&w, "s sol");
    EXPECT_EQ(w.zona->LabelACopiar->text(), QStringLiteral("fin"));
    EXPECT_EQ(w.zona->ImgFlecha->x(), flechaInicio);
    EXPECT_EQ(w.resultados->ui->LabelNLinea->text(), Q("Línea nº 2 de 2"_w));
    EXPECT_EQ(w.resultados->ui->LabelNErrores->text(), Q("Nº de errores: 1 (12%)"_w));
    EXPECT_EQ(w.resultados->ui->LabelNAciertos->text(), Q("Nº de aciertos: 7 (88%)"_w));
    EXPECT_EQ(w.resultados->ui->LabelNota->text(), QStringLiteral("Nota: 4 (sobre 100)"));
    EXPECT_TRUE(w.resultados->ui->imgCara->isVisible());
    EXPECT_TRUE(w.vista->TimerPPM.isActive());

    Teclear(&w, "fin");
    EXPECT_EQ(w.resultadosMostrados, (std::vector<bool>{false}));
    EXPECT_EQ(w.errorAlTerminar, QStringLiteral("Ha finalizado. Prueba"));
    EXPECT_EQ(w.nErroresAlTerminar, Q("Nº de errores: 1 (9%)"_w));
    EXPECT_FALSE(w.vista->TimerPPM.isActive());
    EXPECT_EQ(w.practica.PosTexto, 0);
    EXPECT_EQ(w.zona->LabelACopiar->text(), QString());
    EXPECT_FALSE(w.zona->ImgFlecha->isVisible());
    EXPECT_EQ(w.resultados->ui->LabelNLinea->text(), Q("Línea nº0 de 0"_w));
}

TEST(PanelesPractica, AnExamBackspaceTakesBackAMiss) {
    Anfitrion w;
    w.show();
    w.practica.Opciones.PermitirRetroceso = true;
    w.practica.EmpezarPractica("ab<", true, 0, {}, "Examen"_w);
    Teclear(&w, "ax\bb<");
    EXPECT_EQ(w.resultadosMostrados, (std::vector<bool>{true}));
    EXPECT_EQ(w.escritoAlTerminar, "ab<<></>");
}

TEST(PanelesPractica, TabCountsOnceFromItsReleaseAndUnknownCharactersMiss) {
    Anfitrion w;
    w.show();
    w.practica.EmpezarPractica("a?", false, 0, {}, {});
    Teclear(&w, "\t");
    EXPECT_EQ(w.practica.NErrores, 1);
    EXPECT_EQ(w.zona->LabelError->text(), QStringLiteral("Error: Ha pulsado \"TAB\" Pulse \"a\""));
    Teclear(&w, "a");
    ComponerTexto(&w, QStringLiteral("\u03A9"));
    EXPECT_EQ(w.practica.NErrores, 2);
    EXPECT_EQ(w.zona->LabelError->text(), QStringLiteral("Error: Ha pulsado \"?\" Pulse \"?\""));
}

TEST(PanelesPractica, EscapeAsksTheMainWindowToPause) {
    Anfitrion w;
    int pausas = 0;
    w.vista->alPausa = [&] { ++pausas; };
    Teclear(&w, "\x1b");
    EXPECT_EQ(pausas, 0);  // no practice
    w.practica.EmpezarPractica("ab", false, 0, {}, {});
    Teclear(&w, "\x1b");
    EXPECT_EQ(pausas, 1);
    EXPECT_FALSE(w.vista->TimerPPM.isActive());
}

TEST(PanelesPractica, AKeystrokeKeepsTheRunningSecond) {
    Anfitrion w;
    w.practica.EmpezarPractica("abc", false, 0, {}, {});
    Teclear(&w, "a");
    QTest::qWait(400);
    Teclear(&w, "b");
    ASSERT_TRUE(w.vista->TimerPPM.isActive());
    // A restart would give about 1000 ms again. (A machine stalled past the tick proves nothing.)
    if (w.practica.NSegundos == 0) {
        EXPECT_LT(w.vista->TimerPPM.remainingTime(), 800);
    }
}

TEST(PanelesPractica, TheNextLineOptionGrowsTheZoneByOneLine) {
    Anfitrion w;
    w.show();
    w.practica.EmpezarPractica("uno\ndos", false, 0, {}, {});
    const int alto = w.zona->height();
    w.zona->mnuVerLineaSiguienteClick(true);
    EXPECT_TRUE(w.zona->LabelSiguiente->isVisible());
    EXPECT_EQ(w.zona->LabelSiguiente->text(), QStringLiteral("dos"));
    EXPECT_GT(w.zona->height(), alto);
    EXPECT_EQ(w.cambioAltura, w.zona->height() - alto);
    EXPECT_EQ(w.zona->LabelSiguiente->y(), w.zona->PBEscrito->y() + w.zona->PBEscrito->height());
    w.zona->mnuVerLineaSiguienteClick(false);
    EXPECT_EQ(w.zona->height(), alto);
    EXPECT_EQ(w.cambioAltura, 0);
}

TEST(PanelesPractica, ABiggerFontFromTheDialogReLaysTheLine) {
    Anfitrion w;
    w.show();
    w.practica.EmpezarPractica("esta es una linea bastante larga para el ancho de la zona", false, 0, {}, {});
    Teclear(&w, "esta");
    const QString antes = w.zona->LabelACopiar->text();
    QFont grande = w.zona->LabelACopiar->font();
    grande.setPixelSize(60);
    Ganchos().fuentes.push_back(grande);
    w.zona->mnuTipoLetraClick();
    EXPECT_EQ(w.zona->LabelACopiar->font().pixelSize(), 60);
    EXPECT_TRUE(w.zona->LabelACopiar->text().startsWith(QStringLiteral(" es")));
    EXPECT_LT(w.zona->LabelACopiar->text().size(), antes.size());
    EXPECT_EQ(w.practica.Pulsaciones, "");
    EXPECT_GT(w.cambioAltura, 0);
    // "esta" was measured in the old font while it was typed; it must not keep that width.
    EXPECT_EQ(w.zona->AnchoTexto("esta"),
              qCeil(QFontMetricsF(w.zona->LabelACopiar->font()).horizontalAdvance(QStringLiteral("esta"))));
    Ganchos().Limpiar();
}

TEST(PanelesPractica, HitsArePaintedNavyAndExamMissesRed) {
    Anfitrion w;
    w.show();
    w.practica.EmpezarPractica("hola", true, 0, {}, "Examen"_w);
    Teclear(&w, "hi");
    const QImage img = w.zona->PBEscrito->grab().toImage();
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
