#include "platform/ui/EntradaTeclas.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QSet>
#include <QWidget>

#include "platform/ui/TextoQt.h"

void PrepararEntradaTexto(QWidget* w) {
    w->setAttribute(Qt::WA_InputMethodEnabled, true);
    w->setFocusPolicy(Qt::StrongFocus);
}

bool EntregarCaracteres(QEvent* e, const ManejadorCaracter& m) {
    QString texto;
    if (e->type() == QEvent::KeyPress) {
        texto = static_cast<QKeyEvent*>(e)->text();
    } else if (e->type() == QEvent::InputMethod) {
        texto = static_cast<QInputMethodEvent*>(e)->commitString();
    } else {
        return false;
    }
    if (texto.isEmpty()) return false;
    for (unsigned char c : deQString(texto)) m(c);
    e->accept();
    return true;
}

QVariant ConsultaEntrada(const QWidget* w, int consulta) {
    switch (consulta) {
        case Qt::ImEnabled:
            return true;
        case Qt::ImCursorRectangle:
            return QRect(0, 0, 1, w->height());
        case Qt::ImHints:
            return static_cast<int>(Qt::ImhNoPredictiveText);
        default:
            return {};
    }
}

namespace {
QSet<int>& Pulsadas() {
    static QSet<int> s;
    return s;
}

class FiltroTeclas : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (!k->isAutoRepeat()) {
                if (e->type() == QEvent::KeyPress)
                    Pulsadas().insert(k->key());
                else
                    Pulsadas().remove(k->key());
            }
        } else if (e->type() == QEvent::ApplicationDeactivate) {
            Pulsadas().clear();
        }
        return false;
    }
};
}  // namespace

void VigilarTeclas() {
    static FiltroTeclas* filtro = nullptr;
    if (!filtro && qApp) {
        filtro = new FiltroTeclas;
        filtro->setParent(qApp);
        qApp->installEventFilter(filtro);
    }
}

bool TeclaPulsada(int tecla) {
    const Qt::KeyboardModifiers mods = QGuiApplication::queryKeyboardModifiers();
    switch (tecla) {
        case Qt::Key_Shift:
            return mods & Qt::ShiftModifier;
        case Qt::Key_Control:
            return mods & Qt::ControlModifier;
        case Qt::Key_Alt:
            return mods & Qt::AltModifier;
        default:
            return Pulsadas().contains(tecla);
    }
}
