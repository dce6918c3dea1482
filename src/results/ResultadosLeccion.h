// The text of the lesson results window: from the live results of a practice or from a
// stored lesson report.
#pragma once

#include <string_view>
#include <vector>

#include "platform/Texto.h"

struct TDatosUsuario;
struct Practica;

inline constexpr std::string_view SinErrores = "NINGUNO. NO HA COMETIDO ERRORES";
inline constexpr std::string_view CabeceraErrores = "Nº de errores cometidos por letras:"_wv;

// The remark on a grade 0..100.
std::string_view ComentarioNota(int nota);

// What the main window's results panel shows when a practice ends.
struct TResultadosVivos {
    Texto Archivo;  // LabelArchivo: "Lección 3", a file name...
    Texto PPM, Tiempo, NErrores, NAciertos, Nota;
    Texto Usuario;                  // LabelUsuario: "Usuario: Ana" or empty
    Texto ListaErrores;             // lines "name : count" + CR LF
    std::vector<Texto> TiposFallo;  // the summary of the misses by class (ResumenFallos)
    bool AciertoForzado = false;
    int Calificacion = 0;  // the grade 0..100 that the closing remark follows
};

// The captions and the grade of the results panel of `p` as they stand, with the caption of
// the main window's LabelUsuario.
TResultadosVivos ResultadosVivos(const Practica& p, std::string_view usuario);

// "Resultados para: " + the practice's name.
Texto TituloResultados(const TResultadosVivos& r);
// The lines of the results text of a practice that has just ended at `realizado` (the long
// date) with grade `nota`.
std::vector<Texto> LineasResultados(const TResultadosVivos& r, std::string_view realizado, int nota);

// "Resultados para: Lección 4 (Tec. Num)" and so on, by course.
Texto TituloInforme(const TDatosUsuario& d);
// The figures are computed again from the stored counters; the stored grade is not used.
int NotaInforme(const TDatosUsuario& d);
std::vector<Texto> LineasInforme(const TDatosUsuario& d);

// The common shape of both: title, date, the six figures, the listing (or the "no errors"
// line when `sinErrores`), the misses by class under their heading when there are any, the
// remark.
std::vector<Texto> LineasDeResultados(const Texto& titulo, const Texto& fecha, const TResultadosVivos& r,
                                      bool sinErrores, int nota);

// The results text as the window shows it, CR LF after every line.
Texto UnirLineas(const std::vector<Texto>& lineas);
