// The update window against a real server: the search, its three reports, its keys, and a
// cancelled check whose thread ends on its own while the window goes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>

#include "apoyo/ui/Hijos.h"
#include "common/ui/Hilo.h"
#include "online/ServidorPrueba.h"
#include "online/ui/TFActualizar.h"
#include "ui/online/EscritorioDePrueba.h"

namespace {
using namespace std::chrono_literals;

const char* const Primera = "/nversion_Tecluma.txt";
const char* const Segunda = "/nversion/Tecluma.txt";

// Pictures of the window for review, when TECLUMA_CAPTURAS names a folder.
void Capturar(QWidget* w, const QString& nombre) {
    const QString carpeta = qEnvironmentVariable("TECLUMA_CAPTURAS");
    if (carpeta.isEmpty()) return;
    QApplication::processEvents();
    w->grab().save(carpeta + QStringLiteral("/actualizar-") + nombre + QStringLiteral(".png"));
}

class TFActualizarTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(servidor.Listo());
        ventana = std::make_unique<TFActualizar>(nullptr, servidor.Base());
    }
    void TearDown() override {
        ventana.reset();
        // No check of a test may outlive it.
        EXPECT_TRUE(TerminarHilos(5s));
    }
    void Servir(const char* ruta, const char* cuerpo) {
        servidor.Quitar(ruta);
        if (cuerpo) servidor.Poner(ruta, cuerpo);
    }
    QLabel* Rotulo(const char* n) const { return Hijo<QLabel>(ventana.get(), n); }
    QPushButton* Boton(const char* n) const { return Hijo<QPushButton>(ventana.get(), n); }
    QWidget* Control(const char* n) const { return Hijo<QWidget>(ventana.get(), n); }
    bool Informado() const {
        return QTest::qWaitFor([&] { return !Boton("BtnCancelar")->isEnabled(); }, 15000);
    }
    void EsperarBuscando() const {
        EXPECT_EQ(Rotulo("LabelSuperior")->text(), QStringLiteral("Buscando actualizaciones de SoftWare"));
        EXPECT_EQ(Rotulo("LabelCentral")->text(), QStringLiteral("Tecluma está buscando ahora actualizaciones..."));
        EXPECT_TRUE(Boton("BtnCancelar")->isEnabled());
        EXPECT_FALSE(Boton("BtnFinalizar")->isEnabled());
        EXPECT_EQ(Boton("BtnFinalizar")->text(), QStringLiteral("Finalizar"));
        EXPECT_TRUE(Control("PanelBarrita")->isVisible());
    }

    ServidorPrueba servidor;
    EscritorioDePrueba escritorio;
    std::unique_ptr<TFActualizar> ventana;
};
}  // namespace

TEST_F(TFActualizarTest, WhileSearchingTheBlockBouncesInItsTrackAndEnterDoesNothing) {
    servidor.Mudo(Primera);
    ventana->show();
    EsperarBuscando();
    QWidget* barrita = Control("imgBarrita");
    int mayor = 0;
    bool fuera = false;
    for (int i = 0; i < 40; ++i) {
        QTest::qWait(10);
        mayor = std::max(mayor, barrita->x());
        fuera = fuera || barrita->x() < 0 || barrita->x() > Control("PanelBarrita")->width() - barrita->width() + 1;
    }
    EXPECT_GT(mayor, 0) << "the block moves";
    EXPECT_FALSE(fuera);
    Capturar(ventana.get(), QStringLiteral("buscando"));
    // Enter cannot finish a check that is still running.
    QTest::keyClick(ventana.get(), Qt::Key_Return);
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_FALSE(Boton("BtnFinalizar")->isEnabled());
    EXPECT_EQ(Rotulo("LabelSuperior")->text(), QStringLiteral("Buscando actualizaciones de SoftWare"));
}

