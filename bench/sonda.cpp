// Measuring probe for bench/app-metrics.sh, talking to the X server directly so that its
// own cost stays far below what it measures.
//   sonda arranque <titulo-principal> <programa> [args...]   ms from exec to each window mapped
//                                                            and to its first drawing
//   sonda latencia <ventana> <x,y,an,al> <n> <keysym>...       key (XTEST) to changed pixels, ms
// Latency is timed by the X server's damage reports: the probe sleeps until the server draws
// into the region of interest (the writing zone, in window coordinates), then checks that the
// drawn pixels really changed. Before each key it waits for a quiet window (no drawing at all
// for 150 ms plus a random 0-50 ms, so that keys do not fall in step with the program's
// timers), and a key that changed nothing in the region within 500 ms is counted, not dropped.
// SONDA_SONDEO=1 polls the region instead of waiting for damage reports; SONDA_DIBUJO=1 makes
// "arranque" wait for the main window's first drawing as well.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {
double AhoraMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

std::string Titulo(Display* d, Window w) {
    Atom net = XInternAtom(d, "_NET_WM_NAME", False), utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom tipo;
    int formato;
    unsigned long n, resto;
    unsigned char* datos = nullptr;
    std::string r;
    if (XGetWindowProperty(d, w, net, 0, 1024, False, utf8, &tipo, &formato, &n, &resto, &datos) == Success && datos) {
        r.assign(reinterpret_cast<char*>(datos), n);
        XFree(datos);
    }
    if (r.empty()) {
        char* nombre = nullptr;
        if (XFetchName(d, w, &nombre) && nombre) {
            r = nombre;
            XFree(nombre);
        }
    }
    return r;
}

int Arranque(int argc, char** argv) {
    const std::string principal = argv[2];
    Display* d = XOpenDisplay(nullptr);
    if (!d) return 2;
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    // Each new window is watched for its first drawing from its creation on, so that a window
    // drawn just after its map is not missed. A window gone meanwhile is no error.
    int eventoDano = 0, errorDano = 0;
    const bool dano = XDamageQueryExtension(d, &eventoDano, &errorDano);
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    std::set<Drawable> dibujadas;
    XSync(d, False);
    const double t0 = AhoraMs();
    pid_t pid = fork();
    if (pid == 0) {
        execv(argv[3], argv + 3);
        _exit(127);
    }
    std::printf("pid %d\n", pid);
    std::set<Window> vistas;
    double limite = t0 + 30000;
    Window ventanaPrincipal = None;
    while (AhoraMs() < limite) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == CreateNotify && dano) {
                XDamageCreate(d, e.xcreatewindow.window, XDamageReportNonEmpty);
                continue;
            }
            if (dano && e.type == eventoDano + XDamageNotify) {
                const Drawable w = reinterpret_cast<XDamageNotifyEvent*>(&e)->drawable;
                if (dibujadas.insert(w).second) std::printf("dibujo %.1f 0x%lx\n", AhoraMs() - t0, w);
                if (w == ventanaPrincipal) {
                    XCloseDisplay(d);
                    return 0;
                }
                continue;
            }
            if (e.type == UnmapNotify) {
                std::printf("desmapa %.1f 0x%lx\n", AhoraMs() - t0, e.xunmap.window);
                continue;
            }
            if (e.type != MapNotify || vistas.count(e.xmap.window)) continue;
            vistas.insert(e.xmap.window);
            const double t = AhoraMs() - t0;
            // The title may be set just after the map: give it a moment.
            std::string titulo = Titulo(d, e.xmap.window);
            std::printf("mapa %.1f 0x%lx %s\n", t, e.xmap.window, titulo.c_str());
            std::fflush(stdout);
            if (titulo == principal) {
                // SONDA_DIBUJO=1: until the main window's first drawing too (2 s at most).
                if (!dano || !std::getenv("SONDA_DIBUJO")) {
                    XCloseDisplay(d);
                    return 0;
                }
                ventanaPrincipal = e.xmap.window;
                limite = std::min(limite, AhoraMs() + 2000);
            }
        }
        usleep(200);
    }
    XCloseDisplay(d);
    return ventanaPrincipal != None ? 0 : 1;
}

