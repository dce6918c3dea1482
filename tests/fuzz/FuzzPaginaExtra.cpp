// A downloaded extra-lessons page: whether it is the real one, and the address opened.
#include <string>

#include "fuzz/Objetivos.h"
#include "online/LeccionesExtra.h"
#include "practice/AjusteLinea.h"

namespace fuzz {

int PaginaExtra(const std::uint8_t* datos, std::size_t largo) {
    const std::string pagina(reinterpret_cast<const char*>(datos), largo);
    const bool presente = PaginaPresente(pagina);
    // The rule as its words have it: more than three lines, the third and fourth the same.
    const std::vector<Texto> lineas = PartirEnLineas(pagina);
    Exigir(presente == (lineas.size() > 3 && lineas[2] == lineas[3]));
    const std::string sitio = "http://127.0.0.1";
    const std::string direccion = DireccionLeccionesExtra(sitio, [&](const std::string&) { return pagina; });
    Exigir(direccion == (presente ? DireccionesLeccionesExtra(sitio)[0] : sitio));
    return 0;
}

}  // namespace fuzz
