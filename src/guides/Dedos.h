// The fingers and their colours, shared by the keyboard and the hands windows.
#pragma once

#include "common/Degradado.h"
#include "platform/Texto.h"

enum TDedo { ddMenique, ddAnular, ddMedio, ddIndice, ddPulgar };

// 0xBBGGRR, as every colour of the program.
inline constexpr ColorBGR ColorMenique = 13033414;         // pale green
inline constexpr ColorBGR ColorAnular = 16239525;          // light blue
inline constexpr ColorBGR ColorMedio = 7129589;            // amber
inline constexpr ColorBGR ColorIndice = 13874887;          // lilac
inline constexpr ColorBGR ColorPulgar = 11841268;          // pink
inline constexpr ColorBGR ColorTeclaLisa = 16246750;       // every key when finger colours are off
inline constexpr ColorBGR ColorResaltado = 0xFFFF00;       // aqua: the key to press
inline constexpr ColorBGR ColorResaltadoLuego = 0xEEEEAF;  // pale turquoise: a key of a later stroke
inline constexpr ColorBGR ColorInactivo = 0xC0C0C0;        // silver: no practice yet
inline constexpr ColorBGR ColorFondoGuia = 14609391;
inline constexpr ColorBGR ColorTiraTitulo = 10249472;

ColorBGR ColorDedo(TDedo d);

// Capitals typed with the left hand hold the right Shift key, and the other way round.
inline constexpr std::string_view MayusculasIzquierda = "QWERTASDFGZXCVBÉÁ"_wv;
inline constexpr std::string_view MayusculasDerecha = "POIUYÑLKJHMNÓÍÚ"_wv;
// Accented vowels are typed after the dead-accent key.
inline constexpr std::string_view VocalesAcentuadas = "áéíóúÁÉÍÓÚ"_wv;
