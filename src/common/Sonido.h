// The two sounds of the program and the options that silence them.
#pragma once

#include "platform/Reproductor.h"

// Set by the menu items "Con s&onidos de teclas" and "Con sonidos de &errores".
extern bool SonidoTeclas;
extern bool SonidoErrores;

// The player in use (none: silence). Not owned.
void PonerReproductorSonido(ReproductorSonido* r);
ReproductorSonido* ReproductorActual();

// Plays `s` unless its option silences it (SonidoTeclas for Acierto, SonidoErrores for Fallo).
void ReproducirSonido(Sonido s);
