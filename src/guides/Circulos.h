// The hands guide as data: the finger circles and what each character shows on them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "guides/Dedos.h"
#include "platform/Texto.h"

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
    // The option "Guía de todas las pulsaciones": both hands show the finger or fingers of the
    // stroke due now, one stroke after the other. Off: all the marks of the character at once.
    bool TodasLasPulsaciones = false;
    bool Numerico = false;       // the right hand alone is the view shown (the keypad course)
    unsigned char Caracter = 0;  // the character marked last
    int Hechas = 0;              // its strokes already made (its dead key)

    void ColorearDedos(bool colores);
    void MarcarDedo(unsigned char caracter, bool colores);
    // A dead key was struck: when it is the first stroke of the marked character, the finger
    // of its letter is shown now. False when nothing changed.
    bool AcentoPulsado(unsigned char acento, bool colores);
    // Every circle hidden and every label empty, colours kept.
    void Ocultar();
    // What is left to press, in words (with every stroke shown; empty otherwise).
    Texto Descripcion() const;

private:
    void Pintar(bool colores);
    void Mostrar(int circulo, std::string rotulo);
};
