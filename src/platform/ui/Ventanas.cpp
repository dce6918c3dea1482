#include "platform/ui/Ventanas.h"

#include <QtGui/qguiapplication_platform.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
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

namespace {
// The value after `opcion` on the command line, as Qt reads its own options ("-platform" or
// "--platform"); null when it is not there.
const char* Opcion(int argc, char* argv[], const char* opcion) {
    for (int i = 1; i + 1 < argc; ++i) {
        const char* a = argv[i];
        if (!a || a[0] != '-') continue;
        if (a[1] == '-') ++a;
        if (std::strcmp(a, opcion) == 0) return argv[i + 1];
    }
    return nullptr;
}

QString Variable(const char* nombre) { return QString::fromLocal8Bit(qgetenv(nombre)); }

bool AbreX11(const QByteArray& nombre) {
    xcb_connection_t* c = xcb_connect(nombre.isEmpty() ? nullptr : nombre.constData(), nullptr);
    const bool bien = xcb_connection_has_error(c) == 0;
    xcb_disconnect(c);  // also frees a connection that failed
    return bien;
}

// The compositor's socket, where Qt's Wayland plugin would look for it.
QString SocketWayland() {
    QString nombre = Variable("WAYLAND_DISPLAY");
    if (nombre.isEmpty()) nombre = QStringLiteral("wayland-0");
    return nombre;
}

bool AbreWayland() {
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET")) return true;  // handed over already open
    const QString dirPlugins = qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM_PLUGIN_PATH")
                                   ? QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms")
                                   : Variable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (QDir(dirPlugins).entryList({QStringLiteral("libqwayland*")}, QDir::Files).isEmpty()) return false;
    QString ruta = SocketWayland();
    if (!ruta.startsWith(QLatin1Char('/'))) {
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return false;
        ruta = Variable("XDG_RUNTIME_DIR") + QLatin1Char('/') + ruta;
    }
    const QByteArray r = QFile::encodeName(ruta);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    if (r.size() >= static_cast<qsizetype>(sizeof a.sun_path)) return false;
    std::memcpy(a.sun_path, r.constData(), static_cast<std::size_t>(r.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool bien = ::connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0;
    ::close(fd);
    return bien;
}
}  // namespace

QString FaltaPantalla(int argc, char* argv[]) {
    // Qt's own order: its default, the session's type, the variable, the command line.
    QString plataformas = QStringLiteral("xcb");
    if (Variable("XDG_SESSION_TYPE") == QStringLiteral("wayland")) plataformas.prepend(QStringLiteral("wayland;"));
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) plataformas = Variable("QT_QPA_PLATFORM");
    if (const char* p = Opcion(argc, argv, "-platform")) plataformas = QString::fromLocal8Bit(p);

    const char* opcionPantalla = Opcion(argc, argv, "-display");
    const QByteArray pantallaX = opcionPantalla ? QByteArray(opcionPantalla) : qgetenv("DISPLAY");
    bool x11 = false, wayland = false;
    for (const QString& p : plataformas.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString nombre = p.section(QLatin1Char(':'), 0, 0);
        if (nombre == QStringLiteral("xcb")) {
            if (AbreX11(pantallaX)) return {};
            x11 = true;
        } else if (nombre.startsWith(QStringLiteral("wayland"))) {
            if (AbreWayland()) return {};
            wayland = true;
        } else {
            return {};  // a platform without a display server (offscreen, vnc...): Qt's own business
        }
    }
    if (x11 && pantallaX.isEmpty())
        return QStringLiteral("Tecluma necesita una pantalla gráfica y la variable DISPLAY no está definida.");
    if (x11)
        return QStringLiteral("Tecluma no puede abrir la pantalla gráfica \"%1\" que indica %2.")
            .arg(QString::fromLocal8Bit(pantallaX),
                 opcionPantalla ? QStringLiteral("la opción -display") : QStringLiteral("la variable DISPLAY"));
    if (wayland)
        return QStringLiteral("Tecluma no puede abrir la pantalla gráfica Wayland \"%1\" (WAYLAND_DISPLAY).")
            .arg(SocketWayland());
    return {};
}

void PrepararPantalla() {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
}

void DevolverMemoriaLibre() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
