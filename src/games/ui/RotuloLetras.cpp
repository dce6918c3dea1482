#include "games/ui/RotuloLetras.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

RotuloLetras::RotuloLetras(QWidget* padre) : QLabel(padre) {
    setTextFormat(Qt::PlainText);
    Olvidar();
}

void RotuloLetras::Olvidar() {
    avances_.clear();
    imagenes_.clear();
    margen_ = QFontMetrics(font()).height() / 4;
}

void RotuloLetras::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange) Olvidar();
    QLabel::changeEvent(e);
}

qreal RotuloLetras::Avance(QChar c) const {
    auto i = avances_.constFind(c.unicode());
    if (i == avances_.cend()) i = avances_.insert(c.unicode(), QFontMetricsF(font()).horizontalAdvance(c));
    return *i;
}

int RotuloLetras::Ancho(std::string_view texto) const {
    qreal a = 0;
    for (const char c : texto)
        a += Avance(QChar(static_cast<char16_t>(cp1252::AUnicode(static_cast<unsigned char>(c)))));
    return static_cast<int>(std::ceil(a));
}

int RotuloLetras::Alto() const { return static_cast<int>(std::ceil(QFontMetricsF(font()).height())); }

QSize RotuloLetras::sizeHint() const {
    qreal a = 0;
    for (const QChar c : text()) a += Avance(c);
    return {static_cast<int>(std::ceil(a)), Alto()};
}

const QImage& RotuloLetras::Imagen(QChar c, const QColor& color) const {
    const quint64 clave = (quint64(color.rgba()) << 16) | c.unicode();
    auto i = imagenes_.constFind(clave);
    if (i != imagenes_.cend()) return *i;
    const qreal escala = devicePixelRatioF();
    const QSize tamano(static_cast<int>(std::ceil(Avance(c))) + 2 * margen_, Alto());
    QImage imagen(tamano * escala, QImage::Format_ARGB32_Premultiplied);
    imagen.setDevicePixelRatio(escala);
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    p.setFont(font());
    p.setPen(color);
    p.drawText(QPointF(margen_, QFontMetricsF(font()).ascent()), QString(c));
    p.end();
    return *imagenes_.insert(clave, imagen);
}

void RotuloLetras::paintEvent(QPaintEvent* e) {
    const QString t = text();
    if (t.isEmpty()) return;
    const QColor color = palette().color(QPalette::Active, foregroundRole());
    const QRect zona = e->rect();
    QPainter p(this);
    qreal x = 0;
    for (const QChar c : t) {
        const qreal avance = Avance(c);
        // Only the letters whose picture meets the repainted part.
        if (x + avance + margen_ >= zona.left() && x - margen_ <= zona.right() + 1)
            p.drawImage(QPointF(std::floor(x) - margen_, 0), Imagen(c, color));
        x += avance;
    }
}

void RotuloPuntos::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(QPalette::Active, foregroundRole()));
    const QFontMetricsF fm(font());
    const qreal parada = 8 * fm.horizontalAdvance(QLatin1Char('x'));
    const QRectF caja = contentsRect();
    const qreal base = caja.top() + (caja.height() - fm.height()) / 2 + fm.ascent();
    qreal x = caja.left();
    const QStringList trozos = text().split(QLatin1Char('\t'));
    for (qsizetype i = 0; i < trozos.size(); ++i) {
        // A tab always moves on to a later stop, as the desktop expands it.
        if (i > 0) x = caja.left() + (std::floor((x - caja.left()) / parada) + 1) * parada;
        p.drawText(QPointF(x, base), trozos[i]);
        x += fm.horizontalAdvance(trozos[i]);
    }
}
