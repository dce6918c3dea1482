#include "platform/ui/BloqNum.h"

#include <dlfcn.h>

#include <cstdlib>

#if __has_include(<X11/XKBlib.h>)
#include <X11/XKBlib.h>
#include <X11/keysym.h>
#define TECLUMA_XKB 1
#endif

namespace {

#ifdef TECLUMA_XKB
// The few libX11 calls the switch needs, looked up at run time.
struct ConexionX {
    Display* pantalla = nullptr;
    unsigned mascara = 0;  // the modifier bit that Num Lock locks
    decltype(&XkbGetState) obtenerEstado = nullptr;
    decltype(&XkbLockModifiers) bloquear = nullptr;
    decltype(&XSync) sincronizar = nullptr;
};

template <class F>
bool Buscar(void* lib, const char* nombre, F& f) {
    f = reinterpret_cast<F>(dlsym(lib, nombre));
    return f != nullptr;
}

ConexionX Abrir() {
    ConexionX x;
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return x;
    void* lib = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return x;
    decltype(&XOpenDisplay) abrir = nullptr;
    decltype(&XkbKeysymToModifiers) modificadores = nullptr;
    decltype(&XkbQueryExtension) consultar = nullptr;
    decltype(&XCloseDisplay) cerrar = nullptr;
    if (!Buscar(lib, "XOpenDisplay", abrir) || !Buscar(lib, "XCloseDisplay", cerrar) ||
        !Buscar(lib, "XkbKeysymToModifiers", modificadores) || !Buscar(lib, "XkbQueryExtension", consultar) ||
        !Buscar(lib, "XkbGetState", x.obtenerEstado) || !Buscar(lib, "XkbLockModifiers", x.bloquear) ||
        !Buscar(lib, "XSync", x.sincronizar))
        return {};
    Display* d = abrir(nullptr);
    if (!d) return {};
    int op, ev, err, mayor = XkbMajorVersion, menor = XkbMinorVersion;
    unsigned mascara = consultar(d, &op, &ev, &err, &mayor, &menor) ? modificadores(d, XK_Num_Lock) : 0;
    if (mascara == 0) {
        cerrar(d);
        return {};
    }
    x.pantalla = d;
    x.mascara = mascara;
    return x;
}

// One connection for the whole run, opened on first use.
const ConexionX& Conexion() {
    static const ConexionX x = Abrir();
    return x;
}

bool Poner(bool encendido) {
    const ConexionX& x = Conexion();
    if (!x.pantalla) return false;
    if (BloqNumActivado() == encendido) return true;
    x.bloquear(x.pantalla, XkbUseCoreKbd, x.mascara, encendido ? x.mascara : 0);
    x.sincronizar(x.pantalla, False);  // let the change settle before typing goes on
    return BloqNumActivado() == encendido;
}
#endif

}  // namespace

#ifdef TECLUMA_XKB
bool BloqNumDisponible() { return Conexion().pantalla != nullptr; }

bool BloqNumActivado() {
    const ConexionX& x = Conexion();
    if (!x.pantalla) return false;
    XkbStateRec estado{};
    if (x.obtenerEstado(x.pantalla, XkbUseCoreKbd, &estado) != Success) return false;
    return (estado.locked_mods & x.mascara) != 0;
}

bool ActivarBloqNum() { return Poner(true); }
bool DesactivarBloqNum() { return Poner(false); }
#else
bool BloqNumDisponible() { return false; }
bool BloqNumActivado() { return false; }
bool ActivarBloqNum() { return false; }
bool DesactivarBloqNum() { return false; }
#endif
