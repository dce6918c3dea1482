// Where the user data file lives.
#pragma once

#include <string>

// Full path of "Tecluma.dat"; every TIniFile of the program is opened on it.
extern std::string ArchivoDatos;

// Whether the program in that folder (with a trailing "/") was installed: its installation put
// the desktop entry beside it.
bool ProgramaInstalado(const std::string& carpetaPrograma);
// The program's folder when it already holds the file (a portable copy), or when it is writable
// and the program was not installed; otherwise the desktop's data folder for the user, created
// when needed. Both with a trailing "/".
std::string ElegirArchivoDatos(const std::string& carpetaPrograma, const std::string& carpetaDatos);
// Sets ArchivoDatos for this run.
void PrepararArchivoDatos();
