#include "common/DibujoSvg.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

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
