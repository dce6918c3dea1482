#include "platform/ui/SuperficieTecleo.h"

#include <qpa/qwindowsysteminterface.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QWidget>

#include "platform/Codigo1252.h"

namespace {
bool EsTab(int tecla) { return tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab; }

// The answers of a window without a visible cursor; the other questions stay unanswered.
QVariant Consulta(const QWidget& w, Qt::InputMethodQuery consulta) {
    switch (consulta) {
        case Qt::ImEnabled:
            return true;
        case Qt::ImCursorRectangle:
            return QRect(0, 0, 1, w.height());
        case Qt::ImHints:
            return static_cast<int>(Qt::ImhNoPredictiveText);
        default:
            return {};
    }
}

// Whether an open modal window (the program shows them application modal) keeps the input
// from `w`: only it and the windows it owns still type. The desktop the program comes from
// disables every other window meanwhile, so keys that reach one anyway count for nothing.
bool Bloqueada(const QWidget& w) {
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return false;
    for (const QWidget* p = w.window(); p; p = p->parentWidget())
        if (p == modal) return false;
    return true;
}

// The controls of a window, not those of the windows it owns (dialogs keep their focus).
void QuitarFoco(QWidget& padre) {
    for (QObject* o : padre.children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow()) continue;
        if (w->focusPolicy() != Qt::NoFocus) w->setFocusPolicy(Qt::NoFocus);
        QuitarFoco(*w);
    }
}
}  // namespace

SuperficieTecleo::SuperficieTecleo(QWidget& ventana, ReceptorTecleo* receptor)
    : QObject(&ventana), ventana_(ventana), receptor_(receptor) {
    // Without input methods a dead key gives an empty press and then the bare letter.
    ventana.setAttribute(Qt::WA_InputMethodEnabled, true);
    ventana.setFocusPolicy(Qt::StrongFocus);
    ventana.installEventFilter(this);
    QuitarFoco(ventana_);
}

bool SuperficieTecleo::eventFilter(QObject* objeto, QEvent* e) {
    if (objeto != &ventana_) return false;
    const QEvent::Type tipo = e->type();
    if ((tipo == QEvent::KeyPress || tipo == QEvent::KeyRelease || tipo == QEvent::InputMethod) && Bloqueada(ventana_))
        return true;
    switch (tipo) {
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            // Tab reaches the receiver only when it is released.
            if (EsTab(k->key())) return true;
            if (k->text().isEmpty()) {
                if (k->key() != Qt::Key_Escape) return false;
                Teclear(QString(QChar(27)));
                return true;
            }
            Teclear(k->text());
            return true;
        }
        case QEvent::InputMethod: {
            const QString texto = static_cast<QInputMethodEvent*>(e)->commitString();
            if (texto.isEmpty()) return false;
            // The input method hands a composed letter over while the desktop's keys are read,
            // but the keys read just before it still wait in the window system's queue: they
            // are typed first, or a quick "cí" would reach the practice as "íc".
            QWindowSystemInterface::flushWindowSystemEvents();
            Teclear(texto);
            return true;
        }
        case QEvent::KeyRelease: {
            auto* k = static_cast<QKeyEvent*>(e);
            if (!k->isAutoRepeat() && receptor_) receptor_->FormKeyUp(EsTab(k->key()) ? Qt::Key_Tab : k->key());
            return EsTab(k->key());
        }
        case QEvent::InputMethodQuery: {
            auto* q = static_cast<QInputMethodQueryEvent*>(e);
            for (int i = 0; i < 32; ++i) {
                const auto consulta = static_cast<Qt::InputMethodQuery>(1u << i);
                if (q->queries() & consulta) q->setValue(consulta, Consulta(ventana_, consulta));
            }
            q->accept();
            return true;
        }
        case QEvent::Show:
            // Controls added since the last showing lose the focus too.
            QuitarFoco(ventana_);
            return false;
        default:
            return false;
    }
}

void SuperficieTecleo::Teclear(const QString& texto) {
    if (!receptor_) return;
    for (const char32_t u : texto.toUcs4()) {
        // Delete types no character on the desktop the program comes from; a tab only
        // counts from the key's release.
        if (u == 0 || u == U'\t' || u == 0x7F) continue;
        const int c = cp1252::DeUnicode(u);
        receptor_->FormKeyPress(c < 0 ? TeclaSinCodigo : c);
    }
    receptor_->TrasTeclear();
}
