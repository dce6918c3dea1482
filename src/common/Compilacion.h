// When this copy of the program was built.
#pragma once

#include <ctime>

#include "platform/Reloj.h"
#include "platform/Texto.h"

// Seconds since 1970 (UTC): the build's SOURCE_DATE_EPOCH when it had one, else the moment
// of the build that last changed a source of the program.
std::time_t MomentoCompilacion();

// The about window's stamp of a moment: "Build: dd/mm/yyyy hh:nn:ss".
Texto RotuloBuild(const Momento& m);
