// The typed-text markup of exams: a wrong character stands between "<C:red>" and
// "<C:lime>", every typed line ends with "</>". The coloured label of the exam results and
// its HTML report read it.
#pragma once

#include <string_view>

#include "platform/Texto.h"

inline constexpr std::string_view MarcaRojo = "<C:red>";
inline constexpr std::string_view MarcaVerde = "<C:lime>";
inline constexpr std::string_view MarcaFinLinea = "</>";
// A literal "<" as the coloured label understands it, so that a typed "<" never opens a tag.
inline constexpr std::string_view MarcaMenor = "<<>";

// What one keystroke adds to the typed line: the character alone for a hit, the character
// between the red and lime tags for a miss.
void AnadirMarcado(Texto& linea, unsigned char c, bool acierto);
// The number of characters AnadirMarcado added for that keystroke.
int LargoMarcado(unsigned char c, bool acierto);
