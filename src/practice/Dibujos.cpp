#include "practice/Dibujos.h"

#include <QPainter>

#include "common/ColoresQt.h"

void TShapeRedondeada::CubrirInterior() {
    if (interior_[0]) return;
    for (QWidget*& w : interior_) {
        w = new QWidget(this);
        w->setAutoFillBackground(true);
        // Clicks, hints and drags belong to the frame.
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    ColocarInterior();
}

void TShapeRedondeada::Poner(ColorBGR relleno, ColorBGR borde, int radio) {
    relleno_ = relleno;
    borde_ = borde;
    radio_ = radio;
    ColocarInterior();
    update();
}

void TShapeRedondeada::ColocarInterior() {
    if (!interior_[0]) return;
    QPalette pal = interior_[0]->palette();
    pal.setColor(QPalette::Window, ColorQt(relleno_));
    // One pixel more than the radius: the outline's antialiasing reaches just past its arc.
    const int r = radio_ + 1;
    const QRect bandas[2] = {rect().adjusted(1, r, -1, -r), rect().adjusted(r, 1, -r, -1)};
    for (int i = 0; i < 2; ++i) {
        interior_[i]->setPalette(pal);
        interior_[i]->setGeometry(bandas[i].isValid() ? bandas[i] : QRect());
        interior_[i]->setVisible(bandas[i].isValid());
    }
}

void TShapeRedondeada::resizeEvent(QResizeEvent*) { ColocarInterior(); }

void TShapeRedondeada::Dibujar(QPainter& p) const {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ColorQt(borde_), 1));
    p.setBrush(ColorQt(relleno_));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radio_, radio_);
}

void TShapeRedondeada::paintEvent(QPaintEvent*) {
    if (width() <= 0) return;
    // Drawn directly: with the inside covered only the corners and edges are ever repainted,
    // and a cached picture of the writing zone's frame would cost over half a megabyte.
    QPainter p(this);
    Dibujar(p);
}

