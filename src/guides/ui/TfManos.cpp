#include "guides/ui/TfManos.h"

#include <QCache>
#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <array>

#include "common/ui/ColoresQt.h"
#include "common/ui/GlifosFuente.h"
#include "guides/ui/DibujoCompacto.h"
#include "platform/ui/TextoQt.h"

TfManos* fManos = nullptr;

namespace {
// What a circle's drawing covers: a label wider than its circle ("My") spills a few pixels
// to the right.
QRect CajaCirculo(const TCirculo& c) { return QRect(c.X, c.Y, LadoCirculo, LadoCirculo).adjusted(-1, -1, 12, 1); }
}  // namespace

// One view: the picture of the hands and, over it, the circles of its panel.
class SuperficieManos : public QWidget {
public:
    SuperficieManos(QWidget* padre, const EstadoManos& estado, TPanelManos panel, const QString& dibujo,
                    const QRect& cajaDibujo)
        : QWidget(padre), estado_(estado), panel_(panel), recurso_(dibujo), cajaDibujo_(cajaDibujo) {
        // It paints the panel's colour under the hands, so a circle's repaint stops here.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        const qreal escala = devicePixelRatioF();
        if (escala != escalaDibujo_) {
            dibujo_ = QPixmap();
            teselas_ = DibujoTeselas();
            bajoCirculo_ = {};
            escalaDibujo_ = escala;
        }
        QPainter p(this);
        if (escala == 1) {
            // Kept in tiles, most of them of one colour; what a keystroke repaints, the box
            // of a circle, is copied from the hands under that box.
            if (teselas_.isNull()) teselas_ = DibujoTeselas(SobreFondo(Manos(1), ColorQt(ColorFondoGuia).rgb()));
            for (const QRect& r : e->region()) {
                const int i = CirculoQueContiene(r);
                if (i >= 0) {
                    const QRect caja = CajaCirculo(TablaCirculos()[i]);
                    p.drawImage(r.topLeft(), BajoCirculo(i), r.translated(-caja.topLeft()));
                } else {
                    p.fillRect(r, ColorQt(ColorFondoGuia));
                    teselas_.Pintar(p, cajaDibujo_.topLeft(), QRegion(r));
                }
            }
        } else {
            // Drawn once for the screen's pixel ratio: a repaint only copies it.
            for (const QRect& r : e->region()) p.fillRect(r, ColorQt(ColorFondoGuia));
            if (dibujo_.isNull()) dibujo_ = QPixmap::fromImage(Manos(escala));
            p.drawPixmap(cajaDibujo_.topLeft(), dibujo_);
        }
        // A keystroke repaints one or two circles: the others are left alone.
        const QRegion zona = e->region();
        const auto& tabla = TablaCirculos();
        for (int i = 0; i < NCirculos; ++i) {
            const TCirculo& c = tabla[i];
            if (c.Panel != panel_ || !estado_.Visible[i] || !zona.intersects(CajaCirculo(c))) continue;
            p.drawPixmap(c.X, c.Y, Circulo(estado_.Color[i]));
            // Control characters (Enter) show no text.
            QString texto = aQString(estado_.Rotulo[i]);
            texto.remove(QLatin1Char('\r'));
            // Placed as drawText places it at the top of its box, centred in 17 pixels or not.
            const qreal x = c.RotuloCentrado ? c.XRotulo + (17 - letra_.Ancho(texto)) / 2 : c.XRotulo;
            letra_.Dibujar(p, QPointF(x, c.YRotulo + letra_.Metricas().ascent()), texto);
        }
    }

private:
    int CirculoQueContiene(const QRect& r) const {
        const auto& tabla = TablaCirculos();
        for (int i = 0; i < NCirculos; ++i)
            if (tabla[i].Panel == panel_ && CajaCirculo(tabla[i]).contains(r)) return i;
        return -1;
    }
    // The panel's colour and the hands under a circle's box, as a full repaint leaves them.
    const QImage& BajoCirculo(int i) {
        QImage& img = bajoCirculo_[i];
        if (img.isNull()) {
            const QRect caja = CajaCirculo(TablaCirculos()[i]);
            img = QImage(caja.size(), QImage::Format_RGB32);
            img.fill(ColorQt(ColorFondoGuia));
            QPainter q(&img);
            teselas_.Pintar(q, cajaDibujo_.topLeft() - caja.topLeft(), QRegion(img.rect()));
        }
        return img;
    }

