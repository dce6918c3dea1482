/*
 * Picks the next explanation text from a flag and a lesson number.
 */
#include "app/ConsejosGenerales.h"

#include "content/Cursos.h"

Texto ExplicacionAlternada(bool muestraNormas, int NLeccion) {
    if (!muestraNormas) return Texto(NormasGenerales);
    // Lessons count from 1 and the table from 0, so lesson 1 reads index 0.
    if (NLeccion < 1 || NLeccion > NLeccionesCurso) return {};
    return Texto(ExplicacionesActuales[static_cast<std::size_t>(NLeccion - 1)]);
}
