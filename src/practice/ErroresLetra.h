// Misses tallied by the character that was expected, and their text forms.
#pragma once

#include <array>
#include <string_view>

#include "platform/Texto.h"

// Position i (1..104) names the character whose misses entry i of the tally counts.
inline constexpr std::string_view AlfabetoErrores =
    " asdfghjklñqwertyuiopzxcvbnmáéíóúASDFGHJKLÑQWERTYUIOPZXCVBNMÁÉÍÓÚ0123456789,;.:-_{}[]+*!\"#·$%&/()=?¿¡\\ºª"_wv;
static_assert(AlfabetoErrores.size() == 104);

// Entry 0 counts misses on any character outside the alphabet; it is never listed or stored.
using TablaErrores = std::array<int, 105>;

// 1-based position of `c` in AlfabetoErrores, 0 when absent.
int PosicionEnAlfabeto(unsigned char c);

// The name of a key in messages: "RETROCESO", "TAB", "RETURN", "ESPACIO" or the character.
Texto NombreTecla(unsigned char c);

// The text before the first `separador`, removed from the front of `texto` with the
// separator; the whole text (emptying it) when the separator does not occur.
Texto SacarToken(std::string_view separador, Texto& texto);

// Entries 1..104 in decimal joined by "|".
Texto ErroresATexto(const TablaErrores& errores);
// The reverse; tokens that are not tallies (not integers, or outside 0..MaximoPulsaciones) and
// missing tokens give 0, surplus ones are ignored.
void TextoAErrores(std::string_view texto, TablaErrores& errores);
// One line "name : count" + CR LF per character of the alphabet with misses.
Texto ListaErrores(const TablaErrores& errores);
// The same lines from a stored text in the form of ErroresATexto.
Texto ListaErroresDeTexto(std::string_view texto);
