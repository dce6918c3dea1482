#include "results/VisorExamen.h"

#include <algorithm>
#include <string>

#include "practice/AjusteLinea.h"
#include "results/ArchivoInforme.h"

std::vector<Texto> LineasVisor(std::string_view texto) { return PartirEnLineas(texto); }

int NumeroCaracteres(const std::vector<Texto>& lineas) {
    int n = 0;
    for (const Texto& l : lineas) n += Largo(Recortar(l));
    return n;
}

Texto RotuloNLin(const std::vector<Texto>& lineas) { return "Nº de líneas: "_w + std::to_string(lineas.size()); }

Texto RotuloNCar(const std::vector<Texto>& lineas) {
    return "Nº de caracteres: "_w + std::to_string(NumeroCaracteres(lineas));
}

Texto TextoArchivo(const std::vector<Texto>& lineas) {
    std::size_t largo = 0;
    for (const Texto& l : lineas) largo += l.size() + 2;
    Texto t;
    t.reserve(largo);
    for (const Texto& l : lineas) t.append(l).append("\r\n");
    return t;
}

std::string ConExtensionTxt(std::string_view archivo) { return ConExtension(archivo, ".txt"); }

std::vector<LineaImpresa> ColocarLineas(const std::vector<int>& altos, int altoPagina) {
    std::vector<LineaImpresa> r;
    if (altos.empty()) return r;
    const int h = std::max(altos.front(), 1);
    const int porPagina = std::max((altoPagina - 2 * MargenImpresion) / h, 1);
    r.reserve(altos.size());
    for (std::size_t i = 0; i < altos.size(); ++i) {
        const int fila = static_cast<int>(i) % porPagina;
        LineaImpresa l;
        l.pagina = static_cast<int>(i) / porPagina;
        l.y = MargenImpresion + fila * altos[i];
        r.push_back(l);
    }
    return r;
}
