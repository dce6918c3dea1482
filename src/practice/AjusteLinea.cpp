#include "practice/AjusteLinea.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>

LineaAjustada AjustarLinea(std::string_view texto, int anchoZona, bool noRomperPalabras, const MedidorTexto& medir,
                           std::string_view lineaSiguiente) {
    LineaAjustada r;
    if (texto.empty()) {
        r.Resto = lineaSiguiente;
        return r;
    }
    // Prefix widths are measured whole: with fractional advances they are not the sum of the
    // characters' widths. They grow with length, so the longest prefix that fits is bracketed
    // by doubling lengths and then found by halves: a line of characters that take no room (soft
    // hyphens) would otherwise have every one of its prefixes measured.
    const auto cabeLargo = [&](std::size_t n) { return medir(texto.substr(0, n)) < anchoZona; };
    std::size_t cabe = 0, noCabe = 1;  // a length that fits, and one that may not
    while (noCabe < texto.size() && cabeLargo(noCabe)) {
        cabe = noCabe;
        noCabe = std::min(2 * noCabe, texto.size());
    }
    if (noCabe == texto.size() && cabeLargo(noCabe)) cabe = noCabe;
    while (noCabe - cabe > 1) {
        const std::size_t medio = cabe + (noCabe - cabe) / 2;
        (cabeLargo(medio) ? cabe : noCabe) = medio;
    }
    if (noRomperPalabras && cabe < texto.size() && texto[cabe] != ' ') {
        const std::size_t blanco = texto.substr(0, cabe).rfind(' ');
        if (blanco != std::string_view::npos && blanco > 0) cabe = blanco;
    }
    r.Ajustado.assign(texto.substr(0, cabe));
    r.Resto = texto.substr(cabe);
    if (r.Resto.empty()) r.Resto = lineaSiguiente;
    return r;
}

std::vector<Texto> PartirEnLineas(std::string_view texto) {
    std::vector<Texto> lineas;
    std::size_t inicio = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] != '\r' && texto[i] != '\n') continue;
        lineas.emplace_back(texto.substr(inicio, i - inicio));
        if (texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
        inicio = i + 1;
    }
    if (inicio < texto.size()) lineas.emplace_back(texto.substr(inicio));
    return lineas;
}

void LimpiarLineas(std::vector<Texto>& lineas) {
    // One compacting pass, in place: deleting lines one by one would be quadratic.
    std::size_t destino = 0;
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        Texto& l = lineas[i];
        const std::string_view limpia = Recortar(l);
        if (limpia.empty()) continue;
        const std::size_t inicio = static_cast<std::size_t>(limpia.data() - l.data());
        l.resize(inicio + limpia.size());
        l.erase(0, inicio);
        std::replace(l.begin(), l.end(), '\t', ' ');
        if (destino != i) lineas[destino] = std::move(l);
        ++destino;
    }
    lineas.resize(destino);
}

namespace {
constexpr std::uint64_t unos = 0x0101010101010101ULL, altos = 0x8080808080808080ULL;

std::uint64_t Palabra(std::string_view t, std::size_t i) {
    std::uint64_t w = 0;
    std::memcpy(&w, t.data() + i, sizeof w);
    return w;
}

// Whether a CR or an LF is among the eight bytes at `i`.
bool HaySalto(std::string_view t, std::size_t i) {
    const std::uint64_t w = Palabra(t, i);
    const std::uint64_t cr = w ^ (unos * '\r'), lf = w ^ (unos * '\n');
    return ((((cr - unos) & ~cr) | ((lf - unos) & ~lf)) & altos) != 0;
}

// Whether the eight bytes at `i` are all blanks or controls (codes up to 32): below 128, adding
// 0x5F carries a byte into its top bit exactly when it is above 32.
bool SoloBlancos(std::string_view t, std::size_t i) {
    const std::uint64_t w = Palabra(t, i);
    return ((w | (w + unos * 0x5F)) & altos) == 0;
}

// Calls `linea` with every line of `texto` that is not blank, trimmed but with its tabs.
template <class F>
void CadaLineaLimpia(std::string_view texto, F&& linea) {
    const std::size_t n = texto.size();
    std::size_t inicio = 0;
    for (;;) {
        // Blank lines and the blanks that open a line go in one stretch: both are dropped.
        while (inicio + 8 <= n && SoloBlancos(texto, inicio)) inicio += 8;
        while (inicio < n && static_cast<unsigned char>(texto[inicio]) <= ' ') ++inicio;
        if (inicio == n) return;
        std::size_t fin = inicio;
        while (fin + 8 <= n && !HaySalto(texto, fin)) fin += 8;
        while (fin < n && texto[fin] != '\r' && texto[fin] != '\n') ++fin;
        linea(Recortar(texto.substr(inicio, fin - inicio)));
        inicio = fin;
    }
}
}  // namespace

std::vector<Texto> LineasLimpias(std::string_view texto) {
    // Counted first, so that the list is made once: a text of millions of short lines would
    // otherwise be moved again and again as the list grows, and held twice meanwhile.
    std::size_t cuantas = 0;
    CadaLineaLimpia(texto, [&](std::string_view) { ++cuantas; });
    std::vector<Texto> lineas;
    lineas.reserve(cuantas);
    CadaLineaLimpia(texto, [&](std::string_view limpia) {
        Texto& l = lineas.emplace_back(limpia);
        std::replace(l.begin(), l.end(), '\t', ' ');
    });
    return lineas;
}

namespace {
void ComprobarLargo(std::size_t n) {
    if (n > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("LineasPractica");
}
}  // namespace

LineasPractica::LineasPractica(std::string_view texto) {
    ComprobarLargo(texto.size());
    // Measured first, so that both are made once at their size.
    std::size_t cuantas = 0, caracteres = 0;
    CadaLineaLimpia(texto, [&](std::string_view limpia) {
        ++cuantas;
        caracteres += limpia.size();
    });
    texto_.reserve(caracteres);
    fines_.reserve(cuantas);
    CadaLineaLimpia(texto, [&](std::string_view limpia) {
        texto_ += limpia;
        fines_.push_back(static_cast<std::uint32_t>(texto_.size()));
    });
    std::replace(texto_.begin(), texto_.end(), '\t', ' ');
}

LineasPractica::LineasPractica(Texto&& texto) : texto_(std::move(texto)) {
    ComprobarLargo(texto_.size());
    const std::string_view todo(texto_);
    std::size_t cuantas = 0;
    CadaLineaLimpia(todo, [&](std::string_view) { ++cuantas; });
    fines_.reserve(cuantas);
    // Every line is written at or before where it was read, and after everything read before it:
    // the text is compacted in its own buffer.
    char* const inicio = texto_.data();
    char* destino = inicio;
    CadaLineaLimpia(todo, [&](std::string_view limpia) {
        std::memmove(destino, limpia.data(), limpia.size());
        destino += limpia.size();
        fines_.push_back(static_cast<std::uint32_t>(destino - inicio));
    });
    texto_.resize(static_cast<std::size_t>(destino - inicio));
    std::replace(texto_.begin(), texto_.end(), '\t', ' ');
    // A text of mostly blanks gives most of its buffer back; copying the rest costs at most half
    // the buffer again, and only for a moment.
    if (texto_.size() < texto_.capacity() / 2) texto_.shrink_to_fit();
}

void LineasPractica::clear() {
    Texto().swap(texto_);
    std::vector<std::uint32_t>().swap(fines_);
}

bool operator==(const LineasPractica& a, const std::vector<Texto>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}