TEST_F(TFActualizarTest, CancellingClosesAtOnceAndTheCheckEndsOnItsOwnWithoutTheWindow) {
    servidor.Mudo(Primera);
    servidor.Mudo(Segunda);
    const struct {
        const char* como;
        std::function<void(TFActualizar*)> cerrar;
    } formas[] = {
        {"Escape", [](TFActualizar* v) { QTest::keyClick(v, Qt::Key_Escape); }},
        {"close box", [](TFActualizar* v) { v->close(); }},
        {"Cancelar", [](TFActualizar* v) { Hijo<QPushButton>(v, "BtnCancelar")->click(); }},
    };
    for (const auto& f : formas) {
        SCOPED_TRACE(f.como);
        ventana = std::make_unique<TFActualizar>(nullptr, servidor.Base());
        ventana->show();
        QTest::qWait(100);
        f.cerrar(ventana.get());
        EXPECT_FALSE(ventana->isVisible());
        EXPECT_EQ(ventana->result(), 2);
        // The window goes while its thread still waits for a server that never answers.
        ventana.reset();
        QTest::qWait(1000);
        // Not stopped by this call: a thread still waiting would not be over at once.
        EXPECT_TRUE(TerminarHilos(0ms)) << "the thread stopped waiting when the check was cancelled";
    }
    EXPECT_TRUE(escritorio.Abiertos().isEmpty());
}

TEST_F(TFActualizarTest, ReportsEachOutcomeAndEnterFinishesEveryOpeningStartsAFreshCheck) {
    const QString descargar = QStringLiteral(
        "Tiene disponible la versión 6.6.6 para descargar desde la Web del programa.\n\nPulse el botón \"Descargar\" "
        "para visitar la página de Tecluma desde donde podrá realizar la descarga.");
    const struct {
        const char *nombre, *primera, *segunda;
        QString superior, central, boton;
    } casos[] = {
        {"nueva", "6.6.5.1", "6.6.6", QStringLiteral("Hay disponible una NUEVA VERSIÓN"), descargar,
         QStringLiteral("Descargar")},
        {"ninguna", "6.6.5", "6.6.5.1", QStringLiteral("No se encontraron nuevas actualizaciones"),
         QStringLiteral("No hay nuevas actualizaciones disponibles"), QStringLiteral("Finalizar")},
        {"sin-conexion", "6.6.5.1", "", QStringLiteral("No se encontraron nuevas actualizaciones"),
         QStringLiteral("No se ha podido conectar con el servidor de actualizaciones."), QStringLiteral("Finalizar")},
    };
    // One window for every case: each opening forgets the last report.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Servir(Primera, c.primera);
        Servir(Segunda, c.segunda);
        const std::size_t peticiones = servidor.Rutas().size();
        ventana->show();
        EsperarBuscando();
        ASSERT_TRUE(Informado());
        EXPECT_EQ(servidor.Rutas().size(), peticiones + 2) << "both files were asked for again";
        EXPECT_EQ(Rotulo("LabelSuperior")->text(), c.superior);
        EXPECT_EQ(Rotulo("LabelCentral")->text(), c.central);
        EXPECT_EQ(Boton("BtnFinalizar")->text(), c.boton);
        EXPECT_TRUE(Boton("BtnFinalizar")->isEnabled());
        EXPECT_FALSE(Control("PanelBarrita")->isVisible());
        EXPECT_FALSE(Hijo<QTimer>(ventana.get(), "Timer1")->isActive());
        // The report fits its label.
        const QLabel* central = Rotulo("LabelCentral");
        EXPECT_LE(central->heightForWidth(central->width()), central->height()) << c.central.toStdString();
        Capturar(ventana.get(), QString::fromLatin1(c.nombre));

        QTest::keyClick(ventana.get(), Qt::Key_Return);
        EXPECT_FALSE(ventana->isVisible());
        EXPECT_EQ(ventana->result(), 1);
        // Only "Descargar" opens the web site, in the browser, on the window thread.
        EXPECT_EQ(escritorio.Abiertos(),
                  c.boton == QStringLiteral("Descargar")
                      ? QStringList{QStringLiteral("ventana ") + QString::fromStdString(servidor.Base())}
                      : QStringList());
        escritorio.abiertos.clear();
    }
}

TEST_F(TFActualizarTest, AfterTheReportEscapeOnlyCloses) {
    Servir(Primera, "7.0");
    ventana->show();
    ASSERT_TRUE(Informado());
    EXPECT_EQ(Boton("BtnFinalizar")->text(), QStringLiteral("Descargar"));
    QTest::keyClick(ventana.get(), Qt::Key_Escape);
    EXPECT_FALSE(ventana->isVisible());
    EXPECT_EQ(ventana->result(), 2);
    EXPECT_TRUE(escritorio.Abiertos().isEmpty());
}
