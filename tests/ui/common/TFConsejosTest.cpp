// The posture tips: the texts, each line whole in its memo, the pictures, and the page that
// scrolls wherever the pointer is.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QWheelEvent>

#include "apoyo/ui/Hijos.h"
#include "common/ui/TFConsejos.h"
#include "platform/ui/TextoQt.h"

namespace {
class TFConsejosTest : public ::testing::Test {
protected:
    void SetUp() override {
        v.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    }
    QPlainTextEdit* Memo(const char* nombre) { return Hijo<QPlainTextEdit>(&v, nombre); }
    QStringList Lineas(const char* nombre) { return Memo(nombre)->toPlainText().split(QLatin1Char('\n')); }
    QScrollBar* Barra() { return Hijo<QScrollArea>(&v, "ScrollBox1")->verticalScrollBar(); }
    TFConsejos v;
};

TEST_F(TFConsejosTest, TheTextsHaveTheirLinesAndHeadings) {
    EXPECT_EQ(Lineas("Memo3").size(), 4);
    const QStringList postura = Lineas("Memo1");
    EXPECT_EQ(postura.size(), 73);
    // The sections in their order, the first at the top.
    qsizetype desde = 0;
    for (const char* titulo : {"VISIÓN:", "CUELLO", "HOMBROS", "ESPALDA Y PIERNAS"}) {
        const qsizetype i = postura.indexOf(QString::fromUtf8(titulo), desde);
        EXPECT_GE(i, desde) << titulo;
        if (desde == 0) {
            EXPECT_EQ(i, 0);
        }
        desde = i + 1;
    }
    const QStringList mano = Lineas("Memo2");
    EXPECT_EQ(mano.size(), 21);
    EXPECT_EQ(mano.value(0), QStringLiteral("LA MANO"));
    for (const char* m : {"Memo3", "Memo1", "Memo2"}) {
        SCOPED_TRACE(m);
        const QString t = Memo(m)->toPlainText();
        // The program's code page holds every character.
        EXPECT_EQ(aQString(deQString(t)), t);
        EXPECT_FALSE(Lineas(m).last().isEmpty());
    }
}

TEST_F(TFConsejosTest, EveryLineShowsWholeOnOneLineOfItsMemo) {
    for (const char* m : {"Memo3", "Memo1", "Memo2"}) {
        SCOPED_TRACE(m);
        QPlainTextEdit* memo = Memo(m);
        EXPECT_TRUE(memo->isReadOnly());
        qreal alto = 2 * memo->document()->documentMargin();
        for (QTextBlock b = memo->document()->firstBlock(); b.isValid(); b = b.next()) {
            EXPECT_EQ(b.layout()->lineCount(), 1) << b.text().toStdString();
            alto += b.layout()->boundingRect().height();
        }
        // The memo never scrolls: all of it is in sight.
        EXPECT_EQ(memo->verticalScrollBar()->maximum(), 0);
        EXPECT_LE(alto, memo->viewport()->height());
    }
}

TEST_F(TFConsejosTest, IsAToolWindowWithAPageThatScrollsDownOnly) {
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Consejos sobre posturas adecuadas."));
    EXPECT_EQ(v.size(), QSize(632, 453));
    EXPECT_EQ(v.windowType(), Qt::Tool);
    auto* caja = Hijo<QScrollArea>(&v, "ScrollBox1");
    EXPECT_EQ(caja->geometry(), v.rect());
    EXPECT_EQ(caja->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(caja->horizontalScrollBar()->maximum(), 0);
    EXPECT_TRUE(Barra()->hasTracking());
    // Down to the end of the last memo.
    EXPECT_EQ(Barra()->maximum(), 1844 + 289 - caja->viewport()->height());
    EXPECT_EQ(Memo("Memo1")->viewport()->cursor().shape(), Qt::CrossCursor);
}

TEST_F(TFConsejosTest, TheWheelOverAnyTextScrollsThePageAndZoomsNothing) {
    for (const char* sobre : {"Memo3", "Memo1", "Memo2"}) {
        for (Qt::KeyboardModifiers teclas : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
            SCOPED_TRACE(sobre);
            QPlainTextEdit* memo = Memo(sobre);
            const QFont fuente = memo->font();
            Barra()->setValue(0);
            for (int i = 0; i < 2; ++i) {
                QWheelEvent rueda(QPointF(10, 10), memo->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(),
                                  QPoint(0, -120), Qt::NoButton, teclas, Qt::NoScrollPhase, false);
                QApplication::sendEvent(memo->viewport(), &rueda);
            }
            EXPECT_EQ(Barra()->value(), 2 * QApplication::wheelScrollLines() * Barra()->singleStep());
            EXPECT_EQ(memo->font(), fuente);
        }
    }
    Barra()->setValue(0);
}

TEST_F(TFConsejosTest, BothPicturesDraw) {
    for (const char* nombre : {"Image1", "Image2"}) {
        SCOPED_TRACE(nombre);
        QWidget* w = Hijo<QWidget>(&v, nombre);
        QImage img(w->size(), QImage::Format_RGB32);
        img.fill(Qt::white);
        w->render(&img);
        int marcados = 0;
        for (int y = 0; y < img.height(); y += 4)
            for (int x = 0; x < img.width(); x += 4) marcados += img.pixelColor(x, y).lightness() < 200;
        EXPECT_GT(marcados, 100);
    }
}

TEST_F(TFConsejosTest, SavesPicturesForReview) {
    const QString destino = qEnvironmentVariable("TECLUMA_CAPTURAS");
    if (destino.isEmpty()) GTEST_SKIP() << "TECLUMA_CAPTURAS names no folder";
    for (const auto& [nombre, valor] : {std::pair{"consejos-arriba", 0},
                                        {"consejos-medio", Barra()->maximum() / 2},
                                        {"consejos-fin", Barra()->maximum()}}) {
        Barra()->setValue(valor);
        EXPECT_TRUE(v.grab().save(destino + QLatin1Char('/') + QLatin1String(nombre) + QStringLiteral(".png")));
    }
    Barra()->setValue(0);
    // And the whole page at once.
    EXPECT_TRUE(Hijo<QWidget>(&v, "Pagina")->grab().save(destino + QStringLiteral("/consejos-pagina.png")));
}
}  // namespace
