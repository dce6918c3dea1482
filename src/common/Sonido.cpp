#include "common/Sonido.h"

bool SonidoTeclas = true;
bool SonidoErrores = true;

namespace {
ReproductorSonido* reproductor = nullptr;
}

void PonerReproductorSonido(ReproductorSonido* r) { reproductor = r; }
ReproductorSonido* ReproductorActual() { return reproductor; }

void ReproducirSonido(Sonido s) {
    if (!reproductor) return;
    if (s == Sonido::Acierto ? SonidoTeclas : SonidoErrores) reproductor->Reproducir(s);
}
