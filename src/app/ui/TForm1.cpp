// The main window's life: creation, first showing, sizing, keys and the closing effect.
#include "app/ui/TForm1.h"

#include <QAction>
#include <QCloseEvent>
#include <QLayout>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <chrono>
#include <random>

#include "app/ui/Globos.h"
#include "common/Sonido.h"
#include "common/Version.h"
#include "common/ui/ColoresQt.h"
#include "common/ui/Dialogos.h"
#include "platform/ui/TextoQt.h"
#include "platform/ui/Ventanas.h"
#include "practice/ui/VistaPracticaQt.h"
#include "ui_TForm1.h"

namespace {
constexpr ColorBGR ColorFondo = 0xdeebef;
constexpr ColorBGR ColorLetra = 0xd0771d;
constexpr ColorBGR ColorMarco = 0x9c6100;

Caja CajaDe(const QWidget* w, Tamano pantalla) {
    // A window that does not exist yet counts as already gone from the screen.
    if (!w) return {pantalla.ancho, pantalla.alto, 0, 0};
    const QRect g = w->geometry();
    return {g.x(), g.y(), g.width(), g.height()};
}
}  // namespace

TForm1::TForm1(QWidget* padre, Controles controles)
    : QWidget(padre, Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint),
      ui(std::make_unique<Ui::TForm1>()) {
    setObjectName(QStringLiteral("Form1"));
    if (controles == Controles::alCrearse) PrepararControles();
}

void TForm1::setVisible(bool visible) {
    if (visible) PrepararControles();
    QWidget::setVisible(visible);
}

void TForm1::Construir() {
    ui->setupUi(this);
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ColorQt(ColorFondo));
    pal.setColor(QPalette::WindowText, ColorQt(ColorLetra));
    setPalette(pal);
    setAutoFillBackground(true);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    setFont(f);

    CrearMenus();
    ConectarMenus();
    // The flags follow the check marks' design states, whatever an earlier window left.
    SonidoTeclas = mnuConSonidoTeclas->isChecked();
    SonidoErrores = mnuConSonidoErrores->isChecked();
    if (!PuedeTranslucir()) {
        mnuTransparencia->setVisible(false);
        Sep_Transparencia->setVisible(false);
    }
    Cerrando = false;
    CrearGlobos();

    setWindowTitle(QStringLiteral("Curso de mecanografía Tecluma ") + aQString(VersionPrograma));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/ventana/icono.svg")));
    PrepararTitulo();

    ReproducirSonido(Sonido::Acierto);
    ReproducirSonido(Sonido::Fallo);
    IniciarPiezas();
}

void TForm1::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!mostrada_) {
        mostrada_ = true;
        FormShow();
    }
}

void TForm1::FormShow() {
    const QRect pantalla = Pantalla();
    resize(AnchoInicial(), height());
    move(pantalla.x() + (pantalla.width() - width()) / 2, pantalla.y() + 5);
    AplicarFuenteInicial();
    if (pantalla.width() > 800) {
        mnuTeclado->trigger();
        mnuManos->trigger();
    } else {
        MostrarMensaje("La resolución de la pantalla es demasiado baja.\r\nSe recomienda una resolución de 1024x768"_w,
                       tmAviso);
    }
}

void TForm1::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    FormResize();
}

void TForm1::FijarCierre(int duracion, int efecto) {
    duracionCierre_ = duracion;
    efectoForzado_ = efecto;
}

QRect TForm1::Pantalla() const { return pantallaFija_.isEmpty() ? screen()->geometry() : pantallaFija_; }

int TForm1::AnchoMinimo() const {
    return ui->LabelIniciarSesion->geometry().right() + 1 + ui->banner->width() + ui->LabelFecha->width() + 100;
}

void TForm1::FormResize() {
    if (Cerrando) return;
    const QRect p = Pantalla();
    const Tamano t = TamanoPermitido({width(), height()}, {p.width(), p.height()}, AnchoMinimo());
    if (t.ancho != width() || t.alto != height()) resize(t.ancho, t.alto);
}

void TForm1::closeEvent(QCloseEvent* e) {
    if (cerrada_) {
        e->accept();
        return;
    }
    if (Cerrando || !FormCloseQuery()) {
        e->ignore();
        return;
    }
    FormClose();
    if (cerrada_)
        e->accept();
    else
        e->ignore();  // the effect plays on and closes the window when it ends
}

void TForm1::FormClose() {
    // Seeded from the clock where the effect is chosen, so each run may close differently.
    std::mt19937 azar(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    setEnabled(false);
    Cerrando = true;
    const EfectoCierre r = efectoForzado_ >= 0 ? static_cast<EfectoCierre>(efectoForzado_) : EfectoAlAzar(azar);

    const QRect p = Pantalla();
    const Tamano pantalla{p.x() + p.width(), p.y() + p.height()};
    const std::array<Caja, 3> ventanas = {CajaDe(this, pantalla), CajaDe(VentanaGuia(Guia::manos), pantalla),
                                          CajaDe(VentanaGuia(Guia::teclado), pantalla)};
    plan_ = PlanearCierre(r, ventanas, pantalla, mnuTransparencia->isVisible());
    paso_ = 0;
    if (plan_.ocultarGuias) {
        MostrarGuia(Guia::manos, false);
        MostrarGuia(Guia::teclado, false);
    }
    if (duracionCierre_ <= 0 || plan_.pasos.empty() || !isVisible()) {
        TerminarCierre();
        return;
    }
    // The shrinking window must be free to become smaller than its contents.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    setMinimumSize(0, 0);
    if (!timerCierre_) {
        timerCierre_ = new QTimer(this);
        connect(timerCierre_, &QTimer::timeout, this, &TForm1::PasoEfecto);
    }
    timerCierre_->start(std::max(1, duracionCierre_ / static_cast<int>(plan_.pasos.size())));
}

void TForm1::PasoEfecto() {
    if (paso_ >= plan_.pasos.size()) {
        timerCierre_->stop();
        TerminarCierre();
        close();
        return;
    }
    const PasoCierre& s = plan_.pasos[paso_++];
    QWidget* ventanas[3] = {this, VentanaGuia(Guia::manos), VentanaGuia(Guia::teclado)};
    for (int i = 0; i < 3; ++i) {
        QWidget* w = ventanas[i];
        if (!w) continue;
        const Caja& c = s.ventanas[static_cast<std::size_t>(i)];
        if (i == 0 || !plan_.ocultarGuias) w->setGeometry(c.x, c.y, std::max(c.w, 1), std::max(c.h, 1));
        if (s.alfa < 255 || w->windowOpacity() < 1.0) PonerOpacidad(w, s.alfa);
    }
}

void TForm1::TerminarCierre() {
    MostrarGuia(Guia::manos, false);
    MostrarGuia(Guia::teclado, false);
    cerrada_ = true;
    QTimer::singleShot(0, this, [this] { emit terminada(); });
}

void TForm1::paintEvent(QPaintEvent*) {
    // The thin frame that stands in for the system's border.
    QPainter p(this);
    p.setPen(ColorQt(ColorMarco));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
