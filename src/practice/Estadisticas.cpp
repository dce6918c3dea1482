#include "practice/Estadisticas.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

namespace {
// Sums and products of counters are worked out in 64 bits, where none of them overflows; a
// figure that an int cannot hold comes back as the nearest one it can.
using Ancho = std::int64_t;
int AEntero(Ancho v) { return static_cast<int>(std::clamp<Ancho>(v, INT_MIN, INT_MAX)); }
}  // namespace

int CalcularPPM(int aciertos, int segundos) { return segundos > 0 ? AEntero(Ancho{aciertos} * 60 / segundos) : 0; }

int PorcentajeErrores(int aciertos, int errores) {
    const Ancho total = Ancho{aciertos} + errores;
    return total != 0 ? AEntero(Ancho{errores} * 100 / total) : 0;
}

int PorcentajeAciertos(int aciertos, int errores) {
    return Ancho{aciertos} + errores != 0 ? AEntero(100 - Ancho{PorcentajeErrores(aciertos, errores)}) : 0;
}

int PuntosVelocidad(int ppm) {
    if (ppm <= PPMMinimo) return 0;
    if (ppm <= PPMMedio) return (ppm - PPMMinimo) * 50 / (PPMMedio - PPMMinimo);
    if (ppm <= PPMMaximo) return (ppm - PPMMedio) * 50 / (PPMMaximo - PPMMedio) + 50;
    return 100;
}

int PuntosErrores(int e) {
    if (e <= ErrorMinimo) return 100;
    if (e <= ErrorMedio) return 100 - (e - ErrorMinimo) * 50 / (ErrorMedio - ErrorMinimo);
    if (e <= ErrorMaximo) return 50 - (e - ErrorMedio) * 50 / (ErrorMaximo - ErrorMedio);
    return 0;
}

int MediaPonderada(int a, int pesoA, int b, int pesoB) {
    return AEntero((Ancho{a} * pesoA + Ancho{b} * pesoB) / (Ancho{pesoA} + pesoB));
}

int CalcularNota(int porcentajeErrores, int ppm) {
    return MediaPonderada(PuntosErrores(porcentajeErrores), PesoErrores, PuntosVelocidad(ppm), PesoVelocidad);
}

TCara CaraDeNota(int nota) {
    if (nota < 0 || nota > 100) return TCara::Ninguna;
    if (nota <= 40) return TCara::Triste;
    if (nota <= 65) return TCara::Normal;
    return TCara::Sonrie;
}

namespace {
Texto Num(int n) { return std::to_string(n); }
// Bar width for `pos` of `max`; no lines or an empty line must not divide by zero.
int Proporcion(int ancho, int pos, int max) { return max > 0 ? AEntero(Ancho{ancho} * pos / max) : 0; }
}  // namespace

Texto TextoTiempo(int segundos) { return "Tiempo: " + Num(segundos / 60) + " m. " + Num(segundos % 60) + " sg."; }

void CalcularFiguras(const Contadores& c, FigurasPanel& p) {
    p.ProgresoTotal = "Total:";
    p.ProgresoLinea = "Línea:"_w;
    if (c.NLinea == 0) {
        p.Tiempo = "Tiempo: 0m. 0sg.";
        p.PPM = "PPM: 0";
        p.NErrores = "Nº de errores: 0 (0%)"_w;
        p.NAciertos = "Nº de aciertos: 0 (0%)"_w;
        p.Nota = "Nota 0 (sobre 100)";
        p.NLinea = "Línea nº0 de 0"_w;
        p.TotalPosicion = p.LineaPosicion = 0;
        p.AnchoTotal = p.AnchoLinea = 0;
        return;
    }
    const int e = PorcentajeErrores(c.NAciertos, c.NErrores);
    const int ppm = CalcularPPM(c.NAciertos, c.NSegundos);
    const int n = CalcularNota(e, ppm);
    p.Tiempo = TextoTiempo(c.NSegundos);
    p.PPM = "PPM: " + Num(ppm);
    p.NErrores = "Nº de errores: "_w + Num(c.NErrores) + " (" + Num(e) + "%)";
    p.NAciertos =
        "Nº de aciertos: "_w + Num(c.NAciertos) + " (" + Num(PorcentajeAciertos(c.NAciertos, c.NErrores)) + "%)";
    p.Nota = Ancho{c.NAciertos} + c.NErrores != 0 ? "Nota: " + Num(n) + " (sobre 100)" : Texto("Nota: ");
    if (const TCara cara = CaraDeNota(n); cara != TCara::Ninguna) p.Cara = cara;
    p.NLinea = "Línea nº "_w + Num(c.NLinea) + " de " + Num(c.Lineas);
    p.Calificacion = n;
    p.TotalMaximo = c.Lineas;
    p.TotalPosicion = c.NLinea;
    p.AnchoTotal = Proporcion(AnchoPanelProgreso, c.NLinea, c.Lineas);
    p.LineaMaximo = c.LargoLinea;
    p.LineaPosicion = c.PosTexto;
    p.AnchoLinea = Proporcion(AnchoPanelProgreso, c.PosTexto, c.LargoLinea);
}
