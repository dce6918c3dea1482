// Window tricks that the desktop may or may not offer: opacity and dragging frameless windows.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;

// Whether windows can be made translucent on this display.
bool PuedeTranslucir();
// 0..255 as a layered window's alpha; 255 makes the window opaque again.
void PonerOpacidad(QWidget* ventana, int alfa);

// Installed on any plain surface of a window (an event filter), a left-button drag moves the
// whole window: through the window manager when there is one, else by the mouse's movement.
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
