#include "common/ui/TFAcerca4.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include "common/Compilacion.h"
#include "common/Version.h"
#include "common/ui/ColoresQt.h"
#include "common/ui/Fuentes.h"
#include "common/ui/Marcos.h"
#include "common/ui/TImagen.h"
#include "platform/ui/Escritorio.h"
#include "platform/ui/TextoQt.h"
#include "platform/ui/Ventanas.h"

TFAcerca4* FAcerca4 = nullptr;

namespace {
constexpr QSize TamanoCliente(405, 152);
const QColor Marino(0x00, 0x00, 0x80);
// Where the right-aligned captions of the lower area end.
constexpr int DerechaInferior = 397;

QLabel* Rotulo(QWidget* padre, const char* nombre, const QFont& fuente, const QColor& color,
               const QString& texto = QString()) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromUtf8(nombre));
    l->setFont(fuente);
    PonerColor(l, QPalette::WindowText, color);
    l->adjustSize();
    return l;
}

// An autosized caption whose right edge stays where the design puts it.
void AlinearDerecha(QLabel* l, int derecha, int arriba) {
    l->setAlignment(Qt::AlignRight | Qt::AlignTop);
    l->adjustSize();
    l->move(derecha - l->width(), arriba);
}

TDegradado* Caja(QWidget* padre, const char* nombre, ColorBGR desde, ColorBGR hasta, const QRect& r) {
    auto* d = new TDegradado(desde, hasta, padre);
    d->setObjectName(QString::fromUtf8(nombre));
    d->setGeometry(r);
    return d;
}
}  // namespace

TFAcerca4::TFAcerca4(QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FAcerca4"));
    setWindowTitle(QStringLiteral("Acerca de..."));
    setFixedSize(TamanoCliente);
    setModal(true);
    setAutoFillBackground(true);
    PonerColor(this, QPalette::Window, Qt::white);
}

void TFAcerca4::setVisible(bool visible) {
    if (visible && !Panel4) Construir();
    QDialog::setVisible(visible);
}

void TFAcerca4::Construir() {
    const QFont pequena = Fuente("Small Fonts", 9);

    // The lower right area first: the strips lie over its top edge.
    PaintBox1 = Caja(this, "PaintBox1", 0xffffff, 0xd9934c, QRect(120, 64, 285, 89));
    Image1 = new TImagen(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 72, 108, 76);
    Image1->PonerImagen(QStringLiteral(":/pictures/acerca/acerca.svg"));

    Panel4 = new QWidget(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setGeometry(0, 0, width(), 24);
    PaintBox3 = Caja(Panel4, "PaintBox3", 0xd9934c, 0xf5ddcb, QRect(0, 0, 137, 24));
    PaintBox4 = Caja(Panel4, "PaintBox4", 0xf5ddcb, 0xd9934c, QRect(137, 0, width() - 137, 24));
    LabelBuild = Rotulo(Panel4, "LabelBuild", pequena, Marino);
    LabelBuild->move(6, 3);
    LabelCreditos1 =
        Rotulo(Panel4, "LabelCreditos1", pequena, Marino, QStringLiteral("Programa y dibujos: equipo de Tecluma"));
    LabelCreditos2 =
        Rotulo(Panel4, "LabelCreditos2", pequena, Marino, QStringLiteral("Lecciones y consejos: equipo de Tecluma"));
    AlinearDerecha(LabelCreditos1, width() - 6, 1);
    AlinearDerecha(LabelCreditos2, width() - 6, 12);

    Panel6 = new QWidget(this);
    Panel6->setObjectName(QStringLiteral("Panel6"));
    Panel6->setGeometry(0, 24, width(), 41);
    PaintBox7 = Caja(Panel6, "PaintBox7", 0xce6c0a, 0xffffff, Panel6->rect());
    // "Arial Black" is a heavy face of its own; where it is missing, the heaviest weight stands in.
    QFont negra = Fuente("Arial Black", 32);
    negra.setWeight(QFont::Black);
    negra.setItalic(true);
    Label2 = Rotulo(Panel6, "Label2", negra, Qt::white, QStringLiteral("Tecluma"));
    Label2->move(24, 0);
    QFont version = Fuente("Courier New", 19, true);
    version.setItalic(true);
    LabelVer = Rotulo(Panel6, "LabelVer", version, Marino);
    LabelVer->move(192, 16);

    LabelGratuito = Rotulo(this, "LabelGratuito", pequena, Marino);
    Label1 = Rotulo(this, "Label1", Fuente("Arial", 15, true), Marino, QStringLiteral("Gratuito"));
    Label1->move(128, 104);
    Label3 = Rotulo(this, "Label3", pequena, Marino,
                    QStringLiteral("Gracias a todos los que prueban el curso y nos escriben."));
    AlinearDerecha(Label3, DerechaInferior, 122);
    LabelMiWeb = Rotulo(this, "LabelMiWeb", Fuente("Arial", 11, true, true), Marino);
    LabelMiWeb->setCursor(CursorMano());

    // FormMouseDown hangs from everything shown; the two notices take their presses themselves.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    FormCreate();
}

void TFAcerca4::FormCreate() {
    LabelVer->setText(aQString(VersionPrograma));
    LabelVer->adjustSize();
    LabelMiWeb->setText(aQString(SitioWeb));
    AlinearDerecha(LabelMiWeb, DerechaInferior, 136);
    LabelBuild->setText(aQString(RotuloBuild(MomentoLocal(MomentoCompilacion()))));
    LabelBuild->adjustSize();
    LabelGratuito->setText(
        aQStringLineas("Puede usarse en casa, en la escuela y en el trabajo.\r"
                       "Se puede copiar y compartir libremente, sin venderlo."_w));
    AlinearDerecha(LabelGratuito, DerechaInferior, 74);
}

void TFAcerca4::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) CentrarEnPantalla(this);
}

void TFAcerca4::keyPressEvent(QKeyEvent*) { FormKeyDown(); }

void TFAcerca4::mousePressEvent(QMouseEvent*) { FormMouseDown(); }

bool TFAcerca4::eventFilter(QObject* o, QEvent* e) {
    const QEvent::Type t = e->type();
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonDblClick) return QDialog::eventFilter(o, e);
    // A press on a label that ignores it would reach the strip behind it and close the window.
    if (o == LabelGratuito || o == LabelBuild) return true;
    // The window closes at the press, so the link acts then too (a click is the left button's).
    if (o == LabelMiWeb && t == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
        LabelMiWebClick();
    FormMouseDown();
    return true;
}

void TFAcerca4::FormKeyDown() { done(2); }

void TFAcerca4::FormMouseDown() { done(2); }

void TFAcerca4::LabelMiWebClick() { ElEscritorio().AbrirWeb(); }
