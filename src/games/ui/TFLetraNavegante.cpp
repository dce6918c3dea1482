/*
 * Shows a line of letters that is anchored at its right end and changes height, and passes the
 * window's events to the rules in `juego_`. The base class calls the hooks for show, close,
 * buttons, ticks and keys; each one lets `juego_` change its state and then calls `Mostrar` to
 * copy that state to the screen. Ticks and keys may also return a notice, which is handed to
 * `Avisar` once the screen is up to date.
 */
#include "games/ui/TFLetraNavegante.h"

#include <QTimer>

#include "common/ui/ColoresQt.h"
#include "games/ui/RotuloLetras.h"
#include "platform/ui/TextoQt.h"
#include "ui_TFLetraNavegante.h"

TFLetraNavegante* FLetraNavegante = nullptr;

namespace {
// From a pale sky at the top to a deep sea behind the white score captions.
constexpr ColorBGR FondoArriba = 0xFFF4E8;
// Blue is the high byte: 0xA8652E is blue A8, green 65, red 2E.
constexpr ColorBGR FondoAbajo = 0xA8652E;
constexpr ColorBGR ColorLinea = 0xFF0000;  // blue
}  // namespace

TFLetraNavegante::TFLetraNavegante(QWidget* padre)
    : TVentanaJuegoLetra(padre, {LetraNavegante::AnchoCliente, LetraNavegante::AltoCliente}, FondoArriba, FondoAbajo),
      ui(std::make_unique<Ui::TFLetraNavegante>()) {
    setObjectName(QStringLiteral("FLetraNavegante"));
    setWindowTitle(QStringLiteral("El juego de la letra navegante"));
}

void TFLetraNavegante::Construir() {
    ui->setupUi(this);
    // Positional list: `Label1` takes the place of the message and `StaticText1` that of the
    // letters, so `Preparar` gives them those fonts. It copies pointers that `setupUi` must
    // already have set.
    Preparar({ui->ImageFondo,
              ui->Label1,
              ui->StaticText1,
              {ui->LabelPuntuacion, ui->LabelNeg, ui->LabelTotal, ui->LabelMax},
              ui->Panel1,
              ui->ButtonComenzar,
              ui->ButtonTerminar,
              ui->PanelNLetras,
              ui->RadioGroupModalidad,
              {ui->RadioNovato, ui->RadioNormal, ui->RadioExperto},
              ui->CheckLetras,
              ui->LabelLetras,
              ui->EditLetras});
    FormCreate();
}

TFLetraNavegante::~TFLetraNavegante() = default;

// The window itself is never const: what asks for the game makes the controls first.
const LetraNavegante& TFLetraNavegante::Juego() const {
    const_cast<TFLetraNavegante*>(this)->PrepararControles();
    return juego_;
}

void TFLetraNavegante::FormCreate() {
    // The generator was seeded from the clock as the window was made.
    ui->StaticText1->setGeometry(0, ArribaNavegante(0), LetraNavegante::DerechaLinea,
                                 ArribaNavegante(3) - ArribaNavegante(0) + ui->StaticText1->Alto());
    Timer1->setInterval(juego_.Intervalo);
    Mostrar();
}

void TFLetraNavegante::FormShow() {
    juego_.FormShow();
    Mostrar();
}

// `done` calls this before the dialog closes; `Mostrar` then stops the timer if the rules no
// longer report a game under way.
void TFLetraNavegante::FormClose() {
    juego_.FormClose();
    Mostrar();
}

void TFLetraNavegante::ButtonComenzarClick() {
    juego_.ButtonComenzarClick();
    Mostrar();
}

void TFLetraNavegante::ButtonTerminarClick() {
    juego_.ButtonTerminarClick();
    Mostrar();
}

void TFLetraNavegante::Timer1Timer() {
    // This method is public and may run before the window was ever shown, while `Ajustes` and the
    // letter surface need the controls.
    PrepararControles();
    const juegoletra::Aviso a = juego_.Timer1Timer(Ajustes(), *ui->StaticText1, azar_);
    Mostrar();
    Avisar(a);
}

void TFLetraNavegante::Tecla(int key) {
    // A key gets the same settings, surface and generator as a tick does.
    const juegoletra::Aviso a = juego_.FormKeyPress(key, Ajustes(), *ui->StaticText1, azar_);
    Mostrar();
    Avisar(a);
}

void TFLetraNavegante::Mostrar() {
    // Right-aligned, the line grows to the left; its surface spans every height it bobs to.
    RotuloLetras* l = ui->StaticText1;
    const QString linea = aQString(juego_.Linea);
    // `ArribaLinea` is in window coordinates and `Poner` takes the label's own, hence the
    // subtraction: a line at 130 on a label whose top is 100 is drawn at 30. Horizontally nothing
    // is subtracted, as the label starts at 0. A line wider than `DerechaLinea` gets a negative
    // start, so its left end is cut off and its right end stays in place.
    const QPointF origen(LetraNavegante::DerechaLinea - l->AnchoExacto(linea), juego_.ArribaLinea - l->y());
    l->Poner(linea, origen, ColorQt(ColorLinea));
    MostrarComun(juego_.Rotulos, juego_.AjustesVisibles, juego_.EnMarcha, juego_.Intervalo);
    if (!Volcando()) return;
    // The height is dumped in window coordinates, as the rules hold it, not as the label draws it.
    Volcar(QStringLiteral("juego=navegante\nlinea=%1\narriba=%2\npositivos=%3\nnegativos=%4\nmejor=%5\n"
                          "intervalo=%6\nen_marcha=%7\n")
               .arg(linea)
               .arg(juego_.ArribaLinea)
               .arg(juego_.Puntos.PuntosPositivos)
               .arg(juego_.Puntos.PuntosNegativos)
               .arg(juego_.Puntos.PuntuacionMaxima)
               .arg(juego_.Intervalo)
               .arg(juego_.EnMarcha ? 1 : 0));
}
