// Where the guide windows go, and how see-through a window is: arithmetic only.
#pragma once

#include <optional>

struct TRectangulo {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};
struct TPunto {
    int Left = 0, Top = 0;
};

// Both guide windows stand just under the main window, centred as a pair with 2 pixels
// between them: the keyboard on the left, the hands on the right. Coordinates are relative
// to the screen's own area.
TPunto ColocarTeclado(const TRectangulo& principal, int anchoPantalla, int altoPantalla, int ancho, int alto,
                      int anchoManos);
TPunto ColocarManos(const TRectangulo& principal, int anchoPantalla, int altoPantalla, int ancho, int alto,
                    int anchoTeclado);

// The alpha (0..255) for a transparency of 0..100 %; none below 1 %: the window is plainly
// opaque again.
std::optional<int> AlfaTransparencia(int porcentaje);
