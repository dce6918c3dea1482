#include "common/ui/DibujoSvg.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

QPixmap PixmapSvg(const QString& recurso, QSize tamano) {
    // At the screen's own ratio: twice the pixels on a plain screen cost four times the memory
    // and a scaled copy at every repaint (the arrow moves at every keystroke).
    const qreal escala = qApp ? qApp->devicePixelRatio() : 1;
    QPixmap mapa(tamano * escala);
    mapa.setDevicePixelRatio(escala);
    mapa.fill(Qt::transparent);
    QSvgRenderer r(recurso);
    QPainter p(&mapa);
    r.render(&p, QRectF(QPointF(0, 0), QSizeF(tamano)));
    return mapa;
}
