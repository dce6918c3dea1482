#include "guides/ui/TFTeclado.h"

#include <QCache>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include "common/ui/ColoresQt.h"
#include "common/ui/Temporizador.h"
#include "guides/Pulsaciones.h"
#include "guides/ui/DibujoCompacto.h"
#include "platform/ui/TextoQt.h"

TFTeclado* FTeclado = nullptr;

namespace {
const int Intro1 = IndiceTecla("Shapeintro1");
const int Intro2 = IndiceTecla("Shapeintro2");
const int IntroTapa = IndiceTecla("LabelIntrotapar");

QRect Caja(const TTecla& t) { return {t.X, t.Y, t.Ancho, t.Alto}; }

QPainterPath Forma(const TTecla& t) {
    QPainterPath p;
    p.addRoundedRect(QRectF(Caja(t)).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    return p;
}
}  // namespace

// The keys of one block drawn on one surface; only the keys inside the repainted area are drawn.
class SuperficieTeclas : public QWidget {
public:
    SuperficieTeclas(QWidget* padre, const EstadoTeclado& estado, TPanelTeclas panel)
        : QWidget(padre), estado_(estado), panel_(panel) {
        // Enter is one L-shaped key: the union of its two parts, without the seam.
        const auto& t = TablaTeclas();
        formaIntro_ = Forma(t[Intro1]).united(Forma(t[Intro2])).simplified();
        // Each key's present look, and room for the other look of the keys that blink: the
        // course lights every key sooner or later, and the looks of keys no longer lit would
        // otherwise stay for good.
        qsizetype teclas = 0;
        for (int i = 0; i < NTeclas; ++i) teclas += t[i].Panel == panel_ && !t[i].Tapa && i != Intro2;
        dibujos_.setMaxCost(teclas + AspectosDeMas);
        // It paints the panel's colour under its keys, so a key's repaint stops here.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    qsizetype Dibujos() const { return dibujos_.size() + cuerpos_.size(); }

protected:
    void paintEvent(QPaintEvent* e) override {
        // Drawings made for another screen's pixel ratio would look blurred here.
        if (devicePixelRatioF() != escala_) {
            dibujos_.clear();
            cuerpos_.clear();
            rotulos_ = {};
            escala_ = devicePixelRatioF();
        }
        QPainter p(this);
        const QRegion zona = e->region();
        // Two keys far apart: their rectangles, not the keyboard between them.
        for (const QRect& r : e->region()) p.fillRect(r, ColorQt(ColorFondoGuia));
        const auto& tabla = TablaTeclas();
        for (int i = 0; i < NTeclas; ++i) {
            const TTecla& t = tabla[i];
            if (t.Panel != panel_ || t.Tapa || i == Intro2) continue;
            const QRect caja = CajaDibujo(i);
            if (!zona.intersects(caja)) continue;
            if (escala_ == 1)
                PintarCompacta(p, i, caja.topLeft());
            else
                p.drawPixmap(caja.topLeft(), Dibujo(i));
        }
    }

private:
    // The key with a pixel of margin for its outline.
    QRect CajaDibujo(int i) const {
        const QRect caja = i == Intro1 ? formaIntro_.boundingRect().toAlignedRect() : Caja(TablaTeclas()[i]);
        return caja.adjusted(-1, -1, 1, 1);
    }

    // What sets a key's look apart: its colour, stroke number and caption.
    quint64 Clave(int i) const {
        const bool altGr = estado_.TodasLasPulsaciones && i == TeclaAltGr();
        return (quint64(i) << 32) | estado_.Color[i] | (quint64(estado_.Orden[i] & 0x3) << 24) | (quint64(altGr) << 26);
    }

    // The key's shape in its colour, see-through around its outline.
    QImage DibujarForma(int i) const {
        const QRect caja = CajaDibujo(i);
        QImage img(caja.size() * escala_, QImage::Format_ARGB32_Premultiplied);
        img.setDevicePixelRatio(escala_);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.translate(-caja.topLeft());
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(64, 64, 72), 1));
        p.setBrush(ColorQt(estado_.Color[i]));
        p.drawPath(i == Intro1 ? formaIntro_ : Forma(TablaTeclas()[i]));
        return img;
    }

