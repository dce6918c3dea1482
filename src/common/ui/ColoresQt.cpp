#include "common/ui/ColoresQt.h"

#include <QPainter>
#include <QPixmap>

void Degradado(QPainter& p, const QRect& caja, ColorBGR desde, ColorBGR hasta, bool horizontal) {
    const int w = caja.width(), h = caja.height();
    if (w <= 0 || h <= 0) return;
    const int n = horizontal ? w : h;
    const auto colores = ColoresDegradado(n, desde, hasta);
    QPixmap mapa(w, h);
    {
        QPainter q(&mapa);
        for (int i = 0; i < n; ++i) {
            const QColor c = ColorQt(colores[static_cast<std::size_t>(i)]);
            if (horizontal)
                q.fillRect(QRect(i * w / n, 0, (i + 1) * w / n - i * w / n, h), c);
            else
                q.fillRect(QRect(0, i * h / n, w, (i + 1) * h / n - i * h / n), c);
        }
    }
    p.drawPixmap(caja.topLeft(), mapa);
}
