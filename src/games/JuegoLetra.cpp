#include "games/JuegoLetra.h"

#include <string>

#include "games/JuegoAgua.h"

namespace juegoletra {

int DesfaseNivel(NivelJuego nivel) {
    switch (nivel) {
        case NivelJuego::Normal:
            return 300;
        case NivelJuego::Experto:
            return -200;
        case NivelJuego::Novato:
            break;
    }
    return 1000;
}

char LetraAlAzar(std::string_view letras, std::mt19937& azar) {
    std::uniform_int_distribution<std::size_t> posicion(0, letras.size() - 1);
    return letras[posicion(azar)];
}

LetraElegida ElegirLetra(const AjustesJuego& ajustes, std::mt19937& azar) {
    if (ajustes.ConTodasLasLetras) return {LetraAlAzar(TodasLasLetras, azar), {}};
    const Texto d = ::LetrasDistintas(ajustes.Letras);
    if (d.empty())
        return {0, "Si no quieres jugar con todas las letras, tendrás que escribir las que quieres usar..."_w};
    if (d.size() < 8) return {0, "Mínimo 8 letras distintas, listillo..."_w};
    return {LetraAlAzar(d, azar), {}};
}

void Puntuacion::AnotarMaxima() {
    if (Total() > PuntuacionMaxima) PuntuacionMaxima = Total();
}

Texto RotuloPositivos(int n) { return "Puntos positivos:\t" + std::to_string(n); }
Texto RotuloNegativos(int n) { return "Puntos negativos:\t" + std::to_string(n); }
Texto RotuloTotal(int total) { return "Total:\t" + std::to_string(total); }
Texto RotuloMaxima(int maxima) { return "Puntuación máxima alcanzada: "_w + std::to_string(maxima); }

}  // namespace juegoletra
