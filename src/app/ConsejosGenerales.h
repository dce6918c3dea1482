// "Consejos generales / Explicaciones de cada lección": the general rules and the current
// lesson's explanation take turns in the main window's explanation label.
#pragma once

#include "platform/Texto.h"

// What the label shows next: the general rules, unless it shows exactly them now; then the
// explanation of lesson `NLeccion` (1..20) of the selected course, or nothing outside a
// course lesson (an exam, a file of the learner's).
Texto ExplicacionAlternada(bool muestraNormas, int NLeccion);
