// A stored per-character tally text, as the data file gives it back: the tally it reads as,
// its listing, and the text the tally is stored as again.
#include <string>

#include "fuzz/Objetivos.h"
#include "practice/ErroresLetra.h"
#include "practice/Estadisticas.h"

namespace fuzz {

int Errores(const std::uint8_t* datos, std::size_t largo) {
    const std::string_view texto(reinterpret_cast<const char*>(datos), largo);
    TablaErrores tabla;
    tabla.fill(-1);
    TextoAErrores(texto, tabla);
    for (int k = 1; k <= 104; ++k) Exigir(tabla[k] >= 0 && tabla[k] <= MaximoPulsaciones);
    // The listing of the text is the listing of the tally it reads as.
    Exigir(ListaErroresDeTexto(texto) == ListaErrores(tabla));
    // Stored again, it reads back as the same tally.
    TablaErrores otra;
    TextoAErrores(ErroresATexto(tabla), otra);
    for (int k = 1; k <= 104; ++k) Exigir(otra[k] == tabla[k]);
    Texto resto(texto);
    SacarToken("|", resto);
    return 0;
}

}  // namespace fuzz
