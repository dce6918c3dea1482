// "El juego de la letra escurridiza": one big letter at a random place, to be typed before it
// jumps. Each jump scores the letter just shown; the better the total, the quicker the jumps.
#pragma once

#include <optional>
#include <random>

#include "common/Degradado.h"
#include "games/JuegoLetra.h"

// The colours of LabelLetra, which also hold whether the letter on display was hit.
inline constexpr ColorBGR ColorLetraDiseno = 0xFF0000;    // blue, before the first letter of the run
inline constexpr ColorBGR ColorLetraNueva = 0x800000;     // navy, a letter not hit yet
inline constexpr ColorBGR ColorLetraAcertada = 0x0000FF;  // red, hit

// The base interval of a total, in ms; none outside -10..100, where the interval stays.
std::optional<int> BaseEscurridiza(int total);
// The interval after a jump that leaves `total`, at `nivel`, the timer's being `actual`.
int IntervaloEscurridiza(int actual, int total, juegoletra::NivelJuego nivel);

// The game's state, as the window shows it, and its steps.
class LetraEscurridiza {
public:
    static constexpr int AnchoCliente = 617;
    static constexpr int AltoCliente = 283;
    static constexpr int AltoPanel = 83;  // Panel1, at the bottom
    static constexpr int IntervaloInicial = 1500;

    juegoletra::Puntuacion Puntos;
    juegoletra::RotulosPuntos Rotulos;
    Texto Letra;  // the caption of LabelLetra
    ColorBGR ColorLetra = ColorLetraDiseno;
    int IzquierdaLetra = 280;
    int ArribaLetra = 40;
    int Intervalo = IntervaloInicial;  // Timer1's; kept from one game to the next
    bool EnMarcha = false;             // Timer1 enabled
    bool AjustesVisibles = true;       // PanelNLetras and ButtonComenzar shown, ButtonTerminar hidden

    // Opening the window empties the letter.
    void FormShow() { Letra.clear(); }
    // A new game: the counts go to 0 and the timer runs, with the interval it had.
    void ButtonComenzarClick();
    // A jump: scores the letter on display, sets the interval and shows a new letter in the
    // area above the panel (or refuses the player's own letters).
    juegoletra::Aviso Timer1Timer(const juegoletra::AjustesJuego& ajustes, const juegoletra::MedidaLetras& medida,
                                  std::mt19937& azar);
    // Any typed character, in a game or not: the letter on display turns red when it is hit.
    // The counts never change here.
    juegoletra::Aviso FormKeyPress(int key);
    // The letter and the score stay on display.
    void ButtonTerminarClick();
    void FormClose() {
        if (EnMarcha) ButtonTerminarClick();
    }
};
