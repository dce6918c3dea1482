#include "practice/PanelResultados.h"

#include <QPainter>
#include <QSvgRenderer>

#include "common/ColoresQt.h"
#include "platform/TextoQt.h"
#include "platform/Ventanas.h"

namespace {
constexpr ColorBGR Marino = 0x800000;
constexpr ColorBGR Blanco = 0xFFFFFF;
constexpr ColorBGR FondoResultados = 10248448;  // 0x9c6100
constexpr ColorBGR FondoBarra = 10249472;       // 0x9c6500
constexpr ColorBGR BarraTotal = 12423746;       // 0xbd9242
constexpr ColorBGR BarraLinea = 14069363;       // 0xd6ae73
constexpr int AltoBarra = 9;
constexpr QSize TamanoCara(16, 15);

// Positions inside the panel: a column of captions with a margin inside the rounded frame.
constexpr int Izquierda = PanelResultados::BordeAncho + 6;
constexpr int AnchoTexto = PanelResultados::Ancho - 2 * Izquierda;
constexpr int AltoRenglon = 16;

QPixmap Cara(const char* nombre) {
    QPixmap mapa(TamanoCara * 2);
    mapa.setDevicePixelRatio(2);
    mapa.fill(Qt::transparent);
    QSvgRenderer r(QStringLiteral(":/pictures/motor/") + QLatin1String(nombre));
    QPainter p(&mapa);
    r.render(&p, QRectF(QPointF(0, 0), QSizeF(TamanoCara)));
    return mapa;
}

QLabel* Rotulo(QWidget* padre, const char* nombre, const char* diseno, bool negrita = false) {
    auto* l = new QLabel(QString::fromUtf8(diseno), padre);
    l->setObjectName(QLatin1String(nombre));
    l->setTextFormat(Qt::PlainText);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    f.setBold(negrita);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, ColorQt(Blanco));
    l->setPalette(p);
    if (negrita) {
        l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        l->setWordWrap(true);
    }
    return l;
}

// A sunken bar holding a rounded one whose width tells the progress.
QWidget* Barra(QWidget* padre, const char* nombre, ColorBGR relleno, TShapeRedondeada*& dentro) {
    auto* panel = new QWidget(padre);
    panel->setObjectName(QLatin1String(nombre));
    panel->setAutoFillBackground(true);
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, ColorQt(FondoBarra));
    panel->setPalette(p);
    panel->setFixedSize(AnchoPanelProgreso, AltoBarra);
    dentro = new TShapeRedondeada(relleno, Blanco, 3, panel);
    dentro->setGeometry(0, 0, 0, AltoBarra);
    return panel;
}

void Texto_(QLabel* l, const Texto& t) {
    const QString q = aQString(t);
    if (l->text() != q) l->setText(q);
}
}  // namespace

TShapeRedondeada::TShapeRedondeada(ColorBGR relleno, ColorBGR borde, int radio, QWidget* padre)
    : QWidget(padre), relleno_(relleno), borde_(borde), radio_(radio) {}

void TShapeRedondeada::paintEvent(QPaintEvent*) {
    if (width() <= 0) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ColorQt(borde_), 1));
    p.setBrush(ColorQt(relleno_));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radio_, radio_);
}

