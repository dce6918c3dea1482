// The keys of a window that the learner types at (the main window, the guides, the games),
// turned into the program's keystrokes the same way for all of them.
#pragma once

#include <QObject>

class QWidget;

// Who judges the keystrokes of a typing window.
class ReceptorTecleo {
public:
    virtual ~ReceptorTecleo() = default;
    // One typed character: a Windows-1252 byte, or TeclaSinCodigo.
    virtual void FormKeyPress(int key) = 0;
    // A released key, as a Qt::Key (Shift+Tab gives Qt::Key_Tab); repeats are left out.
    virtual void FormKeyUp(int /*tecla*/) {}
    // After the characters of one key event: what they changed may be sent to the screen now.
    virtual void TrasTeclear() {}
};

// Attached to a window, takes its keys before anything else does:
// - a key press gives its text, an input-method commit its committed string (dead keys
//   compose "á" there), one FormKeyPress per character, with no other key event;
// - Tab and Shift+Tab never move the focus and type nothing when pressed: they arrive only as
//   released keys;
// - Delete and NUL type nothing; Escape types 27 even where the system gives it no text;
// - the window keeps the focus: none of its controls takes it. A typing window shows nothing of
//   its focus, so it overrides QWidget's focusInEvent and focusOutEvent, which repaint a
//   focusable window whole at each activation;
// - while a modal window that holds it is open (a message, the results), it types nothing.
// Keys that carry no text (arrows, function keys) go on to the window as usual.
class SuperficieTecleo : public QObject {
public:
    SuperficieTecleo(QWidget& ventana, ReceptorTecleo* receptor = nullptr);

    // Without a receiver the keys are taken and dropped.
    void PonerReceptor(ReceptorTecleo* receptor) { receptor_ = receptor; }
    ReceptorTecleo* Receptor() const { return receptor_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void Teclear(const QString& texto);

    QWidget& ventana_;
    ReceptorTecleo* receptor_;
};