    // The hands, see-through around them.
    QImage Manos(qreal escala) const {
        QImage img(cajaDibujo_.size() * escala, QImage::Format_ARGB32_Premultiplied);
        img.setDevicePixelRatio(escala);
        img.fill(Qt::transparent);
        QSvgRenderer r(recurso_);
        QPainter q(&img);
        r.render(&q, QRectF(QPointF(0, 0), cajaDibujo_.size()));
        return img;
    }

    // A circle is drawn once for each colour it takes; a keystroke then only copies pixels.
    const QPixmap& Circulo(ColorBGR color) {
        const qreal escala = devicePixelRatioF();
        if (escalaCirculos_ != escala) {
            circulos_.clear();
            escalaCirculos_ = escala;
        }
        auto it = circulos_.find(color);
        if (it != circulos_.end()) return *it;
        QPixmap pm(QSize(LadoCirculo, LadoCirculo) * escala);
        pm.setDevicePixelRatio(escala);
        pm.fill(Qt::transparent);
        QPainter q(&pm);
        q.setRenderHint(QPainter::Antialiasing);
        q.setPen(QPen(Qt::black, 1));
        q.setBrush(ColorQt(color));
        q.drawEllipse(QRectF(0.5, 0.5, LadoCirculo - 1, LadoCirculo - 1));
        q.end();
        return *circulos_.insert(color, pm);
    }

    const EstadoManos& estado_;
    TPanelManos panel_;
    QString recurso_;
    QRect cajaDibujo_;
    QPixmap dibujo_;
    DibujoTeselas teselas_;
    std::array<QImage, NCirculos> bajoCirculo_;
    qreal escalaDibujo_ = 0;
    QHash<ColorBGR, QPixmap> circulos_;
    qreal escalaCirculos_ = 0;
    const GlifosFuente letra_{[] {
        QFont f(QStringLiteral("Courier New"));
        f.setPixelSize(13);
        f.setStyleStrategy(QFont::PreferNoShaping);
        return f;
    }()};
};

// The finger and hand of what is left to press, in at most two lines broken between words.
class LineaPulsaciones : public QWidget {
public:
    explicit LineaPulsaciones(QWidget* padre) : QWidget(padre) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setObjectName(QStringLiteral("LabelPulsaciones"));
    }

    // Only the room of the text that goes and of the one that comes is painted again.
    void PonerTexto(const QString& t) {
        if (t == texto_) return;
        QRegion cambio = Region();
        texto_ = t;
        Partir();
        cambio += Region();
        update(cambio);
    }
    const QString& Texto() const { return texto_; }
    qsizetype KBDibujos() const { return dibujos_.totalCost(); }

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        for (const QRect& r : e->region()) p.fillRect(r, ColorQt(ColorFondoGuia));
        if (texto_.isEmpty()) return;
        const QRect caja = Region().boundingRect();
        p.drawImage(caja.topLeft(), Dibujo(caja));
    }
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        Partir();
    }

