// The exam results: what the exam results window shows when an exam ends, and its HTML report.
#pragma once

#include <string_view>

#include "platform/Texto.h"
#include "results/ResultadosLeccion.h"

struct Practica;

struct TResultadosExamen {
    // The main window's captions (the practice's name, speed, errors, grade, user), the
    // per-character listing and the hidden chord.
    TResultadosVivos Vivos;
    Texto Retroceso;     // LabelRetroceso
    Texto TextoCopiado;  // the exam's lines, each ended by CR
    Texto TextoEscrito;  // the typed lines with their colour markup
};

// What closes the report after the typed text.
inline constexpr std::string_view FinInformeExamen = "</big></FONT></BODY></HTML>";

// "Retroceso permitido: SI" or "... NO".
Texto RotuloRetroceso(bool permitido);

// The results of the exam `p` has just finished, with the caption of the main window's
// LabelUsuario.
TResultadosExamen ResultadosExamen(const Practica& p, std::string_view usuario);

// The typed text as HTML: each line ends in "<BR>", a miss is red between lime text. Every
// typed character shows as typed: "<", "&" and the like as entities, letters beyond ASCII as
// character references, since the file declares no code page.
Texto EscritoAHTML(std::string_view escrito);

// The whole report file: the frame, the figures and the listing hidden in the script, then
// the typed text in plain HTML. `fecha` is the moment of saving.
Texto InformeExamen(const TResultadosExamen& r, std::string_view fecha);
