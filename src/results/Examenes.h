// Exams of the exams menu: the built-in exam texts and the lessons of the selected course,
// typed without stopping on errors. The notices and names they show, and the lock on the
// backspace option once an exam's clock has counted.
#pragma once

#include <string_view>
#include <vector>

#include "platform/Texto.h"

struct Practica;

// The text of LabelExplica during an exam whose notice begins with `primeraLinea`.
Texto AvisoExamen(std::string_view primeraLinea);
// The notice and the name of built-in exam n (1..3): "Está realizando el examen nº n", "Examen nº n".
Texto AvisoExamenIncorporado(int n);
Texto NombreExamenIncorporado(int n);
// The notice and the name of the exam on lesson n (1..20) of `curso` (0..3): the name carries
// the course's suffix, "Examen Lección nº 3 (Tec. Num)".
Texto AvisoExamenLeccion(int n);
Texto NombreExamenLeccion(int n, int curso);
// The notice of an exam on a text file, named by the file's name without its folder.
Texto AvisoExamenArchivo(std::string_view nombre);
// The notice of an exam on a generated text, with the letters it was drawn from as typed, and
// its name, "Examen generado".
Texto AvisoExamenGenerado(std::string_view letras);
Texto NombreExamenGenerado();

// Starts built-in exam `indice` + 1 (0..2). Any other index is ignored and returns false.
bool RealizarExamen(Practica& p, int indice);
// Starts an exam on lesson `indice` + 1 (0..19) of the selected course. Any other index is
// ignored and returns false.
bool ExaminarLeccion(Practica& p, int indice);
// Starts an exam on the lines of a generated text as they stand, the learner's edits included.
void RealizarExamenGenerado(Practica& p, const std::vector<Texto>& lineas, std::string_view letras);

// Whether the backspace option may change now: always, but during an exam whose clock has
// counted a second.
bool RetrocesoModificable(const Practica& p);
