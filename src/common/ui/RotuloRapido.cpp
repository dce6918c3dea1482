#include "common/ui/RotuloRapido.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QtMath>

RotuloRapido::RotuloRapido(QWidget* padre) : QLabel(padre), glifos_(font()) { setTextFormat(Qt::PlainText); }

void RotuloRapido::PonerFondo(const QColor& fondo) {
    fondo_ = fondo;
    setAttribute(Qt::WA_OpaquePaintEvent);
    imagen_ = QImage();
    update();
}

void RotuloRapido::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange || e->type() == QEvent::PaletteChange || e->type() == QEvent::EnabledChange)
        imagen_ = QImage();
    if (e->type() == QEvent::FontChange) glifos_.Poner(font());
    QLabel::changeEvent(e);
}

void RotuloRapido::resizeEvent(QResizeEvent* e) {
    imagen_ = QImage();
    QLabel::resizeEvent(e);
}

void RotuloRapido::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    PintarParte(p, e->rect());
}

void RotuloRapido::PintarParte(QPainter& p, const QRect& r) {
    const qreal escala = devicePixelRatioF();
    if (imagen_.isNull() || imagen_.devicePixelRatio() != escala || dibujado_ != text()) Dibujar();
    p.drawImage(QRectF(r), imagen_, QRectF(r.x() * escala, r.y() * escala, r.width() * escala, r.height() * escala));
}

void RotuloRapido::Dibujar() {
    const QString t = text();
    const qreal escala = devicePixelRatioF();
    const QFontMetricsF& fm = glifos_.Metricas();
    // Placed as QLabel places one line of text.
    const QRectF caja = contentsRect();
    const qreal alto = fm.height();
    const Qt::Alignment a = QStyle::visualAlignment(layoutDirection(), alignment());
    qreal x = caja.left(), y = caja.top();
    if (a & Qt::AlignRight)
        x = caja.right() + 1 - glifos_.Ancho(t);
    else if (a & Qt::AlignHCenter)
        x += (caja.width() - glifos_.Ancho(t)) / 2;
    if (a & Qt::AlignBottom)
        y = caja.bottom() + 1 - alto;
    else if (a & Qt::AlignVCenter)
        y += (caja.height() - alto) / 2;

    // Left-aligned, the words before the first change stand where they stood: the picture is
    // redrawn from the space before it (a space has no ink to cut). When the words after the
    // last change stand where they stood too (a figure's digits are all as wide), the picture
    // is redrawn only up to the space after it.
    qsizetype desde = 0, hasta = t.size();
    const bool nueva = imagen_.isNull() || imagen_.devicePixelRatio() != escala;
    if (!nueva && (a & Qt::AlignLeft)) {
        const qsizetype corto = std::min(t.size(), dibujado_.size());
        qsizetype comun = 0;
        while (comun < corto && t[comun] == dibujado_[comun]) ++comun;
        desde = comun == 0 ? 0 : t.lastIndexOf(QLatin1Char(' '), comun - 1);
        if (desde < 0) desde = 0;
        qsizetype cola = 0;
        while (cola < corto - comun && t[t.size() - 1 - cola] == dibujado_[dibujado_.size() - 1 - cola]) ++cola;
        const qsizetype espacio = t.indexOf(QLatin1Char(' '), std::max(t.size() - cola, desde + 1));
        if (espacio >= 0 && espacio < t.size()) {
            const qsizetype espacioAntes = espacio - (t.size() - dibujado_.size());
            if (glifos_.Ancho(QStringView(t).left(espacio)) == glifos_.Ancho(QStringView(dibujado_).left(espacioAntes)))
                hasta = espacio;
        }
    }
    if (nueva) {
        imagen_ = QImage(size() * escala, fondo_ ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        imagen_.setDevicePixelRatio(escala);
    }
    QPainter q(&imagen_);
    const qreal izquierda = desde == 0 ? 0 : x + glifos_.Ancho(QStringView(t).left(desde));
    // Up to the end of the space after the change, short of the pixel the next word may share.
    const int derecha = hasta == t.size()
                            ? width()
                            : qFloor(x + glifos_.Ancho(QStringView(t).left(hasta)) + glifos_.Avance(QLatin1Char(' ')));
    q.setCompositionMode(QPainter::CompositionMode_Source);
    q.fillRect(QRectF(qFloor(izquierda), 0, derecha - qFloor(izquierda), height()), fondo_ ? *fondo_ : Qt::transparent);
    q.setCompositionMode(QPainter::CompositionMode_SourceOver);
    q.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    if (desde < hasta)
        glifos_.Dibujar(q, QPointF(desde == 0 ? x : izquierda, y + fm.ascent()),
                        QStringView(t).mid(desde, hasta - desde));
    dibujado_ = t;
}
