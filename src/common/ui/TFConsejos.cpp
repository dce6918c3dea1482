#include "common/ui/TFConsejos.h"

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QWheelEvent>

#include "common/ui/Fuentes.h"
#include "common/ui/Marcos.h"
#include "common/ui/TImagen.h"
#include "platform/ui/Ventanas.h"

TFConsejos* FConsejos = nullptr;

namespace {
constexpr QSize TamanoCliente(632, 453);
const QColor Marino(0x00, 0x00, 0x80);
// The page ends with the last memo.
constexpr int AltoPagina = 1844 + 289;

QPlainTextEdit* Memo(QWidget* padre, const char* nombre, const QRect& r, const QFont& fuente) {
    auto* m = new QPlainTextEdit(padre);
    m->setObjectName(QString::fromUtf8(nombre));
    m->setGeometry(r);
    m->setFont(fuente);
    m->setReadOnly(true);
    m->setFrameShape(QFrame::NoFrame);
    m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m->document()->setDocumentMargin(2);
    PonerColor(m, QPalette::Base, Qt::white);
    PonerColor(m, QPalette::Text, Marino);
    return m;
}

TImagen* Imagen(QWidget* padre, const char* nombre, const QRect& r, const char* recurso) {
    auto* i = new TImagen(padre);
    i->setObjectName(QString::fromUtf8(nombre));
    i->setGeometry(r);
    i->PonerImagen(QString::fromUtf8(recurso));
    return i;
}

// The three texts of the page, each after a line "[MemoN]" of the tips file.
QString TextoDe(QString archivo, const QString& memo) {
    archivo.remove(QLatin1Char('\r'));
    QStringList lineas;
    bool dentro = false;
    for (const QString& l : archivo.split(QLatin1Char('\n'))) {
        if (l.startsWith(QLatin1Char('[')) && l.endsWith(QLatin1Char(']'))) {
            if (dentro) break;
            dentro = l.mid(1, l.size() - 2) == memo;
        } else if (dentro) {
            lineas << l;
        }
    }
    while (!lineas.isEmpty() && lineas.last().isEmpty()) lineas.removeLast();
    return lineas.join(QLatin1Char('\n'));
}
}  // namespace

TFConsejos::TFConsejos(QWidget* padre) : QDialog(padre, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("FConsejos"));
    setWindowTitle(QStringLiteral("Consejos sobre posturas adecuadas."));
    setFixedSize(TamanoCliente);
    setModal(true);
    setAutoFillBackground(true);
    PonerColor(this, QPalette::Window, Qt::white);
    PonerColor(this, QPalette::WindowText, Marino);
}

void TFConsejos::setVisible(bool visible) {
    if (visible && !ScrollBox1) Construir();
    QDialog::setVisible(visible);
}

void TFConsejos::Construir() {
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setGeometry(rect());
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ScrollBox1->verticalScrollBar()->setTracking(true);
    ScrollBox1->verticalScrollBar()->setSingleStep(20);
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("Pagina"));
    pagina->setAutoFillBackground(true);
    PonerColor(pagina, QPalette::Window, Qt::white);
    // As wide as the box's view, so nothing can scroll sideways.
    pagina->setFixedHeight(AltoPagina);
    ScrollBox1->setWidgetResizable(true);

    const QFont texto = Fuente("MS Sans Serif", 11);
    Memo3 = Memo(pagina, "Memo3", QRect(24, 0, 577, 81), Fuente("MS Sans Serif", 16, true));
    Image1 = Imagen(pagina, "Image1", QRect(72, 112, 501, 463), ":/pictures/consejos/postura.svg");
    Memo1 = Memo(pagina, "Memo1", QRect(32, 608, 577, 974), texto);
    Memo1->viewport()->setCursor(Qt::CrossCursor);
    Image2 = Imagen(pagina, "Image2", QRect(192, 1600, 258, 206), ":/pictures/consejos/mano.svg");
    Memo2 = Memo(pagina, "Memo2", QRect(24, 1844, 577, 289), texto);
    ScrollBox1->setWidget(pagina);
    for (QPlainTextEdit* m : {Memo3, Memo1, Memo2}) m->viewport()->installEventFilter(this);
    FormCreate();
}

void TFConsejos::FormCreate() {
    QFile f(QStringLiteral(":/consejos/consejos.txt"));
    const QString archivo = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    Memo3->setPlainText(TextoDe(archivo, QStringLiteral("Memo3")));
    Memo1->setPlainText(TextoDe(archivo, QStringLiteral("Memo1")));
    Memo2->setPlainText(TextoDe(archivo, QStringLiteral("Memo2")));
}

bool TFConsejos::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::Wheel || !ScrollBox1) return QDialog::eventFilter(o, e);
    // A memo that shows all of its text would keep the wheel (and zoom its text with Control):
    // the wheel scrolls the page instead.
    auto* rueda = static_cast<QWheelEvent*>(e);
    if (qAbs(rueda->angleDelta().y()) >= qAbs(rueda->angleDelta().x())) {
        QWheelEvent pagina(rueda->position(), rueda->globalPosition(), rueda->pixelDelta(), rueda->angleDelta(),
                           rueda->buttons(), Qt::NoModifier, rueda->phase(), rueda->inverted(), rueda->source());
        QApplication::sendEvent(ScrollBox1->verticalScrollBar(), &pagina);
    }
    return true;
}

void TFConsejos::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    CentrarEnPantalla(this);
    // The keys scroll the page from the start.
    ScrollBox1->setFocus();
}