    // Its caption and stroke number over the shape.
    void Rotular(QImage& img, int i) const {
        const TTecla& t = TablaTeclas()[i];
        QPainter p(&img);
        p.translate(-CajaDibujo(i).topLeft());
        p.setRenderHint(QPainter::Antialiasing);
        // Labels start 4 pixels in, at the top; a caption with no line break wraps at spaces.
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(t.TamLetra);
        f.setBold(t.Negrita);
        p.setFont(f);
        p.setPen(Qt::black);
        QString texto = aQString(estado_.Rotulo(i));
        texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        const QRect r(t.X + 4, t.Y + t.BajarRotulo, t.Ancho - 5, t.Alto - t.BajarRotulo);
        p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texto);
        if (const unsigned orden = estado_.Orden[i]; orden != 0) {
            // Which stroke the key belongs to, in the corner that no caption uses.
            QFont n(QStringLiteral("Arial"));
            n.setPixelSize(10);
            n.setBold(true);
            p.setFont(n);
            p.setPen(ColorQt(ColorTiraTitulo));
            p.drawText(QRect(t.X, t.Y + 1, t.Ancho - 3, 12), Qt::AlignRight | Qt::AlignTop, QString::number(orden));
        }
    }

    // On another pixel ratio each look of a key is kept whole, drawn once; a blink then only
    // copies pixels.
    const QPixmap& Dibujo(int i) {
        const quint64 clave = Clave(i);
        if (const QPixmap* hecho = dibujos_.object(clave)) return *hecho;
        QImage img = DibujarForma(i);
        Rotular(img, i);
        dibujos_.insert(clave, new QPixmap(QPixmap::fromImage(img)));
        return *dibujos_.object(clave);
    }

    // At one pixel per point a key is its shape in its colour, shared by the keys of that size
    // and kept in columns, and the pixels where its caption and number differ from it.
    void PintarCompacta(QPainter& p, int i, QPoint esquina) {
        const TTecla& t = TablaTeclas()[i];
        const ColorBGR color = estado_.Color[i];
        const quint64 forma = i == Intro1 ? 0 : (quint64(t.Ancho) << 48) | (quint64(t.Alto) << 32);
        auto c = cuerpos_.find(forma | color);
        if (c == cuerpos_.end())
            c = cuerpos_.insert(forma | color, DibujoColumnas(SobreFondo(DibujarForma(i), Fondo())));
        c->Pintar(p, esquina);
        const Rotulo& r = RotuloDe(i);
        if (!r.imagen.isNull()) p.drawImage(esquina + r.pos, r.imagen);
    }

    // The few looks that a key takes in turn (its colour, lit, with a stroke number) are kept;
    // the oldest gives way to a new one.
    struct Rotulo {
        quint64 clave = ~quint64(0);
        unsigned uso = 0;
        QPoint pos;
        QImage imagen;  // null: the key shows no caption
    };
    const Rotulo& RotuloDe(int i) {
        const quint64 clave = Clave(i);
        auto& lista = rotulos_[i];
        Rotulo* viejo = &lista[0];
        for (Rotulo& r : lista) {
            if (r.clave == clave) {
                r.uso = ++reloj_;
                return r;
            }
            if (r.uso < viejo->uso) viejo = &r;
        }
        QImage dibujo = DibujarForma(i);
        const QImage cuerpo = SobreFondo(dibujo, Fondo());
        Rotular(dibujo, i);
        const QImage todo = SobreFondo(dibujo, Fondo());
        QRect cambio;
        for (int y = 0; y < todo.height(); ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(todo.constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(cuerpo.constScanLine(y));
            for (int x = 0; x < todo.width(); ++x)
                if (a[x] != b[x]) cambio |= QRect(x, y, 1, 1);
        }
        *viejo = {clave, ++reloj_, cambio.topLeft(), cambio.isEmpty() ? QImage() : todo.copy(cambio)};
        return *viejo;
    }

    static QRgb Fondo() { return ColorQt(ColorFondoGuia).rgb(); }

    const EstadoTeclado& estado_;
    TPanelTeclas panel_;
    QPainterPath formaIntro_;
    static constexpr qsizetype AspectosDeMas = 16;
    QCache<quint64, QPixmap> dibujos_;  // the least recently drawn go first
    QHash<quint64, DibujoColumnas> cuerpos_;
    std::array<std::array<Rotulo, 3>, NTeclas> rotulos_;
    unsigned reloj_ = 0;
    qreal escala_ = 1;
};

