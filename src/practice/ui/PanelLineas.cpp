#include "practice/ui/PanelLineas.h"

#include <QPaintEvent>
#include <QPainter>
#include <QtMath>

#include "common/ui/ColoresQt.h"
#include "common/ui/Dialogos.h"
#include "common/ui/Formas.h"
#include "common/ui/Marcos.h"
#include "common/ui/RotuloRapido.h"
#include "platform/ui/TextoQt.h"
#include "platform/ui/Ventanas.h"
#include "practice/Practica.h"

namespace {
constexpr ColorBGR Marino = 0x800000;
constexpr ColorBGR Rojo = 0x0000FF;
constexpr ColorBGR Gris = 0x808080;
constexpr ColorBGR ColorError = 0xd0771d;
constexpr int AltoFlecha = 23, AnchoFlecha = 14;

// Latin text needs no shaping: without it a keystroke's measuring and drawing skip
// HarfBuzz, and the measured widths stay those of the drawn text.
QFont SinFormas(QFont f) {
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

QFont FuenteDiseno() {
    QFont f(QStringLiteral("Courier New"));
    f.setPixelSize(37);
    f.setBold(true);
    return SinFormas(f);
}

QFont FuenteError() {
    QFont f(QStringLiteral("Courier New"));
    f.setPixelSize(27);
    f.setBold(true);
    f.setItalic(true);
    return SinFormas(f);
}

int AltoLinea(const QFont& f) { return qCeil(QFontMetricsF(f).height()); }

}  // namespace

AvancesFuente::AvancesFuente(const QFont& f) : glifos_(f) {}

void AvancesFuente::Poner(const QFont& f) { glifos_.Poner(f); }

qreal AvancesFuente::Avance(unsigned char c) const { return glifos_.Avance(QChar(cp1252::AUnicode(c))); }

qreal AvancesFuente::Ancho(std::string_view t) const {
    // A tab's width depends on where it stands.
    if (t.find('\t') != std::string_view::npos) return Metricas().horizontalAdvance(aQString(t));
    qreal ancho = 0;
    for (const char c : t) ancho += Avance(static_cast<unsigned char>(c));
    return ancho;
}

namespace {
bool HayTabulador(std::string_view log) {
    for (std::size_t i = 1; i < log.size(); i += 2)
        if (log[i] == '\t') return true;
    return false;
}
}  // namespace

void PintarEscrito(std::string_view log, QPainter& p, const QRect& recorte, const AvancesFuente& avances) {
    p.fillRect(recorte.adjusted(1, 0, -1, 0), Qt::white);
    const QFontMetricsF& fm = avances.Metricas();
    if (HayTabulador(log)) {
        // Rare: measured whole, as a tab's width depends on where it stands.
        QString antes;
        std::size_t i = 0;
        while (i + 1 < log.size()) {
            const char marca = log[i];
            QString tramo;
            for (; i + 1 < log.size() && log[i] == marca; i += 2)
                tramo += QChar(cp1252::AUnicode(static_cast<unsigned char>(log[i + 1])));
            p.setPen(ColorQt(marca == 'm' ? Rojo : Marino));
            p.drawText(QPointF(2 + fm.horizontalAdvance(antes), fm.ascent()), tramo);
            antes += tramo;
        }
        return;
    }
    // Each character stands where the typed text before it ends, as the engine measured it.
    // Glyphs may reach past their advance (bold, italic): a margin of half the line's height
    // keeps the neighbours of the clip rectangle that overhang into it.
    const qreal holgura = fm.height() / 2, desde = recorte.left() - holgura, hasta = recorte.right() + holgura;
    qreal x = 2;
    std::size_t i = 0;
    for (; i + 1 < log.size(); i += 2) {
        const qreal a = avances.Avance(static_cast<unsigned char>(log[i + 1]));
        if (x + a >= desde) break;
        x += a;
    }
    while (i + 1 < log.size() && x <= hasta) {
        const char marca = log[i];
        const qreal inicio = x;
        QString tramo;
        for (; i + 1 < log.size() && log[i] == marca && x <= hasta; i += 2) {
            const auto c = static_cast<unsigned char>(log[i + 1]);
            tramo += QChar(cp1252::AUnicode(c));
            x += avances.Avance(c);
        }
        p.setPen(ColorQt(marca == 'm' ? Rojo : Marino));
        avances.Glifos().Dibujar(p, QPointF(inicio, fm.ascent()), tramo);
    }
}

TPBEscrito::TPBEscrito(const Practica& p, QWidget* padre) : QWidget(padre), practica_(p), avances_(font()) {
    // It lies on the white inside of the frame and paints every pixel of its rectangle, so a
    // keystroke repaints nothing under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPBEscrito::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange) avances_.Poner(font());
    QWidget::changeEvent(e);
}

void TPBEscrito::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.fillRect(e->rect(), Qt::white);
    p.setFont(font());
    PintarEscrito(practica_.Pulsaciones, p, e->rect(), avances_);
}

