// The learner's figures: strokes per minute, error and hit percentages, the grade, and the
// captions of the results panel. Every window that shows a figure uses these functions.
#pragma once

#include "platform/Texto.h"

// Grading constants.
inline constexpr int PPMMinimo = 50;
inline constexpr int PPMMedio = 100;
inline constexpr int PPMMaximo = 200;
inline constexpr int ErrorMinimo = 1;
inline constexpr int ErrorMedio = 6;
inline constexpr int ErrorMaximo = 13;
inline constexpr int PesoErrores = 6;
inline constexpr int PesoVelocidad = 4;

// The most that one practice can produce: a whole day of typing at 100 keystrokes a second,
// beyond any typist and four times the usual repeat rate of a key held down. A stored count
// above these comes from a damaged or forged file, never from practice. Kept low enough that
// every product of the figures also fits in 32 bits.
inline constexpr int MaximoSegundos = 24 * 60 * 60;
inline constexpr int MaximoPulsaciones = 100 * MaximoSegundos;

// Only hits count as strokes; 0 without seconds.
int CalcularPPM(int aciertos, int segundos);
// Both 0 before the first keystroke; otherwise they add up to 100.
int PorcentajeErrores(int aciertos, int errores);
int PorcentajeAciertos(int aciertos, int errores);
// Scores 0..100.
int PuntosVelocidad(int ppm);
int PuntosErrores(int porcentajeErrores);
int MediaPonderada(int a, int pesoA, int b, int pesoB);
// The grade 0..100.
int CalcularNota(int porcentajeErrores, int ppm);

enum class TCara { Ninguna, Triste, Normal, Sonrie };
// The face of a grade; Ninguna for a value outside 0..100 (the picture then stays as it was).
TCara CaraDeNota(int nota);

// "Tiempo: 2 m. 5 sg."
Texto TextoTiempo(int segundos);

// Width of the sunken progress bars of the results panel.
inline constexpr int AnchoPanelProgreso = 105;

// Everything the results panel shows, computed from the counters.
struct FigurasPanel {
    Texto Archivo;  // set by whoever starts the practice
    Texto PPM, Tiempo, NErrores, NAciertos, Nota, NLinea, ProgresoTotal, ProgresoLinea;
    TCara Cara = TCara::Ninguna;  // Ninguna: imgCara hidden
    int Calificacion = 0;         // the grade, also kept for the lesson results window's verdict
    int TotalMaximo = 100, TotalPosicion = 0, AnchoTotal = 0;
    int LineaMaximo = 100, LineaPosicion = 0, AnchoLinea = 0;
};

struct Contadores {
    int NAciertos = 0, NErrores = 0, NSegundos = 0, NLinea = 0, PosTexto = 0;
    int Lineas = 0;      // lines of the practice text
    int LargoLinea = 0;  // length of the current line
};

// Rewrites every figure of `panel` from the counters; the face stays when the grade has none.
void CalcularFiguras(const Contadores& c, FigurasPanel& panel);
