#include "results/ui/TColoredLabel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <array>
#include <climits>
#include <cmath>
#include <optional>

#include "common/ui/ColoresQt.h"
#include "platform/ui/TextoQt.h"

namespace {
// The layout works in 1/64 pixel: widths are fractional, and a line split into runs at every
// miss would drift by the rounding of each run otherwise.
constexpr int Escala = 64;
// Room without limit, in pixels, that the layout units still hold.
constexpr int Inmenso = INT_MAX / Escala / 4;

unsigned EstiloDe(const QFont& f) {
    return (f.bold() ? elNegrita : 0u) | (f.italic() ? elCursiva : 0u) | (f.underline() ? elSubrayada : 0u);
}

QFont ConEstilo(QFont f, unsigned estilo) {
    f.setBold((estilo & elNegrita) != 0);
    f.setItalic((estilo & elCursiva) != 0);
    f.setUnderline((estilo & elSubrayada) != 0);
    return f;
}

class MedidorQt : public MedidorMarcado {
public:
    explicit MedidorQt(const QFont& f) : fuente_(f) {}
    int Ancho(std::string_view t, unsigned estilo) override {
        return static_cast<int>(std::lround(Metricas(estilo).horizontalAdvance(aQString(t)) * Escala));
    }
    // Whole pixels, so that every line's text sits on the pixel grid.
    int Alto(unsigned estilo) override { return static_cast<int>(std::ceil(Metricas(estilo).height())) * Escala; }

private:
    const QFontMetricsF& Metricas(unsigned estilo) {
        std::optional<QFontMetricsF>& m = metricas_[estilo & 7];
        if (!m) m.emplace(ConEstilo(fuente_, estilo));
        return *m;
    }
    QFont fuente_;
    std::array<std::optional<QFontMetricsF>, 8> metricas_;
};

// The palette role that stands for each system colour.
QColor ColorDeSistema(const QPalette& p, int indice) {
    switch (indice) {
        case csWindow:
            return p.color(QPalette::Base);
        case csWindowText:
            return p.color(QPalette::Text);
        case csMenu:
        case csMenuBar:
            return p.color(QPalette::Window);
        case csMenuText:
            return p.color(QPalette::WindowText);
        case csBtnFace:
        case csActiveBorder:
        case csInactiveBorder:
            return p.color(QPalette::Button);
        case csBtnText:
            return p.color(QPalette::ButtonText);
        case csHighlight:
        case csMenuHighlight:
        case csActiveCaption:
        case csGradientActiveCaption:
            return p.color(QPalette::Highlight);
        case csHighlightText:
        case csCaptionText:
            return p.color(QPalette::HighlightedText);
        case csInfoText:
            return p.color(QPalette::ToolTipText);
        case csInfoBk:
            return p.color(QPalette::ToolTipBase);
        case csBtnShadow:
        case csBackground:
        case csAppWorkSpace:
            return p.color(QPalette::Dark);
        case csBtnHighlight:
            return p.color(QPalette::Light);
        case cs3DDkShadow:
        case csWindowFrame:
            return p.color(QPalette::Shadow);
        case cs3DLight:
            return p.color(QPalette::Midlight);
        case csGrayText:
        case csInactiveCaptionText:
            return p.color(QPalette::Disabled, QPalette::Text);
        case csHotLight:
            return p.color(QPalette::Link);
        default:
            return p.color(QPalette::Mid);
    }
}
}  // namespace

TColoredLabel::TColoredLabel(QWidget* padre) : QLabel(padre) {
    // The owner sets the size; the caption is never parsed as Qt's rich text.
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TColoredLabel::PonerTexto(const Texto& texto) { setText(aQString(texto)); }

void TColoredLabel::PonerTransparente(bool si) {
    if (si == transparente_) return;
    transparente_ = si;
    setAttribute(Qt::WA_OpaquePaintEvent, !si);
    update();
}

QRect TColoredLabel::Cliente() const { return contentsRect().adjusted(margin(), margin(), -margin(), -margin()); }

TextoColocado TColoredLabel::Colocar(int ancho, int alto) const {
    MedidorQt m(font());
    const QRect c = Cliente();
    const RectMarcado r{c.left() * Escala, c.top() * Escala, (c.left() + ancho) * Escala, (c.top() + alto) * Escala};
    return ColocarTextoMarcado(deQString(text()), r, ColorDeQt(palette().color(foregroundRole())), EstiloDe(font()), m);
}

TextoColocado TColoredLabel::Colocado() {
    TextoColocado c = Colocar(Cliente().width(), Cliente().height());
    for (TramoMarcado& t : c.Tramos) {
        t.X /= Escala;
        t.Y /= Escala;
    }
    c.Fondo /= Escala;
    c.Derecha /= Escala;
    return c;
}

int TColoredLabel::AltoNecesario() const {
    const int fondo = (Colocar(Cliente().width(), Inmenso).Fondo + Escala - 1) / Escala;
    return fondo + margin() + contentsMargins().bottom();
}

int TColoredLabel::AnchoNecesario() const {
    const int derecha = (Colocar(Inmenso, Inmenso).Derecha + Escala - 1) / Escala;
    return derecha + margin() + contentsMargins().right();
}

QColor TColoredLabel::ColorDe(ColorMarcado c) const {
    if (c == ColorNinguno) return Qt::transparent;
    if (EsColorSistema(c)) return ColorDeSistema(palette(), static_cast<int>(c & 0xFF));
    return ColorQt(c & 0xFFFFFF);
}

QFont TColoredLabel::FuenteDe(int estilo) const { return ConEstilo(font(), static_cast<unsigned>(estilo)); }

void TColoredLabel::Preparar() {
    if (preparado_ && textoPreparado_ == text()) return;
    textoPreparado_ = text();
    preparado_ = true;
    tramos_.clear();
    const TextoColocado c = Colocar(Cliente().width(), Cliente().height());
    std::array<std::optional<QFontMetricsF>, 8> metricas;
    tramos_.reserve(c.Tramos.size());
    for (const TramoMarcado& t : c.Tramos) {
        std::optional<QFontMetricsF>& m = metricas[t.Estilo & 7];
        if (!m) m.emplace(FuenteDe(static_cast<int>(t.Estilo)));
        const qreal x = qreal(t.X) / Escala, y = qreal(t.Y) / Escala;
        const QRect caja(0, static_cast<int>(y), width(), static_cast<int>(std::ceil(m->height())) + 1);
        tramos_.push_back(
            {aQString(t.Cadena), QPointF(x, y + m->ascent()), static_cast<int>(t.Estilo), ColorDe(t.Color), caja});
    }
}

void TColoredLabel::PintarTextoMarcado(QPainter& p, const QRect& expuesto) {
    if (!transparente_) p.fillRect(rect(), palette().color(backgroundRole()));
    Preparar();
    int estilo = -1;
    for (const TramoQt& t : tramos_) {
        if (!t.caja.intersects(expuesto) || t.color.alpha() == 0) continue;
        if (t.estilo != estilo) {
            estilo = t.estilo;
            p.setFont(FuenteDe(estilo));
        }
        p.setPen(t.color);
        p.drawText(t.base, t.texto);
    }
}

void TColoredLabel::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    PintarTextoMarcado(p, e->rect());
}

void TColoredLabel::resizeEvent(QResizeEvent* e) {
    preparado_ = false;
    QLabel::resizeEvent(e);
}

void TColoredLabel::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange || e->type() == QEvent::PaletteChange) preparado_ = false;
    QLabel::changeEvent(e);
}
