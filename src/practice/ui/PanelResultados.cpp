/*
 * Shows the practice figures, faces and progress bars in a panel laid out by a Qt form. The
 * constructor styles the form's widgets and records the texts they start with; Mostrar then
 * compares each new figure with the recorded one and touches only the labels that differ. Rotulos
 * fixes the label order that the recorded texts and the figures in Mostrar both follow.
 */
#include "practice/ui/PanelResultados.h"

#include "common/ui/ColoresQt.h"
#include "common/ui/Formas.h"
#include "common/ui/Marcos.h"
#include "platform/ui/TextoQt.h"
#include "platform/ui/Ventanas.h"
#include "ui_PanelResultados.h"

namespace {
// Blue is the high byte and red the low one, so 0x800000 is navy.
constexpr ColorBGR Marino = 0x800000;
constexpr ColorBGR Blanco = 0xFFFFFF;
constexpr ColorBGR FondoResultados = 10248448;  // 0x9c6100
constexpr ColorBGR FondoBarra = 10249472;       // 0x9c6500
constexpr ColorBGR BarraTotal = 12423746;       // 0xbd9242
constexpr ColorBGR BarraLinea = 14069363;       // 0xd6ae73
constexpr QSize TamanoCara(16, 15);

QPixmap Cara(const char* nombre) {
    return PixmapSvg(QStringLiteral(":/pictures/motor/") + QLatin1String(nombre), TamanoCara);
}

// `mostrado` stands for what the label holds. A text set on one of these labels by another route
// would leave it stale, and a later equal figure would be skipped.
void PonerTexto(QLabel* l, Texto& mostrado, const Texto& t) {
    if (t == mostrado) return;
    mostrado = t;
    l->setText(aQString(t));
}
}  // namespace

PanelResultados::PanelResultados(QWidget* padre) : QWidget(padre), ui(std::make_unique<Ui::PanelResultados>()) {
    ui->setupUi(this);
    setFixedWidth(Ancho);
    setMinimumHeight(height());
    ui->ShapeResultados->Poner(FondoResultados, Marino, 12);
    ui->ShapeResultados->CubrirInterior();
    ui->ShapeProgresoTotal->Poner(BarraTotal, Blanco, 3);
    ui->ShapeProgresoLinea->Poner(BarraLinea, Blanco, 3);
    ui->ShapeProgresoTotal->AnchoVariable();
    ui->ShapeProgresoLinea->AnchoVariable();
    PonerColor(ui->PanelProgresoTotal, QPalette::Window, ColorQt(FondoBarra));
    PonerColor(ui->PanelProgresoLinea, QPalette::Window, ColorQt(FondoBarra));
    // The bars grow at every keystroke: opaque, they repaint themselves alone.
    ui->ShapeProgresoTotal->PonerFondo(ColorQt(FondoBarra));
    ui->ShapeProgresoLinea->PonerFondo(ColorQt(FondoBarra));

    QFont letra(QStringLiteral("Arial"));
    letra.setPixelSize(11);
    // The search goes down through nested panels, so labels inside them get the font and colour
    // too.
    for (QLabel* l : findChildren<QLabel*>()) {
        QFont f = letra;
        f.setBold(l == ui->LabelArchivo || l == ui->LabelUsuario);
        l->setFont(f);
        PonerColor(l, QPalette::WindowText, ColorQt(Blanco));
    }
    // The figures lie on the frame's inside, clear of its corners. Their size never changes: a
    // fixed one spares the panel a layout request at every new text.
    for (RotuloRapido* r :
         {ui->LabelPPM, ui->LabelTiempo, ui->LabelNErrores, ui->LabelNAciertos, ui->LabelNota, ui->LabelNLinea}) {
        r->PonerFondo(ColorQt(FondoResultados));
        r->setFixedSize(r->size());
    }
    // The three faces are rendered once, here; Mostrar only copies a pixmap from one of these
    // labels.
    ui->imgCaraSonrie->setPixmap(Cara("cara-sonrie.svg"));
    ui->imgCaraTriste->setPixmap(Cara("cara-triste.svg"));
    ui->imgCaraNormal->setPixmap(Cara("cara-normal.svg"));
    const auto rotulos = Rotulos();
    // Start from the form's own texts: with empty records, an empty first figure would look
    // unchanged and leave the form's text on screen.
    for (std::size_t i = 0; i < rotulos.size(); ++i) mostrados_[i] = deQString(rotulos[i]->text());
}

