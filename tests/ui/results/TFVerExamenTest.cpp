// The exam text viewer: its design, counts, saving and printing.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

#include "apoyo/CarpetaTemporal.h"
#include "apoyo/ui/Hijos.h"
#include "common/ui/Dialogos.h"
#include "content/Cursos.h"
#include "platform/Archivos.h"
#include "platform/ui/TextoQt.h"
#include "results/VisorExamen.h"
#include "results/ui/ImprimirExamen.h"
#include "results/ui/TFVerExamen.h"

namespace {
class TFVerExamenTest : public ::testing::Test {
protected:
    void SetUp() override { Ganchos().Limpiar(); }
    void TearDown() override { Ganchos().Limpiar(); }
    template <class T>
    T* Control(const char* nombre) {
        return Hijo<T>(&ventana, nombre);
    }
    void Pulsar(const char* boton) { QTest::mouseClick(Control<QPushButton>(boton), Qt::LeftButton); }
    TFVerExamen ventana;
};

TEST_F(TFVerExamenTest, TheWindowIsTheDesignedModalToolWindow) {
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Ver/Imprimir Examen"));
    EXPECT_EQ(ventana.size(), QSize(492, 273));
    EXPECT_TRUE(ventana.isModal());
    EXPECT_EQ(ventana.windowType(), Qt::Tool);
    EXPECT_EQ(ventana.font().pixelSize(), 11);

    auto* memo = Control<QPlainTextEdit>("Memo1");
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_NE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(memo->font().pixelSize(), 13);
    EXPECT_EQ(memo->palette().color(QPalette::Text), QColor(0, 0, 128));
    EXPECT_EQ(memo->contextMenuPolicy(), Qt::PreventContextMenu);
    EXPECT_EQ(memo->viewport()->cursor().shape(), Qt::ArrowCursor);

    const auto* panel = Control<QWidget>("Panel1");
    EXPECT_EQ(panel->geometry(), QRect(0, 273 - 49, 492, 49));
    EXPECT_EQ(memo->geometry(), QRect(0, 0, 492, 273 - 49)) << "the text fills the window above the strip";
    EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(Qt::white));
    for (const char* l : {"LabelNLin", "LabelNCar"})
        EXPECT_EQ(Control<QLabel>(l)->palette().color(QPalette::WindowText), QColor(0, 0, 128)) << l;
    const std::pair<const char*, const char*> botones[] = {
        {"BitBtnImprimir", "&Imprimir"}, {"btnGuardar", "&Guardar"}, {"btnCerrar", "&Cerrar"}};
    for (const auto& [nombre, texto] : botones) {
        EXPECT_EQ(Control<QPushButton>(nombre)->text(), QString::fromUtf8(texto));
        EXPECT_EQ(Control<QPushButton>(nombre)->cursor().shape(), Qt::PointingHandCursor);
    }
}

TEST_F(TFVerExamenTest, ShowingCountsTheLinesAndTheCharactersInsideEachLinesBlanks) {
    ventana.PonerTexto("  uno  dos \r\n\r\n\ttrés\r\n"_w);
    ventana.show();
    EXPECT_EQ(Control<QLabel>("LabelNLin")->text(), QStringLiteral("Nº de líneas: 3"));
    EXPECT_EQ(Control<QLabel>("LabelNCar")->text(), QStringLiteral("Nº de caracteres: 12"));
    EXPECT_EQ(Control<QPlainTextEdit>("Memo1")->toPlainText(), QStringLiteral("  uno  dos \n\n\ttrés"));
    Pulsar("btnCerrar");
    EXPECT_FALSE(ventana.isVisible());
    EXPECT_EQ(ventana.result(), 2);
}

TEST_F(TFVerExamenTest, SavingUnderAnotherExtensionWritesTheTxtFileWithCrLfInEightBits) {
    CarpetaTemporal carpeta;
    ventana.PonerTexto(TextosExamen[0]);
    {
        std::ofstream viejo(carpeta / "examen.txt");
        viejo << "un texto anterior mucho más largo que nada";
    }
    Ganchos().archivos = {QFile::decodeName(QByteArray::fromStdString(carpeta / "examen.doc"))};
    Pulsar("btnGuardar");
    EXPECT_TRUE(Ganchos().mensajes.empty());
    const std::string escrito = LeerBytes(carpeta / "examen.txt");
    EXPECT_EQ(escrito, TextoArchivo(ventana.Lineas())) << "an existing file is replaced without asking";
    EXPECT_NE(escrito.find("\r\n"), std::string::npos);
    EXPECT_NE(escrito.find('\xF3'), std::string::npos) << "ó as one Windows-1252 byte";
    EXPECT_FALSE(ExisteArchivo(carpeta / "examen.doc"));

    // Cancelling the dialog writes nothing.
    Pulsar("btnGuardar");
    EXPECT_TRUE(Ganchos().mensajes.empty());
}

