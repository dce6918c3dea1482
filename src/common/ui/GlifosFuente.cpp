/*
 * Measures and draws captions from a table that holds the glyph index and advance of each
 * character of one font. Ancho and Dibujar both take their characters from Glifo, which fills an
 * entry at its first use and has BuscarCruda resolve the raw font the first time one is needed.
 * Poner discards all of this, as none of it holds for another font.
 */
#include "common/ui/GlifosFuente.h"

#include <QGlyphRun>
#include <QPainter>
#include <QVarLengthArray>

GlifosFuente::GlifosFuente(const QFont& f) : metricas_(f) { Poner(f); }

void GlifosFuente::Poner(const QFont& f) {
    fuente_ = f;
    metricas_ = QFontMetricsF(f);
    cruda_ = QRawFont();
    crudaBuscada_ = false;
    latin_.fill(Dato{});
    resto_.clear();
}

void GlifosFuente::BuscarCruda() const {
    crudaBuscada_ = true;
    const QFont& f = fuente_;
    cruda_ = QRawFont::fromFont(f);
    // Spacing, decorations and case changes are applied by the text engine alone.
    // (A font's spacing is 0 until set; 100 per cent is no change either.)
    const bool espaciado =
        f.letterSpacing() != 0 && !(f.letterSpacingType() == QFont::PercentageSpacing && f.letterSpacing() == 100);
    propia_ = cruda_.isValid() && (f.styleStrategy() & QFont::PreferNoShaping) && !espaciado && f.wordSpacing() == 0 &&
              !f.underline() && !f.overline() && !f.strikeOut() && f.capitalization() == QFont::MixedCase;
}

const GlifosFuente::Dato& GlifosFuente::Glifo(QChar c) const {
    const char16_t u = c.unicode();
    // QHash may move its entries when it grows, so the reference is good only until the next call;
    // callers read it at once.
    Dato& d = u < latin_.size() ? latin_[u] : resto_[u];
    if (d.avance >= 0) return d;
    if (!crudaBuscada_) BuscarCruda();
    d.avance = metricas_.horizontalAdvance(c);
    const bool control = u < 0x20 || (u >= 0x7f && u < 0xa0) || c.isSurrogate();
    if (propia_ && !control) {
        int n = 1;
        quint32 g = 0;
        // Index 0 is also the font's missing glyph, so a character it lacks stays with drawText.
        if (cruda_.glyphIndexesForChars(&c, 1, &g, &n) && n == 1) d.indice = g;
    }
    return d;
}

qreal GlifosFuente::Ancho(QStringView t) const {
    qreal ancho = 0;
    for (const QChar c : t) {
        // A tab's width depends on where it stands.
        if (c.unicode() < 0x20) return metricas_.horizontalAdvance(t.toString());
        ancho += Glifo(c).avance;
    }
    return ancho;
}

void GlifosFuente::Dibujar(QPainter& p, QPointF origen, QStringView t) const {
    QVarLengthArray<quint32, 64> indices;
    QVarLengthArray<QPointF, 64> puntos;
    qreal x = 0;
    for (const QChar c : t) {
        const Dato& d = Glifo(c);
        // One such character sends the whole text to drawText. Nothing has been painted by then,
        // so no glyph is drawn twice.
        if (d.indice == 0) {
            p.setFont(fuente_);
            p.drawText(origen, t.toString());
            return;
        }
        indices.append(d.indice);
        puntos.append(QPointF(x, 0));
        x += d.avance;
    }
    if (indices.isEmpty()) return;
    QGlyphRun run;
    run.setRawFont(cruda_);
    // The run only points at these arrays and does not copy them: they must live until
    // drawGlyphRun returns.
    run.setRawData(indices.constData(), puntos.constData(), int(indices.size()));
    p.drawGlyphRun(origen, run);
}
