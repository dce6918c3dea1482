// The about window: what it shows, what closes it, and its web link.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include "apoyo/ui/ApuntadorEscritorio.h"
#include "apoyo/ui/Hijos.h"
#include "common/Compilacion.h"
#include "common/ui/ColoresQt.h"
#include "common/ui/TFAcerca4.h"
#include "platform/ui/Escritorio.h"

namespace {
class TFAcerca4Test : public ::testing::Test {
protected:
    void SetUp() override {
        antes_ = PonerEscritorio(&escritorio);
        v.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    }
    void TearDown() override { PonerEscritorio(antes_); }

    // A press of `boton` where `nombre` shows, as the display delivers it: to whatever lies
    // on top there.
    void Pulsar(const char* nombre, Qt::MouseButton boton = Qt::LeftButton) {
        const QPoint punto = Visible(nombre);
        QTest::mousePress(v.windowHandle(), boton, {}, punto);
        QTest::mouseRelease(v.windowHandle(), boton, {}, punto);
    }
    // A point of the window where `nombre` lies on top, nearest its middle.
    QPoint Visible(const char* nombre) {
        QWidget* w = Hijo<QWidget>(&v, nombre);
        const QPoint centro = w->rect().center();
        QPoint mejor(-1, -1);
        for (int y = 0; y < w->height(); ++y)
            for (int x = 0; x < w->width(); ++x) {
                const QPoint p = w->mapTo(&v, QPoint(x, y));
                if (v.childAt(p) != w) continue;
                if (mejor.x() < 0 ||
                    (QPoint(x, y) - centro).manhattanLength() < (w->mapFrom(&v, mejor) - centro).manhattanLength())
                    mejor = p;
            }
        EXPECT_GE(mejor.x(), 0) << nombre << " is wholly covered";
        return mejor;
    }
    QString Texto(const char* nombre) { return Hijo<QLabel>(&v, nombre)->text(); }

