// The main window as the window tests and the benchmarks start it.
#pragma once

class TForm1;

// The main window and its secondary windows, made once as at start, with the dialog answers
// cleared and a closing effect that takes no time.
TForm1* CrearVentanaPrincipal();
// A fresh set of windows, as at a new start of the program.
TForm1* NuevaVentanaPrincipal();
// Shows it; the warnings of the first showing (a small screen) are forgotten.
void MostrarVentanaPrincipal(TForm1* f);