PanelResultados::PanelResultados(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("PanelResultados"));
    setFixedWidth(Ancho);
    ShapeResultados = new TShapeRedondeada(FondoResultados, Marino, 12, this);
    ShapeResultados->setObjectName(QStringLiteral("ShapeResultados"));

    LabelArchivo = Rotulo(this, "LabelArchivo", "Lección 1", true);
    LabelPPM = Rotulo(this, "LabelPPM", "PPM: 123");
    LabelTiempo = Rotulo(this, "LabelTiempo", "Tiempo: 20 m. 35 sg.");
    LabelNErrores = Rotulo(this, "LabelNErrores", "Nº de errores: 30 (20%)");
    LabelNAciertos = Rotulo(this, "LabelNAciertos", "Nº de aciertos: 100 (50%)");
    LabelNota = Rotulo(this, "LabelNota", "Nota 0 (sobre 100)");
    LabelNLinea = Rotulo(this, "LabelNLinea", "Línea nº 1 de 27");
    LabelProgresoTotal = Rotulo(this, "LabelProgresoTotal", "Total:");
    LabelProgresoLinea = Rotulo(this, "LabelProgresoLinea", "Línea:");
    LabelUsuario = Rotulo(this, "LabelUsuario", "", true);
    PanelProgresoTotal = Barra(this, "PanelProgresoTotal", BarraTotal, ShapeProgresoTotal);
    PanelProgresoLinea = Barra(this, "PanelProgresoLinea", BarraLinea, ShapeProgresoLinea);
    ShapeProgresoTotal->setObjectName(QStringLiteral("ShapeProgresoTotal"));
    ShapeProgresoLinea->setObjectName(QStringLiteral("ShapeProgresoLinea"));

    imgCara = new QLabel(this);
    imgCara->setObjectName(QStringLiteral("imgCara"));
    imgCara->setFixedSize(TamanoCara);
    imgCaraSonrie = new QLabel(this);
    imgCaraTriste = new QLabel(this);
    imgCaraNormal = new QLabel(this);
    const std::pair<QLabel*, const char*> caras[] = {
        {imgCaraSonrie, "cara-sonrie.svg"}, {imgCaraTriste, "cara-triste.svg"}, {imgCaraNormal, "cara-normal.svg"}};
    for (auto [l, archivo] : caras) {
        l->setFixedSize(TamanoCara);
        l->setPixmap(Cara(archivo));
        l->hide();
    }
    imgCaraSonrie->setObjectName(QStringLiteral("imgCaraSonrie"));
    imgCaraTriste->setObjectName(QStringLiteral("imgCaraTriste"));
    imgCaraNormal->setObjectName(QStringLiteral("imgCaraNormal"));
    imgCara->setPixmap(imgCaraNormal->pixmap());
    imgCara->hide();  // until the first grade

    PBTotal = new QProgressBar(this);
    PBTotal->setObjectName(QStringLiteral("PBTotal"));
    PBLinea = new QProgressBar(this);
    PBLinea->setObjectName(QStringLiteral("PBLinea"));
    for (QProgressBar* b : {PBTotal, PBLinea}) {
        b->setRange(0, 100);
        b->hide();
    }

    int y = BordeAncho + 8;
    LabelArchivo->setGeometry(Izquierda, y, AnchoTexto, 2 * AltoRenglon);
    y += 2 * AltoRenglon + 6;
    for (QLabel* l : {LabelPPM, LabelTiempo, LabelNErrores, LabelNAciertos, LabelNota}) {
        l->setGeometry(Izquierda, y, AnchoTexto, AltoRenglon);
        y += AltoRenglon;
    }
    imgCara->move(Izquierda + AnchoTexto - TamanoCara.width(), LabelNota->y());
    LabelNota->setFixedWidth(AnchoTexto - TamanoCara.width() - 2);
    y += 6;
    LabelNLinea->setGeometry(Izquierda, y, AnchoTexto, AltoRenglon);
    y += AltoRenglon + 4;
    const int xBarra = Izquierda + AnchoTexto - AnchoPanelProgreso;
    for (auto [l, barra] :
         {std::pair{LabelProgresoTotal, PanelProgresoTotal}, std::pair{LabelProgresoLinea, PanelProgresoLinea}}) {
        l->setGeometry(Izquierda, y, xBarra - Izquierda, AltoRenglon);
        barra->move(xBarra, y + (AltoRenglon - AltoBarra) / 2);
        y += AltoRenglon;
    }
    y += 6;
    LabelUsuario->setGeometry(Izquierda, y, AnchoTexto, 2 * AltoRenglon);
    setMinimumHeight(y + 2 * AltoRenglon + BordeAncho + 8);

    const QString pista = QStringLiteral("Panel de resultados");
    setToolTip(pista);
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) w->setToolTip(pista);
}

void PanelResultados::Mostrar(const FigurasPanel& f) {
    Texto_(LabelPPM, f.PPM);
    Texto_(LabelTiempo, f.Tiempo);
    Texto_(LabelNErrores, f.NErrores);
    Texto_(LabelNAciertos, f.NAciertos);
    Texto_(LabelNota, f.Nota);
    Texto_(LabelNLinea, f.NLinea);
    Texto_(LabelProgresoTotal, f.ProgresoTotal);
    Texto_(LabelProgresoLinea, f.ProgresoLinea);
    const QLabel* fuente = f.Cara == TCara::Sonrie   ? imgCaraSonrie
                           : f.Cara == TCara::Triste ? imgCaraTriste
                           : f.Cara == TCara::Normal ? imgCaraNormal
                                                     : nullptr;
    if (fuente) {
        if (imgCara->pixmap().cacheKey() != fuente->pixmap().cacheKey()) imgCara->setPixmap(fuente->pixmap());
        imgCara->show();
    }
    PBTotal->setRange(0, std::max(f.TotalMaximo, 0));
    PBTotal->setValue(f.TotalPosicion);
    PBLinea->setRange(0, std::max(f.LineaMaximo, 0));
    PBLinea->setValue(f.LineaPosicion);
    ShapeProgresoTotal->resize(f.AnchoTotal, AltoBarra);
    ShapeProgresoLinea->resize(f.AnchoLinea, AltoBarra);
}

void PanelResultados::resizeEvent(QResizeEvent*) {
    ShapeResultados->setGeometry(BordeAncho, BordeAncho, width() - 2 * BordeAncho, height() - 2 * BordeAncho);
}

void PanelResultados::showEvent(QShowEvent*) {
    if (arrastre_) return;
    arrastre_ = new ArrastreVentana(window());
    arrastre_->Vigilar(this);
    for (QWidget* w : findChildren<QWidget*>()) arrastre_->Vigilar(w);
}