    ApuntadorEscritorio escritorio;
    ProgramasEscritorio* antes_ = nullptr;
    TFAcerca4 v;
};

TEST_F(TFAcerca4Test, ShowsTheVersionTheMomentOfThisBuildTheTermsAndTheSite) {
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Acerca de..."));
    EXPECT_EQ(v.size(), QSize(405, 152));
    EXPECT_EQ(Texto("Label2"), QStringLiteral("Tecluma"));
    EXPECT_EQ(Texto("LabelVer"), QStringLiteral("v6.6.5.1"));
    EXPECT_EQ(Texto("LabelMiWeb"), SitioEsperado());
    EXPECT_EQ(Hijo<QLabel>(&v, "LabelMiWeb")->cursor().shape(), Qt::PointingHandCursor);
    // Qt's own formatter as a second opinion on the stamp.
    const QString momento =
        QDateTime::fromSecsSinceEpoch(MomentoCompilacion()).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    EXPECT_EQ(Texto("LabelBuild"), QStringLiteral("Build: ") + momento);
    EXPECT_EQ(Texto("LabelGratuito").split(QLatin1Char('\n')).size(), 2);
}

TEST_F(TFAcerca4Test, EveryCaptionIsWholeInsideTheWindowAndNoneCoversAnother) {
    const QList<QLabel*> rotulos = v.findChildren<QLabel*>();
    ASSERT_EQ(rotulos.size(), 9);
    for (const QLabel* l : rotulos) {
        SCOPED_TRACE(l->objectName().toStdString());
        const QRect r(l->mapTo(&v, QPoint(0, 0)), l->size());
        EXPECT_TRUE(v.rect().contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        EXPECT_GE(l->width(), l->sizeHint().width());
        EXPECT_GE(l->height(), l->sizeHint().height());
        for (const QLabel* otro : rotulos) {
            if (otro == l) continue;
            EXPECT_FALSE(r.intersects(QRect(otro->mapTo(&v, QPoint(0, 0)), otro->size())))
                << otro->objectName().toStdString();
        }
    }
}

TEST_F(TFAcerca4Test, TheStripsRunLeftToRightInTheirColours) {
    struct Caja {
        const char* nombre;
        ColorBGR desde, hasta;
    };
    const Caja cajas[] = {{"PaintBox3", 0xd9934c, 0xf5ddcb},
                          {"PaintBox4", 0xf5ddcb, 0xd9934c},
                          {"PaintBox7", 0xce6c0a, 0xffffff},
                          {"PaintBox1", 0xffffff, 0xd9934c}};
    for (const Caja& c : cajas) {
        SCOPED_TRACE(c.nombre);
        QWidget* w = Hijo<QWidget>(&v, c.nombre);
        const QImage img = w->grab().toImage();
        const std::vector<ColorBGR> bandas = ColoresDegradado(w->width(), c.desde, c.hasta);
        // Where no caption lies: the bottom row, at both ends.
        EXPECT_EQ(img.pixelColor(0, img.height() - 1), ColorQt(bandas.front()));
        EXPECT_EQ(img.pixelColor(img.width() - 1, img.height() - 1), ColorQt(bandas.back()));
    }
}

TEST_F(TFAcerca4Test, AnyKeyClosesIt) {
    const Qt::Key teclas[] = {Qt::Key_A,   Qt::Key_Escape, Qt::Key_Return,     Qt::Key_Space,
                              Qt::Key_Tab, Qt::Key_Shift,  Qt::Key_Dead_Acute, Qt::Key_F5};
    for (Qt::Key t : teclas) {
        SCOPED_TRACE(t);
        v.show();
        // A dead key comes with no text; QTest cannot type it.
        QKeyEvent tecla(QEvent::KeyPress, t, Qt::NoModifier);
        QApplication::sendEvent(&v, &tecla);
        EXPECT_FALSE(v.isVisible());
        EXPECT_EQ(v.result(), 2);
    }
    EXPECT_TRUE(escritorio.Abiertos().isEmpty());
}

TEST_F(TFAcerca4Test, APressOnTheNameTheVersionAStripOrThePictureClosesIt) {
    const char* const sitios[] = {"Label2", "LabelVer", "PaintBox3", "PaintBox4",      "PaintBox7",     "PaintBox1",
                                  "Image1", "Label1",   "Label3",    "LabelCreditos1", "LabelCreditos2"};
    for (const char* s : sitios)
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
            SCOPED_TRACE(s);
            v.show();
            Pulsar(s, b);
            EXPECT_FALSE(v.isVisible());
            EXPECT_EQ(v.result(), 2);
        }
    // And the window itself, under the picture.
    v.show();
    QTest::mousePress(v.windowHandle(), Qt::LeftButton, {}, QPoint(4, v.height() - 2));
    EXPECT_FALSE(v.isVisible());
    EXPECT_TRUE(escritorio.Abiertos().isEmpty());
}

TEST_F(TFAcerca4Test, PressesOnTheTermsNoticeAndTheBuildStampLeaveItOpen) {
    for (const char* s : {"LabelGratuito", "LabelBuild"}) {
        SCOPED_TRACE(s);
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) Pulsar(s, b);
        QTest::mouseDClick(v.windowHandle(), Qt::LeftButton, {}, Visible(s));
        EXPECT_TRUE(v.isVisible());
    }
}

TEST_F(TFAcerca4Test, TheWebLinkOpensTheSiteAndClosesTheWindow) {
    Pulsar("LabelMiWeb");
    EXPECT_EQ(escritorio.Abiertos(), QStringList{QStringLiteral("ventana ") + SitioEsperado()});
    EXPECT_FALSE(v.isVisible());
    // Another button only closes the window.
    v.show();
    Pulsar("LabelMiWeb", Qt::RightButton);
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(escritorio.Abiertos().size(), 1);
}

TEST_F(TFAcerca4Test, SavesAPictureForReview) {
    const QString destino = qEnvironmentVariable("TECLUMA_CAPTURAS");
    if (destino.isEmpty()) GTEST_SKIP() << "TECLUMA_CAPTURAS names no folder";
    EXPECT_TRUE(v.grab().save(destino + QStringLiteral("/acerca.png")));
}
}  // namespace
