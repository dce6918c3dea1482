// Every key that a character needs on the Spanish PC layout, stroke by stroke in the order it
// is typed, with the finger and the hand of each key: what the guides show when they show
// every stroke.
#pragma once

#include <array>
#include <string_view>

#include "guides/Dedos.h"
#include "platform/Texto.h"

enum TMano { mnIzquierda, mnDerecha, mnAmbas };  // mnAmbas: the space bar, struck by either thumb

// One key of a stroke.
struct TToque {
    int Tecla = -1;  // index in TablaTeclas()
    TDedo Dedo = ddMenique;
    TMano Mano = mnIzquierda;
    std::string_view Nombre;  // Windows-1252: what the key gives here, "a", "Á", "´", "Mayúsculas", "Alt Gr"...
};

// Keys held down together: the modifier (Shift or AltGr) first, then the key it changes.
struct TPulsacion {
    std::array<TToque, 2> Toques{};
    int NToques = 0;
    bool Muerta = false;  // a dead accent: it writes nothing until the next stroke
};

// The strokes of one character: the dead accent first when it has one, then its letter.
struct TPulsaciones {
    std::array<TPulsacion, 2> Pulsacion{};
    int N = 0;  // 0: no key of the layout gives the character
};

// On the main block of keys, and on the numeric keypad (the keypad course).
const TPulsaciones& PulsacionesDe(unsigned char c);
const TPulsaciones& PulsacionesNumericas(unsigned char c);

// The right Alt key, the one that gives the third symbol of a key.
int TeclaAltGr();
// The key of a dead accent: "´" and "¨" share one, "`" and "^" the other; -1 for anything else.
int TeclaDeAcento(unsigned char acento);
// The dead key that c's first stroke strikes; -1 when c begins with no dead key.
int TeclaMuertaDe(unsigned char c);

// The strokes from `desde` (0-based) on, in words:
// "Meñique derecho: ´ — luego meñique izquierdo: a"; empty when none is left.
Texto DescribirPulsaciones(const TPulsaciones& p, int desde);

// The windows do not see a dead key being pressed: the input method takes it and hands on
// the composed letter. They see the key let go, which may come after the letter when the
// learner holds the accent while striking the vowel. This tells the two releases apart.
class SeguimientoAcento {
public:
    // A dead key let go (its accent, "´" "¨" "`" "^"): true when its letter is still to come.
    bool Soltada(unsigned char acento);
    // A typed character (a Windows-1252 byte or TeclaSinCodigo).
    void Tecleado(int c);

private:
    bool esperando_ = false;  // a dead key was let go and no character came since
    int sinSoltar_ = -1;      // the dead key of a character composed while it was held
};
