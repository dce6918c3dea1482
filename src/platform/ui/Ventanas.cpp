#include "platform/ui/Ventanas.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cstdlib>
#include <cstring>
#include <string>

namespace {
// Under X11 a window's opacity shows only while a compositing manager runs: it owns the
// selection _NET_WM_CM_S<screen>.
bool HayCompositorX11() {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return false;
    int pantalla = 0;
    if (const char* d = std::getenv("DISPLAY")) {
        if (const char* punto = std::strrchr(d, '.')) pantalla = std::atoi(punto + 1);
    }
    const std::string nombre = "_NET_WM_CM_S" + std::to_string(pantalla);
    auto* atomo =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, static_cast<uint16_t>(nombre.size()), nombre.c_str()), nullptr);
    if (!atomo) return false;
    const xcb_atom_t a = atomo->atom;
    std::free(atomo);
    if (a == XCB_ATOM_NONE) return false;
    auto* dueno = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, a), nullptr);
    if (!dueno) return false;
    const bool hay = dueno->owner != XCB_WINDOW_NONE;
    std::free(dueno);
    return hay;
}
}  // namespace

bool PuedeTranslucir() {
    const QString p = QGuiApplication::platformName();
    if (p == QStringLiteral("xcb")) return HayCompositorX11();
    // The offscreen and minimal platforms keep no per-window alpha; Wayland always composes.
    return p != QStringLiteral("offscreen") && p != QStringLiteral("minimal");
}

void PonerOpacidad(QWidget* ventana, int alfa) {
    if (!ventana) return;
    alfa = std::clamp(alfa, 0, 255);
    ventana->setWindowOpacity(alfa >= 255 ? 1.0 : alfa / 255.0);
}

void CentrarEnPantalla(QWidget* ventana) {
    const QScreen* s = ventana ? ventana->screen() : nullptr;
    if (!s) return;
    const QRect p = s->geometry();
    const QSize t = ventana->frameGeometry().size();
    ventana->move(p.x() + (p.width() - t.width()) / 2, p.y() + (p.height() - t.height()) / 2);
}

ArrastreVentana::ArrastreVentana(QWidget* ventana) : QObject(ventana), ventana_(ventana) {}

void ArrastreVentana::Vigilar(QWidget* superficie) { superficie->installEventFilter(this); }

bool ArrastreVentana::eventFilter(QObject* o, QEvent* e) {
    if (!ventana_) return false;
    switch (e->type()) {
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(e);
            // Qt asks the X window manager for a move by the first button: the other buttons
            // are followed here, as is any button where no window manager can be asked.
            QWindow* w = ventana_->window()->windowHandle();
            arrastrando_ = false;
            if (m->button() == Qt::LeftButton && w && w->startSystemMove()) return true;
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

void PrepararPantalla() {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
}

void DevolverMemoriaLibre() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
