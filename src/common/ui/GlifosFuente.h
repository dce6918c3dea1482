// Measures and draws short Latin captions glyph by glyph.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QRawFont>
#include <QStringView>
#include <array>

class QPainter;

// With shaping off (QFont::PreferNoShaping) Qt places each glyph of a Latin text at the sum of
// the advances before it, so a glyph run built from a table of characters draws the very
// pixels QPainter::drawText draws, without laying the text out at each call: the captions
// that change at every keystroke skip Qt's whole text engine. A character the font lacks (Qt
// would borrow it from another font), a control character or a decorated font falls back to
// drawText.
class GlifosFuente {
public:
    explicit GlifosFuente(const QFont& f = QFont());
    void Poner(const QFont& f);

    qreal Avance(QChar c) const { return Glifo(c).avance; }
    qreal Ancho(QStringView t) const;
    // Draws t with the painter's pen, the start of its baseline at origen.
    void Dibujar(QPainter& p, QPointF origen, QStringView t) const;
    const QFontMetricsF& Metricas() const { return metricas_; }
    const QFont& Fuente() const { return fuente_; }

private:
    struct Dato {
        quint32 indice = 0;  // 0: drawn by drawText
        qreal avance = -1;   // -1: not looked up yet
    };
    const Dato& Glifo(QChar c) const;
    // The font's own glyphs are looked up at the first character, not when the font is set: a
    // window made at start-up does not wait for the fonts until it draws.
    void BuscarCruda() const;

    QFont fuente_;
    QFontMetricsF metricas_;
    mutable QRawFont cruda_;
    mutable bool crudaBuscada_ = false;
    mutable bool propia_ = false;  // the font draws glyph runs as drawText would
    mutable std::array<Dato, 256> latin_{};
    mutable QHash<char16_t, Dato> resto_;
};
