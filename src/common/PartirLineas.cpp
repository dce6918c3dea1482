#include "common/PartirLineas.h"

namespace {
void PartirParrafo(std::string_view p, int ancho, const MedirTexto& medir, std::vector<Texto>& r) {
    while (!p.empty()) {
        if (medir(p) <= ancho) {
            r.emplace_back(p);
            return;
        }
        // The longest prefix that fits, found by bisection: widths grow with length.
        std::size_t bajo = 1, alto = p.size();
        while (bajo < alto) {
            std::size_t m = (bajo + alto + 1) / 2;
            if (medir(p.substr(0, m)) <= ancho)
                bajo = m;
            else
                alto = m - 1;
        }
        std::size_t corte = bajo;
        // Break after the last space of the part that fits, as an edit box does.
        auto espacio = p.substr(0, bajo + 1).find_last_of(' ');
        if (espacio != std::string_view::npos && espacio > 0) corte = espacio + 1;
        Texto linea(p.substr(0, corte));
        while (!linea.empty() && linea.back() == ' ' && corte < p.size()) linea.pop_back();
        r.push_back(linea);
        p.remove_prefix(corte);
        while (!p.empty() && p.front() == ' ' && corte == espacio + 1) p.remove_prefix(1);
    }
}
}  // namespace

std::vector<Texto> PartirLineas(std::string_view texto, int ancho, const MedirTexto& medir) {
    std::vector<Texto> r;
    std::size_t inicio = 0;
    while (inicio <= texto.size()) {
        std::size_t fin = texto.find_first_of("\r\n", inicio);
        std::string_view parrafo = texto.substr(inicio, fin == std::string_view::npos ? texto.npos : fin - inicio);
        if (parrafo.empty())
            r.emplace_back();
        else
            PartirParrafo(parrafo, ancho, medir, r);
        if (fin == std::string_view::npos) break;
        inicio = fin + ((texto[fin] == '\r' && fin + 1 < texto.size() && texto[fin + 1] == '\n') ? 2 : 1);
    }
    if (!r.empty() && r.back().empty()) r.pop_back();
    return r;
}
