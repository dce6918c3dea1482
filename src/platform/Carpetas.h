// Where the program lives and where it may keep its data.
#pragma once

#include <string>

// The folder of the running executable, with a trailing "/".
std::string CarpetaPrograma();
// The user's data folder of the desktop ($XDG_DATA_HOME or ~/.local/share) + "/Tecluma/".
std::string CarpetaDatosUsuario();
