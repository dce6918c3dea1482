/*
 * Puts a window round the rules object `juego_`. Show, close, button, tick and key events arrive
 * through hooks that the base class `TVentanaJuegoLetra` calls. Each hook passes the event to
 * `juego_` and then calls `Mostrar`, which copies the resulting state into the controls and the
 * timer. The controls do not exist until `Construir` has run, so the entry points that may come
 * earlier call `PrepararControles` first.
 */
#include "games/ui/TFLetraEscurridiza.h"

#include <QTimer>

#include "common/ui/ColoresQt.h"
#include "games/ui/RotuloLetras.h"
#include "platform/ui/TextoQt.h"
#include "ui_TFLetraEscurridiza.h"

// Starts null and is not set by the constructor: whoever makes the window assigns it.
TFLetraEscurridiza* FLetraEscurridiza = nullptr;

namespace {
// From a pale sky at the top to a deep blue behind the white score captions.
constexpr ColorBGR FondoArriba = 0xFFF4E8;
// Blue is the high byte: 0xBD795A is blue BD, green 79, red 5A.
constexpr ColorBGR FondoAbajo = 0xBD795A;
}  // namespace

// `ui` is only allocated here; its control pointers mean nothing until `setupUi` fills them in
// `Construir`.
TFLetraEscurridiza::TFLetraEscurridiza(QWidget* padre)
    : TVentanaJuegoLetra(padre, {LetraEscurridiza::AnchoCliente, LetraEscurridiza::AltoCliente}, FondoArriba,
                         FondoAbajo),
      ui(std::make_unique<Ui::TFLetraEscurridiza>()) {
    setObjectName(QStringLiteral("FLetraEscurridiza"));
    setWindowTitle(QStringLiteral("El juego de la letra escurridiza"));
}

void TFLetraEscurridiza::Construir() {
    ui->setupUi(this);
    // The list is positional and copies the pointers, so `setupUi` has to come first. The four
    // score labels must keep the order positive, negative, total, maximum, in which `MostrarComun`
    // writes them.
    Preparar({ui->ImageFondo,
              ui->LabelMensaje,
              ui->LabelLetra,
              {ui->LabelPositivos, ui->LabelNegativos, ui->LabelTotal, ui->LabelMax},
              ui->Panel1,
              ui->ButtonComenzar,
              ui->ButtonTerminar,
              ui->PanelNLetras,
              ui->RadioGroupModalidad,
              {ui->RadioNovato, ui->RadioNormal, ui->RadioExperto},
              ui->CheckLetras,
              ui->LabelLetras,
              ui->EditLetras});
    // Comes last because its call to `Mostrar` works on the controls registered by `Preparar`.
    FormCreate();
}

TFLetraEscurridiza::~TFLetraEscurridiza() = default;

// The window itself is never const: what asks for the game makes the controls first.
const LetraEscurridiza& TFLetraEscurridiza::Juego() const {
    const_cast<TFLetraEscurridiza*>(this)->PrepararControles();
    return juego_;
}

void TFLetraEscurridiza::FormCreate() {
    ui->LabelMensaje->setText(
        aQString("Finaliza el juego cuando quieras pulsando la tecla ESC\n\rCuantos más puntos consigas, mayor será la "
                 "dificultad"_w));
    Timer1->setInterval(juego_.Intervalo);
    Mostrar();
}

void TFLetraEscurridiza::FormShow() {
    juego_.FormShow();
    Mostrar();
}

void TFLetraEscurridiza::FormClose() {
    juego_.FormClose();
    Mostrar();
}

void TFLetraEscurridiza::ButtonComenzarClick() {
    juego_.ButtonComenzarClick();
    Mostrar();
}

void TFLetraEscurridiza::ButtonTerminarClick() {
    juego_.ButtonTerminarClick();
    Mostrar();
}

void TFLetraEscurridiza::Timer1Timer() {
    PrepararControles();
    const juegoletra::Aviso a = juego_.Timer1Timer(Ajustes(), *ui->LabelLetra, azar_);
    // The controls and the timer are brought up to date before `Avisar`, so they already match the
    // new state when it plays a sound or shows a message.
    Mostrar();
    Avisar(a);
}

void TFLetraEscurridiza::Tecla(int key) {
    const juegoletra::Aviso a = juego_.FormKeyPress(key);
    Mostrar();
    Avisar(a);
}

void TFLetraEscurridiza::Mostrar() {
    // The surface of the letter covers the playing area.
    const QString letra = aQString(juego_.Letra);
    ui->LabelLetra->Poner(letra, QPointF(juego_.IzquierdaLetra, juego_.ArribaLetra), ColorQt(juego_.ColorLetra));
    MostrarComun(juego_.Rotulos, juego_.AjustesVisibles, juego_.EnMarcha, juego_.Intervalo);
    // `Mostrar` runs after each event, so the dump text is built only when a dump was asked for.
    if (!Volcando()) return;
    // The colour is written as six hexadecimal digits padded with zeros, blue first: 0xFF comes
    // out as 0000ff, which is red.
    Volcar(QStringLiteral("juego=escurridiza\nletra=%1\ncolor=%2\npositivos=%3\nnegativos=%4\nmejor=%5\n"
                          "intervalo=%6\nen_marcha=%7\n")
               .arg(letra)
               .arg(juego_.ColorLetra, 6, 16, QLatin1Char('0'))
               .arg(juego_.Puntos.PuntosPositivos)
               .arg(juego_.Puntos.PuntosNegativos)
               .arg(juego_.Puntos.PuntuacionMaxima)
               .arg(juego_.Intervalo)
               .arg(juego_.EnMarcha ? 1 : 0));
}
