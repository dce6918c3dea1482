// Writing report files and naming them.
#pragma once

#include <string>
#include <string_view>

#include "common/Resultado.h"
#include "platform/Archivos.h"

// Writes `texto` as the whole content of `archivo` (a local path in the system's encoding), as
// EscribirArchivo does. A file that could not be created or written gives the code `fallo`
// with the path and the system's error number.
Resultado GuardarTexto(std::string_view texto, const std::string& archivo,
                       CodigoError fallo = CodigoError::guardarInforme);

// The name with its extension replaced by ".htm" (ConExtension), or ".htm" added.
inline std::string ConExtensionHtm(std::string_view archivo) { return ConExtension(archivo, ".htm"); }
