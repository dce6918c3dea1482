#include "platform/ui/EntradaTeclas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSet>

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
