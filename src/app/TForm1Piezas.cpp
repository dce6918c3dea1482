// Where the main window meets the other subsystems: the practice, the courses, the guide
// windows and the session.
#include <QAction>
#include <QMenu>

#include "app/TForm1.h"
#include "common/Version.h"
#include "platform/Escritorio.h"
#include "platform/TextoQt.h"
#include "ui_TForm1.h"

void TForm1::IniciarPiezas() {}

int TForm1::AnchoInicial() const { return 813; }

void TForm1::AplicarFuenteInicial() {}

bool TForm1::PracticaEnCurso() const { return false; }

void TForm1::PararRelojPractica() {}

void TForm1::IniciarRelojPractica() {}

void TForm1::FormKeyPress(unsigned char key) {
    if (!PracticaEnCurso()) return;
    if (key == 27) {
        mnuPausaClick();
        return;
    }
}

bool TForm1::FormCloseQuery() { return true; }

void TForm1::MostrarGuia(Guia, bool) {}

QWidget* TForm1::VentanaGuia(Guia) const { return nullptr; }

bool TForm1::SesionAbierta() const { return false; }

void TForm1::mnuUsuarioClick() {}

void TForm1::LabelSuscribirseClick() {}

void TForm1::LabelIniciarSesionClick() {}

QWidget* TForm1::HuecoLineas() const { return ui->HuecoLineas; }

QWidget* TForm1::HuecoResultados() const { return ui->HuecoResultados; }

void TForm1::LabelWeb1Click() { AbrirDireccion(aQString(SitioWeb)); }
