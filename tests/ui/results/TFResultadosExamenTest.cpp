#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <mutex>

#include "apoyo/CarpetaTemporal.h"
#include "apoyo/ResultadosDePrueba.h"
#include "apoyo/ui/Hijos.h"
#include "apoyo/ui/Teclear.h"
#include "apoyo/ui/VentanaPrincipal.h"
#include "app/ui/TForm1.h"
#include "common/ui/ColoresQt.h"
#include "common/ui/Dialogos.h"
#include "platform/ui/Escritorio.h"
#include "platform/ui/TextoQt.h"
#include "results/InformeExamen.h"
#include "results/InformeHTML.h"
#include "results/ui/TColoredLabel.h"
#include "results/ui/TFGenerandoHTML.h"
#include "results/ui/TFResultadosExamen.h"
#include "users/ArchivoDatos.h"
#include "users/DatosUsuario.h"
#include "users/Sesion.h"

namespace {
const QColor Lima(0, 255, 0);

// What reached the desktop from the background jobs; it stands for the desktop for the whole
// run, since a job may still call it after its test.
struct EscritorioQueGuarda : ProgramasEscritorio {
    std::mutex m;
    QStringList archivos;
    bool AbrirDireccion(const QString&) override { return true; }
    bool AbrirArchivo(const QString& a) override {
        std::lock_guard g(m);
        archivos << a;
        return true;
    }
    qsizetype Abiertos() {
        std::lock_guard g(m);
        return archivos.size();
    }
};
EscritorioQueGuarda& Escritorio() {
    static EscritorioQueGuarda e;
    return e;
}

// How many pixels of `imagen` in `zona` are of colour `c`, give or take the antialiasing.
int Pixeles(const QImage& imagen, const QRect& zona, const QColor& c) {
    int n = 0;
    const QRect r = zona.intersected(imagen.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor p = imagen.pixelColor(x, y);
            if (std::abs(p.red() - c.red()) + std::abs(p.green() - c.green()) + std::abs(p.blue() - c.blue()) < 60) ++n;
        }
    return n;
}

// The columns each run covers, up to the next run of its line.
std::vector<QRect> Cajas(TColoredLabel& l) {
    const TextoColocado c = l.Colocado();
    std::vector<QRect> r;
    for (std::size_t i = 0; i < c.Tramos.size(); ++i) {
        const TramoMarcado& t = c.Tramos[i];
        const bool ultimo = i + 1 == c.Tramos.size() || c.Tramos[i + 1].Y != t.Y;
        const int fin = ultimo ? l.width() : c.Tramos[i + 1].X;
        r.emplace_back(QPoint(t.X, t.Y), QPoint(fin - 1, t.Y + l.fontMetrics().height() - 1));
    }
    return r;
}

// A label as the exam results window makes it: lime on black, in the boxes' font.
struct EtiquetaEnCaja {
    QWidget fondo;
    TColoredLabel* l = new TColoredLabel(&fondo);
    explicit EtiquetaEnCaja(const Texto& texto) {
        fondo.resize(300, 80);
        fondo.setAutoFillBackground(true);
        QPalette p = fondo.palette();
        p.setColor(QPalette::Window, Qt::black);
        p.setColor(QPalette::WindowText, Lima);
        fondo.setPalette(p);
        l->setFont(QFont(QStringLiteral("MS Sans Serif")));
        l->setGeometry(0, 0, 300, 80);
        l->PonerTexto(texto);
    }
    QImage Imagen() { return fondo.grab().toImage(); }
};
}  // namespace

TEST(TColoredLabel, DrawsTheTypedTextLimeAndItsMissesRed) {
    EtiquetaEnCaja e("h<C:red>p<C:lime>la</>ya</>");
    const std::vector<QRect> c = Cajas(*e.l);
    ASSERT_EQ(c.size(), 4u);
    const QImage imagen = e.Imagen();
    EXPECT_GT(Pixeles(imagen, c[0], Lima), 0);
    EXPECT_EQ(Pixeles(imagen, c[0], Qt::red), 0);
    EXPECT_GT(Pixeles(imagen, c[1], Qt::red), 0);
    EXPECT_EQ(Pixeles(imagen, c[1], Lima), 0);
    EXPECT_GT(Pixeles(imagen, c[2], Lima), 0);
    EXPECT_EQ(Pixeles(imagen, c[2], Qt::red), 0);
    // "ya" starts the next line at the left edge, one line lower.
    EXPECT_EQ(c[3].left(), 0);
    EXPECT_EQ(c[3].top(), c[0].top() + static_cast<int>(std::ceil(QFontMetricsF(e.l->font()).height())));
    EXPECT_GT(Pixeles(imagen, c[3], Lima), 0);

    EtiquetaEnCaja sinFallos("hola</>ya</>");
    EXPECT_EQ(Pixeles(sinFallos.Imagen(), sinFallos.fondo.rect(), Qt::red), 0);
    EXPECT_GT(Pixeles(sinFallos.Imagen(), sinFallos.fondo.rect(), Lima), 20);
}

