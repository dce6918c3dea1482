// Drawing pieces of the two practice panels.
#pragma once

#include <QPixmap>
#include <QWidget>

#include "common/Degradado.h"

// A rounded rectangle with a fill and an outline, given as 0xBBGGRR colours.
class TShapeRedondeada : public QWidget {
public:
    explicit TShapeRedondeada(QWidget* padre = nullptr);
    void Poner(ColorBGR relleno, ColorBGR borde, int radio);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void ColocarInterior();
    ColorBGR relleno_ = 0xFFFFFF, borde_ = 0x800000;
    int radio_ = 0;
    // Two opaque bands of the fill colour cover all but the corners, so that a caption
    // repainted over the frame repaints neither the antialiased outline nor what lies under it.
    QWidget* interior_[2];
    // The antialiased drawing, made once for each size: an exposed part is then only copied.
    QPixmap dibujo_;
};

// One of our SVG pictures at `tamano`, sharp on high-density screens.
QPixmap PixmapSvg(const QString& recurso, QSize tamano);