TFTeclado::TFTeclado(QWidget* padre) : TVentanaGuia(QStringLiteral("Teclado"), AnchoTeclado, padre) {
    PanelTeclado = CrearPanel(this, {0, 17, AnchoTeclado, 191}, ColorFondoGuia);
    PanelTeclado->setObjectName(QStringLiteral("PanelTeclado"));
    PanelTecladoN = CrearPanel(this, {0, 16, AnchoNumerico, 193}, ColorFondoGuia);
    PanelTecladoN->setObjectName(QStringLiteral("PanelTecladoN"));
    PanelTecladoN->hide();
    teclas_ = new SuperficieTeclas(PanelTeclado, estado_, ptTeclado);
    teclas_->setGeometry(PanelTeclado->rect());
    teclasN_ = new SuperficieTeclas(PanelTecladoN, estado_, ptNumerico);
    teclasN_->setGeometry(PanelTecladoN->rect());
    for (QWidget* w : {PanelTeclado, PanelTecladoN, static_cast<QWidget*>(teclas_), static_cast<QWidget*>(teclasN_)})
        Arrastrable(w);
    SubirTitulo();
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(300);
    connect(Timer1, &QTimer::timeout, this, &TFTeclado::Timer1Timer);
}

void TFTeclado::VerTecladoNumerico(bool numerico) {
    estado_.Numerico = numerico;
    PanelTecladoN->setVisible(numerico);
    PonerAnchoCliente(numerico ? PanelTecladoN->width() : PanelTeclado->width());
    SubirTitulo();
}

qsizetype TFTeclado::DibujosGuardados() const { return teclas_->Dibujos() + teclasN_->Dibujos(); }

QRect TFTeclado::RectTecla(int indice) const {
    const TTecla& t = TablaTeclas()[indice];
    const QWidget* panel = t.Panel == ptTeclado ? PanelTeclado : PanelTecladoN;
    return Caja(t).translated(panel->pos());
}

void TFTeclado::ColorearTeclas(bool Colores) {
    const EstadoTeclado antes = estado_;
    estado_.ColorearTeclas(Colores);
    Repintar(antes);
}

void TFTeclado::MarcarTecla(unsigned char Caracter, bool Colores) {
    const EstadoTeclado antes = estado_;
    estado_.MarcarTecla(Caracter, Colores);
    if (estado_.Parpadeando)
        ArrancarSiParado(*Timer1);
    else
        Timer1->stop();
    Repintar(antes);
    if (GuiaPulsaciones()) Describir(estado_.Descripcion());
}

void TFTeclado::Timer1Timer() {
    const EstadoTeclado antes = estado_;
    estado_.Parpadear(Colores());
    if (!estado_.Parpadeando) Timer1->stop();
    Repintar(antes);
}

void TFTeclado::AcentoPulsado(unsigned char acento) {
    const EstadoTeclado antes = estado_;
    if (!estado_.AcentoPulsado(acento, Colores())) return;
    Repintar(antes);
    Describir(estado_.Descripcion());
}

void TFTeclado::CambiarGuiaPulsaciones(bool si) {
    const EstadoTeclado antes = estado_;
    estado_.TodasLasPulsaciones = si;
    // Marked again from the first stroke; keys still silver (no practice yet) stay so.
    if (estado_.Parpadeando)
        estado_.MarcarTecla(estado_.TeclaMarcada, Colores());
    else if (estado_.Color[0] != ColorInactivo)
        estado_.ColorearTeclas(Colores());
    Repintar(antes);
    Describir(estado_.Descripcion());
}

void TFTeclado::Repintar(const EstadoTeclado& antes) {
    const auto& tabla = TablaTeclas();
    static const int altgr = TeclaAltGr();
    for (int i = 0; i < NTeclas; ++i) {
        const bool rotulo = i == altgr && antes.TodasLasPulsaciones != estado_.TodasLasPulsaciones;
        if (antes.Color[i] == estado_.Color[i] && antes.Orden[i] == estado_.Orden[i] && !rotulo) continue;
        const TTecla& t = tabla[i];
        SuperficieTeclas* s = t.Panel == ptTeclado ? teclas_ : teclasN_;
        // The three parts of Enter are painted as one shape.
        const bool intro = i == Intro1 || i == Intro2 || i == IntroTapa;
        const QRect caja = intro ? Caja(tabla[Intro1]).united(Caja(tabla[Intro2])) : Caja(t);
        s->update(caja.adjusted(-1, -1, 1, 1));  // the outline's margin, as drawn
    }
}

void TFTeclado::PrepararMostrar() {
    const EstadoTeclado antes = estado_;
    estado_.Platear();
    Repintar(antes);
}

TPunto TFTeclado::Colocar(const TRectangulo& principal, int anchoPantalla, int altoPantalla, int anchoCompanera) const {
    return ColocarTeclado(principal, anchoPantalla, altoPantalla, width(), height(), anchoCompanera);
}
