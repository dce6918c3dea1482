#include "content/Cursos.h"

#include <string>

// Course 0 already before IniciarTablasCursos runs; the built-in tables are constant-initialised.
TablaLecciones PracticasActuales = PracticasCurso[CursoTecladoNormal];
TablaLecciones ExplicacionesActuales = ExplicacionesCurso[CursoTecladoNormal];

const std::array<std::string_view, NCursos> NombresCursos = {
    "Lecciones del curso para el teclado normal"_wv,
    "Lecciones del curso para el teclado numérico"_wv,
    "Lecciones del curso para el teclado normal (2º método)"_wv,
    "Lecciones del curso para el teclado normal (3º método)"_wv,
};

const std::array<std::string_view, NCursos> SufijosCursos = {
    ""_wv,
    " (Tec. Num)"_wv,
    " (2º Método)"_wv,
    " (3º Método)"_wv,
};

namespace {
int cursoActual = CursoTecladoNormal;
}

void IniciarTablasCursos() { SeleccionarTablasCurso(CursoTecladoNormal); }

bool SeleccionarTablasCurso(int curso) {
    if (curso < 0 || curso >= NCursos) return false;
    PracticasActuales = PracticasCurso[curso];
    ExplicacionesActuales = ExplicacionesCurso[curso];
    cursoActual = curso;
    return true;
}

int CursoSeleccionado() { return cursoActual; }

Texto NombreLeccion(int n) { return "Lección "_w + std::to_string(n); }

Texto TituloLeccion(int i, int curso) {
    Texto t = NombreLeccion(i + 1);
    if (curso >= 0 && curso < NCursos) t += SufijosCursos[curso];
    return t;
}
