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
    // With every stroke shown and more than one left: 1 on the keys of the stroke due now, 2 on
    // those of the next one; 0 elsewhere.
    std::array<unsigned char, NTeclas> Orden{};
    unsigned char TeclaMarcada = 0;
    bool ParpadeoVisible = false;
    bool Parpadeando = false;  // the blink timer should run
    // The option "Guía de todas las pulsaciones": every key that the character needs, stroke by
    // stroke, and the right Alt key shown as "Alt Gr" (struck with the thumb). Off: only the
    // keys that the character lights by itself.
    bool TodasLasPulsaciones = false;
    bool Numerico = false;  // the keypad is the view shown
    int Hechas = 0;         // strokes of TeclaMarcada already made (its dead key)

    // Every key silver, as before the first keystroke.
    void Platear();
    void ColorearTeclas(bool colores);
    // 0: nothing to press (the blink stops); 255: the dark phase of the blink. Any other
    // character is marked from its first stroke.
    void MarcarTecla(unsigned char caracter, bool colores);
    // One blink tick: shows the marked key or takes it away.
    void Parpadear(bool colores);
    // A dead key was struck: when it is the first stroke of the marked character, the keys of
    // its letter are shown now. False when nothing changed.
    bool AcentoPulsado(unsigned char acento, bool colores);
    // The caption of a key as the keyboard shows it now.
    std::string_view Rotulo(int tecla) const;
    // What is left to press, in words (with every stroke shown; empty otherwise).
    Texto Descripcion() const;

private:
    void Pintar(unsigned char caracter, bool colores);
};
