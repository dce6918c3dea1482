// Start-up shared by the program and the window tests.
#pragma once

class QApplication;

// Registers the compiled-in resources (pictures, sounds).
void IniciarRecursos();
// Opens the sound device (on a background thread) with the two built-in sounds.
void IniciarSonido();
void TerminarSonido();
// Creates every window once, in the program's order.
void CrearVentanas();
void DestruirVentanas();
