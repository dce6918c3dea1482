#include "platform/Ventanas.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

bool PuedeTranslucir() {
    const QString p = QGuiApplication::platformName();
    // The offscreen and minimal platforms keep no per-window alpha.
    return p != QStringLiteral("offscreen") && p != QStringLiteral("minimal");
}

void PonerOpacidad(QWidget* ventana, int alfa) {
    if (!ventana) return;
    alfa = std::clamp(alfa, 0, 255);
    ventana->setWindowOpacity(alfa >= 255 ? 1.0 : alfa / 255.0);
}

ArrastreVentana::ArrastreVentana(QWidget* ventana) : QObject(ventana), ventana_(ventana) {}

void ArrastreVentana::Vigilar(QWidget* superficie) { superficie->installEventFilter(this); }

bool ArrastreVentana::eventFilter(QObject* o, QEvent* e) {
    if (!ventana_) return false;
    switch (e->type()) {
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(e);
            if (m->button() != Qt::LeftButton) return false;
            QWindow* w = ventana_->window()->windowHandle();
            if (w && w->startSystemMove()) return true;
            // No window manager to ask: follow the mouse ourselves.
            arrastrando_ = true;
            origenRaton_ = m->globalPosition().toPoint();
            origenVentana_ = ventana_->window()->pos();
            return true;
        }
        case QEvent::MouseMove:
            if (arrastrando_) {
                auto* m = static_cast<QMouseEvent*>(e);
                ventana_->window()->move(origenVentana_ + m->globalPosition().toPoint() - origenRaton_);
                return true;
            }
            return false;
        case QEvent::MouseButtonRelease:
            if (arrastrando_) {
                arrastrando_ = false;
                return true;
            }
            return false;
        default:
            (void)o;
            return false;
    }
}
