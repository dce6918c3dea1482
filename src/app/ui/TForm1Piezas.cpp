// Where the main window meets the other subsystems: the practice, the courses, the guide
// windows and the session.
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <cstdio>

#include "app/ui/Globos.h"
#include "app/ui/TForm1.h"
#include "common/ui/MensajesError.h"
#include "content/Lecciones.h"
#include "content/ui/MenuLecciones.h"
#include "games/ui/TFJuegoAgua.h"
#include "games/ui/TFLetraEscurridiza.h"
#include "games/ui/TFLetraNavegante.h"
#include "guides/ui/TFTeclado.h"
#include "guides/ui/TFTransparencia.h"
#include "guides/ui/TfManos.h"
#include "online/ui/TVisitarWeb.h"
#include "platform/ui/BloqNum.h"
#include "platform/ui/Escritorio.h"
#include "platform/ui/SuperficieTecleo.h"
#include "platform/ui/TextoQt.h"
#include "platform/ui/Ventanas.h"
#include "practice/ui/PanelLineas.h"
#include "practice/ui/PanelResultados.h"
#include "practice/ui/VistaPracticaQt.h"
#include "results/InformeExamen.h"
#include "results/ResultadosLeccion.h"
#include "results/ui/TFResultados.h"
#include "results/ui/TFResultadosExamen.h"
#include "ui_TForm1.h"

void TForm1::IniciarPiezas() {
    Ui::TForm1& u = *ui;
    panelLineas_ = new PanelLineas(practica_, u.HuecoLineas);
    u.HuecoLineas->layout()->addWidget(panelLineas_);
    panelResultados_ = new PanelResultados(u.HuecoResultados);
    u.HuecoResultados->layout()->addWidget(panelResultados_);
    vista_ = std::make_unique<VistaPracticaQt>(practica_, *panelLineas_, *panelResultados_);
    // The window takes every key itself and hands it to the practice.
    new SuperficieTecleo(*this, vista_.get());

    connect(panelLineas_, &PanelLineas::alturaCambiada, this, [this](int d) { resize(width(), height() + d); });
    connect(vista_.get(), &VistaPracticaQt::pausaPedida, this, &TForm1::mnuPausaClick);
    connect(vista_.get(), &VistaPracticaQt::explicacionCambiada, this,
            [this](const Texto& t) { PonerExplicacion(aQStringLineas(t)); });
    connect(vista_.get(), &VistaPracticaQt::resultadosPedidos, this, [this](bool examen) {
        if (examen) {
            if (FResultadosExamen)
                FResultadosExamen->MostrarResultadosExamen(ResultadosExamen(practica_, RotuloUsuario(sesion_)));
        } else if (FResultados) {
            FResultados->MostrarResultados(ResultadosVivos(practica_, RotuloUsuario(sesion_)));
        }
        // The results were read: what the finished text and its windows used is freed.
        DevolverMemoriaLibre();
    });
    progreso_ = std::make_unique<ProgresoDeSesion>(comandosSesion_,
                                                   [this] { return static_cast<int>(mnuLecciones->actions().size()); });
    practica_.PonerProgreso(progreso_.get());
    practica_.PonerReloj(&RelojDelSistema());
    PrepararSesion();

    // The options the engine reads are copies of the check marks.
    const std::pair<QAction*, bool OpcionesPractica::*> opciones[] = {
        {mnuDiferenciar, &OpcionesPractica::Diferenciar},
        {mnuNoLetrasEspeciales, &OpcionesPractica::NoLetrasEspeciales},
        {mnuPermitirRetroceso, &OpcionesPractica::PermitirRetroceso},
        {mnuManos, &OpcionesPractica::Manos},
        {mnuTeclado, &OpcionesPractica::Teclado},
        {mnuTecladoColorines, &OpcionesPractica::TecladoColorines},
        {mnuNoRomperPalabras, &OpcionesPractica::NoRomperPalabras},
        {mnuVerLineaSiguiente, &OpcionesPractica::VerLineaSiguiente}};
    for (const auto& [item, campo] : opciones) {
        practica_.Opciones.*campo = item->isChecked();
        connect(item, &QAction::toggled, this, [this, campo = campo](bool si) { practica_.Opciones.*campo = si; });
    }
    connect(mnuTipoLetra, &QAction::triggered, panelLineas_, &PanelLineas::mnuTipoLetraClick);
    connect(mnuVerLineaSiguiente, &QAction::triggered, panelLineas_, &PanelLineas::mnuVerLineaSiguienteClick);
    connect(mnuNoRomperPalabras, &QAction::triggered, panelLineas_, &PanelLineas::mnuNoRomperPalabrasClick);
    connect(mnuPermitirRetroceso, &QAction::triggered, this, &TForm1::mnuPermitirRetrocesoClick);
    connect(grupoCursos_, &QActionGroup::triggered, this, &TForm1::mnuCursoClick);
    connect(mnuVerResultados, &QAction::triggered, this, &TForm1::mnuVerResultadosClick);

    // Lesson 1 of the first course: the learner can type at once.
    CrearMenuLecciones(mnuLecciones, this, [this](QAction* a) { LeccionClick(practica_, a); });
    CrearMenuExamenes();
    CargarLeccion(practica_, 0);
}