std::array<QLabel*, 8> PanelResultados::Rotulos() const {
    // This order must match the array `textos` in Mostrar, as index i pairs a label, its recorded
    // text and its new figure.
    return {ui->LabelPPM,  ui->LabelTiempo, ui->LabelNErrores,      ui->LabelNAciertos,
            ui->LabelNota, ui->LabelNLinea, ui->LabelProgresoTotal, ui->LabelProgresoLinea};
}

// Defined here because unique_ptr needs the complete form class to delete it, and the generated
// header is included in this file.
PanelResultados::~PanelResultados() = default;

void PanelResultados::PonerArchivo(const Texto& archivo) { ui->LabelArchivo->setText(aQString(archivo)); }

void PanelResultados::PonerUsuario(const QString& rotulo) { ui->LabelUsuario->setText(rotulo); }

void PanelResultados::Mostrar(const FigurasPanel& f) {
    const Texto* const textos[] = {&f.PPM,  &f.Tiempo, &f.NErrores,      &f.NAciertos,
                                   &f.Nota, &f.NLinea, &f.ProgresoTotal, &f.ProgresoLinea};
    const auto rotulos = Rotulos();
    for (std::size_t i = 0; i < rotulos.size(); ++i) PonerTexto(rotulos[i], mostrados_[i], *textos[i]);
    // A value other than these three gives null, which leaves the face as it was, both picture and
    // visibility.
    const QLabel* fuente = f.Cara == TCara::Sonrie   ? ui->imgCaraSonrie
                           : f.Cara == TCara::Triste ? ui->imgCaraTriste
                           : f.Cara == TCara::Normal ? ui->imgCaraNormal
                                                     : nullptr;
    if (fuente) {
        // A copied pixmap keeps its cache key, so equal keys mean this face is already on show and
        // needs no new setPixmap.
        if (ui->imgCara->pixmap().cacheKey() != fuente->pixmap().cacheKey()) ui->imgCara->setPixmap(fuente->pixmap());
        ui->imgCara->show();
    }
    // The range goes before the value, so that the new position is held against the new maximum; a
    // negative maximum becomes 0.
    ui->PBTotal->setRange(0, std::max(f.TotalMaximo, 0));
    ui->PBTotal->setValue(f.TotalPosicion);
    ui->PBLinea->setRange(0, std::max(f.LineaMaximo, 0));
    ui->PBLinea->setValue(f.LineaPosicion);
    // The widths arrive already worked out in the figures; only the height is taken from the panel
    // around each bar.
    ui->ShapeProgresoTotal->resize(f.AnchoTotal, ui->PanelProgresoTotal->height());
    ui->ShapeProgresoLinea->resize(f.AnchoLinea, ui->PanelProgresoLinea->height());
}

void PanelResultados::resizeEvent(QResizeEvent*) {
    // The margin is taken off twice in each direction, once per side, which keeps the frame
    // centred.
    ui->ShapeResultados->setGeometry(BordeAncho, BordeAncho, width() - 2 * BordeAncho, height() - 2 * BordeAncho);
}

void PanelResultados::showEvent(QShowEvent*) {
    // A show event comes each time the panel reappears, and the guard keeps a second helper from
    // being created. Waiting for the first show lets window() find the window that holds the panel
    // by then.
    if (arrastre_) return;
    arrastre_ = new ArrastreVentana(window());
    arrastre_->Vigilar(this);
    for (QWidget* w : findChildren<QWidget*>()) arrastre_->Vigilar(w);
}
