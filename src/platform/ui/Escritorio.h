// Handing addresses and files to the desktop's own programs (browser, mail, file viewer).
#pragma once

#include <QString>

class ProgramasEscritorio {
public:
    virtual ~ProgramasEscritorio() = default;
    // Opens an address (http:, mailto:) with its program; false when none could be started.
    virtual bool AbrirDireccion(const QString& direccion) = 0;
    // Opens a local file with the program associated with its type.
    virtual bool AbrirArchivo(const QString& ruta) = 0;

    // The program's web site, and a new message to its author.
    bool AbrirWeb();
    bool AbrirCorreo();
};

// The desktop every caller goes through: the system's, or the one a test put in its place.
// Background jobs call it too, so a replacement must be safe to call from any thread.
ProgramasEscritorio& ElEscritorio();
// Returns the one it replaces; nullptr puts the system's back.
ProgramasEscritorio* PonerEscritorio(ProgramasEscritorio* otro);
