// Start-up shared by the program and the window tests.
#pragma once

#include <functional>

class QApplication;

// Registers the compiled-in resources (pictures, sounds).
void IniciarRecursos();
// Qt's own dialogs (file and font dialogs, the buttons of the input boxes) speak Spanish,
// whatever the system's language: Qt's Spanish translation is loaded when it is installed.
void IniciarTraducciones();
// From here on SIGTERM and SIGINT end the run as closing the main window with "Sí" would,
// asking nothing: every event loop returns, a modal dialog's included, and TerminarPrograma
// saves the learner's progress. A second signal meanwhile changes nothing.
void VigilarSenales();
// The program's event loop, unless a signal during start-up (the splash, a message) has
// already asked for the end. Returns the loop's code.
int BuclePrincipal();
// Opens the sound device (on a background thread) with the two built-in sounds.
void IniciarSonido();
void TerminarSonido();
// Creates every window once, in the program's order, into the program's list of windows
// (common/ui/ListaVentanas.h); DestruirVentanas ends them all, the last made first.
// `trasSplash` runs once, when the splash is on the screen (at the latest when it closes).
void CrearVentanas(const std::function<void()>& trasSplash = {});
void DestruirVentanas();
// The end of a run, after the event loop: after a signal, the learner's unsaved progress is
// saved; background jobs are cancelled and given a moment to end, then the windows and the
// sound go. Returns `codigo`; when a job would not stop, the process ends here with it,
// leaving that job's thread alone.
int TerminarPrograma(int codigo);
