// Fitting a line into the writing zone, and cleaning the lines of a practice text.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/Texto.h"

// Width of a text in the zone's font.
using MedidorTexto = std::function<int(std::string_view)>;

struct LineaAjustada {
    Texto Ajustado;          // the part that fits the zone
    std::string_view Resto;  // the rest; a view into the fitted text or into the next line
};

// The longest beginning of `texto` narrower than `anchoZona`; with `noRomperPalabras` it ends
// before the last blank that fits (never at the first character). When everything fits, the
// rest is `lineaSiguiente` (the next line of the practice, trimmed), so the preview shows it.
LineaAjustada AjustarLinea(std::string_view texto, int anchoZona, bool noRomperPalabras, const MedidorTexto& medir,
                           std::string_view lineaSiguiente = {});

// Lines split at every CR, LF or CR LF.
std::vector<Texto> PartirEnLineas(std::string_view texto);
// Trims every line, drops the empty ones and turns inner tabs into blanks. Linear.
void LimpiarLineas(std::vector<Texto>& lineas);
// The lines of `texto` as PartirEnLineas and then LimpiarLineas leave them, in one pass that
// never holds a blank line: a text of millions of line breaks costs no memory.
std::vector<Texto> LineasLimpias(std::string_view texto);