int Latencia(int argc, char** argv) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return 2;
    const Window w = std::strtoul(argv[2], nullptr, 0);
    int rx = 0, ry = 0, ran = 0, ral = 0;
    if (std::sscanf(argv[3], "%d,%d,%d,%d", &rx, &ry, &ran, &ral) != 4 || ran <= 0 || ral <= 0) {
        std::fprintf(stderr, "region: x,y,width,height\n");
        return 2;
    }
    const int n = std::atoi(argv[4]);
    std::vector<KeyCode> teclas;
    for (int i = 5; i < argc; ++i) teclas.push_back(XKeysymToKeycode(d, XStringToKeysym(argv[i])));
    if (teclas.empty()) return 2;
    XSetInputFocus(d, w, RevertToParent, CurrentTime);
    XSync(d, False);
    XWindowAttributes at;
    XGetWindowAttributes(d, w, &at);
    rx = std::clamp(rx, 0, at.width - 1);
    ry = std::clamp(ry, 0, at.height - 1);
    ran = std::min(ran, at.width - rx);
    ral = std::min(ral, at.height - ry);
    XShmSegmentInfo shm{};
    XImage* img = XShmCreateImage(d, at.visual, at.depth, ZPixmap, nullptr, &shm, static_cast<unsigned>(ran),
                                  static_cast<unsigned>(ral));
    shm.shmid = shmget(IPC_PRIVATE, img->bytes_per_line * img->height, IPC_CREAT | 0600);
    shm.shmaddr = img->data = static_cast<char*>(shmat(shm.shmid, nullptr, 0));
    shm.readOnly = False;
    XShmAttach(d, &shm);
    shmctl(shm.shmid, IPC_RMID, nullptr);
    const std::size_t bytes = static_cast<std::size_t>(img->bytes_per_line) * img->height;
    std::vector<char> antes(bytes);
    std::vector<double> ms;
    const bool sondeo = std::getenv("SONDA_SONDEO") != nullptr;
    int eventoDano = 0, errorDano = 0;
    if (!XDamageQueryExtension(d, &eventoDano, &errorDano)) {
        std::fprintf(stderr, "no DAMAGE extension\n");
        return 2;
    }
    // Reports of the whole window: for the quiet wait, and for the latency when not polling.
    const Damage dano = XDamageCreate(d, w, XDamageReportRawRectangles);
    const int bpp = img->bits_per_pixel / 8;
    // Whether the pixels of a rectangle (window coordinates) inside the region differ from
    // those saved before the key.
    const auto Cambio = [&](int x, int y, int an, int al) {
        const int x0 = std::max(x, rx), y0 = std::max(y, ry);
        const int x1 = std::min(x + an, rx + ran), y1 = std::min(y + al, ry + ral);
        if (x1 <= x0 || y1 <= y0) return false;
        XImage* r =
            XGetImage(d, w, x0, y0, static_cast<unsigned>(x1 - x0), static_cast<unsigned>(y1 - y0), AllPlanes, ZPixmap);
        if (!r) return false;
        bool distinto = false;
        for (int f = 0; f < y1 - y0 && !distinto; ++f)
            distinto = std::memcmp(r->data + static_cast<std::size_t>(f) * r->bytes_per_line,
                                   antes.data() + static_cast<std::size_t>(y0 - ry + f) * img->bytes_per_line +
                                       static_cast<std::size_t>(x0 - rx) * bpp,
                                   static_cast<std::size_t>(x1 - x0) * bpp) != 0;
        XDestroyImage(r);
        return distinto;
    };
    // Waits until the server has drawn nothing into the window for `silencio` ms (at most 3 s).
    const auto Calma = [&](double silencio) {
        const double limite = AhoraMs() + 3000;
        double ultimo = AhoraMs();
        while (AhoraMs() - ultimo < silencio && AhoraMs() < limite) {
            pollfd pf{ConnectionNumber(d), POLLIN, 0};
            poll(&pf, 1, 5);
            while (XPending(d)) {
                XEvent e;
                XNextEvent(d, &e);
                if (e.type == eventoDano + XDamageNotify) ultimo = AhoraMs();
            }
        }
        return AhoraMs() - ultimo >= silencio;
    };
    std::mt19937 azar(std::random_device{}());
    std::uniform_real_distribution<double> extra(0, 50);
    int sinCambio = 0, sinCalma = 0;
    for (int i = 0; i < n; ++i) {
        if (!Calma(150 + extra(azar))) ++sinCalma;
        XShmGetImage(d, w, img, rx, ry, AllPlanes);
        std::memcpy(antes.data(), img->data, bytes);
        XSync(d, False);
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
        }
        const KeyCode k = teclas[static_cast<std::size_t>(i) % teclas.size()];
        const double t0 = AhoraMs();
        XTestFakeKeyEvent(d, k, True, 0);
        XTestFakeKeyEvent(d, k, False, 0);
        XFlush(d);
        bool cambio = false;
        double t = 0;
        while (!cambio && AhoraMs() - t0 < 500) {
            if (sondeo) {
                XShmGetImage(d, w, img, rx, ry, AllPlanes);
                t = AhoraMs() - t0;
                cambio = std::memcmp(antes.data(), img->data, bytes) != 0;
                continue;
            }
            if (!XPending(d)) {
                pollfd pf{ConnectionNumber(d), POLLIN, 0};
                poll(&pf, 1, 50);
                if (!XPending(d)) continue;
            }
            XEvent e;
            XNextEvent(d, &e);
            if (e.type != eventoDano + XDamageNotify) continue;
            t = AhoraMs() - t0;
            const auto* dn = reinterpret_cast<XDamageNotifyEvent*>(&e);
            cambio = Cambio(dn->area.x, dn->area.y, dn->area.width, dn->area.height);
        }
        if (cambio)
            ms.push_back(t);
        else
            ++sinCambio;
    }
    XDamageDestroy(d, dano);
    XShmDetach(d, &shm);
    XCloseDisplay(d);
    if (ms.empty()) {
        std::printf("latencia muestras=0 sin_cambio=%d sin_calma=%d\n", sinCambio, sinCalma);
        return 1;
    }
    std::sort(ms.begin(), ms.end());
    const auto pct = [&](double p) {
        return ms[std::min(ms.size() - 1, static_cast<std::size_t>(p * (ms.size() - 1) + 0.5))];
    };
    std::printf("latencia muestras=%zu sin_cambio=%d sin_calma=%d mediana=%.3f p95=%.3f max=%.3f\n", ms.size(),
                sinCambio, sinCalma, pct(0.5), pct(0.95), ms.back());
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && std::strcmp(argv[1], "arranque") == 0) return Arranque(argc, argv);
    if (argc >= 6 && std::strcmp(argv[1], "latencia") == 0) return Latencia(argc, argv);
    std::fprintf(stderr,
                 "uso: sonda arranque <titulo> <programa>... | sonda latencia <ventana> <x,y,an,al> <n> <keysym>...\n");
    return 2;
}
