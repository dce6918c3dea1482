// The hands guide as data: the finger circles and what each character shows on them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "guides/Dedos.h"

enum TPanelManos { pmDosManos, pmManoDerecha };

struct TCirculo {
    std::string_view Nombre;  // the circle's shape name
    TPanelManos Panel;
    TDedo Dedo;
    int X, Y;  // the 20 x 20 circle, relative to its panel
    int XRotulo, YRotulo;
    bool RotuloCentrado;  // a 17-wide label with centred text
};

inline constexpr int NCirculos = 14;
inline constexpr int LadoCirculo = 20;

const std::array<TCirculo, NCirculos>& TablaCirculos();
int IndiceCirculo(std::string_view nombre);

// What the circles show; every call of MarcarDedo starts again from nothing.
class EstadoManos {
public:
    EstadoManos();
    std::array<bool, NCirculos> Visible{};
    std::array<std::string, NCirculos> Rotulo;  // Windows-1252
    std::array<ColorBGR, NCirculos> Color{};

    void ColorearDedos(bool colores);
    void MarcarDedo(unsigned char caracter, bool colores);
    // Every circle hidden and every label empty, colours kept.
    void Ocultar();

private:
    void Mostrar(int circulo, std::string rotulo);
};
