#include "results/Examenes.h"

#include <string>

#include "content/Cursos.h"
#include "practice/Practica.h"

Texto AvisoExamen(std::string_view primeraLinea) {
    Texto t = "\r";
    t += primeraLinea;
    t += "\r\nDebe procurar que la nota final de los exámenes sea superior a 75 puntos.\r\n"_wv;
    t +=
        "Durante la realización de los exámenes, no se producirán interrupciones de la escritura al cometer errores"_wv;
    return t;
}

Texto AvisoExamenIncorporado(int n) { return AvisoExamen("Está realizando el examen nº "_w + std::to_string(n)); }

Texto NombreExamenIncorporado(int n) { return "Examen nº "_w + std::to_string(n); }

Texto AvisoExamenLeccion(int n) {
    return AvisoExamen("Está realizando el examen de la lección nº "_w + std::to_string(n));
}

Texto NombreExamenLeccion(int n, int curso) {
    Texto t = "Examen Lección nº "_w + std::to_string(n);
    if (curso >= 0 && curso < NCursos) t += SufijosCursos[static_cast<std::size_t>(curso)];
    return t;
}

Texto AvisoExamenArchivo(std::string_view nombre) {
    return AvisoExamen("Está realizando una prueba de examen con el archivo: "_w + Texto(nombre));
}

Texto AvisoExamenGenerado(std::string_view letras) {
    return AvisoExamen("Está realizando el examen generado con las letras: "_w + Texto(letras));
}

Texto NombreExamenGenerado() { return "Examen generado"; }

bool RealizarExamen(Practica& p, int indice) {
    if (indice < 0 || indice >= NTextosExamen) return false;
    const int n = indice + 1;
    p.EmpezarPractica(TextosExamen[static_cast<std::size_t>(indice)], true, 0, AvisoExamenIncorporado(n),
                      NombreExamenIncorporado(n));
    return true;
}

bool ExaminarLeccion(Practica& p, int indice) {
    if (indice < 0 || indice >= NLeccionesCurso) return false;
    const int n = indice + 1;
    p.EmpezarPractica(PracticasActuales[static_cast<std::size_t>(indice)], true, 0, AvisoExamenLeccion(n),
                      NombreExamenLeccion(n, CursoSeleccionado()));
    return true;
}

void RealizarExamenGenerado(Practica& p, const std::vector<Texto>& lineas, std::string_view letras) {
    Texto texto;
    for (const Texto& l : lineas) texto.append(l).append("\r\n");
    p.EmpezarPractica(texto, true, 0, AvisoExamenGenerado(letras), NombreExamenGenerado());
}

bool RetrocesoModificable(const Practica& p) { return !(p.ModoExamen && p.NSegundos > 0); }
