#include "online/ui/TFActualizar.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include "common/ui/ColoresQt.h"
#include "common/ui/DibujoSvg.h"
#include "common/ui/Fuentes.h"
#include "common/ui/Marcos.h"
#include "online/ui/TConectar.h"
#include "platform/ui/Escritorio.h"
#include "platform/ui/TextoQt.h"
#include "ui_TFActualizar.h"

TFActualizar* FActualizar = nullptr;

namespace {
const QColor Sombra(0x80, 0x80, 0x80);

// The one-pixel edges of a panel: raised (light at the top and left) or lowered.
void Biselar(QPainter& p, const QRect& r, bool hundido) {
    const QColor arriba = hundido ? Sombra : QColor(Qt::white), abajo = hundido ? QColor(Qt::white) : Sombra;
    p.setPen(arriba);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(abajo);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

void Panel(QWidget* w, const QColor& fondo, bool hundido) {
    PintarDebajo(w, [fondo, hundido](QPainter& p, const QRect& r) {
        p.fillRect(r, fondo);
        Biselar(p, r, hundido);
    });
}

// The report's paragraphs are separated by carriage returns; a label breaks lines at "\n".
QString Parrafos(const Texto& t) { return aQString(t).replace(QLatin1Char('\r'), QLatin1Char('\n')); }
}  // namespace

TFActualizar::TFActualizar(QWidget* padre, Texto sitio)
    : QDialog(padre), ui(std::make_unique<Ui::TFActualizar>()), sitio_(std::move(sitio)) {
    setObjectName(QStringLiteral("FActualizar"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    setWindowTitle(QStringLiteral("Actualización de software"));
    setFixedSize(396, 330);
}

void TFActualizar::setVisible(bool visible) {
    if (visible) PrepararControles();
    QDialog::setVisible(visible);
}

void TFActualizar::Construir() {
    ui->setupUi(this);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, &TFActualizar::Timer1Timer);
    connect(ui->BtnFinalizar, &QPushButton::clicked, this, &TFActualizar::BtnFinalizarClick);
    connect(ui->BtnCancelar, &QPushButton::clicked, this, &TFActualizar::BtnCancelarClick);
    FormCreate();
}

TFActualizar::~TFActualizar() { AbandonarComprobacion(); }

void TFActualizar::FormCreate() {
    const QColor fondo = ColorQt(0xDEDEDE);
    PonerFondo(this, fondo);
    Panel(ui->Panel1, Qt::white, false);
    Panel(ui->Panel2, fondo, false);
    Panel(ui->PanelBarrita, Qt::white, true);
    setFont(Fuente("MS Sans Serif", 11));
    ui->LabelSuperior->setFont(Fuente("MS Sans Serif", 11, true));
    PonerColor(ui->LabelSuperior, QPalette::WindowText, Qt::black);
    PonerColor(ui->LabelCentral, QPalette::WindowText, ColorQt(0x800000));
    for (QPushButton* b : {ui->BtnFinalizar, ui->BtnCancelar}) {
        b->setFont(Fuente("MS Sans Serif", 11, true));
        b->setCursor(CursorMano());
        // Enter is for "Finalizar" alone: while it is disabled a focused Cancel does not take it.
        b->setAutoDefault(false);
    }
}

void TFActualizar::PonerDibujos() {
    ui->Image1->setPixmap(PixmapSvg(QStringLiteral(":/pictures/actualizar/icono.svg"), ui->Image1->size()));
    ui->Image2->setPixmap(PixmapSvg(QStringLiteral(":/pictures/actualizar/fondo.svg"), ui->Image2->size()));
    ui->imgBarrita->setPixmap(PixmapSvg(QStringLiteral(":/pictures/actualizar/barrita.svg"), ui->imgBarrita->size()));
}

void TFActualizar::showEvent(QShowEvent* e) {
    // The pictures (some 300 KB) are drawn the first time the window is shown: most starts
    // never show it.
    if (ui->Image2->pixmap().isNull()) PonerDibujos();
    // A window shown again by the desktop (after being minimised) goes on with its check.
    if (!e->spontaneous()) {
        if (const QScreen* s = QGuiApplication::primaryScreen())
            move(s->availableGeometry().center() - rect().center());
        FormShow();
    }
    QDialog::showEvent(e);
}

void TFActualizar::FormShow() {
    ui->LabelSuperior->setText(aQString(SuperiorBuscando));
    ui->LabelSuperior->adjustSize();
    ui->LabelCentral->setText(aQString(CentralBuscando));
    barrita_ = BloqueVaiven();
    ui->imgBarrita->move(barrita_.Left, 0);
    ui->BtnCancelar->setEnabled(true);
    ui->BtnFinalizar->setEnabled(false);
    ui->BtnFinalizar->setText(QStringLiteral("Finalizar"));
    ui->PanelBarrita->show();
    AbandonarComprobacion();
    estado_ = std::make_shared<EstadoConectar>();
    auto* c = new TConectar(estado_, sitio_);
    Conectar_ = c;
    c->Iniciar();
    Timer1->start();
}

void TFActualizar::Timer1Timer() {
    barrita_.Mover(ui->imgBarrita->width(), ui->PanelBarrita->width());
    ui->imgBarrita->move(barrita_.Left, 0);
    if (!estado_ || !estado_->Terminado.load(std::memory_order_acquire)) return;

    Timer1->stop();
    ui->PanelBarrita->hide();
    ui->BtnCancelar->setEnabled(false);
    const InformeActualizacion informe = Informe(*estado_);
    ui->LabelSuperior->setText(aQString(informe.Superior));
    ui->LabelSuperior->adjustSize();
    ui->LabelCentral->setText(Parrafos(informe.Central));
    if (informe.Descargar) ui->BtnFinalizar->setText(QStringLiteral("Descargar"));
    ui->BtnFinalizar->setEnabled(true);
    // Enter presses it from now on.
    ui->BtnFinalizar->setFocus();
    // The thread has published its last write; it frees itself once it has returned.
    estado_.reset();
    Conectar_ = nullptr;
}

void TFActualizar::BtnCancelarClick() { done(2); }

void TFActualizar::BtnFinalizarClick() {
    const bool descargar = ui->BtnFinalizar->text() == QStringLiteral("Descargar");
    done(1);
    if (descargar) ElEscritorio().AbrirDireccion(aQString(sitio_));
}

void TFActualizar::reject() {
    PrepararControles();
    if (ui->BtnCancelar->isEnabled())
        BtnCancelarClick();
    else
        done(2);
}

void TFActualizar::done(int r) {
    PrepararControles();
    FormClose();
    QDialog::done(r);
}

void TFActualizar::FormClose() {
    Timer1->stop();
    AbandonarComprobacion();
}

void TFActualizar::AbandonarComprobacion() {
    // The thread stops waiting for the server and ends by itself; what it finds is dropped.
    if (Conectar_) Conectar_->Cancelar();
    Conectar_ = nullptr;
    estado_.reset();
}
