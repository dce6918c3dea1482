// The application object of the window tests and of the benchmarks.
#pragma once

class QApplication;

// Before the QApplication is made: the offscreen platform unless one was chosen, or, with
// `siHayPantalla`, also unless an X display is there.
void ElegirPlataforma(bool siHayPantalla = false);
// After: the compiled-in resources, Qt's Spanish, and a splash that does not wait.
void PrepararAplicacion();
// For a program without a main of its own (the benchmarks): the one application object,
// made at the first call, on a display when there is one.
QApplication& AplicacionUnica();
// Ends that object, if it was made; before main returns.
void CerrarAplicacionUnica();
