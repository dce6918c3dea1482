// The balloon look of hints: on while the program wants it, off at the transparency window's word,
// and never through an application style sheet.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QToolTip>

#include "app/ui/Globos.h"

namespace {
QLabel* Globo() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible()) return static_cast<QLabel*>(w);
    return nullptr;
}

// Shows a tip over a widget and returns a picture of it.
QImage Mostrar(QWidget& sobre, const QString& texto) {
    QToolTip::showText(sobre.mapToGlobal(QPoint(5, 5)), texto, &sobre);
    QLabel* g = Globo();
    if (!g) return {};
    return g->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void Ocultar() {
    QToolTip::hideText();
    if (QLabel* g = Globo()) delete g;
}
}  // namespace

TEST(Globos, TipsLookLikeBalloonsOnlyWhileSwitchedOn) {
    const bool antes = GlobosActivos();
    DestruirGlobos();
    QWidget sobre;
    sobre.resize(200, 100);
    sobre.show();

    CrearGlobos();
    EXPECT_TRUE(GlobosActivos());
    const QImage globo = Mostrar(sobre, QStringLiteral("Zona de escritura"));
    ASSERT_FALSE(globo.isNull());
    EXPECT_EQ(QColor(globo.pixel(0, 0)), QColor(0x6b, 0x7a, 0x8f));
    EXPECT_EQ(QColor(globo.pixel(globo.width() - 1, globo.height() - 1)), QColor(0x6b, 0x7a, 0x8f));
    EXPECT_EQ(QColor(globo.pixel(3, 2)), QColor(0xff, 0xff, 0xe1));
    EXPECT_EQ(Globo()->palette().color(QPalette::ToolTipText), QColor(0x1d, 0x2a, 0x3a));
    // Room around the text: 4 pixels above and below it, 7 at its sides, inside the frame.
    const QLabel* g = Globo();
    const int alto = g->fontMetrics().height(), ancho = g->fontMetrics().horizontalAdvance(g->text());
    EXPECT_GE(globo.height(), alto + 2 * (4 + 1));
    EXPECT_GE(globo.width(), ancho + 2 * (7 + 1));
    Ocultar();
    EXPECT_TRUE(qApp->styleSheet().isEmpty());

    DestruirGlobos();
    EXPECT_FALSE(GlobosActivos());
    const QImage normal = Mostrar(sobre, QStringLiteral("Zona de escritura"));
    ASSERT_FALSE(normal.isNull());
    EXPECT_NE(QColor(normal.pixel(0, 0)), QColor(0x6b, 0x7a, 0x8f));
    EXPECT_NE(Globo()->palette().color(QPalette::ToolTipBase), QColor(0xff, 0xff, 0xe1));
    Ocultar();

    // Switched on twice, it is off after one word.
    CrearGlobos();
    CrearGlobos();
    DestruirGlobos();
    EXPECT_FALSE(GlobosActivos());
    if (antes) CrearGlobos();
}
