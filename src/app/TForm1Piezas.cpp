// Where the main window meets the other subsystems: the practice, the courses, the guide
// windows and the session.
#include <QAction>
#include <QMenu>

#include "app/Globos.h"
#include "app/TForm1.h"
#include "guides/TFTeclado.h"
#include "guides/TFTransparencia.h"
#include "guides/TfManos.h"
#include "common/Version.h"
#include "platform/Escritorio.h"
#include "platform/TextoQt.h"
#include "ui_TForm1.h"

void TForm1::IniciarPiezas() {}

// Hooks the guide and transparency windows to this one, so they must have been created before the
// call; a null one is skipped. Call it once: a second call would connect the menu action again,
// and one click would then run its handler twice. The callbacks capture `this`, so they must not
// run after the main window is gone.
void TForm1::ConectarVentanas() {
    // The casts give both pointers the common base type, so that one loop can set the same
    // callbacks on each.
    for (TVentanaGuia* g : {static_cast<TVentanaGuia*>(FTeclado), static_cast<TVentanaGuia*>(fManos)}) {
        if (!g) continue;
        g->AlPulsarTecla = [this](unsigned char c) { FormKeyPress(c); };
        g->AlSoltarTecla = [this](int k) { FormKeyUp(k); };
        g->CaracterSiguiente = [this] { return CaracterSiguiente(); };
        g->LeerColores = [this] { return mnuTecladoColorines->isChecked(); };
    }
    // Closing a guide window by its own box clears the check mark of its item.
    if (FTeclado) FTeclado->AlCerrar = [this] { mnuTeclado->setChecked(false); };
    if (fManos) fManos->AlCerrar = [this] { mnuManos->setChecked(false); };
    // The transparency window gets the hint switch as a callback, with true creating the balloons
    // and false removing them.
    if (FTransparencia) FTransparencia->PonerGlobos = [](bool si) { si ? CrearGlobos() : DestruirGlobos(); };
    connect(mnuTransparencia, &QAction::triggered, this, &TForm1::mnuTransparenciaClick);
}

// The width at which both guide windows fit side by side, plus 2 pixels: 500 and 300 give 802. If
// either is missing, the current width is kept.
int TForm1::AnchoInicial() const {
    if (!FTeclado || !fManos) return width();
    return FTeclado->width() + fManos->width() + 2;
}

void TForm1::AplicarFuenteInicial() {}

bool TForm1::PracticaEnCurso() const { return false; }

void TForm1::PararRelojPractica() {}

void TForm1::IniciarRelojPractica() {}

bool TForm1::RelojPracticaEnMarcha() const { return false; }

unsigned char TForm1::CaracterSiguiente() const { return 0; }

void TForm1::FormKeyPress(unsigned char key) {
    if (!PracticaEnCurso()) return;
    if (key == 27) {
        mnuPausaClick();
        return;
    }
}

bool TForm1::FormCloseQuery() { return true; }

// Shows or closes one guide window, and does nothing if it was not created. Closing is attempted
// just when it is visible.
void TForm1::MostrarGuia(Guia g, bool visible) {
    TVentanaGuia* v = g == Guia::manos ? static_cast<TVentanaGuia*>(fManos) : static_cast<TVentanaGuia*>(FTeclado);
    // The other guide's width is passed on even while that guide is hidden; it counts as 0 when
    // the window does not exist.
    TVentanaGuia* otra = g == Guia::manos ? static_cast<TVentanaGuia*>(FTeclado) : static_cast<TVentanaGuia*>(fManos);
    if (!v) return;
    if (visible)
        v->Mostrar(frameGeometry(), otra ? otra->width() : 0);
    else if (v->isVisible())
        v->close();
}

// The result is null when that guide window has not been created, so callers must check it.
QWidget* TForm1::VentanaGuia(Guia g) const {
    return g == Guia::manos ? static_cast<QWidget*>(fManos) : static_cast<QWidget*>(FTeclado);
}

void TForm1::mnuTransparenciaClick() {
    if (!FTransparencia) return;
    // The practice clock goes on afterwards as it was.
    const bool reloj = RelojPracticaEnMarcha();
    // The clock's state has to be read before this stop. exec() then blocks until the dialog
    // closes, and a clock that was already stopped is not started afterwards.
    PararRelojPractica();
    FTransparencia->exec();
    if (reloj) IniciarRelojPractica();
}

bool TForm1::SesionAbierta() const { return false; }

void TForm1::mnuUsuarioClick() {}

void TForm1::LabelSuscribirseClick() {}

void TForm1::LabelIniciarSesionClick() {}

QWidget* TForm1::HuecoLineas() const { return ui->HuecoLineas; }

QWidget* TForm1::HuecoResultados() const { return ui->HuecoResultados; }

void TForm1::LabelWeb1Click() { AbrirDireccion(aQString(SitioWeb)); }
