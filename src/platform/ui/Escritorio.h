// Handing addresses and files to the desktop's own programs.
#pragma once

#include <QString>

// Opens an address (http:, mailto:) with its program; false when none could be started.
bool AbrirDireccion(const QString& direccion);
// Opens a local file with the program associated with its type.
bool AbrirArchivo(const QString& ruta);
