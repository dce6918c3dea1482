#include "games/LetraNavegante.h"

using namespace juegoletra;

namespace {
struct Tramo {
    int hasta;  // the last total of the band
    int base;
};
constexpr Tramo TablaNavegante[] = {{4, 1000}, {10, 800}, {15, 650}, {20, 550}, {30, 500},
                                    {35, 450}, {40, 400}, {50, 350}, {60, 300}, {100, 250}};
constexpr int ArribaPorPaso[6] = {-10, 10, 30, 50, 30, 10};
}  // namespace

std::optional<int> BaseNavegante(int total) {
    if (total < -100) return std::nullopt;
    for (const Tramo& t : TablaNavegante)
        if (total <= t.hasta) return t.base;
    return std::nullopt;
}

int IntervaloNavegante(int actual, int total, NivelJuego nivel) {
    const std::optional<int> base = BaseNavegante(total);
    return base ? *base + DesfaseNivel(nivel) : actual;
}

int ArribaNavegante(int pasos) {
    const int resto = pasos % 6;
    return ArribaPorPaso[resto < 0 ? resto + 6 : resto];
}

void LetraNavegante::ButtonComenzarClick() {
    Puntos.Reiniciar();
    Linea.clear();
    EnMarcha = true;
}

Aviso LetraNavegante::Timer1Timer(const AjustesJuego& ajustes, const MedidaLetras& medida, std::mt19937& azar) {
    Aviso aviso;
    const LetraElegida elegida = ElegirLetra(ajustes, azar);
    if (!elegida.Rechazo.empty()) {
        EnMarcha = false;
        aviso.Rechazo = elegida.Rechazo;
        return aviso;
    }
    Linea += elegida.Letra;
    ++Pasos;
    ArribaLinea = ArribaNavegante(Pasos);
    Intervalo = IntervaloNavegante(Intervalo, Puntos.Total(), ajustes.Nivel);
    AjustesVisibles = false;
    if (medida.Ancho(Linea) >= AnchoCliente) ButtonTerminarClick();
    return aviso;
}

Aviso LetraNavegante::FormKeyPress(int key, const AjustesJuego& ajustes, const MedidaLetras& medida,
                                   std::mt19937& azar) {
    Aviso aviso;
    if (!EnMarcha) return aviso;
    while (Linea.size() < 2) {
        aviso = Timer1Timer(ajustes, medida, azar);
        // A refused letter set stops the game; the key goes with it.
        if (!EnMarcha) return aviso;
    }
    if (MayusculaJuego(key) == MayusculaJuego(Car(Linea, 1))) {
        aviso.Suena = Sonido::Acierto;
        Linea.erase(0, 1);
        ++Puntos.PuntosPositivos;
        Rotulos.Positivos = RotuloPositivos(Puntos.PuntosPositivos);
    } else {
        aviso.Suena = Sonido::Fallo;
        ++Puntos.PuntosNegativos;
        Rotulos.Negativos = RotuloNegativos(Puntos.PuntosNegativos);
    }
    Puntos.AnotarMaxima();
    Rotulos.Total = RotuloTotal(Puntos.Total());
    Rotulos.Maxima = RotuloMaxima(Puntos.PuntuacionMaxima);
    return aviso;
}

void LetraNavegante::ButtonTerminarClick() {
    EnMarcha = false;
    AjustesVisibles = true;
}
