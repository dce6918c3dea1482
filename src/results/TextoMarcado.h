// The coloured label's tag language: bold, italic and underline on and off, colour changes,
// line breaks and an escaped "<", laid out in line boxes within a rectangle. The label draws
// the runs that come out; the exam results window gives it the typed text of an exam.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Texto.h"

// A colour as the tags name it: 0x00BBGGRR, a system colour (ColorSistema + its index) or
// ColorNinguno.
using ColorMarcado = std::uint32_t;
inline constexpr ColorMarcado ColorSistema = 0xFF000000;
inline constexpr ColorMarcado ColorNinguno = 0x1FFFFFFF;
inline bool EsColorSistema(ColorMarcado c) { return (c & 0xFF000000) == ColorSistema; }

// The system colours the tags know, by index.
enum IndiceColorSistema : std::uint8_t {
    csScrollBar = 0,
    csBackground = 1,
    csActiveCaption = 2,
    csInactiveCaption = 3,
    csMenu = 4,
    csWindow = 5,
    csWindowFrame = 6,
    csMenuText = 7,
    csWindowText = 8,
    csCaptionText = 9,
    csActiveBorder = 10,
    csInactiveBorder = 11,
    csAppWorkSpace = 12,
    csHighlight = 13,
    csHighlightText = 14,
    csBtnFace = 15,
    csBtnShadow = 16,
    csGrayText = 17,
    csBtnText = 18,
    csInactiveCaptionText = 19,
    csBtnHighlight = 20,
    cs3DDkShadow = 21,
    cs3DLight = 22,
    csInfoText = 23,
    csInfoBk = 24,
    csHotLight = 26,
    csGradientActiveCaption = 27,
    csGradientInactiveCaption = 28,
    csMenuHighlight = 29,
    csMenuBar = 30,
};

// Font style bits of a run.
inline constexpr unsigned elNegrita = 1, elCursiva = 2, elSubrayada = 4;

// The colour of the rest of a "C:" tag: "$" and up to eight hexadecimal digits, or a colour
// name without its "cl" ("red", "BtnFace", "None"), in any case. Nothing when it names none.
std::optional<ColorMarcado> ColorDeNombre(std::string_view nombre);

// Measures in the label's font with a set of style bits, in any unit the caller lays out in.
class MedidorMarcado {
public:
    virtual ~MedidorMarcado() = default;
    virtual int Ancho(std::string_view texto, unsigned estilo) = 0;
    // The height of "Wg".
    virtual int Alto(unsigned estilo) = 0;
};

struct RectMarcado {
    int Izquierda = 0, Arriba = 0, Derecha = 0, Abajo = 0;
};

// One run of text without tags, at the top left of its place.
struct TramoMarcado {
    Texto Cadena;
    int X = 0, Y = 0;
    unsigned Estilo = 0;
    ColorMarcado Color = 0;
};

struct TextoColocado {
    std::vector<TramoMarcado> Tramos;
    // The bottom of the last line box that holds a run (the rectangle's top when none does).
    int Fondo = 0;
    // The right end of the run that reaches furthest (the rectangle's left when none does).
    int Derecha = 0;
};

// Lays `texto` out in `r`, starting with the font colour `color` and the style bits `estilo`.
// A line breaks at a "/" tag and wherever a run no longer fits, between any two characters;
// what would start below the rectangle is left out.
TextoColocado ColocarTextoMarcado(std::string_view texto, const RectMarcado& r, ColorMarcado color, unsigned estilo,
                                  MedidorMarcado& medidor);
