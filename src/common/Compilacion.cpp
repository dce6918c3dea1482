#include "common/Compilacion.h"

#include "MomentoCompilacion.h"
#include "common/Fechas.h"

std::time_t MomentoCompilacion() { return static_cast<std::time_t>(TECLUMA_MOMENTO_COMPILACION); }

// Two digits for the hour too: the short date's pattern has one.
Texto RotuloBuild(const Momento& m) {
    return "Build: " + FormatearFecha("dd/mm/yyyy", m) + " " + FormatearFecha("hh:nn:ss", m);
}
