// Measuring probe for bench/app-metrics.sh, talking to the X server directly so that its
// own cost stays far below what it measures.
//   sonda arranque <titulo-principal> <programa> [args...]   ms from exec to each window mapped
//   sonda latencia <ventana> <n> <keysym>...                   key (XTEST) to changed pixels, ms
// Latency is timed by the X server's damage reports: the probe sleeps until the server draws
// into the window, then checks that the drawn rectangle really changed. SONDA_SONDEO=1 polls
// the whole window instead (a copy of every pixel per look, which keeps the server busy and
// adds its own delay to what it measures).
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
    XSync(d, False);
    const double t0 = AhoraMs();
    pid_t pid = fork();
    if (pid == 0) {
        execv(argv[3], argv + 3);
        _exit(127);
    }
    std::printf("pid %d\n", pid);
    std::set<Window> vistas;
    const double limite = t0 + 30000;
    while (AhoraMs() < limite) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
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
                XCloseDisplay(d);
                return 0;
            }
        }
        usleep(200);
    }
    XCloseDisplay(d);
    return 1;
}

int Latencia(int argc, char** argv) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return 2;
    const Window w = std::strtoul(argv[2], nullptr, 0);
    const int n = std::atoi(argv[3]);
    std::vector<KeyCode> teclas;
    for (int i = 4; i < argc; ++i) teclas.push_back(XKeysymToKeycode(d, XStringToKeysym(argv[i])));
    XSetInputFocus(d, w, RevertToParent, CurrentTime);
    XSync(d, False);
    XWindowAttributes at;
    XGetWindowAttributes(d, w, &at);
    XShmSegmentInfo shm{};
    XImage* img = XShmCreateImage(d, at.visual, at.depth, ZPixmap, nullptr, &shm, at.width, at.height);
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
    if (!sondeo && !XDamageQueryExtension(d, &eventoDano, &errorDano)) {
        std::fprintf(stderr, "no DAMAGE extension\n");
        return 2;
    }
    const Damage dano = sondeo ? 0 : XDamageCreate(d, w, XDamageReportRawRectangles);
    const int bpp = img->bits_per_pixel / 8;
    // Whether the rectangle's pixels differ from those saved before the key.
    const auto Cambio = [&](int x, int y, int an, int al) {
        x = std::max(x, 0);
        y = std::max(y, 0);
        an = std::min(an, at.width - x);
        al = std::min(al, at.height - y);
        if (an <= 0 || al <= 0) return false;
        XImage* r = XGetImage(d, w, x, y, static_cast<unsigned>(an), static_cast<unsigned>(al), AllPlanes, ZPixmap);
        if (!r) return false;
        bool distinto = false;
        for (int f = 0; f < al && !distinto; ++f)
            distinto = std::memcmp(r->data + static_cast<std::size_t>(f) * r->bytes_per_line,
                                   antes.data() + static_cast<std::size_t>(y + f) * img->bytes_per_line +
                                       static_cast<std::size_t>(x) * bpp,
                                   static_cast<std::size_t>(an) * bpp) != 0;
        XDestroyImage(r);
        return distinto;
    };
    for (int i = 0; i < n; ++i) {
        XShmGetImage(d, w, img, 0, 0, AllPlanes);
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
                XShmGetImage(d, w, img, 0, 0, AllPlanes);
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
        if (cambio) ms.push_back(t);
        usleep(60000);  // let the previous key's sound and repaint settle
    }
    if (dano) XDamageDestroy(d, dano);
    XShmDetach(d, &shm);
    XCloseDisplay(d);
    if (ms.empty()) {
        std::printf("latencia sin-cambios\n");
        return 1;
    }
    std::sort(ms.begin(), ms.end());
    const auto pct = [&](double p) {
        return ms[std::min(ms.size() - 1, static_cast<std::size_t>(p * (ms.size() - 1) + 0.5))];
    };
    std::printf("latencia muestras=%zu mediana=%.3f p95=%.3f max=%.3f\n", ms.size(), pct(0.5), pct(0.95), ms.back());
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && std::strcmp(argv[1], "arranque") == 0) return Arranque(argc, argv);
    if (argc >= 5 && std::strcmp(argv[1], "latencia") == 0) return Latencia(argc, argv);
    std::fprintf(stderr, "uso: sonda arranque <titulo> <programa>... | sonda latencia <ventana> <n> <keysym>...\n");
    return 2;
}
