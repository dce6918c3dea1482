#include "practice/Dibujos.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

#include "common/ColoresQt.h"

void TShapeRedondeada::Poner(ColorBGR relleno, ColorBGR borde, int radio) {
    relleno_ = relleno;
    borde_ = borde;
    radio_ = radio;
    update();
}

void TShapeRedondeada::paintEvent(QPaintEvent*) {
    if (width() <= 0) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ColorQt(borde_), 1));
    p.setBrush(ColorQt(relleno_));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radio_, radio_);
}

QPixmap PixmapSvg(const QString& recurso, QSize tamano) {
    const qreal escala = std::max<qreal>(2, qApp ? qApp->devicePixelRatio() : 1);
    QPixmap mapa(tamano * escala);
    mapa.setDevicePixelRatio(escala);
    mapa.fill(Qt::transparent);
    QSvgRenderer r(recurso);
    QPainter p(&mapa);
    r.render(&p, QRectF(QPointF(0, 0), QSizeF(tamano)));
    return mapa;
}
