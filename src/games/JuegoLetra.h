// What the slippery-letter and the navigating-letter games share: the letters they draw
// from, the levels, the score and its captions.
#pragma once

#include <optional>
#include <random>
#include <string_view>

#include "platform/Reproductor.h"
#include "platform/Texto.h"

namespace juegoletra {

// The items of RadioGroupModalidad, in their order.
enum class NivelJuego { Novato = 0, Normal = 1, Experto = 2 };
// What the level adds to the interval of the score's table, in ms.
int DesfaseNivel(NivelJuego nivel);

// The built-in letter set of "Con todas las letras".
inline constexpr std::string_view TodasLasLetras = "asdfghjklñzxcvbnmqwertyuiop"_wv;
// Letters that the games tell apart only by their case: the others (ñ, vowels with accents)
// stay as they are, so Ñ and ñ are different letters.
inline int MayusculaJuego(int c) { return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c; }

// A character at a uniformly random position of a non-empty set.
char LetraAlAzar(std::string_view letras, std::mt19937& azar);

// The settings panel as it stands when a letter is chosen.
struct AjustesJuego {
    NivelJuego Nivel = NivelJuego::Novato;
    bool ConTodasLasLetras = true;  // CheckLetras
    Texto Letras;                   // EditLetras
};

// A letter of the set the settings give (the player's own: their LetrasDistintas, which the
// letter rain shares, games/JuegoAgua.h), or the refusal to show (as an error) instead.
struct LetraElegida {
    char Letra = 0;
    Texto Rechazo;  // empty: a letter was chosen
};
LetraElegida ElegirLetra(const AjustesJuego& ajustes, std::mt19937& azar);

// The score of one game.
struct Puntuacion {
    int PuntosPositivos = 0;
    int PuntosNegativos = 0;
    int PuntuacionMaxima = 0;
    int Total() const { return PuntosPositivos - PuntosNegativos; }
    void Reiniciar() { *this = Puntuacion(); }
    // The best total of the game follows the total.
    void AnotarMaxima();
};

// The four score captions, as the labels show them.
struct RotulosPuntos {
    Texto Positivos = "Puntos positivos:";
    Texto Negativos = "Puntos negativos:";
    Texto Total = "Total:";
    Texto Maxima = "Puntuación máxima alcanzada:"_w;
};
Texto RotuloPositivos(int n);
Texto RotuloNegativos(int n);
Texto RotuloTotal(int total);
Texto RotuloMaxima(int maxima);

// How the window draws the big letters: the width of a text and the height of its line.
class MedidaLetras {
public:
    virtual ~MedidaLetras() = default;
    virtual int Ancho(std::string_view texto) const = 0;
    virtual int Alto() const = 0;
};

// What a step of a game asks of the window besides showing the new state.
struct Aviso {
    std::optional<Sonido> Suena;
    Texto Rechazo;  // shown as an error once the timer has stopped
};

}  // namespace juegoletra