TEST(TColoredLabel, FillsItsAreaWithItsColourUnlessTransparent) {
    EtiquetaEnCaja e("<C:$FF0000>azul");
    QPalette p = e.l->palette();
    p.setColor(QPalette::Window, Qt::yellow);
    e.l->setPalette(p);
    const QRect vacio(200, 40, 50, 30);  // no text there
    EXPECT_EQ(Pixeles(e.Imagen(), vacio, Qt::yellow), vacio.width() * vacio.height());
    EXPECT_GT(Pixeles(e.Imagen(), Cajas(*e.l)[0], Qt::blue), 0);
    e.l->PonerTransparente(true);
    EXPECT_EQ(Pixeles(e.Imagen(), vacio, Qt::black), vacio.width() * vacio.height());
    EXPECT_GT(Pixeles(e.Imagen(), Cajas(*e.l)[0], Qt::blue), 0);
    // A new caption, font or size is laid out again.
    e.l->setText(QStringLiteral("<C:red>rojo"));
    EXPECT_GT(Pixeles(e.Imagen(), Cajas(*e.l)[0], Qt::red), 0);
}

namespace {
class TFResultadosExamenTest : public ::testing::Test {
protected:
    void SetUp() override {
        f = CrearVentanaPrincipal();
        PonerEscritorio(&Escritorio());
        std::lock_guard g(Escritorio().m);
        Escritorio().archivos.clear();
    }
    void TearDown() override {
        Ganchos().Limpiar();
        f->PracticaActual().ReiniciarPractica();
        Hijo<QAction>(f, "mnuPermitirRetroceso")->setChecked(false);
    }

    // Types the exam `texto` as `tecleado` through the main window; `alMostrar` runs while the
    // results window is open, which it then closes.
    void Examinarse(std::string_view texto, std::string_view tecleado, const std::function<void()>& alMostrar) {
        f->PracticaActual().EmpezarPractica(texto, true, 0, "Examen"_w, "Examen nº 1"_w);
        mostrada = false;
        QTimer::singleShot(0, f, [this, alMostrar] {
            mostrada = v().isVisible();
            alMostrar();
            if (v().isVisible()) v().done(2);
        });
        Teclear(f, tecleado);
    }
    TFResultadosExamen& v() { return *FResultadosExamen; }
    QLabel* Rotulo(const char* nombre) { return Hijo<QLabel>(&v(), nombre); }
    TColoredLabel* Copiado() { return Hijo<TColoredLabel>(&v(), "LabelCopiado"); }
    // The save dialog answers `nombre`; returns the modal result the window ended with.
    int Guardar(const QString& nombre) {
        Ganchos().archivos.push_back(nombre);
        v().setResult(0);
        Hijo<QToolButton>(&v(), "SBGuardar")->click();
        return v().result();
    }
    TResultadosExamen Resultados(Texto copiado, Texto escrito) {
        TResultadosExamen r;
        r.Vivos = ResultadosDePrueba("Usuario: Ana");
        r.Vivos.Archivo = "Examen nº 1"_w;
        r.Retroceso = RotuloRetroceso(false);
        r.TextoCopiado = std::move(copiado);
        r.TextoEscrito = std::move(escrito);
        return r;
    }

    TForm1* f = nullptr;
    bool mostrada = false;
    QTemporaryDir carpeta;
};
}  // namespace

