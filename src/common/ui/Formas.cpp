#include "common/ui/Formas.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "common/ui/ColoresQt.h"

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
    pieza_ = QPixmap();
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

void TShapeRedondeada::Dibujar(QPainter& p) const { DibujarRect(p, rect()); }

void TShapeRedondeada::DibujarRect(QPainter& p, const QRect& r) const {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ColorQt(borde_), 1));
    p.setBrush(ColorQt(relleno_));
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), radio_, radio_);
}

void TShapeRedondeada::AnchoVariable() {
    variable_ = true;
    pieza_ = QPixmap();
    update();
}

bool TShapeRedondeada::PintarDePieza(QPainter& p) {
    // Narrower than both rounded ends, the corners' radius shrinks: drawn as it is.
    const int w = width(), extremo = radio_ + 1;
    if (w < 2 * extremo) return false;
    const int ancho = std::max(w, parentWidget() ? parentWidget()->width() : w);
    const qreal escala = devicePixelRatioF();
    if (pieza_.isNull() || pieza_.width() < qRound(ancho * escala) || pieza_.height() != qRound(height() * escala) ||
        pieza_.devicePixelRatio() != escala) {
        pieza_ = QPixmap(QSize(ancho, height()) * escala);
        pieza_.setDevicePixelRatio(escala);
        pieza_.fill(Qt::transparent);
        QPainter q(&pieza_);
        DibujarRect(q, QRect(0, 0, ancho, height()));
    }
    // Columns left of the right-hand corner match the wide picture; the corner is its end.
    const int anchoPieza = qRound(pieza_.width() / escala);
    const int izquierda = w - extremo;
    p.drawPixmap(QRectF(0, 0, izquierda, height()), pieza_, QRectF(0, 0, izquierda * escala, pieza_.height()));
    p.drawPixmap(QRectF(izquierda, 0, extremo, height()), pieza_,
                 QRectF((anchoPieza - extremo) * escala, 0, extremo * escala, pieza_.height()));
    return true;
}

void TShapeRedondeada::PonerFondo(const QColor& fondo) {
    fondo_ = fondo;
    setAttribute(Qt::WA_OpaquePaintEvent);
    update();
}

void TShapeRedondeada::paintEvent(QPaintEvent* e) {
    if (width() <= 0) return;
    if (variable_) {
        QPainter p(this);
        if (fondo_.isValid()) p.fillRect(e->rect(), fondo_);
        if (!PintarDePieza(p)) Dibujar(p);
        return;
    }
    QPainter p(this);
    if (fondo_.isValid()) p.fillRect(e->rect(), fondo_);
    DibujarPorPartes(p, e->region());
}

void TShapeRedondeada::DibujarPorPartes(QPainter& p, const QRegion& region) const {
    // The outline's straight runs and the fill are whole pixels of their colours; only the
    // corners are antialiased, and a corner drawn from a small shape of the same radius is
    // the very corner of the large one. The outline of a large frame is never rasterized
    // whole for a caption's repaint.
    const int w = width(), h = height(), e = radio_ + 1, lado = 2 * e + 2;
    if (w < lado || h < lado) {
        Dibujar(p);
        return;
    }
    const QColor borde = ColorQt(borde_), relleno = ColorQt(relleno_);
    p.fillRect(QRect(e, 0, w - 2 * e, 1), borde);
    p.fillRect(QRect(e, h - 1, w - 2 * e, 1), borde);
    p.fillRect(QRect(0, e, 1, h - 2 * e), borde);
    p.fillRect(QRect(w - 1, e, 1, h - 2 * e), borde);
    p.fillRect(QRect(1, e, w - 2, h - 2 * e), relleno);
    p.fillRect(QRect(e, 1, w - 2 * e, h - 2), relleno);
    const QPoint esquinas[4] = {{0, 0}, {w - e, 0}, {0, h - e}, {w - e, h - e}};
    const QPoint formas[4] = {{0, 0}, {w - lado, 0}, {0, h - lado}, {w - lado, h - lado}};
    for (int i = 0; i < 4; ++i) {
        const QRect esquina(esquinas[i], QSize(e, e));
        if (!region.intersects(esquina)) continue;
        p.save();
        p.setClipRect(esquina, Qt::IntersectClip);
        DibujarRect(p, QRect(formas[i], QSize(lado, lado)));
        p.restore();
    }
}

TForma::TForma(QWidget* padre) : QWidget(padre) {}

void TForma::Poner(const QColor& relleno, const QColor& borde, int radio) {
    relleno_ = relleno;
    borde_ = borde;
    radio_ = radio;
    update();
}

void TForma::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, radio_ > 0);
    p.setPen(QPen(borde_, 1));
    p.setBrush(relleno_);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (radio_ > 0)
        p.drawRoundedRect(r, radio_, radio_);
    else
        p.drawRect(r);
}
