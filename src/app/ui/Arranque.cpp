#include "app/ui/Arranque.h"

#include <QApplication>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "Recursos.inc"
#include "app/ui/TForm1.h"
#include "common/Sonido.h"
#include "common/ui/Hilo.h"
#include "common/ui/ListaVentanas.h"
#include "common/ui/TFSplash.h"
#include "content/Cursos.h"
#include "games/ui/TFLetraEscurridiza.h"
#include "games/ui/TFLetraNavegante.h"
#include "guides/ui/TFTeclado.h"
#include "guides/ui/TFTransparencia.h"
#include "guides/ui/TfManos.h"
#include "platform/ui/EntradaTeclas.h"
#include "platform/ui/SonidoSDL.h"
#include "results/ui/TFGenerandoHTML.h"
#include "results/ui/TFResultados.h"
#include "users/ui/TFUsuarios.h"

TForm1* Form1 = nullptr;

namespace {
std::unique_ptr<ReproductorSDL> reproductor;

std::vector<std::uint8_t> LeerRecurso(const QString& nombre) {
    QFile f(nombre);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray b = f.readAll();
    return {b.begin(), b.end()};
}
}  // namespace

void IniciarRecursos() { TECLUMA_RECURSOS }

void IniciarSonido() {
    if (reproductor) return;
    reproductor = std::make_unique<ReproductorSDL>(std::vector<std::vector<std::uint8_t>>{
        LeerRecurso(QStringLiteral(":/sounds/ACIERTO.wav")), LeerRecurso(QStringLiteral(":/sounds/FALLO.wav"))});
    PonerReproductorSonido(reproductor.get());
}

void TerminarSonido() {
    PonerReproductorSonido(nullptr);
    reproductor.reset();
}

void CrearVentanas() {
    VigilarTeclas();
    if (Form1) return;
    // Every caption is Latin text: skipping shaping makes the figures that change at each
    // keystroke cheap to draw. Fonts set on a control inherit the strategy.
    QFont fuente = QApplication::font();
    fuente.setStyleStrategy(QFont::PreferNoShaping);
    QApplication::setFont(fuente);
    // The course tables exist before any window; each start begins with the first course.
    IniciarTablasCursos();
    // The program's order. The secondary windows belong to the main window, so that they
    // stay over it and go down with it when it is minimised.
    ListaVentanas& v = VentanasDelPrograma();
    v.Crear(Form1);
    v.Crear(FResultados, Form1);
    v.Crear(FLetraEscurridiza, Form1);
    v.Crear(FLetraNavegante, Form1);
    v.Crear(FTeclado, Form1);
    v.Crear(fManos, Form1);
    v.Crear(FUsuarios, Form1);
    v.Crear(FGenerandoHTML, Form1);
    // Start-up waits here while the splash shows itself.
    v.Crear(FSplash, Form1)->FormCreate();
    v.Crear(FTransparencia, Form1, FTeclado, fManos, Form1);
    Form1->ConectarVentanas();
}

void DestruirVentanas() { VentanasDelPrograma().Destruir(); }

int TerminarPrograma(int codigo) {
    // Opening a page or a file takes the desktop well under this; a download polls the cancel.
    const bool libres = TerminarHilos(std::chrono::milliseconds(2000));
    DestruirVentanas();
    TerminarSonido();
    if (!libres) {
        // The static destructors would pull the ground from under the job still running.
        std::fflush(nullptr);
        std::_Exit(codigo);
    }
    return codigo;
}
