// Where the user data file lives.
#pragma once

#include <string>

// Full path of "Tecluma.dat"; every TIniFile of the program is opened on it.
extern std::string ArchivoDatos;

// The program's folder when it is writable or already holds the file (a portable copy);
// otherwise the desktop's data folder for the user, created when needed. Both with a trailing "/".
std::string ElegirArchivoDatos(const std::string& carpetaPrograma, const std::string& carpetaDatos);
// Sets ArchivoDatos for this run.
void PrepararArchivoDatos();
