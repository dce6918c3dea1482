#include "content/Lecciones.h"

#include "practice/Practica.h"

bool CargarLeccion(Practica& p, int indice) {
    if (indice < 0 || indice >= NLeccionesCurso) return false;
    p.EmpezarPractica(PracticasActuales[indice], false, indice + 1, Texto(ExplicacionesActuales[indice]),
                      TituloLeccion(indice, CursoSeleccionado()));
    return true;
}

bool CambiarCurso(Practica& p, int curso) {
    if (!SeleccionarTablasCurso(curso)) return false;
    p.NCurso = curso;
    return CargarLeccion(p, 0);
}
