// What kind of miss each miss was, judged against the character that was expected: the
// accent or the tilde of the "ñ" left out, a wrong accent, only the case wrong, or another
// key. Kept beside the per-character tally; neither that tally nor the grade depends on it.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/Texto.h"

enum TTipoFallo {
    tfTildeOlvidada,     // "a" or "A" for "á": the accent left out
    tfAcentoEquivocado,  // "à", "ä" or "â" for "á", "ú" for "ü": another accent on the same letter
    tfEnieOlvidada,      // "n" for "ñ"
    tfDieresisOlvidada,  // "u" for "ü"
    tfMayusculas,        // the same letter in the other case: "a" for "A", "á" for "Á"
    tfOtro,              // any other key
};
inline constexpr int NTiposFallo = 6;

// The class of a miss: `tecleado` typed (a Windows-1252 byte or TeclaSinCodigo) where `esperado`
// was due. The accent classes ignore the case ("a" for "Á" is an accent left out).
TTipoFallo ClasificarFallo(int tecleado, unsigned char esperado);

// The misses of a practice by class and by the character expected.
struct FallosPorTipo {
    std::array<int, NTiposFallo> Total{};
    std::array<std::array<int, 256>, NTiposFallo> PorCaracter{};

    void Anotar(int tecleado, unsigned char esperado);
    void Vaciar();
    bool Vacio() const;
};

// Text form of one class, as the user data file keeps it: its total, then "|", a character
// and its count for each expected character, the most frequent first, e.g. "3|á2|ó1". The
// class "other" keeps its total alone (its characters may be digits or "|"). The pairs that
// would make the text longer than LargoMaximoTipo are left out; the total stays whole.
Texto TipoFalloATexto(const FallosPorTipo& f, TTipoFallo tipo);
// The reverse, into class `tipo` of `f`: tokens that are not a letter and a count, counts
// outside 1..MaximoPulsaciones and a total outside 0..MaximoPulsaciones are ignored, and the
// total is never less than the counts read. An empty text (a report written before the
// classes were kept) leaves the class empty.
void TextoATipoFallo(std::string_view texto, FallosPorTipo& f, TTipoFallo tipo);
inline constexpr std::size_t LargoMaximoTipo = 200;

// The lines of the summary, one per class that occurred, in the order of TTipoFallo:
// "Tildes olvidadas: 3 (á ×2, ó ×1)"; for the other misses the count alone. Empty without misses.
std::vector<Texto> ResumenFallos(const FallosPorTipo& f);
// The heading of the summary in the results.
inline constexpr std::string_view CabeceraTiposFallo = "Errores por tipo:";
