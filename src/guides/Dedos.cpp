/*
 * Maps each finger to its fixed colour; a value outside the enumeration falls through to the plain
 * key colour.
 */
#include "guides/Dedos.h"

ColorBGR ColorDedo(TDedo d) {
    switch (d) {
        case ddMenique:
            return ColorMenique;
        case ddAnular:
            return ColorAnular;
        case ddMedio:
            return ColorMedio;
        case ddIndice:
            return ColorIndice;
        case ddPulgar:
            return ColorPulgar;
    }
    return ColorTeclaLisa;
}