TEST_F(TFResultadosExamenTest, IsMadeAtStartUpWithItsDesign) {
    ASSERT_NE(FResultadosExamen, nullptr);
    EXPECT_EQ(v().windowTitle(), QStringLiteral("Resultados del examen"));
    EXPECT_EQ(v().palette().color(QPalette::Window), ColorQt(0xDEEBEF));
    EXPECT_EQ(Rotulo("Label1")->text(), QStringLiteral("Texto original"));
    EXPECT_EQ(Rotulo("Label2")->text(), QStringLiteral("Texto escrito"));
    for (const char* caja : {"SBACopiar", "SBCopiado"}) {
        const QScrollArea* s = Hijo<QScrollArea>(&v(), caja);
        EXPECT_EQ(s->size(), QSize(569, 105)) << caja;
        EXPECT_EQ(s->palette().color(QPalette::Window), QColor(Qt::black)) << caja;
        EXPECT_EQ(s->font().pixelSize(), 13) << caja;
    }
    EXPECT_EQ(Copiado()->parentWidget(), Hijo<QScrollArea>(&v(), "SBCopiado")->viewport());
    EXPECT_EQ(Copiado()->font(), Hijo<QScrollArea>(&v(), "SBCopiado")->font());
    const QToolButton* guardar = Hijo<QToolButton>(&v(), "SBGuardar");
    EXPECT_EQ(guardar->text(), QStringLiteral("Salvar resultados en disco"));
    EXPECT_EQ(guardar->toolTip(), QStringLiteral("Guardar"));
    EXPECT_EQ(guardar->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(Rotulo("Boton")->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(Rotulo("LabelPPM")->font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(Rotulo("LabelRetroceso")->palette().color(QPalette::WindowText), Lima);
}

TEST_F(TFResultadosExamenTest, TheEndOfAnExamShowsTheTextToCopyAboveWhatWasTyped) {
    QString aCopiar, ppm, nErrores, nota, retroceso;
    Texto escrito;
    QSize tamanoACopiar, tamanoCopiado;
    QPoint centro;
    Examinarse("hola\r\nya", "hilaya", [&] {
        aCopiar = Rotulo("LabelACopiar")->text();
        tamanoACopiar = Rotulo("LabelACopiar")->size();
        tamanoCopiado = Copiado()->size();
        escrito = deQString(Copiado()->text());
        ppm = Rotulo("LabelPPM")->text();
        nErrores = Rotulo("LabelNErrores")->text();
        nota = Rotulo("LabelNota")->text();
        retroceso = Rotulo("LabelRetroceso")->text();
        centro = v().frameGeometry().center();
        EXPECT_TRUE(v().isModal());
        EXPECT_EQ(nErrores, Hijo<QLabel>(f, "LabelNErrores")->text());
        EXPECT_EQ(nota, Hijo<QLabel>(f, "LabelNota")->text());
    });
    EXPECT_TRUE(mostrada);
    EXPECT_EQ(aCopiar, QStringLiteral("hola\nya"));
    EXPECT_EQ(escrito, "h<C:red>i<C:lime>la</>ya</>");
    EXPECT_EQ(tamanoCopiado, tamanoACopiar);
    EXPECT_EQ(ppm, QStringLiteral("PPM: 0"));
    EXPECT_EQ(nErrores, QStringLiteral("Nº de errores: 1 (16%)"));
    EXPECT_EQ(retroceso, QStringLiteral("Retroceso permitido: NO"));
    const QPoint pantalla = QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE(std::abs(centro.x() - pantalla.x()), 2);
    EXPECT_LE(std::abs(centro.y() - pantalla.y()), 2);
    EXPECT_EQ(f->PracticaActual().PosTexto, 0) << "an exam ends in a reset";

    Hijo<QAction>(f, "mnuPermitirRetroceso")->setChecked(true);
    Examinarse("ab", "ab", [&] { retroceso = Rotulo("LabelRetroceso")->text(); });
    EXPECT_EQ(retroceso, QStringLiteral("Retroceso permitido: SI"));
}

TEST_F(TFResultadosExamenTest, ATypedLineWiderThanEveryOriginalWidensTheLabelAndKeepsItsLines) {
    v().PrepararResultadosExamen(Resultados("iiii\rjjjj\r", "<C:red>WWWW<C:lime></>jjjj</>"));
    TColoredLabel* l = Copiado();
    EXPECT_GT(l->width(), Rotulo("LabelACopiar")->width());
    EXPECT_EQ(l->height(), Rotulo("LabelACopiar")->height());
    const TextoColocado c = l->Colocado();
    ASSERT_EQ(c.Tramos.size(), 2u);
    EXPECT_EQ(c.Tramos[0].Cadena, "WWWW");
    EXPECT_EQ(c.Tramos[1].Cadena, "jjjj");
    EXPECT_EQ(c.Tramos[1].X, c.Tramos[0].X) << "each typed line on a line of its own";
    EXPECT_LE(c.Derecha, l->width());
    EXPECT_LE(c.Fondo, l->height());
}

TEST_F(TFResultadosExamenTest, TheClosePictureLightsUpUnderThePointerAndClosesTheWindow) {
    QLabel* boton = Rotulo("Boton");
    const auto muestra = [](const QLabel* l) { return l->pixmap().toImage(); };
    QTimer::singleShot(0, &v(), [&] {
        EXPECT_EQ(muestra(boton), muestra(Rotulo("ImgSin")));
        EXPECT_EQ(boton->size(), QSize(56, 56));
        EXPECT_FALSE(Rotulo("ImgSin")->isVisible());
        QEvent entra(QEvent::Enter);
        QApplication::sendEvent(boton, &entra);
        EXPECT_EQ(muestra(boton), muestra(Rotulo("ImgCon")));
        EXPECT_NE(muestra(boton), muestra(Rotulo("ImgSin")));
        QEvent sale(QEvent::Leave);
        QApplication::sendEvent(boton, &sale);
        EXPECT_EQ(muestra(boton), muestra(Rotulo("ImgSin")));
        QTest::mouseClick(boton, Qt::LeftButton);
    });
    v().MostrarResultadosExamen(Resultados("ab\r", "ab</>"));
    EXPECT_FALSE(v().isVisible());
    EXPECT_EQ(v().result(), 2);
}

TEST_F(TFResultadosExamenTest, SavingWritesTheReportBehindTheWaitingWindowOpensItAndSaysSo) {
    Ganchos().activo = true;
    v().PrepararResultadosExamen(Resultados("hola\r", "h<C:red>p<C:lime>la</>"));
    bool esperaVisible = false;
    Qt::CursorShape cursor = Qt::ArrowCursor;
    QTimer::singleShot(0, &v(), [&] {
        esperaVisible = FGenerandoHTML->isVisible();
        if (QApplication::overrideCursor()) cursor = QApplication::overrideCursor()->shape();
    });
    EXPECT_EQ(Guardar(carpeta.filePath(QStringLiteral("examen.txt"))), 2);  // the window closes
    EXPECT_TRUE(esperaVisible);
    EXPECT_EQ(cursor, Qt::WaitCursor);
    EXPECT_FALSE(FGenerandoHTML->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ASSERT_EQ(Ganchos().mensajes.size(), 1u);
    EXPECT_EQ(Ganchos().mensajes[0].texto, "Resultados del examen guardado en el archivo: \r\nexamen.htm"_w);
    EXPECT_EQ(Ganchos().mensajes[0].tipo, tmInformacion);
    const QString ruta = carpeta.filePath(QStringLiteral("examen.htm"));
    EXPECT_TRUE(QTest::qWaitFor([] { return Escritorio().Abiertos() == 1; }, 5000));
    {
        std::lock_guard g(Escritorio().m);
        EXPECT_EQ(Escritorio().archivos.value(0), ruta);
    }
    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    const std::string escrito = archivo.readAll().toStdString();
    EXPECT_TRUE(escrito.starts_with(InicioScript));
    EXPECT_TRUE(escrito.ends_with(
        Texto(FinScript) + "h</FONT><FONT color=red>p</FONT><FONT color=lime>la<BR></big></FONT></BODY></HTML>"));
}

TEST_F(TFResultadosExamenTest, AFailedWriteIsReportedAsForTheLessonReportAndOpensNothing) {
    Ganchos().activo = true;
    v().PrepararResultadosExamen(Resultados("ab\r", "ab</>"));
    const QString ruta = carpeta.filePath(QStringLiteral("no-existe/examen"));
    EXPECT_EQ(Guardar(ruta), 0);  // the window stays open
    ASSERT_EQ(Ganchos().mensajes.size(), 1u);
    EXPECT_EQ(Ganchos().mensajes[0].tipo, tmError);
    EXPECT_EQ(Ganchos().mensajes[0].texto, "No se han podido guardar los resultados en el archivo: \r\n"_w +
                                               deQString(ruta) + ".htm\r\nLa carpeta no existe.");
    EXPECT_FALSE(FGenerandoHTML->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    QTest::qWait(50);
    EXPECT_EQ(Escritorio().Abiertos(), 0);
}

TEST_F(TFResultadosExamenTest, CancellingTheSaveDialogWritesNothingAndShowsNoWaitingWindow) {
    Ganchos().activo = true;
    v().PrepararResultadosExamen(Resultados("ab\r", "ab</>"));
    bool esperaVisible = false;
    QTimer::singleShot(0, &v(), [&] { esperaVisible = FGenerandoHTML->isVisible(); });
    EXPECT_EQ(Guardar(QString()), 0);
    QApplication::processEvents();
    EXPECT_FALSE(esperaVisible);
    EXPECT_TRUE(QDir(carpeta.path()).isEmpty());
    EXPECT_TRUE(Ganchos().mensajes.empty());
}

TEST_F(TFResultadosExamenTest, AnExamDuringASessionStoresNoReportAndLeavesTheSavedProgress) {
    const CarpetaTemporal dir;
    const std::string antes = ArchivoDatos;
    ArchivoDatos = dir / "Tecluma.dat";
    ASSERT_TRUE(GuardarDatosUsuario(PrimerRegistro("Ana", "clave", 0)).ok());
    const auto leer = [] {
        QFile d(QFile::decodeName(QByteArray::fromStdString(ArchivoDatos)));
        EXPECT_TRUE(d.open(QIODevice::ReadOnly));
        return d.readAll();
    };
    const QByteArray guardado = leer();
    f->SesionActual().NombreUsuario = "Ana";
    f->SesionActual().ClaveUsuario = "clave";
    Examinarse("ab\r\ncd", "abcd", [] {});
    EXPECT_TRUE(mostrada);
    EXPECT_EQ(leer(), guardado);
    EXPECT_TRUE(LeerNumerosInformes("Ana").valor.empty());
    EXPECT_TRUE(Ganchos().mensajes.empty());
    f->SesionActual() = SesionUsuario();
    ArchivoDatos = antes;
}

// A picture of the window after an exam with misses, and its saved report, for a person or a
// browser to look at.
TEST_F(TFResultadosExamenTest, SavesAPictureAndAReportForReview) {
    const QString destino = qEnvironmentVariable("TECLUMA_CAPTURAS");
    if (destino.isEmpty()) GTEST_SKIP() << "TECLUMA_CAPTURAS names no folder";
    Ganchos().activo = true;
    const Texto texto =
        "El viento del norte barría la plaza vacía mientras el reloj de la torre daba las ocho.\r\n"
        "Nadie esperaba a esa hora que el panadero abriera, pero la luz ya estaba encendida.\r\n"
        "«¿Quién quiere pan?», gritó desde la puerta, con las manos blancas de harina.\r\n"
        "Los niños del barrio corrieron hacia él: <pan> & \"bollos\" por 1,50 € la docena.\r\n"
        "Aquella mañana de invierno, la señora Núñez compró tres hogazas y un pastel de nueces.\r\n"
        "El cartero pasó en su bicicleta y saludó a todos con un gesto alegre de la mano.\r\n"
        "Más tarde llegó la lluvia, y la plaza volvió a quedarse en silencio hasta el mediodía."_w;
    Texto tecleado = texto;
    std::erase(tecleado, '\r');
    std::erase(tecleado, '\n');
    for (std::size_t i = 7; i < tecleado.size(); i += 23) tecleado[i] = tecleado[i] == 'e' ? 'r' : 'e';
    Examinarse(texto, tecleado, [&] {
        QTest::qWait(50);  // the boxes show their scroll bars
        EXPECT_TRUE(v().grab().save(destino + QStringLiteral("/resultados-examen.png")));
        QEvent entra(QEvent::Enter);
        QApplication::sendEvent(Rotulo("Boton"), &entra);
        EXPECT_TRUE(Hijo<QWidget>(&v(), "PanelBoton")->grab().save(destino + QStringLiteral("/cerrar-encima.png")));
        QFile::remove(destino + QStringLiteral("/examen.htm"));
        Guardar(destino + QStringLiteral("/examen"));
    });
    EXPECT_TRUE(QFile::exists(destino + QStringLiteral("/examen.htm")));
}