TEST_F(TFVerExamenTest, AFileThatCannotBeWrittenGetsAClearMessage) {
    CarpetaTemporal carpeta;
    ventana.PonerTexto("hola");
    const std::string ruta = carpeta / "no existe/examen";
    Ganchos().archivos = {QFile::decodeName(QByteArray::fromStdString(ruta))};
    Pulsar("btnGuardar");
    ASSERT_EQ(Ganchos().mensajes.size(), 1u);
    EXPECT_EQ(Ganchos().mensajes[0].tipo, tmError);
    EXPECT_EQ(Ganchos().mensajes[0].texto,
              "No se ha podido guardar el texto en el archivo: \r\n"_w + ruta + ".txt\r\nLa carpeta no existe.");
}

TEST_F(TFVerExamenTest, PrintingWhereNoPrinterIsInstalledSaysSo) {
    ventana.PonerTexto(TextosExamen[2]);
    Pulsar("BitBtnImprimir");
    ASSERT_EQ(Ganchos().mensajes.size(), 1u);
    EXPECT_EQ(Ganchos().mensajes[0].tipo, tmAviso);
    EXPECT_EQ(Ganchos().mensajes[0].texto,
              "No hay ninguna impresora instalada. Instale una impresora en el sistema para poder imprimir el "
              "examen."_w);
}

// The words of a PDF page by page, with the top-left corner of each, as pdftotext reads them.
struct Palabra {
    double x, y;
    QString texto;
};
std::vector<std::vector<Palabra>> PalabrasPdf(const QString& pdf) {
    std::vector<std::vector<Palabra>> paginas;
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) {
        ADD_FAILURE() << "pdftotext is missing (poppler-utils, tools/paquetes-pruebas.txt)";
        return paginas;
    }
    QProcess p;
    p.start(pdftotext, {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed: " << p.readAllStandardError().toStdString();
        return paginas;
    }
    const QString salida = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression palabra(QString::fromUtf8(
        "<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    for (auto it = palabra.globalMatch(salida); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page")))
            paginas.emplace_back();
        else if (!paginas.empty())
            paginas.back().push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3)});
    }
    return paginas;
}

TEST_F(TFVerExamenTest, EightyOneLinesPrintAsPagesOfSixtyAndTwentyOneFromTheTopMargin) {
    CarpetaTemporal carpeta;
    const QString pdf = QFile::decodeName(QByteArray::fromStdString(carpeta / "examen.pdf"));
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(pdf);
    // At 72 units an inch the printer's units are the PDF's points.
    impresora.setResolution(72);
    const int h = QFontMetrics(QFont(), &impresora).height();
    ASSERT_GT(h, 0);
    // Room for 60 lines and most of another below the margins.
    const QSizeF pagina(595, 400 + 60 * h + h - 1);
    impresora.setPageLayout(QPageLayout(QPageSize(pagina, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point));
    ASSERT_EQ(impresora.height(), 400 + 60 * h + h - 1);
    std::vector<Texto> lineas;
    for (int i = 1; i <= 81; ++i) lineas.push_back("Línea"_w + std::to_string(i));
    ASSERT_TRUE(ImprimirLineas(impresora, lineas));

    const auto paginas = PalabrasPdf(pdf);
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_EQ(paginas[0].size(), 60u);
    EXPECT_EQ(paginas[1].size(), 21u);
    int n = 1;
    for (const auto& p : paginas) {
        for (std::size_t i = 0; i < p.size(); ++i, ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(p[i].texto, QStringLiteral("Línea%1").arg(n));
            // The glyphs' box starts at the line's top, give or take the font's rounding.
            EXPECT_NEAR(p[i].x, 200, 1.5);
            EXPECT_NEAR(p[i].y, 200 + static_cast<double>(i) * h, 1.5);
        }
    }
}

}  // namespace
