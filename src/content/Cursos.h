// The built-in courses: four courses of 20 lessons, each lesson an explanation and a practice
// text, plus the general rules and the exam texts. All of it is Windows-1252 with CR LF between
// lines, compiled in from resources/textos.
#pragma once

#include <array>
#include <string_view>

#include "platform/Texto.h"

inline constexpr int NCursos = 4;
inline constexpr int NLeccionesCurso = 20;
inline constexpr int NTextosExamen = 3;

// Course numbers, the positions of the course items in the options menu.
inline constexpr int CursoTecladoNormal = 0;
inline constexpr int CursoTecladoNumerico = 1;
inline constexpr int CursoSegundoMetodo = 2;
inline constexpr int CursoTercerMetodo = 3;

using TablaLecciones = std::array<std::string_view, NLeccionesCurso>;

extern const std::string_view NormasGenerales;
extern const std::array<TablaLecciones, NCursos> PracticasCurso;
extern const std::array<TablaLecciones, NCursos> ExplicacionesCurso;
extern const std::array<std::string_view, NTextosExamen> TextosExamen;

// The tables of the selected course. They refer to the built-in texts; nothing is copied.
extern TablaLecciones PracticasActuales;
extern TablaLecciones ExplicacionesActuales;

// Captions of the four course items, "Lecciones del curso para el teclado normal" and so on.
extern const std::array<std::string_view, NCursos> NombresCursos;
// What the name of a lesson gets after "Lección n": "", " (Tec. Num)", " (2º Método)", " (3º Método)".
extern const std::array<std::string_view, NCursos> SufijosCursos;

// Called once at start-up: the current tables become those of course 0.
void IniciarTablasCursos();
// The table part of a course switch: the current tables become those of course `curso`
// (0..3; anything else is ignored and returns false).
bool SeleccionarTablasCurso(int curso);
// The course whose tables are the current ones.
int CursoSeleccionado();

// "Lección n" for n = 1..20: the caption of the n-th item of the lessons menu.
Texto NombreLeccion(int n);
// The caption of LabelArchivo for lesson index `i` (0..19) of `curso`: "Lección 1 (Tec. Num)".
Texto TituloLeccion(int i, int curso);
