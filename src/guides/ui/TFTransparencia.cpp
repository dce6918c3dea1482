/*
 * Runs a frameless modal dialog whose sliders set the opacity of the main, keyboard and hands
 * windows as they move. The constructor builds the form, connects the sliders and then calls
 * FormCreate for the looks and the mouse handling. Each showing goes through FormShow, which lays
 * out the rows and centres the dialog, and done() runs FormClose before the dialog hides. The
 * close label is a plain QLabel, so its hover and click arrive through eventFilter.
 */
#include "guides/ui/TFTransparencia.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "common/ui/ColoresQt.h"
#include "common/ui/Marcos.h"
#include "guides/Colocacion.h"
#include "platform/ui/Ventanas.h"
#include "ui_TFTransparencia.h"

TFTransparencia* FTransparencia = nullptr;

// A null window is skipped. When AlfaTransparencia gives no value the window gets 255, the opacity
// that FormShow also sets on the dialog itself.
void PonerTransparencia(QWidget* ventana, int porcentaje) {
    if (!ventana) return;
    PonerOpacidad(ventana, AlfaTransparencia(porcentaje).value_or(255));
}

namespace {
// The percentage text is written even when the window is null, so the label keeps following its
// slider.
void Fila(QSlider* tb, QLabel* valor, QWidget* ventana) {
    PonerTransparencia(ventana, tb->value());
    valor->setText(QString::number(tb->value()) + QStringLiteral(" %"));
}
}  // namespace

TFTransparencia::TFTransparencia(QWidget* principal, QWidget* teclado, QWidget* manos, QWidget* padre)
    : QDialog(padre),
      ui(std::make_unique<Ui::TFTransparencia>()),
      principal_(principal),
      teclado_(teclado),
      manos_(manos) {
    // Must come first: the connections and FormCreate use the widgets that it creates.
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    setFixedSize(357, 235);
    connect(ui->TBMain, &QSlider::valueChanged, this, &TFTransparencia::TBMainChange);
    connect(ui->TBTeclado, &QSlider::valueChanged, this, &TFTransparencia::TBTecladoChange);
    connect(ui->TBManos, &QSlider::valueChanged, this, &TFTransparencia::TBManosChange);
    FormCreate();
}

// Defined here because the unique_ptr needs the complete Ui type to delete it.
TFTransparencia::~TFTransparencia() = default;

void TFTransparencia::FormCreate() {
    const QColor azulMarino(0, 0, 128);
    PonerFondo(ui->PanelBorde, QColor(0x00, 0x00, 0x80));
    PonerFondo(ui->PanelFondo, Qt::white);
    for (QFrame* f : {ui->PanelMain, ui->PanelTeclado, ui->PanelManos})
        PonerMarco(f, QColor(255, 255, 255, 150), QColor(0x00, 0x00, 0x80), 1, 4);
    QFont letra(QStringLiteral("MS Sans Serif"));
    letra.setPixelSize(11);
    setFont(letra);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, azulMarino);
    setPalette(pal);
    for (QLabel* l : {ui->TituloPanelMain, ui->TituloPanelTeclado, ui->TituloPanelManos}) {
        QFont f = letra;
        f.setBold(true);
        l->setFont(f);
    }

    // The background: near white at the top to dark blue at the bottom, stretched.
    QPixmap fondo(1, ui->Image1->height());
    QPainter p(&fondo);
    Degradado(p, fondo.rect(), 0xFCF8F4, 0x8B3A10, false);
    // Painting has to end before the label takes the pixmap, since a pixmap should not be copied
    // while a painter is active on it.
    p.end();
    ui->Image1->setPixmap(fondo);

    QFont titulo(QStringLiteral("MS Sans Serif"));
    titulo.setPixelSize(16);
    titulo.setBold(true);
    ui->LabelTitulo->setFont(titulo);
    PonerColor(ui->LabelTitulo, QPalette::WindowText, Qt::blue);
    QFont cerrar(QStringLiteral("Arial"));
    cerrar.setPixelSize(24);
    ui->LabelCerrar->setFont(cerrar);
    PonerColor(ui->LabelCerrar, QPalette::WindowText, Qt::blue);
    // Without tracking, a widget gets mouse moves only while a button is held, and the label would
    // not turn bold on hover.
    ui->LabelCerrar->setMouseTracking(true);
    ui->LabelCerrar->installEventFilter(this);

    // With no frame there is no title bar to hold, so the background, the border and the title are
    // watched for dragging. The close label is left out because it takes the click.
    arrastre_ = new ArrastreVentana(this);
    for (QWidget* w : {static_cast<QWidget*>(ui->Image1), ui->PanelBorde, static_cast<QWidget*>(ui->LabelTitulo)})
        arrastre_->Vigilar(w);
    for (QWidget* w : {static_cast<QWidget*>(ui->LabelCerrar), static_cast<QWidget*>(ui->TBMain),
                       static_cast<QWidget*>(ui->TBTeclado), static_cast<QWidget*>(ui->TBManos)})
        w->setCursor(CursorMano());
}