void TForm1::mnuVerResultadosClick() {
    PararRelojPractica();
    practica_.ActualizarResultados();
    // The whole column goes, so that the explanation takes its room.
    QWidget* columna = ui->HuecoResultados;
    columna->setVisible(!columna->isVisibleTo(this));
    mnuVerResultados->setChecked(columna->isVisibleTo(this));
}

void TForm1::mnuCursoClick(QAction* item) {
    const int curso = PosicionCurso(mnuCurso, item);
    if (curso < 0) return;
    if (QAction* a = ItemCurso(mnuCurso, curso)) a->setChecked(true);
    CrearMenuLecciones(mnuLecciones, this, [this](QAction* a) { LeccionClick(practica_, a); });
    CambiarCurso(practica_, curso);
    const bool numerico = CursoConTecladoNumerico(curso);
    if (FTeclado) FTeclado->VerTecladoNumerico(numerico);
    if (fManos) fManos->VerManoDerecha(numerico);
    DesactivarBloqNum();
    if (numerico) ActivarBloqNum();
}

void TForm1::ConectarVentanas() {
    for (TVentanaGuia* g : {static_cast<TVentanaGuia*>(FTeclado), static_cast<TVentanaGuia*>(fManos)}) {
        if (!g) continue;
        g->PonerReceptorTeclas(vista_.get());
        g->PonerColores(mnuTecladoColorines->isChecked());
        connect(mnuTecladoColorines, &QAction::toggled, g, &TVentanaGuia::PonerColores);
        g->PonerGuiaPulsaciones(mnuGuiaPulsaciones->isChecked());
        connect(mnuGuiaPulsaciones, &QAction::toggled, g, &TVentanaGuia::PonerGuiaPulsaciones);
        connect(vista_.get(), &VistaPracticaQt::acentoPulsado, g, &TVentanaGuia::AcentoPulsado);
    }
    // The engine marks the next key and finger at every keystroke.
    if (FTeclado) connect(vista_.get(), &VistaPracticaQt::teclaMarcada, FTeclado, &TFTeclado::MarcarTecla);
    if (fManos) connect(vista_.get(), &VistaPracticaQt::dedoMarcado, fManos, &TfManos::MarcarDedo);
    // Closing a guide window by its own box clears the check mark of its item.
    if (FTeclado) connect(FTeclado, &TVentanaGuia::cerrada, this, [this] { mnuTeclado->setChecked(false); });
    if (fManos) connect(fManos, &TVentanaGuia::cerrada, this, [this] { mnuManos->setChecked(false); });
    if (FTransparencia)
        connect(FTransparencia, &TFTransparencia::globosPedidos, this,
                [](bool si) { si ? CrearGlobos() : DestruirGlobos(); });
    connect(mnuTransparencia, &QAction::triggered, this, &TForm1::mnuTransparenciaClick);
    connect(mnuJuegoAgua, &QAction::triggered, this, &TForm1::mnuJuegoAguaClick);
    // The letter games open over the main window, its practice clock stopped.
    using Ventana = TVentanaJuegoLetra* (*)();
    const std::pair<QAction*, Ventana> juegos[] = {
        {mnuJuegoEscurridiza, []() -> TVentanaJuegoLetra* { return FLetraEscurridiza; }},
        {mnuJuegoNavegante, []() -> TVentanaJuegoLetra* { return FLetraNavegante; }}};
    for (const auto& [item, ventana] : juegos)
        connect(item, &QAction::triggered, this, [this, ventana = ventana] {
            PararRelojPractica();
            if (TVentanaJuegoLetra* juego = ventana()) juego->Abrir();
        });
}

int TForm1::AnchoInicial() const {
    if (!FTeclado || !fManos) return width();
    return FTeclado->width() + fManos->width() + 2;
}

void TForm1::AplicarFuenteInicial() { panelLineas_->AplicarFuente(panelLineas_->Fuente()); }

bool TForm1::PracticaEnCurso() const { return practica_.PosTexto != 0; }

void TForm1::PararRelojPractica() { vista_->PararReloj(); }

void TForm1::IniciarRelojPractica() { vista_->IniciarReloj(); }

bool TForm1::RelojPracticaEnMarcha() const { return vista_->RelojEnMarcha(); }

unsigned char TForm1::CaracterSiguiente() const {
    return practica_.PosTexto != 0 ? Car(practica_.TextoACopiar, practica_.PosTexto) : 0;
}

bool TForm1::FormCloseQuery() { return comandosSesion_.ComprobarAvanceGuardado(); }

