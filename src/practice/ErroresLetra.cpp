#include "practice/ErroresLetra.h"

#include <charconv>
#include <string>

#include "practice/Estadisticas.h"

int PosicionEnAlfabeto(unsigned char c) {
    static const std::array<unsigned char, 256> posiciones = [] {
        std::array<unsigned char, 256> p{};
        for (std::size_t i = 0; i < AlfabetoErrores.size(); ++i)
            p[static_cast<unsigned char>(AlfabetoErrores[i])] = static_cast<unsigned char>(i + 1);
        return p;
    }();
    return posiciones[c];
}

Texto NombreTecla(unsigned char c) {
    switch (c) {
        case 8:
            return "RETROCESO";
        case 9:
            return "TAB";
        case 13:
            return "RETURN";
        case 32:
            return "ESPACIO";
        default:
            return Texto(1, static_cast<char>(c));
    }
}

Texto SacarToken(std::string_view separador, Texto& texto) {
    const std::size_t p = separador.empty() ? Texto::npos : texto.find(separador);
    if (p == Texto::npos) {
        Texto todo;
        todo.swap(texto);
        return todo;
    }
    Texto token = texto.substr(0, p);
    texto.erase(0, p + separador.size());
    return token;
}

namespace {
// A tally in decimal; anything else, and a number that no practice can reach, reads as 0.
int Entero(std::string_view t) {
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    int v = 0;
    const auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    const bool leido = ec == std::errc() && fin == t.data() + t.size() && !t.empty();
    return leido && v >= 0 && v <= MaximoPulsaciones ? v : 0;
}

// Calls `f(k, valor)` for the first 104 tokens of a stored tally text. Tokens are taken
// from a moving view: a long text must not cost quadratic time.
template <class F>
void RecorrerTokens(std::string_view texto, F f) {
    for (int k = 1; k <= 104 && !texto.empty(); ++k) {
        const std::size_t p = texto.find('|');
        f(k, Entero(texto.substr(0, p)));
        texto = p == std::string_view::npos ? std::string_view() : texto.substr(p + 1);
    }
}

void AnadirLinea(Texto& lista, int k, int cuenta) {
    lista += NombreTecla(static_cast<unsigned char>(AlfabetoErrores[k - 1]));
    lista += " : ";
    lista += std::to_string(cuenta);
    lista += "\r\n";
}
}  // namespace

Texto ErroresATexto(const TablaErrores& errores) {
    Texto t;
    for (int k = 1; k <= 104; ++k) {
        if (k > 1) t.push_back('|');
        t += std::to_string(errores[k]);
    }
    return t;
}

void TextoAErrores(std::string_view texto, TablaErrores& errores) {
    errores.fill(0);
    RecorrerTokens(texto, [&](int k, int v) { errores[k] = v; });
}

Texto ListaErrores(const TablaErrores& errores) {
    Texto lista;
    for (int k = 1; k <= 104; ++k)
        if (errores[k] != 0) AnadirLinea(lista, k, errores[k]);
    return lista;
}

Texto ListaErroresDeTexto(std::string_view texto) {
    Texto lista;
    RecorrerTokens(texto, [&](int k, int v) {
        if (v != 0) AnadirLinea(lista, k, v);
    });
    return lista;
}
