// Breaking a message into the lines a word-wrapping edit box of a given width would show.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/Texto.h"

using MedirTexto = std::function<int(std::string_view)>;

// Line breaks (CR LF, CR or LF) start new lines; a line wider than `ancho` breaks after the
// last space that fits, and a word wider than `ancho` by itself breaks between characters.
// A last empty line is not counted.
std::vector<Texto> PartirLineas(std::string_view texto, int ancho, const MedirTexto& medir);
