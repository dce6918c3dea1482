// The results text from the practice engine's figures: live, or from a stored report.
#include "content/Cursos.h"
#include "practice/ErroresLetra.h"
#include "practice/Estadisticas.h"
#include "practice/Practica.h"
#include "practice/TiposFallo.h"
#include "results/ResultadosLeccion.h"
#include "users/DatosUsuario.h"
#include "users/TDatosUsuario.h"

namespace {
std::string_view NombreCurso(int curso) {
    return curso >= 0 && curso < NCursos ? SufijosCursos[static_cast<std::size_t>(curso)] : std::string_view();
}

Texto Num(int n) { return std::to_string(n); }
}  // namespace

TResultadosVivos ResultadosVivos(const Practica& p, std::string_view usuario) {
    TResultadosVivos r;
    r.Archivo = p.Panel.Archivo;
    r.PPM = p.Panel.PPM;
    r.Tiempo = p.Panel.Tiempo;
    r.NErrores = p.Panel.NErrores;
    r.NAciertos = p.Panel.NAciertos;
    r.Nota = p.Panel.Nota;
    r.Usuario = Texto(usuario);
    r.ListaErrores = ListaErrores(p.ErroresPorLetra);
    r.TiposFallo = ResumenFallos(p.Fallos);
    r.AciertoForzado = p.AciertoForzado;
    r.Calificacion = p.Panel.Calificacion;
    return r;
}

Texto TituloInforme(const TDatosUsuario& d) {
    return "Resultados para: Lección "_w + Num(d.NLeccion) + Texto(NombreCurso(d.NCurso));
}

int NotaInforme(const TDatosUsuario& d) {
    return CalcularNota(PorcentajeErrores(d.NAciertos, d.NErrores), CalcularPPM(d.NAciertos, d.NSegundos));
}

std::vector<Texto> LineasInforme(const TDatosUsuario& d) {
    TResultadosVivos r;
    r.PPM = "PPM: " + Num(CalcularPPM(d.NAciertos, d.NSegundos));
    r.Tiempo = TextoTiempo(d.NSegundos);
    r.NErrores = "Nº de errores: "_w + Num(d.NErrores) + " (" + Num(PorcentajeErrores(d.NAciertos, d.NErrores)) + "%)";
    r.NAciertos =
        "Nº de aciertos: "_w + Num(d.NAciertos) + " (" + Num(PorcentajeAciertos(d.NAciertos, d.NErrores)) + "%)";
    r.Nota = "Nota: " + Num(NotaInforme(d)) + " (sobre 100)";
    r.Usuario = "Usuario: " + d.Nombre;
    // With misses, only the listing goes in, even when none of them was on a listed character.
    if (d.NErrores != 0) {
        r.ListaErrores = ListaErroresDeTexto(d.NErroresCaracteres);
        r.TiposFallo = ResumenFallos(FallosDeDatos(d));
    }
    return LineasDeResultados(TituloInforme(d), d.FechaHora, r, d.NErrores == 0, NotaInforme(d));
}
