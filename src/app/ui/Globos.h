// The balloon look of the program's hints: pale yellow tool tips with a thin frame (square
// corners: without a compositor rounded ones would show black corners).
// The transparency window switches it off and on while it works.
#pragma once

void CrearGlobos();
void DestruirGlobos();
bool GlobosActivos();
