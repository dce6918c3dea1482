#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "guides/Circulos.h"

namespace {
QImage Pintar(const QString& recurso, QSize tam) {
    QImage img(tam, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QSvgRenderer r(recurso);
    EXPECT_TRUE(r.isValid()) << recurso.toStdString();
    QPainter p(&img);
    r.render(&p, QRectF(QPointF(0, 0), tam));
    return img;
}
}  // namespace

// Each circle sits on a fingertip: the picture has the hand right under the circle's lower
// part, or at its top edge for the circles of the middle fingers, which stand above it.
TEST(DibujosManos, EveryCircleSitsOnAFingertip) {
    const struct {
        TPanelManos panel;
        QString recurso;
        QRect caja;  // the picture on its panel
    } vistas[] = {
        {pmDosManos, QStringLiteral(":/pictures/guias/manos.svg"), {14, 21, 389, 177}},
        {pmManoDerecha, QStringLiteral(":/pictures/guias/mano-derecha.svg"), {3, 24, 198, 177}},
    };
    for (const auto& v : vistas) {
        const QImage img = Pintar(v.recurso, v.caja.size());
        for (const TCirculo& c : TablaCirculos()) {
            if (c.Panel != v.panel) continue;
            const int y = std::max(c.Y + LadoCirculo - 1, v.caja.top());
            const QPoint debajo = QPoint(c.X + LadoCirculo / 2, y) - v.caja.topLeft();
            ASSERT_TRUE(img.rect().contains(debajo)) << c.Nombre;
            EXPECT_GT(qAlpha(img.pixel(debajo)), 200) << c.Nombre;
        }
        // Outside the hands the picture is see-through: the panel's colour shows.
        EXPECT_EQ(qAlpha(img.pixel(2, 2)), 0);
    }
}
