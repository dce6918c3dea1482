// Writing report files and naming them.
#pragma once

#include <string>
#include <string_view>

#include "common/Resultado.h"

// Writes `texto` as the whole content of `archivo` (a local path in the system's encoding).
// A read-only file is overwritten and stays read-only. A file that could not be created or
// written gives the code `fallo` with the path and the system's error number.
Resultado GuardarTexto(std::string_view texto, const std::string& archivo,
                       CodigoError fallo = CodigoError::guardarInforme);

// The name with its extension replaced by `extension` (".htm"), or the extension added when
// it has none. The extension starts at the last full stop of the name after the last "/"; a
// stop that opens the name (".informe") starts no extension.
std::string ConExtension(std::string_view archivo, std::string_view extension);
inline std::string ConExtensionHtm(std::string_view archivo) { return ConExtension(archivo, ".htm"); }