void TFTransparencia::TBMainChange() { Fila(ui->TBMain, ui->LabelMain, principal_); }
void TFTransparencia::TBTecladoChange() { Fila(ui->TBTeclado, ui->LabelTeclado, teclado_); }
void TFTransparencia::TBManosChange() { Fila(ui->TBManos, ui->LabelManos, manos_); }

void TFTransparencia::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, as when a minimized window is restored.
    // Those must not ask for the balloons again or move the dialog back to the centre.
    if (!e->spontaneous()) FormShow();
}

void TFTransparencia::FormShow() {
    if (ui->TBMain->value() > 0) emit globosPedidos(true);
    PonerOpacidad(this, 255);
    // Only the rows of the windows on the screen, one under the other.
    const bool filas[] = {true, teclado_ && teclado_->isVisible(), manos_ && manos_->isVisible()};
    QFrame* paneles[] = {ui->PanelMain, ui->PanelTeclado, ui->PanelManos};
    // Rows are stacked again from the main one at every showing, and a hidden row takes no space.
    // With the keyboard hidden, the hands row sits 54 pixels below the main row instead of 108.
    int y = ui->PanelMain->y();
    for (int i = 0; i < 3; ++i) {
        paneles[i]->setVisible(filas[i]);
        if (!filas[i]) continue;
        paneles[i]->move(paneles[i]->x(), y);
        y += 54;
    }
    if (const QScreen* s = screen()) {
        const QRect r = s->geometry();
        // The screen's own origin is added so that the dialog stays on its monitor: on a 1920 x
        // 1080 screen starting at x = 1920, the 357 x 235 dialog goes to x = 1920 + 781 = 2701, y
        // = 422.
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
}

// QDialog's accept and reject both end here, so Esc does the same closing work as the label.
void TFTransparencia::done(int r) {
    FormClose();
    QDialog::done(r);
}

void TFTransparencia::FormClose() {
    if (ui->TBMain->value() > 0) emit globosPedidos(false);
    // A point outside the label takes the bold off, so the next showing does not start with the
    // label highlighted.
    LabelCerrarMouseMove(-1, -1);
}

// The result 2 differs from both QDialog::Rejected (0) and QDialog::Accepted (1).
void TFTransparencia::LabelCerrarClick() { done(2); }

void TFTransparencia::LabelCerrarMouseMove(int x, int y) {
    QLabel* l = ui->LabelCerrar;
    const bool dentro = 0 < x && x < l->width() && 0 < y && y < l->height();
    QFont f = l->font();
    // The font's bold flag doubles as the hover state: moves that do not cross the edge return
    // here without setting the font again.
    if (f.bold() == dentro) return;
    f.setBold(dentro);
    l->setFont(f);
}

bool TFTransparencia::eventFilter(QObject* o, QEvent* e) {
    if (o == ui->LabelCerrar) {
        if (e->type() == QEvent::MouseMove) {
            const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
            LabelCerrarMouseMove(p.x(), p.y());
        } else if (e->type() == QEvent::Leave) {
            LabelCerrarMouseMove(-1, -1);
        } else if (e->type() == QEvent::MouseButtonRelease &&
                   static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            LabelCerrarClick();
            // The release is consumed because the dialog has just been closed; moves and leaves go
            // on to the label as usual.
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}
