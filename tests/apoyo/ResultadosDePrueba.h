// The results panel of a finished lesson, shared by the core and the window tests.
#pragma once

#include "results/ResultadosLeccion.h"

inline TResultadosVivos ResultadosDePrueba(Texto usuario = "", Texto lista = "a : 2\r\nESPACIO : 1\r\n") {
    TResultadosVivos r;
    r.Archivo = "Lección 3"_w;
    r.PPM = "PPM: 120";
    r.Tiempo = "Tiempo: 1 m. 0 sg.";
    r.NErrores = "Nº de errores: 3 (2%)"_w;
    r.NAciertos = "Nº de aciertos: 120 (98%)"_w;
    r.Nota = "Nota: 78 (sobre 100)";
    r.Usuario = std::move(usuario);
    r.ListaErrores = std::move(lista);
    return r;
}
