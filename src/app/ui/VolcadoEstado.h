// Test hook for the real-display tests: when the environment variable TECLUMA_ESTADO names a
// file, the practice state is written there (whole, replaced atomically) after every key the
// program handles and twice a second. Without the variable nothing is installed.
#pragma once

void InstalarVolcadoEstado();
