#include "results/ResultadosLeccion.h"

#include "practice/TiposFallo.h"

namespace {
// The per-character listing goes in as text: each CR LF ends a line.
void AnadirListado(std::vector<Texto>& lineas, std::string_view listado) {
    std::size_t desde = 0;
    while (desde < listado.size()) {
        std::size_t fin = listado.find("\r\n", desde);
        if (fin == std::string_view::npos) fin = listado.size();
        lineas.emplace_back(listado.substr(desde, fin - desde));
        desde = fin + 2;
    }
}
}  // namespace

std::string_view ComentarioNota(int nota) {
    if (nota <= 60) return "Estos resultados no son buenos, deberías mejorarlos."_wv;
    if (nota <= 70) return "Estos resultados son aceptables pero te aconsejo que los intentes mejorar.";
    return "Estos resultados son buenos, puedes seguir adelante.";
}

Texto TituloResultados(const TResultadosVivos& r) { return "Resultados para: " + r.Archivo; }

std::vector<Texto> LineasDeResultados(const Texto& titulo, const Texto& fecha, const TResultadosVivos& r,
                                      bool sinErrores, int nota) {
    std::vector<Texto> l = {
        titulo + " del curso Tecluma", fecha, "", r.PPM, r.Tiempo, r.NErrores, r.NAciertos, r.Nota, r.Usuario, "",
        Texto(CabeceraErrores)};
    AnadirListado(l, sinErrores ? SinErrores : std::string_view(r.ListaErrores));
    if (!sinErrores && !r.TiposFallo.empty()) {
        l.emplace_back();
        l.emplace_back(CabeceraTiposFallo);
        l.insert(l.end(), r.TiposFallo.begin(), r.TiposFallo.end());
    }
    l.emplace_back();
    l.emplace_back(ComentarioNota(nota));
    return l;
}

std::vector<Texto> LineasResultados(const TResultadosVivos& r, std::string_view realizado, int nota) {
    return LineasDeResultados(TituloResultados(r), "Realizado el " + Texto(realizado), r, r.ListaErrores.empty(), nota);
}

Texto UnirLineas(const std::vector<Texto>& lineas) {
    Texto r;
    for (const Texto& l : lineas) r.append(l).append("\r\n");
    return r;
}
