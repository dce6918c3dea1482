#include "apoyo/ui/Teclear.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace {
int TeclaDe(unsigned char c) {
    switch (c) {
        case '\r':
        case '\n':
            return Qt::Key_Return;
        case '\b':
            return Qt::Key_Backspace;
        case '\t':
            return Qt::Key_Tab;
        case 27:
            return Qt::Key_Escape;
        case ' ':
            return Qt::Key_Space;
        default:
            break;
    }
    if (c >= 'a' && c <= 'z') return Qt::Key_A + (c - 'a');
    if (c >= 'A' && c <= 'Z') return Qt::Key_A + (c - 'A');
    if (c >= '0' && c <= '9') return Qt::Key_0 + (c - '0');
    const QChar q(static_cast<char16_t>(cp1252::AUnicode(c)));
    return q.toUpper().unicode();
}
}  // namespace

void Teclear(QWidget* w, std::string_view t) {
    for (char ch : t) {
        const auto c = static_cast<unsigned char>(ch);
        const QString texto(QChar(static_cast<char16_t>(cp1252::AUnicode(c == '\n' ? '\r' : c))));
        const Qt::KeyboardModifiers mods = (QChar(texto.at(0)).isUpper()) ? Qt::ShiftModifier : Qt::NoModifier;
        QKeyEvent pulsa(QEvent::KeyPress, TeclaDe(c), mods, texto);
        QApplication::sendEvent(w, &pulsa);
        QKeyEvent suelta(QEvent::KeyRelease, TeclaDe(c), mods, texto);
        QApplication::sendEvent(w, &suelta);
    }
}

void ComponerTexto(QWidget* w, const QString& t) {
    QInputMethodEvent e;
    e.setCommitString(t);
    QApplication::sendEvent(w, &e);
}
