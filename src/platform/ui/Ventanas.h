// Window tricks that the desktop may or may not offer: opacity and dragging frameless windows.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

class QWidget;

// Before the application object exists: whether Qt will find the display that the chosen
// platform needs (an X server, a Wayland compositor), as Qt chooses it from the command line
// (-platform, -display), QT_QPA_PLATFORM and XDG_SESSION_TYPE. Empty when it will or when the
// platform needs none (offscreen); otherwise one line that says why, for the program to print
// instead of letting Qt abort.
QString FaltaPantalla(int argc, char* argv[]);

// Before the application object exists: how the windows reach an X display. Each keystroke
// repaints a few small rectangles of three windows; through shared memory the toolkit must
// wait for the X server (a round trip) before drawing again where it drew the last time, so
// the pixels are sent with the requests instead. An explicit QT_XCB_NO_MITSHM is respected.
void PrepararPantalla();

// Gives the C library's free heap pages back to the system: start-up parses pictures, texts
// and font settings, a lesson's end lays out its results, into memory that is freed but would
// stay with the process. Takes a fraction of a millisecond: for quiet moments only.
void DevolverMemoriaLibre();

// Whether windows can be made translucent on this display.
bool PuedeTranslucir();
// 0..255 as a layered window's alpha; 255 makes the window opaque again.
void PonerOpacidad(QWidget* ventana, int alfa);

// Puts a window in the middle of its screen, its frame included.
void CentrarEnPantalla(QWidget* ventana);

// Installed on any plain surface of a window (an event filter), a drag with any mouse button
// moves the whole window: through the window manager when there is one, else by the mouse's
// movement.
class ArrastreVentana : public QObject {
public:
    explicit ArrastreVentana(QWidget* ventana);
    void Vigilar(QWidget* superficie);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QPointer<QWidget> ventana_;
    bool arrastrando_ = false;
    QPoint origenRaton_, origenVentana_;
};
