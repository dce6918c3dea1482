// Drawing pieces of the two practice panels.
#pragma once

#include <QPixmap>
#include <QWidget>

#include "common/Degradado.h"

// A rounded rectangle with a fill and an outline, given as 0xBBGGRR colours.
class TShapeRedondeada : public QWidget {
public:
    explicit TShapeRedondeada(QWidget* padre = nullptr) : QWidget(padre) {}
    void Poner(ColorBGR relleno, ColorBGR borde, int radio);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    ColorBGR relleno_ = 0xFFFFFF, borde_ = 0x800000;
    int radio_ = 0;
};

// One of our SVG pictures at `tamano`, sharp on high-density screens.
QPixmap PixmapSvg(const QString& recurso, QSize tamano);
