// The Spanish words of every failure that the core reports as a Resultado.
#pragma once

#include "common/Resultado.h"
#include "common/TipoMensaje.h"
#include "platform/Texto.h"

// The message for `r` (empty when it went well).
Texto MensajeError(const Resultado& r);
// tmAviso for a refusal the learner can correct at once, tmError for the rest.
TTipoMensaje TipoMensajeError(const Resultado& r);
// True when `r` went well; otherwise shows its message and gives false, so that callers stop.
bool SinError(const Resultado& r);
