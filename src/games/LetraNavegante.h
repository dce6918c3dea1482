// "El juego de la letra navegante": a line of big letters grows from the right edge, one
// letter a tick, bobbing like a boat. Each hit takes its first letter away, each miss costs a
// point, and the game ends when the line is as wide as the window.
#pragma once

#include <optional>
#include <random>

#include "games/JuegoLetra.h"

// The base interval of a total, in ms; none outside -100..100, where the interval stays.
std::optional<int> BaseNavegante(int total);
// The interval after a tick at `total` and `nivel`, the timer's being `actual`.
int IntervaloNavegante(int actual, int total, juegoletra::NivelJuego nivel);
// The top of the line after `pasos` ticks since the program started.
int ArribaNavegante(int pasos);

// The game's state, as the window shows it, and its steps.
class LetraNavegante {
public:
    static constexpr int AnchoCliente = 616;
    static constexpr int AltoCliente = 303;
    static constexpr int AltoPanel = 79;      // Panel1, at the bottom
    static constexpr int DerechaLinea = 617;  // the line grows leftwards from here
    static constexpr int IntervaloInicial = 600;

    juegoletra::Puntuacion Puntos;
    juegoletra::RotulosPuntos Rotulos;
    Texto Linea;  // the caption of StaticText1
    int ArribaLinea = 10;
    int Intervalo = IntervaloInicial;  // Timer1's; kept from one game to the next
    int Pasos = 0;                     // ticks since the program started, never reset
    bool EnMarcha = false;             // Timer1 enabled
    bool AjustesVisibles = true;       // PanelNLetras and ButtonComenzar shown, ButtonTerminar hidden

    // Opening the window empties the line.
    void FormShow() { Linea.clear(); }
    // A new game: the counts go to 0, the line is emptied and the timer runs with the
    // interval it had.
    void ButtonComenzarClick();
    // A tick: one more letter at the right end (or the player's own letters refused), the
    // line bobs, the interval follows the total, and a line as wide as the window ends the game.
    juegoletra::Aviso Timer1Timer(const juegoletra::AjustesJuego& ajustes, const juegoletra::MedidaLetras& medida,
                                  std::mt19937& azar);
    // A typed character, judged against the first letter of the line while a game runs. A line
    // shorter than two letters first grows at once.
    juegoletra::Aviso FormKeyPress(int key, const juegoletra::AjustesJuego& ajustes,
                                   const juegoletra::MedidaLetras& medida, std::mt19937& azar);
    // The line and the score stay on display.
    void ButtonTerminarClick();
    void FormClose() {
        if (EnMarcha) ButtonTerminarClick();
    }
};
