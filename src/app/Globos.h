// The balloon look of the program's hints: tool tips with a rounded, pale yellow body.
// The transparency window switches it off and on while it works.
#pragma once

void CrearGlobos();
void DestruirGlobos();
bool GlobosActivos();
