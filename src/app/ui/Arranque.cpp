#include "app/ui/Arranque.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

#include "Recursos.inc"
#include "app/ui/TForm1.h"
#include "common/Sonido.h"
#include "common/ui/Fuentes.h"
#include "common/ui/Hilo.h"
#include "common/ui/ListaVentanas.h"
#include "common/ui/TFAcerca4.h"
#include "common/ui/TFConsejos.h"
#include "common/ui/TFSplash.h"
#include "content/Cursos.h"
#include "content/ui/TFGenerar.h"
#include "games/ui/TFJuegoAgua.h"
#include "games/ui/TFLetraEscurridiza.h"
#include "games/ui/TFLetraNavegante.h"
#include "guides/ui/TFTeclado.h"
#include "guides/ui/TFTransparencia.h"
#include "guides/ui/TfManos.h"
#include "online/ui/TFActualizar.h"
#include "platform/ui/EntradaTeclas.h"
#include "platform/ui/Senales.h"
#include "platform/ui/SonidoSDL.h"
#include "results/ui/TFGenerandoHTML.h"
#include "results/ui/TFResultados.h"
#include "results/ui/TFResultadosExamen.h"
#include "results/ui/TFVerExamen.h"
#include "users/ui/TFUsuarios.h"

TForm1* Form1 = nullptr;

namespace {
std::unique_ptr<ReproductorSDL> reproductor;
bool terminacionPedida = false;

std::vector<std::uint8_t> LeerRecurso(const QString& nombre) {
    QFile f(nombre);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray b = f.readAll();
    return {b.begin(), b.end()};
}
}  // namespace

void IniciarRecursos() { TECLUMA_RECURSOS }

void IniciarTraducciones() {
    static QPointer<QTranslator> traduccion;
    if (!qApp || traduccion) return;
    // Texts that Qt takes from the locale follow as well (the file dialog's file types).
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    auto* t = new QTranslator(qApp);
    if (t->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(t);
        traduccion = t;
    } else {
        delete t;
    }
}

void VigilarSenales() {
    static QPointer<SenalesTerminar> senales;
    if (!qApp || senales) return;
    senales = new SenalesTerminar(qApp);
    QObject::connect(senales, &SenalesTerminar::senalRecibida, qApp, [] {
        if (terminacionPedida) return;
        terminacionPedida = true;
        // Every loop returns, the dialogs' ones as if cancelled, and any dialog opened on the
        // way out returns at once; the progress is saved once nothing is left on the stack.
        QCoreApplication::exit(0);
    });
}

// QApplication::exec would forget an exit asked for before it runs.
int BuclePrincipal() { return terminacionPedida ? 0 : QApplication::exec(); }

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

void CrearVentanas(const std::function<void()>& trasSplash) {
    VigilarTeclas();
    if (Form1) return;
    SustituirFuentes();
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
    v.Crear(Form1, nullptr, TForm1::Controles::cuandoHagaFalta);
    v.Crear(FResultados, Form1);
    v.Crear(FJuegoAgua, Form1);
    v.Crear(FLetraEscurridiza, Form1);
    v.Crear(FLetraNavegante, Form1);
    v.Crear(FTeclado, Form1);
    v.Crear(fManos, Form1);
    v.Crear(FUsuarios, Form1);
    v.Crear(FConsejos, Form1);
    v.Crear(FVerExamen, Form1);
    v.Crear(FResultadosExamen, Form1);
    v.Crear(FGenerandoHTML, Form1);
    v.Crear(FGenerar, Form1);
    v.Crear(FAcerca4, Form1);
    // Start-up waits here while the splash shows itself. The caller's work and the main
    // window's controls are done meanwhile, so that the splash is on the screen sooner; at the
    // latest, here after it.
    TFSplash* splash = v.Crear(FSplash, Form1);
    bool hecho = false;
    const auto trasMostrarse = [&] {
        if (std::exchange(hecho, true)) return;
        if (trasSplash) trasSplash();
        if (Form1) Form1->PrepararControles();
    };
    splash->TrasMostrarse(trasMostrarse);
    splash->FormCreate();
    trasMostrarse();
    v.Crear(FActualizar, Form1);
    v.Crear(FTransparencia, Form1, FTeclado, fManos, Form1);
    Form1->ConectarVentanas();
}

void DestruirVentanas() { VentanasDelPrograma().Destruir(); }

int TerminarPrograma(int codigo) {
    if (terminacionPedida && Form1) Form1->GuardarAvanceAlTerminar();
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
