#include "games/ui/RotuloLetras.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

RotuloLetras::RotuloLetras(QWidget* padre) : QWidget(padre) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    Olvidar();
}

void RotuloLetras::Olvidar() {
    glifos_.clear();
    imagenes_.clear();
}

void RotuloLetras::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange) {
        Olvidar();
        update();
    }
    QWidget::changeEvent(e);
}

const RotuloLetras::Glifo& RotuloLetras::DatosGlifo(QChar c) const {
    auto i = glifos_.constFind(c.unicode());
    if (i != glifos_.cend()) return *i;
    const QFontMetricsF fm(font());
    // A pixel more all round: antialiasing may reach past the outline's box.
    const QRect tinta = fm.boundingRect(c).toAlignedRect().adjusted(-1, -1, 1, 1);
    return *glifos_.insert(c.unicode(), {fm.horizontalAdvance(c), tinta});
}

qreal RotuloLetras::AnchoExacto(const QString& texto) const {
    qreal a = 0;
    for (const QChar c : texto) a += Avance(c);
    return a;
}

int RotuloLetras::Ancho(std::string_view texto) const {
    qreal a = 0;
    for (const char c : texto)
        a += Avance(QChar(static_cast<char16_t>(cp1252::AUnicode(static_cast<unsigned char>(c)))));
    return static_cast<int>(std::ceil(a));
}

int RotuloLetras::Alto() const { return static_cast<int>(std::ceil(QFontMetricsF(font()).height())); }

QRect RotuloLetras::Caja() const {
    return QRect(static_cast<int>(std::floor(origen_.x())), static_cast<int>(std::floor(origen_.y())),
                 static_cast<int>(std::ceil(AnchoExacto(letras_))), Alto())
        .translated(pos());
}

QRect RotuloLetras::Hueco(qreal x, qreal y, QChar c) const {
    const int base = static_cast<int>(std::floor(y + QFontMetricsF(font()).ascent()));
    return DatosGlifo(c).tinta.translated(static_cast<int>(std::floor(x)), base);
}

void RotuloLetras::Poner(const QString& letras, QPointF origen, const QColor& color) {
    if (letras == letras_ && origen == origen_ && color == color_) return;
    // The letters at the same place before and after stay; only the others are repainted.
    // Both lines run left to right, so one pass pairs them.
    const bool todas = color != color_;
    QRegion sucio;
    qreal xa = origen_.x(), xn = origen.x();
    qsizetype a = 0, n = 0;
    const auto mismo = [&] {
        return !todas && origen.y() == origen_.y() && letras[n] == letras_[a] && std::floor(xa) == std::floor(xn);
    };
    while (a < letras_.size() || n < letras.size()) {
        if (a < letras_.size() && n < letras.size() && mismo()) {
            xa += Avance(letras_[a++]);
            xn += Avance(letras[n++]);
        } else if (n >= letras.size() || (a < letras_.size() && xa <= xn)) {
            sucio += Hueco(xa, origen_.y(), letras_[a]);
            xa += Avance(letras_[a++]);
        } else {
            sucio += Hueco(xn, origen.y(), letras[n]);
            xn += Avance(letras[n++]);
        }
    }
    letras_ = letras;
    origen_ = origen;
    color_ = color;
    if (!sucio.isEmpty()) update(sucio);
}

const QImage& RotuloLetras::Imagen(QChar c, const QColor& color) const {
    const quint64 clave = (quint64(color.rgba()) << 16) | c.unicode();
    auto i = imagenes_.constFind(clave);
    if (i != imagenes_.cend()) return *i;
    const qreal escala = devicePixelRatioF();
    const QRect tinta = DatosGlifo(c).tinta;
    QImage imagen(tinta.size() * escala, QImage::Format_ARGB32_Premultiplied);
    imagen.setDevicePixelRatio(escala);
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    p.setFont(font());
    p.setPen(color);
    p.drawText(QPointF(-tinta.left(), -tinta.top()), QString(c));
    p.end();
    return *imagenes_.insert(clave, imagen);
}

void RotuloLetras::paintEvent(QPaintEvent* e) {
    if (letras_.isEmpty()) return;
    const QRect zona = e->rect();
    QPainter p(this);
    qreal x = origen_.x();
    for (const QChar c : letras_) {
        // Only the letters whose picture meets the repainted part.
        const QRect hueco = Hueco(x, origen_.y(), c);
        if (hueco.intersects(zona)) p.drawImage(hueco.topLeft(), Imagen(c, color_));
        x += Avance(c);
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
