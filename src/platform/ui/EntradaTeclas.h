// Keys held down, for the chords that the windows check while a key is typed.
#pragma once

// Whether a key (a Qt::Key) is held down now. Keys are followed by an application-wide
// filter installed with VigilarTeclas(); the modifiers are asked of the system.
void VigilarTeclas();
bool TeclaPulsada(int tecla);
