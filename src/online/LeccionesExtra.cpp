#include "online/LeccionesExtra.h"

std::array<std::string, 2> DireccionesLeccionesExtra(std::string_view sitio) {
    const std::string base(sitio);
    return {base + "/curso/leccionesextra.html", base + "/curso_leccionesextra.html"};
}

bool PaginaPresente(std::string_view pagina) {
    // Only the first four lines matter.
    std::array<std::string_view, 4> lineas;
    std::size_t n = 0, i = 0;
    while (i < pagina.size() && n < lineas.size()) {
        const std::size_t fin = pagina.find_first_of("\r\n", i);
        if (fin == std::string_view::npos) {
            lineas[n++] = pagina.substr(i);
            break;
        }
        lineas[n++] = pagina.substr(i, fin - i);
        i = fin + ((pagina[fin] == '\r' && fin + 1 < pagina.size() && pagina[fin + 1] == '\n') ? 2 : 1);
    }
    return n == lineas.size() && lineas[2] == lineas[3];
}

std::string DireccionLeccionesExtra(std::string_view sitio, const Descargador& descargar) {
    for (const std::string& d : DireccionesLeccionesExtra(sitio))
        if (PaginaPresente(descargar(d))) return d;
    return std::string(sitio);
}
