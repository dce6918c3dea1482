#include "guides/ui/VentanaGuia.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "common/ui/ColoresQt.h"
#include "guides/Dedos.h"
#include "platform/ui/SuperficieTecleo.h"
#include "platform/ui/TextoQt.h"
#include "platform/ui/Ventanas.h"

namespace {
// The thin border of the window, drawn over everything and blind to the mouse.
class Marco : public QWidget {
public:
    explicit Marco(QWidget* padre) : QWidget(padre) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    // Only its one-pixel edge belongs to it: a key or circle repainted inside the window
    // then does not repaint the border too.
    void resizeEvent(QResizeEvent*) override { setMask(QRegion(rect()) - QRegion(rect().adjusted(1, 1, -1, -1))); }

    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(ColorQt(ColorTiraTitulo));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};
}  // namespace

QWidget* CrearPanel(QWidget* padre, const QRect& caja, ColorBGR color) {
    auto* w = new QWidget(padre);
    w->setGeometry(caja);
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, ColorQt(color));
    w->setPalette(pal);
    return w;
}

TVentanaGuia::TVentanaGuia(const QString& titulo, int anchoCliente, QWidget* padre)
    : QWidget(padre, Qt::Tool | Qt::FramelessWindowHint) {
    setWindowTitle(titulo);
    // Shown beside the main window, it leaves the focus where the learner types.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ColorQt(ColorFondoGuia));
    setPalette(pal);
    teclas_ = new SuperficieTecleo(*this);
    arrastre_ = new ArrastreVentana(this);

    Panel1 = CrearPanel(this, {0, 0, anchoCliente, 17}, ColorTiraTitulo);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Arrastrable(Panel1);
    PanelCerrar = new QLabel(QStringLiteral("x"), Panel1);
    PanelCerrar->setObjectName(QStringLiteral("PanelCerrar"));
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(13);
    PanelCerrar->setFont(f);
    PanelCerrar->setAlignment(Qt::AlignCenter);
    QPalette blanco = PanelCerrar->palette();
    blanco.setColor(QPalette::WindowText, Qt::white);
    PanelCerrar->setPalette(blanco);
    PanelCerrar->setCursor(CursorMano());
    PanelCerrar->setMouseTracking(true);
    PanelCerrar->setToolTip(QStringLiteral("Cerrar"));
    PanelCerrar->installEventFilter(this);
    marco_ = new Marco(this);
    PonerAnchoCliente(anchoCliente);
}

void TVentanaGuia::Arrastrable(QWidget* superficie) { arrastre_->Vigilar(superficie); }

void TVentanaGuia::SubirTitulo() { Panel1->raise(); }

void TVentanaGuia::PonerAnchoCliente(int ancho) {
    setFixedSize(ancho, altoCliente_);
    // A hidden window gets no resize event until it is shown.
    Ajustar();
}

void TVentanaGuia::PonerAltoCliente(int alto) {
    altoCliente_ = alto;
    PonerAnchoCliente(width());
}

void TVentanaGuia::PonerGuiaPulsaciones(bool si) {
    if (si == guiaPulsaciones_) return;
    guiaPulsaciones_ = si;
    CambiarGuiaPulsaciones(si);
}

QString TVentanaGuia::Describir(const Texto& descripcion) {
    if (descripcion != descripcion_) {
        descripcion_ = descripcion;
        setAccessibleDescription(aQString(descripcion));
    }
    return accessibleDescription();
}

void TVentanaGuia::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Ajustar();
}

void TVentanaGuia::Ajustar() {
    Panel1->setGeometry(0, 0, width(), 17);
    PanelCerrar->setGeometry(width() - 17, 0, 17, 17);
    marco_->setGeometry(rect());
    marco_->raise();
}

void TVentanaGuia::Mostrar(const QRect& principal, int anchoCompanera, unsigned char siguiente) {
    principal_ = principal;
    anchoCompanera_ = anchoCompanera;
    siguiente_ = siguiente;
    colocar_ = true;
    if (isVisible()) FormShow();
    show();
}

void TVentanaGuia::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!e->spontaneous()) FormShow();
}

void TVentanaGuia::FormShow() {
    PrepararMostrar();
    if (colocar_) {
        const QScreen* s = QGuiApplication::screenAt(principal_.center());
        if (!s) s = screen();
        const QRect pantalla = s ? s->geometry() : QRect(0, 0, 1024, 768);
        const TRectangulo p{principal_.x() - pantalla.x(), principal_.y() - pantalla.y(), principal_.width(),
                            principal_.height()};
        const TPunto a = Colocar(p, pantalla.width(), pantalla.height(), anchoCompanera_);
        move(pantalla.x() + a.Left, pantalla.y() + a.Top);
    }
    if (siguiente_ != 0) MarcarAlMostrar(siguiente_, Colores());
}

void TVentanaGuia::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    emit cerrada();
}

void TVentanaGuia::PonerReceptorTeclas(ReceptorTecleo* receptor) { teclas_->PonerReceptor(receptor); }

bool TVentanaGuia::eventFilter(QObject* o, QEvent* e) {
    if (o == PanelCerrar) {
        switch (e->type()) {
            case QEvent::MouseMove: {
                const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
                PanelCerrarMouseMove(p.x(), p.y());
                break;
            }
            case QEvent::Leave:
                PanelCerrarMouseMove(-1, -1);
                break;
            case QEvent::MouseButtonRelease: {
                auto* m = static_cast<QMouseEvent*>(e);
                if (m->button() == Qt::LeftButton && PanelCerrar->rect().contains(m->position().toPoint()))
                    PanelCerrarClick();
                return true;
            }
            default:
                break;
        }
    }
    return QWidget::eventFilter(o, e);
}

void TVentanaGuia::PanelCerrarMouseMove(int x, int y) {
    const bool dentro = 0 < x && x < PanelCerrar->width() && 0 < y && y < PanelCerrar->height();
    QFont f = PanelCerrar->font();
    if (f.bold() == dentro) return;
    f.setBold(dentro);
    PanelCerrar->setFont(f);
}

void TVentanaGuia::PanelCerrarClick() {
    PanelCerrarMouseMove(-1, -1);
    close();
}
