// The two sounds of the program and the options that silence them.
#pragma once

#include <string_view>

// Set by the menu items "Con s&onidos de teclas" and "Con sonidos de &errores".
extern bool SonidoTeclas;
extern bool SonidoErrores;

// What actually makes a sound; the window side installs the audio device's player.
class ReproductorSonido {
public:
    virtual ~ReproductorSonido() = default;
    enum Sonido { Acierto, Fallo };
    // Must return at once: it runs on every keystroke.
    virtual void Reproducir(Sonido s) = 0;
};

// The player in use (none: silence). Not owned.
void PonerReproductorSonido(ReproductorSonido* r);
ReproductorSonido* ReproductorActual();

// "ACIERTO" when SonidoTeclas is set, "FALLO" when SonidoErrores is set; any other name
// (other letter case included) plays nothing.
void ReproducirSonido(std::string_view nombre);
