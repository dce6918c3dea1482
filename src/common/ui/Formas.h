// Plain shapes with a fill and an outline: the frames of the practice panels and the
// explanation's background.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QRegion>
#include <QWidget>

#include "common/Degradado.h"
#include "common/ui/DibujoSvg.h"

// A rounded rectangle with a fill and an outline, given as 0xBBGGRR colours.
class TShapeRedondeada : public QWidget {
public:
    explicit TShapeRedondeada(QWidget* padre = nullptr) : QWidget(padre) {}
    void Poner(ColorBGR relleno, ColorBGR borde, int radio);
    // For a frame that captions change over and that is seldom resized: two opaque bands of
    // the fill colour then cover all but the corners, so that a caption's repaint stops there
    // and repaints neither the antialiased outline nor what lies under the frame.
    void CubrirInterior();
    // For a small bar whose width changes at every keystroke: it is drawn once, as wide as
    // its parent, and each width is then copied from the two ends of that picture.
    void AnchoVariable();
    // For a shape lying wholly on a plain colour: it fills its corners with it and is opaque,
    // so that a change of width repaints the shape alone and not what lies under it.
    void PonerFondo(const QColor& fondo);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void Dibujar(QPainter& p) const;
    void DibujarRect(QPainter& p, const QRect& r) const;
    bool PintarDePieza(QPainter& p);
    void DibujarPorPartes(QPainter& p, const QRegion& region) const;
    void ColocarInterior();
    ColorBGR relleno_ = 0xFFFFFF, borde_ = 0x800000;
    int radio_ = 0;
    QWidget* interior_[2] = {};
    bool variable_ = false;
    QPixmap pieza_;
    QColor fondo_;  // invalid: nothing under the corners is painted
};

// A rectangle, or a rounded one, with a fill and an outline, painted afresh each time.
class TForma : public QWidget {
public:
    explicit TForma(QWidget* padre = nullptr);
    // A `radio` of 0 draws a plain rectangle.
    void Poner(const QColor& relleno, const QColor& borde, int radio);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor relleno_{0x9c, 0x61, 0x00};
    QColor borde_{0x00, 0x00, 0x80};
    int radio_ = 0;
};
