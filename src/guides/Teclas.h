// The on-screen keyboard as data: where every key is, what it says, which finger presses
// it, and which keys light up for a character.
#pragma once

#include <array>
#include <bitset>
#include <string_view>

#include "guides/Dedos.h"

enum TPanelTeclas { ptTeclado, ptNumerico };

struct TTecla {
    std::string_view Nombre;  // the shape's name
    TPanelTeclas Panel;
    int X, Y, Ancho, Alto;    // relative to the panel
    std::string_view Rotulo;  // Windows-1252; '\r' splits a top and a bottom line
    TDedo Dedo;
    int TamLetra;  // pixels
    bool Negrita;
    int BajarRotulo;  // pixels below the key's top
    bool Tapa;        // the cover over the Enter key's seam, not a key of its own
};

inline constexpr int NTeclas = 78;
using ConjuntoTeclas = std::bitset<NTeclas>;

const std::array<TTecla, NTeclas>& TablaTeclas();
// Index of a key by its name, -1 when there is none.
int IndiceTecla(std::string_view nombre);
// Every key that the character lights, on the keyboard and the keypad.
ConjuntoTeclas TeclasDeCaracter(unsigned char c);

// The painted state of the keyboard between timer ticks.
class EstadoTeclado {
public:
    EstadoTeclado();
    std::array<ColorBGR, NTeclas> Color{};
    unsigned char TeclaMarcada = 0;
    bool ParpadeoVisible = false;
    bool Parpadeando = false;  // the blink timer should run

    // Every key silver, as before the first keystroke.
    void Platear();
    void ColorearTeclas(bool colores);
    // 0: nothing to press (the blink stops); 255: the dark phase of the blink.
    void MarcarTecla(unsigned char caracter, bool colores);
    // One blink tick: shows the marked key or takes it away.
    void Parpadear(bool colores);
};