private:
    // The text in at most two lines: as many words as fit on the first, the rest on the second.
    void Partir() {
        const qreal ancho = width() - 2 * Margen;
        const QStringView todo(texto_);
        qsizetype corte = todo.size();
        if (letra_.Ancho(todo) > ancho) {
            // Word by word, each measured once.
            corte = 0;
            qreal hasta = 0;
            qsizetype desde = 0;
            for (qsizetype i = todo.indexOf(QLatin1Char(' ')); i > 0; i = todo.indexOf(QLatin1Char(' '), i + 1)) {
                hasta += letra_.Ancho(todo.sliced(desde, i - desde));
                if (hasta > ancho) break;
                corte = desde = i;
            }
            if (corte == 0) corte = todo.size();
        }
        lineas_ = {todo.first(corte), todo.sliced(corte).trimmed()};
        for (int i = 0; i < 2; ++i) anchos_[i] = lineas_[i].isEmpty() ? 0 : letra_.Ancho(lineas_[i]);
    }
    qreal Base(int linea) const { return 2 + letra_.Metricas().ascent() + linea * letra_.Metricas().height(); }
    QRegion Region() const {
        QRegion r;
        for (int i = 0; i < 2; ++i) {
            if (lineas_[i].isEmpty()) continue;
            const qreal arriba = Base(i) - letra_.Metricas().ascent();
            r += QRectF(Margen - 1, arriba - 1, anchos_[i] + 3, letra_.Metricas().height() + 2).toAlignedRect();
        }
        return r;
    }

    // A text is drawn once, opaque: the lessons come back to the same few characters, and
    // copying the pixels costs a fraction of drawing the glyphs again.
    const QImage& Dibujo(const QRect& caja) {
        const qreal escala = devicePixelRatioF();
        const QImage* hecho = dibujos_.object(texto_);
        if (hecho && hecho->devicePixelRatio() == escala && hecho->size() == caja.size() * escala) return *hecho;
        QImage img(caja.size() * escala, QImage::Format_RGB32);
        img.setDevicePixelRatio(escala);
        img.fill(ColorQt(ColorFondoGuia));
        QPainter q(&img);
        q.translate(-caja.topLeft());
        q.setPen(ColorQt(ColorTiraTitulo));
        for (int i = 0; i < 2; ++i)
            if (!lineas_[i].isEmpty()) letra_.Dibujar(q, QPointF(Margen, Base(i)), lineas_[i]);
        q.end();
        const qsizetype kb = img.sizeInBytes() / 1024 + 1;
        // The copy shares the pixels; one too big for the cache is still shown.
        ultimo_ = img;
        dibujos_.insert(texto_, new QImage(std::move(img)), kb);
        return ultimo_;
    }

    static constexpr int Margen = 5;
    QString texto_;
    std::array<QStringView, 2> lineas_;  // into texto_
    std::array<qreal, 2> anchos_{};
    // A lesson's texts in a few kilobytes each, the least recently shown dropped first: a
    // course of many lessons does not pile up the texts of those gone by.
    QCache<QString, QImage> dibujos_{128};  // KB
    QImage ultimo_;
    const GlifosFuente letra_{[] {
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(12);
        f.setStyleStrategy(QFont::PreferNoShaping);
        return f;
    }()};
};

TfManos::TfManos(QWidget* padre) : TVentanaGuia(QStringLiteral("Manos"), AnchoManos, padre) {
    PanelManos = CrearPanel(this, {0, 17, AnchoManos, 191}, ColorFondoGuia);
    PanelManos->setObjectName(QStringLiteral("PanelManos"));
    PanelManoDerecha = CrearPanel(this, {0, 16, AnchoManoDerecha, 209}, ColorFondoGuia);
    PanelManoDerecha->setObjectName(QStringLiteral("PanelManoDerecha"));
    PanelManoDerecha->hide();
    manos_ = new SuperficieManos(PanelManos, estado_, pmDosManos, QStringLiteral(":/pictures/guias/manos.svg"),
                                 {14, 21, 389, 177});
    manos_->setGeometry(PanelManos->rect());
    manoDerecha_ = new SuperficieManos(PanelManoDerecha, estado_, pmManoDerecha,
                                       QStringLiteral(":/pictures/guias/mano-derecha.svg"), {3, 24, 198, 177});
    manoDerecha_->setGeometry(PanelManoDerecha->rect());
    for (QWidget* w :
         {PanelManos, PanelManoDerecha, static_cast<QWidget*>(manos_), static_cast<QWidget*>(manoDerecha_)})
        Arrastrable(w);
    LabelPulsaciones = new LineaPulsaciones(this);
    // Inside the window's border: a new line does not repaint the border too.
    LabelPulsaciones->setGeometry(1, AltoCliente, AnchoManos - 2, AltoLinea - 1);
    LabelPulsaciones->hide();
    Arrastrable(LabelPulsaciones);
    estado_.ColorearDedos(true);
    SubirTitulo();
}

