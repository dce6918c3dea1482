#include "games/LetraEscurridiza.h"

using namespace juegoletra;

namespace {
struct Tramo {
    int hasta;  // the last total of the band
    int base;
};
constexpr Tramo TablaEscurridiza[] = {{4, 2000},  {10, 1900}, {15, 1800}, {20, 1700}, {30, 1600}, {35, 1500},
                                      {40, 1400}, {45, 1300}, {50, 1200}, {55, 1100}, {100, 1000}};

// A random integer of [0, n - 1]; 0 when there is no room at all.
int AlAzarHasta(int n, std::mt19937& azar) {
    if (n <= 1) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(azar);
}
}  // namespace

std::optional<int> BaseEscurridiza(int total) {
    if (total < -10) return std::nullopt;
    for (const Tramo& t : TablaEscurridiza)
        if (total <= t.hasta) return t.base;
    return std::nullopt;
}

int IntervaloEscurridiza(int actual, int total, NivelJuego nivel) {
    const std::optional<int> base = BaseEscurridiza(total);
    return base ? *base + DesfaseNivel(nivel) : actual;
}

void LetraEscurridiza::ButtonComenzarClick() {
    Puntos.Reiniciar();
    EnMarcha = true;
}

Aviso LetraEscurridiza::Timer1Timer(const AjustesJuego& ajustes, const MedidaLetras& medida, std::mt19937& azar) {
    Aviso aviso;
    if (ColorLetra == ColorLetraAcertada) {
        ++Puntos.PuntosPositivos;
    } else {
        ++Puntos.PuntosNegativos;
        aviso.Suena = Sonido::Fallo;
    }
    Puntos.AnotarMaxima();
    const int total = Puntos.Total();
    Rotulos.Positivos = RotuloPositivos(Puntos.PuntosPositivos);
    Rotulos.Negativos = RotuloNegativos(Puntos.PuntosNegativos);
    Rotulos.Total = RotuloTotal(total);
    Rotulos.Maxima = RotuloMaxima(Puntos.PuntuacionMaxima);
    Intervalo = IntervaloEscurridiza(Intervalo, total, ajustes.Nivel);

    const LetraElegida elegida = ElegirLetra(ajustes, azar);
    if (!elegida.Rechazo.empty()) {
        EnMarcha = false;
        aviso.Rechazo = elegida.Rechazo;
        return aviso;
    }
    Letra.assign(1, elegida.Letra);
    ColorLetra = ColorLetraNueva;
    IzquierdaLetra = AlAzarHasta(AnchoCliente - medida.Ancho(Letra), azar);
    ArribaLetra = AlAzarHasta(AltoCliente - medida.Alto() - AltoPanel, azar);
    AjustesVisibles = false;
    return aviso;
}

Aviso LetraEscurridiza::FormKeyPress(int key) {
    Aviso aviso;
    const bool acierto = Letra.size() == 1 && MayusculaJuego(key) == MayusculaJuego(Car(Letra, 1));
    if (acierto) ColorLetra = ColorLetraAcertada;
    aviso.Suena = acierto ? Sonido::Acierto : Sonido::Fallo;
    return aviso;
}

void LetraEscurridiza::ButtonTerminarClick() {
    EnMarcha = false;
    AjustesVisibles = true;
}
