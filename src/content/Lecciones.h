// Starting a built-in lesson and switching course: the parts that need no window.
#pragma once

#include "content/Cursos.h"

struct Practica;

// Starts lesson `indice` + 1 (indice 0..19) of the selected course as a practice: its cleaned
// lines, its explanation in LabelExplica and "Lección n" plus the course suffix in LabelArchivo.
// Any other index is ignored and returns false.
bool CargarLeccion(Practica& p, int indice);

// The course switch without its windows: the tables of course `curso` become the current ones,
// NCurso follows, and lesson 1 of the new course starts, dropping the running practice.
// A course number outside 0..3 changes nothing and returns false.
bool CambiarCurso(Practica& p, int curso);

// Only the numeric keypad course shows the keypad and the right hand, and needs Num Lock on.
inline bool CursoConTecladoNumerico(int curso) { return curso == CursoTecladoNumerico; }