void TForm1::GuardarAvanceAlTerminar() {
    if (Cerrando) return;
    const Resultado r = comandosSesion_.GuardarAvancePendiente();
    if (!r.ok()) std::fprintf(stderr, "Tecluma: %s\n", aQString(MensajeError(r)).toUtf8().constData());
}

void TForm1::MostrarGuia(Guia g, bool visible) {
    TVentanaGuia* v = g == Guia::manos ? static_cast<TVentanaGuia*>(fManos) : static_cast<TVentanaGuia*>(FTeclado);
    TVentanaGuia* otra = g == Guia::manos ? static_cast<TVentanaGuia*>(FTeclado) : static_cast<TVentanaGuia*>(fManos);
    if (!v) return;
    if (visible)
        v->Mostrar(frameGeometry(), otra ? otra->width() : 0, CaracterSiguiente());
    else if (v->isVisible())
        v->close();
}

QWidget* TForm1::VentanaGuia(Guia g) const {
    return g == Guia::manos ? static_cast<QWidget*>(fManos) : static_cast<QWidget*>(FTeclado);
}

void TForm1::mnuTransparenciaClick() {
    if (!FTransparencia) return;
    // The practice clock goes on afterwards as it was.
    const bool reloj = RelojPracticaEnMarcha();
    PararRelojPractica();
    FTransparencia->exec();
    if (reloj) IniciarRelojPractica();
}

// The game is modal: the main window gets no keys while it is open.
void TForm1::mnuJuegoAguaClick() {
    PararRelojPractica();
    if (FJuegoAgua) FJuegoAgua->exec();
}

void TForm1::PrepararSesion() {
    vistaSesion_.PonerControles(ui->LabelIniciarSesion, mnuAbrirUsuario);
    connect(&vistaSesion_, &VistaSesionQt::usuarioMostrado, panelResultados_, &PanelResultados::PonerUsuario);
    // The link's caption has just changed with the session: the band is laid out at once, since
    // the command may go on with a message in front of it.
    connect(&vistaSesion_, &VistaSesionQt::usuarioMostrado, this, &TForm1::AjustarEnlacesSesion);
    connect(&vistaSesion_, &VistaSesionQt::paradaRelojPedida, this, &TForm1::PararRelojPractica);
    connect(&vistaSesion_, &VistaSesionQt::cursoPedido, this, [this](int curso) {
        if (QAction* a = ItemCurso(mnuCurso, curso)) mnuCursoClick(a);
    });
    connect(&vistaSesion_, &VistaSesionQt::leccionPedida, this, [this](int n) { CargarLeccion(practica_, n - 1); });
    connect(&vistaSesion_, &VistaSesionQt::informePedido, this, [](const TDatosUsuario& d) {
        if (FResultados) FResultados->MostrarInformeLeccion(d);
    });
    connect(mnuNuevoUsuario, &QAction::triggered, this, [this] { comandosSesion_.NuevoUsuario(); });
    connect(mnuAbrirUsuario, &QAction::triggered, this, [this] { comandosSesion_.AbrirUsuario(); });
    connect(mnuGuardarUsuario, &QAction::triggered, this, [this] {
        comandosSesion_.GuardarAvanceUsuario();
        DevolverMemoriaLibre();  // the learner stopped to save: a quiet moment
    });
    for (QAction* a : {mnuVerInformes, mnuVerInformes2})
        connect(a, &QAction::triggered, this, [this] { comandosSesion_.VerInformes(); });
    connect(mnuDarDeBaja, &QAction::triggered, this, [this] { comandosSesion_.DarDeBaja(); });
}

// "Iniciar sesión" and "Cerrar sesión" differ in width: the band is laid out again.
void TForm1::AjustarEnlacesSesion() {
    ui->LabelIniciarSesion->adjustSize();
    PanelTituloResize();
}

bool TForm1::SesionAbierta() const { return sesion_.Abierta(); }

void TForm1::mnuUsuarioClick() {
    MostrarOpcionesSesion(sesion_, {Sep_usuarios, mnuVerInformes2, mnuDarDeBaja, mnuGuardarUsuario});
}

namespace {
// The title links lose their hover underline before they act.
void QuitarSubrayado(QLabel* l) {
    QFont f = l->font();
    f.setUnderline(false);
    l->setFont(f);
}
}  // namespace

void TForm1::LabelSuscribirseClick() {
    QuitarSubrayado(ui->LabelSuscribirse);
    comandosSesion_.NuevoUsuario();
}

void TForm1::LabelIniciarSesionClick() {
    QuitarSubrayado(ui->LabelIniciarSesion);
    comandosSesion_.AbrirUsuario();
}

// The browser is started on a job of its own: the window never waits for it.
void TForm1::LabelWeb1Click() { VisitarSitioWeb(); }
void TForm1::ImageLogoClick() { VisitarSitioWeb(); }

void TForm1::LabelCorreo1Click() { ElEscritorio().AbrirCorreo(); }
