// Start-up shared by the program and the window tests.
#pragma once

class QApplication;

// Registers the compiled-in resources (pictures, sounds).
void IniciarRecursos();
// Opens the sound device (on a background thread) with the two built-in sounds.
void IniciarSonido();
void TerminarSonido();
// Creates every window once, in the program's order, into the program's list of windows
// (common/ui/ListaVentanas.h); DestruirVentanas ends them all, the last made first.
void CrearVentanas();
void DestruirVentanas();
// The end of a run, after the event loop: background jobs are cancelled and given a moment
// to end, then the windows and the sound go. Returns `codigo`; when a job would not stop, the
// process ends here with it, leaving that job's thread alone.
int TerminarPrograma(int codigo);
