#include "app/ui/Arranque.h"

#include <QApplication>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "Recursos.inc"
#include "app/ui/TForm1.h"
#include "common/ui/Hilo.h"
#include "common/ui/TFSplash.h"
#include "content/Cursos.h"
#include "guides/ui/TFTeclado.h"
#include "guides/ui/TFTransparencia.h"
#include "guides/ui/TfManos.h"
#include "platform/ui/EntradaTeclas.h"
#include "common/Sonido.h"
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
    Form1 = new TForm1;
    FResultados = new TFResultados(Form1);
    FTeclado = new TFTeclado(Form1);
    fManos = new TfManos(Form1);
    FUsuarios = new TFUsuarios(Form1);
    FGenerandoHTML = new TFGenerandoHTML(Form1);
    // Start-up waits here while the splash shows itself.
    FSplash = new TFSplash(Form1);
    FSplash->FormCreate();
    FTransparencia = new TFTransparencia(Form1, FTeclado, fManos, Form1);
    Form1->ConectarVentanas();
}

void DestruirVentanas() {
    // The secondary windows before the main window that owns them.
    const auto borrar = [](auto*& w) {
        delete w;
        w = nullptr;
    };
    borrar(FTransparencia);
    borrar(FSplash);
    borrar(FGenerandoHTML);
    borrar(FUsuarios);
    borrar(fManos);
    borrar(FTeclado);
    borrar(FResultados);
    borrar(Form1);
}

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