TPistaFlecha::TPistaFlecha(RotuloRapido& aCopiar, QWidget* padre) : QWidget(padre), aCopiar_(aCopiar) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPistaFlecha::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.fillRect(e->rect(), Qt::white);
    // The caption's part under this row, at the caption's place.
    const QRect bajo = e->rect().translated(pos()) & aCopiar_.geometry();
    if (bajo.isEmpty() || !aCopiar_.isVisibleTo(parentWidget())) return;
    p.translate(aCopiar_.pos() - pos());
    aCopiar_.PintarParte(p, bajo.translated(-aCopiar_.pos()));
}

PanelLineas::PanelLineas(Practica& practica, QWidget* padre)
    : QWidget(padre), practica_(practica), avances_(FuenteDiseno()) {
    setObjectName(QStringLiteral("PanelLineas"));

    ShapeLineas = new TShapeRedondeada(this);
    ShapeLineas->Poner(0xFFFFFF, Marino, 10);
    ShapeLineas->CubrirInterior();
    ShapeLineas->setObjectName(QStringLiteral("ShapeLineas"));
    LabelACopiar = new RotuloRapido(this);
    LabelACopiar->setObjectName(QStringLiteral("LabelACopiar"));
    PistaFlecha = new TPistaFlecha(*LabelACopiar, this);
    PistaFlecha->setObjectName(QStringLiteral("PistaFlecha"));
    ImgFlecha = new QLabel(this);
    ImgFlecha->setObjectName(QStringLiteral("ImgFlecha"));
    PBEscrito = new TPBEscrito(practica_, this);
    PBEscrito->setObjectName(QStringLiteral("PBEscrito"));
    LabelSiguiente = new QLabel(this);
    LabelSiguiente->setObjectName(QStringLiteral("LabelSiguiente"));
    // Laid out afresh at every repaint, a QLabel's error line cost as much as the rest of a
    // miss; the fast caption draws the same pixels.
    LabelError = new RotuloRapido(this);
    LabelError->setObjectName(QStringLiteral("LabelError"));

    for (QLabel* l : std::initializer_list<QLabel*>{LabelACopiar, LabelSiguiente, LabelError}) {
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    LabelError->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LabelACopiar->setFont(FuenteDiseno());
    LabelSiguiente->setFont(FuenteDiseno());
    PBEscrito->setFont(FuenteDiseno());
    LabelError->setFont(FuenteError());
    PonerColor(LabelACopiar, QPalette::WindowText, ColorQt(Marino));
    PonerColor(LabelSiguiente, QPalette::WindowText, ColorQt(Gris));
    PonerColor(LabelError, QPalette::WindowText, ColorQt(ColorError));
    LabelSiguiente->setVisible(practica_.Opciones.VerLineaSiguiente);

    ImgFlecha->setFixedSize(AnchoFlecha, AltoFlecha);
    ImgFlecha->setPixmap(PixmapSvg(QStringLiteral(":/pictures/motor/flecha.svg"), QSize(AnchoFlecha, AltoFlecha)));
    ImgFlecha->hide();

    const QString pista = QStringLiteral("Zona de escritura");
    setToolTip(pista);
    for (QWidget* w : std::initializer_list<QWidget*>{ShapeLineas, LabelACopiar, PistaFlecha, ImgFlecha, PBEscrito,
                                                      LabelSiguiente, LabelError})
        w->setToolTip(pista);
    ShapeLineas->lower();
    setFixedHeight(AlturaNecesaria());
    Apilar();
}

int PanelLineas::AnchoTexto(std::string_view t) const { return t.empty() ? 0 : qCeil(avances_.Ancho(t)); }

int PanelLineas::AlturaNecesaria() const {
    const int alto = AltoLinea(LabelACopiar->font());
    int h = alto + AltoFlecha + alto + AltoLinea(LabelError->font()) + 2 * BordeAncho;
    if (practica_.Opciones.VerLineaSiguiente) h += AltoLinea(LabelSiguiente->font());
    return h;
}

void PanelLineas::Apilar() {
    const int b = BordeAncho, m = MargenTexto, w = width(), h = height();
    ShapeLineas->setGeometry(b - 1, b, w - 2 * b + 2, h - 2 * b);
    const int alto = AltoLinea(LabelACopiar->font());
    LabelACopiar->setGeometry(b + m, b + 1, std::max(AnchoTexto(aCopiar_) + 2, 1), alto);
    // Bottom-aligned, from the bottom: the error line, the preview, the typed characters.
    int y = h - b;
    const int altoError = AltoLinea(LabelError->font());
    y -= altoError;
    LabelError->setGeometry(b + m, y, w - 2 * (b + m), altoError);
    if (LabelSiguiente->isVisibleTo(this)) {
        const int altoSiguiente = AltoLinea(LabelSiguiente->font());
        y -= altoSiguiente;
        LabelSiguiente->setGeometry(b + m, y, w - 2 * (b + m), altoSiguiente);
    }
    y -= alto;
    PBEscrito->setGeometry(b + m, y, w - 2 * (b + m), alto);
    // From the typed characters' left to the frame's inside right, under the arrow: an arrow
    // that reaches past it (a narrow letter ending a full chunk) is painted there as before.
    const QRect interior = ShapeLineas->geometry().adjusted(1, 1, -1, -1);
    PistaFlecha->setGeometry(PBEscrito->x(), LabelACopiar->y() + LabelACopiar->height() - 3,
                             interior.right() + 1 - PBEscrito->x(), AltoFlecha);
    PistaFlecha->update();
    ColocarFlecha();
}

void PanelLineas::ColocarFlecha() {
    ImgFlecha->move(PBEscrito->x() + izquierdaFlecha_, LabelACopiar->y() + LabelACopiar->height() - 3);
}

void PanelLineas::MostrarZona(const ZonaEscritura& z) {
    if (z.ACopiar != aCopiar_) {
        aCopiar_ = z.ACopiar;
        LabelACopiar->setText(aQString(aCopiar_));
        LabelACopiar->resize(AnchoTexto(aCopiar_) + 2, LabelACopiar->height());
        PistaFlecha->update();
    }
    if (z.Siguiente != siguiente_) {
        siguiente_ = z.Siguiente;
        LabelSiguiente->setText(aQString(siguiente_));
    }
    if (z.Error != error_) {
        error_ = z.Error;
        LabelError->setText(aQString(error_));
    }
    if (ImgFlecha->isVisibleTo(this) != z.FlechaVisible) ImgFlecha->setVisible(z.FlechaVisible);
    if (z.IzquierdaFlecha != izquierdaFlecha_) {
        izquierdaFlecha_ = z.IzquierdaFlecha;
        ColocarFlecha();
    }
}

void PanelLineas::AplicarFuente(const QFont& elegida) {
    const QFont fuente = SinFormas(elegida);
    LabelACopiar->setFont(fuente);
    LabelSiguiente->setFont(fuente);
    PBEscrito->setFont(fuente);
    avances_.Poner(fuente);
    Apilar();
    // Before the height changes: the resize lays the chunk out again from where it begins,
    // and a chunk that no longer fits must first start from the current character.
    practica_.ReajustarTrasFuente();
    LabelACopiar->resize(AnchoTexto(aCopiar_) + 2, LabelACopiar->height());
    PistaFlecha->update();
    const int antes = height();
    setFixedHeight(AlturaNecesaria());
    Apilar();
    if (height() != antes) emit alturaCambiada(height() - antes);
}

QFont PanelLineas::Fuente() const { return LabelACopiar->font(); }

void PanelLineas::RepintarEscrito() { PBEscrito->update(); }

void PanelLineas::RepintarEscrito(int izquierda, int ancho) {
    PBEscrito->update(QRect(izquierda, 0, ancho, PBEscrito->height()));
}

void PanelLineas::mnuTipoLetraClick() {
    practica_.Vista().PararReloj();
    if (const auto f = PedirFuente(window(), LabelACopiar->font())) AplicarFuente(*f);
}

void PanelLineas::mnuVerLineaSiguienteClick(bool marcado) {
    practica_.Vista().PararReloj();
    practica_.Opciones.VerLineaSiguiente = marcado;
    LabelSiguiente->setVisible(marcado);
    AplicarFuente(LabelACopiar->font());
}

void PanelLineas::mnuNoRomperPalabrasClick(bool marcado) {
    practica_.Vista().PararReloj();
    practica_.Opciones.NoRomperPalabras = marcado;
    practica_.ReajustarZona();
}

void PanelLineas::resizeEvent(QResizeEvent*) { PanelLineasResize(); }

void PanelLineas::PanelLineasResize() {
    Apilar();
    practica_.ReajustarZona();
}

void PanelLineas::showEvent(QShowEvent*) {
    if (arrastre_) return;
    arrastre_ = new ArrastreVentana(window());
    for (QWidget* w : std::initializer_list<QWidget*>{this, ShapeLineas, LabelACopiar, PistaFlecha, ImgFlecha,
                                                      PBEscrito, LabelSiguiente, LabelError})
        arrastre_->Vigilar(w);
}
