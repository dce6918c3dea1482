/*
 * Places the two guide windows from the main window, the screen and their own sizes, and turns a
 * transparency percentage into an alpha.
 */
#include "guides/Colocacion.h"

namespace {
int ArribaBajo(const TRectangulo& principal, int altoPantalla, int alto) {
    int top = principal.Top + principal.Height + 1;
    // Too low: the window ends on the screen's bottom edge instead, even over the main window.
    if (top + alto > altoPantalla) top = altoPantalla - alto;
    return top;
}
}  // namespace

TPunto ColocarTeclado(const TRectangulo& principal, int anchoPantalla, int altoPantalla, int ancho, int alto,
                      int anchoManos) {
    // Screen 1000, keyboard 500, hands 300: this gives 99, so the keyboard ends at 599, and
    // ColocarManos gives 601.
    int left = (anchoPantalla - ancho - anchoManos) / 2 - 1;
    if (left < 0) left = 0;
    return {left, ArribaBajo(principal, altoPantalla, alto)};
}

TPunto ColocarManos(const TRectangulo& principal, int anchoPantalla, int altoPantalla, int ancho, int alto,
                    int anchoTeclado) {
    int left = (anchoPantalla - ancho - anchoTeclado) / 2 + anchoTeclado + 1;
    if (left + ancho > anchoPantalla) left = anchoPantalla - ancho;
    return {left, ArribaBajo(principal, altoPantalla, alto)};
}

std::optional<int> AlfaTransparencia(int porcentaje) {
    constexpr int maximo = 100;
    if (porcentaje < 1) return std::nullopt;
    if (porcentaje > maximo) porcentaje = maximo;
    // Integer division rounds down: 50 gives 127, 100 gives 0.
    return (maximo - porcentaje) * 255 / maximo;
}
