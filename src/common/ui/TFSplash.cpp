#include "common/ui/TFSplash.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <utility>

#include "common/Sonido.h"
#include "common/Version.h"
#include "common/ui/DibujoSvg.h"
#include "platform/ui/TextoQt.h"

TFSplash* FSplash = nullptr;

namespace {
constexpr QSize TamanoCliente(635, 314);
constexpr int RetrasoTrabajo = 20;  // ms
const QColor Marino(0x00, 0x00, 0x80);
const QColor Plata(0xC0, 0xC0, 0xC0);
const QColor Sombra(0x80, 0x80, 0x80);

// A panel with an optional border of its own colour and one-pixel bevels: lowered (dark at
// the top and left) or raised (light there).
class PanelBiselado : public QWidget {
public:
    enum Bisel { Ninguno, Hundido, Elevado };
    PanelBiselado(QWidget* padre, const QColor& color, Bisel exterior, int borde, Bisel interior)
        : QWidget(padre), color_(color), exterior_(exterior), interior_(interior), borde_(borde) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    // Where what it holds begins: inside the bevels and the border.
    int Margen() const { return (exterior_ != Ninguno) + borde_ + (interior_ != Ninguno); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), color_);
        QRect r = rect();
        Biselar(p, r, exterior_);
        if (exterior_ != Ninguno) r.adjust(1, 1, -1, -1);
        r.adjust(borde_, borde_, -borde_, -borde_);
        Biselar(p, r, interior_);
    }

private:
    static void Biselar(QPainter& p, const QRect& r, Bisel b) {
        if (b == Ninguno) return;
        const QColor arriba = b == Hundido ? Sombra : Qt::white, abajo = b == Hundido ? Qt::white : Sombra;
        p.setPen(arriba);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(abajo);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
    QColor color_;
    Bisel exterior_, interior_;
    int borde_;
};

QLabel* Rotulo(QWidget* padre, const QString& texto, int px, bool negrita, bool cursiva) {
    auto* l = new QLabel(texto, padre);
    QFont f(QStringLiteral("Arial Black"));
    f.setPixelSize(px);
    f.setBold(negrita);
    f.setItalic(cursiva);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Marino);
    l->setPalette(pal);
    return l;
}
}  // namespace

TFSplash::TFSplash(QWidget* padre)
    : QDialog(padre, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("FSplash"));
    setWindowTitle(QStringLiteral("Tecluma"));
    setFixedSize(TamanoCliente);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto* marco = new PanelBiselado(this, Plata, PanelBiselado::Ninguno, 5, PanelBiselado::Hundido);
    marco->setGeometry(rect());
    Panel1 = marco;
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel2 = new QWidget(Panel1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setAutoFillBackground(true);
    Panel2->setPalette(pal);
    Panel2->setGeometry(Panel1->rect().adjusted(marco->Margen(), marco->Margen(), -marco->Margen(), -marco->Margen()));

    Image1 = new QLabel(Panel2);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(6, 8, 611, 250);

    Label4 = Rotulo(Panel2, QStringLiteral("Estudiante"), 24, true, true);
    Label4->setObjectName(QStringLiteral("Label4"));
    // Sized by PonerDibujos with the picture, when the splash is about to show: measuring the
    // text reads the font configuration, which the windows made before need not wait for.
    Label4->setGeometry(120, 172, 0, 0);
    // Right-aligned and autosized: the text grows to the left of the picture's right edge.
    LabelVer = Rotulo(Panel2, QString(), 19, false, false);
    LabelVer->setObjectName(QStringLiteral("LabelVer"));
    LabelVer->setAlignment(Qt::AlignRight | Qt::AlignTop);
    LabelVer->setGeometry(617 - 200, 232, 200, 28);

    auto* pista = new PanelBiselado(Panel2, Qt::white, PanelBiselado::Hundido, 0, PanelBiselado::Elevado);
    pista->setGeometry(24, 274, 593, 22);
    PanelProgreso = pista;
    PanelProgreso->setObjectName(QStringLiteral("PanelProgreso"));
    PanelProgresoInt = new QWidget(PanelProgreso);
    PanelProgresoInt->setObjectName(QStringLiteral("PanelProgresoInt"));
    PanelProgresoInt->setGeometry(4, 3, 581, 15);
    PanelProgresoInt->setAutoFillBackground(true);
    PanelProgresoInt->setPalette(pal);
    ImgProgresoInt = new QLabel(PanelProgresoInt);
    ImgProgresoInt->setObjectName(QStringLiteral("ImgProgresoInt"));
    ImgProgresoInt->setGeometry(0, 0, 600, 15);

    TimerBarra.setParent(this);
    TimerBarra.setObjectName(QStringLiteral("TimerBarra"));
    TimerBarra.setInterval(IntervaloBarra);
    connect(&TimerBarra, &QTimer::timeout, this, &TFSplash::TimerBarraTimer);
}

void TFSplash::FormCreate() {
    LabelVer->setText(aQString(VersionPrograma));
    ImgProgresoInt->move(-ImgProgresoInt->width(), 0);
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    // The picture and the caption's size wait for the fonts (the first lookup reads the whole
    // font configuration): made before the window goes on the screen, which then shows them at
    // once rather than an empty window for as long. The rest of the start-up comes after.
    PonerDibujos();
    setWindowModality(Qt::ApplicationModal);
    show();
    // The bar's steps count from here, when the window is about to be drawn.
    TimerBarra.start();
    if (trasMostrarse_)
        QTimer::singleShot(RetrasoTrabajo, this, [this] {
            if (const std::function<void()> trabajo = std::exchange(trasMostrarse_, nullptr)) trabajo();
        });
    exec();
    trasMostrarse_ = nullptr;
    // Shown once per run: its pictures and its window's pixels are given back.
    Image1->clear();
    ImgProgresoInt->clear();
    destroy();
}

void TFSplash::PonerDibujos() {
    Image1->setPixmap(PixmapSvg(QStringLiteral(":/pictures/splash/splash.svg"), Image1->size()));
    Label4->adjustSize();
}

void TFSplash::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    TimerBarra.setInterval(IntervaloBarra);
    TimerBarra.start();
}

void TFSplash::TimerBarraTimer() {
    // Hidden to the left until this first step, the bar is drawn only now.
    if (ImgProgresoInt->pixmap().isNull())
        ImgProgresoInt->setPixmap(PixmapSvg(QStringLiteral(":/pictures/splash/barra.svg"), ImgProgresoInt->size()));
    ImgProgresoInt->move(ImgProgresoInt->x() + PanelProgreso->width() / 6, 0);
    if (ImgProgresoInt->x() + ImgProgresoInt->width() < PanelProgreso->width()) {
        ReproducirSonido(Sonido::Acierto);
    } else {
        TimerBarra.stop();
        accept();
    }
}
