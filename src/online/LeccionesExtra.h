// Finding the page of extra lessons on the web site.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "online/Actualizacion.h"
#include "platform/Texto.h"

// The two places the page may be, the first one tried first.
std::array<std::string, 2> DireccionesLeccionesExtra(std::string_view sitio);

// A downloaded page is the real one when, split into lines (CR LF, CR or LF; a break at the
// very end starts no line), it has more than 3 lines and its third and fourth are identical.
bool PaginaPresente(std::string_view pagina);

// The address to open: the first place whose page is present, else the web site itself.
std::string DireccionLeccionesExtra(std::string_view sitio, const Descargador& descargar);
