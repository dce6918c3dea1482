// The learner's own text file as a lesson or an exam: the main window's start of a practice on
// one, and the folder its open dialog starts in.
#pragma once

#include <string>

#include "common/Resultado.h"

struct Practica;

// Starts a practice on the file `Archivo` (a path as the system names it), as an exam when
// `Examen`: its text, the explanation file's text in LabelExplica when there is one (in both
// modes), else the exam notice or "Está trabajando con el archivo: "; the file's name in
// LabelArchivo; NLeccion 0. Both files are read once, here. When either cannot be read the
// practice is left reset and idle, and the failure comes back.
Resultado CargarArchivoTexto(Practica& p, const std::string& Archivo, bool Examen);

// Where the open dialog starts: the program's folder in a portable copy, the one whose data file
// `archivoDatos` is kept beside the program (the decision taken at start-up), else the learner's
// own folder `personal`. Both folders come with a trailing "/".
std::string CarpetaArchivosPropios(const std::string& carpetaPrograma, const std::string& archivoDatos,
                                   const std::string& personal);
