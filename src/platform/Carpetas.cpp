/*
 * Works out two folder paths, each ending in "/", without creating or checking them.
 */
#include "platform/Carpetas.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>

std::string CarpetaPrograma() {
    char ruta[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", ruta, sizeof ruta - 1);
    if (n <= 0) return "./";
    // readlink adds no terminator, so the length comes from n.
    std::string s(ruta, static_cast<std::size_t>(n));
    auto barra = s.rfind('/');
    return barra == std::string::npos ? std::string("./") : s.substr(0, barra + 1);
}

std::string CarpetaDatosUsuario() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string base;
    // A relative XDG_DATA_HOME is ignored, just as an empty one is.
    if (xdg && *xdg == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home && *home ? home : ".") + "/.local/share";
    }
    return base + "/Tecluma/";
}