void TfManos::VerManoDerecha(bool derecha) {
    PanelManoDerecha->setVisible(derecha);
    PonerAnchoCliente(derecha ? PanelManoDerecha->width() : PanelManos->width());
    LabelPulsaciones->setGeometry(1, AltoCliente, width() - 2, AltoLinea - 1);
    estado_.Numerico = derecha;
    MostrarTexto();
    SubirTitulo();
}

QRect TfManos::RectCirculo(int indice) const {
    const TCirculo& c = TablaCirculos()[indice];
    const QWidget* panel = c.Panel == pmDosManos ? PanelManos : PanelManoDerecha;
    return QRect(c.X, c.Y, LadoCirculo, LadoCirculo).translated(panel->pos());
}

void TfManos::ColorearDedos(bool Colores) {
    const EstadoManos antes = estado_;
    estado_.ColorearDedos(Colores);
    Repintar(antes);
}

void TfManos::MarcarDedo(unsigned char Caracter, bool Colores) {
    const EstadoManos antes = estado_;
    estado_.MarcarDedo(Caracter, Colores);
    Repintar(antes);
    if (GuiaPulsaciones()) MostrarTexto();
}

void TfManos::AcentoPulsado(unsigned char acento) {
    const EstadoManos antes = estado_;
    if (!estado_.AcentoPulsado(acento, Colores())) return;
    Repintar(antes);
    MostrarTexto();
}

void TfManos::CambiarGuiaPulsaciones(bool si) {
    estado_.TodasLasPulsaciones = si;
    // The line under the hands makes the window taller.
    LabelPulsaciones->setVisible(si);
    PonerAltoCliente(si ? AltoCliente + AltoLinea : AltoCliente);
    if (estado_.Caracter != 0) {
        const EstadoManos antes = estado_;
        estado_.MarcarDedo(estado_.Caracter, Colores());
        Repintar(antes);
    }
    MostrarTexto();
}

void TfManos::MostrarTexto() { LabelPulsaciones->PonerTexto(Describir(estado_.Descripcion())); }

QString TfManos::TextoPulsaciones() const { return LabelPulsaciones->Texto(); }

qsizetype TfManos::KBDibujosPulsaciones() const { return LabelPulsaciones->KBDibujos(); }

void TfManos::PrepararMostrar() {
    const EstadoManos antes = estado_;
    estado_.Ocultar();
    estado_.Caracter = 0;
    Repintar(antes);
    MostrarTexto();
}

void TfManos::Repintar(const EstadoManos& antes) {
    const auto& tabla = TablaCirculos();
    for (int i = 0; i < NCirculos; ++i) {
        if (antes.Visible[i] == estado_.Visible[i] && antes.Rotulo[i] == estado_.Rotulo[i] &&
            (!estado_.Visible[i] || antes.Color[i] == estado_.Color[i]))
            continue;
        const TCirculo& c = tabla[i];
        (c.Panel == pmDosManos ? manos_ : manoDerecha_)->update(CajaCirculo(c));
    }
}

TPunto TfManos::Colocar(const TRectangulo& principal, int anchoPantalla, int altoPantalla, int anchoCompanera) const {
    return ColocarManos(principal, anchoPantalla, altoPantalla, width(), height(), anchoCompanera);
}
