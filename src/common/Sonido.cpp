#include "common/Sonido.h"

bool SonidoTeclas = true;
bool SonidoErrores = true;

namespace {
ReproductorSonido* reproductor = nullptr;
}

void PonerReproductorSonido(ReproductorSonido* r) { reproductor = r; }
ReproductorSonido* ReproductorActual() { return reproductor; }

void ReproducirSonido(std::string_view nombre) {
    if (!reproductor) return;
    if (nombre == "ACIERTO" && SonidoTeclas)
        reproductor->Reproducir(ReproductorSonido::Acierto);
    else if (nombre == "FALLO" && SonidoErrores)
        reproductor->Reproducir(ReproductorSonido::Fallo);
}
