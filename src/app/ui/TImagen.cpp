/*
 * Small widgets that draw a picture, a framed shape or a colour gradient over their whole
 * rectangle. The setters only store what to draw and ask for a repaint, and the paint events draw
 * it at the current size. Until an image has loaded, the picture widget paints nothing.
 */
#include "app/ui/TImagen.h"

#include <QPainter>
#include <QSvgRenderer>

#include "common/ui/ColoresQt.h"

TImagen::TImagen(QWidget* padre) : QWidget(padre) { setAttribute(Qt::WA_TranslucentBackground); }

void TImagen::PonerImagen(const QString& recurso) {
    recurso_ = recurso;
    if (!svg_) svg_ = new QSvgRenderer(this);
    svg_->load(recurso);
    svg_->setAspectRatioMode(Qt::IgnoreAspectRatio);
    update();
}

void TImagen::paintEvent(QPaintEvent*) {
    if (!svg_ || !svg_->isValid()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    svg_->render(&p, QRectF(rect()));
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
    // A 1-pixel pen is centred on its path, so the half-pixel inset keeps the border inside: a
    // width of 100 is drawn from 0.5 to 99.5.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (radio_ > 0)
        p.drawRoundedRect(r, radio_, radio_);
    else
        p.drawRect(r);
}

TDegradado::TDegradado(unsigned desde, unsigned hasta, QWidget* padre) : QWidget(padre), desde_(desde), hasta_(hasta) {}

void TDegradado::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Degradado(p, rect(), desde_, hasta_);
}
