#include "content/Generador.h"

#include <algorithm>
#include <charconv>

#include "platform/Archivos.h"

namespace {
bool EsVocal(unsigned char c) {
    switch (c | 0x20) {
        case 'a':
        case 'e':
        case 'i':
        case 'o':
        case 'u':
            return true;
        default:
            return false;
    }
}

// Only a to z change: ñ and accented letters keep their case.
char Mayuscula(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool EsLetraAZ(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
}  // namespace

Texto SoloConsonantes(std::string_view t) {
    Texto r;
    for (char c : t) {
        const auto u = static_cast<unsigned char>(c);
        if (EsLetraAZ(u) && !EsVocal(u)) r += c;
    }
    return r;
}

Texto SoloVocales(std::string_view t) {
    Texto r;
    for (char c : t)
        if (EsLetraAZ(static_cast<unsigned char>(c)) && EsVocal(static_cast<unsigned char>(c))) r += c;
    return r;
}

Texto InvertirTexto(std::string_view t) { return Texto(t.rbegin(), t.rend()); }

Texto QuitarEspacios(std::string_view t) {
    Texto r;
    r.reserve(t.size());
    for (char c : t)
        if (c != ' ') r += c;
    return r;
}

bool LetrasVacias(std::string_view editcad) { return Recortar(editcad).empty(); }

FaltanLetras GeneradorTemas::TomarLetras(std::string_view editcad) {
    Consonantes = SoloConsonantes(editcad);
    Vocales = SoloVocales(editcad);
    if (!Opciones.CV) return {};
    return {Vocales.empty(), Consonantes.empty()};
}

int GeneradorTemas::Azar(int n) { return std::uniform_int_distribution<int>(0, n - 1)(azar_); }

Texto GeneradorTemas::GenerarLetra(std::string_view Letras) {
    if (Letras.empty()) return {};
    char c = Letras[static_cast<std::size_t>(Azar(Largo(Letras)))];
    if (Opciones.May && Azar(9) <= 1) c = Mayuscula(c);
    return Texto(1, c);
}

Texto GeneradorTemas::GenerarPalabra(std::string_view Letras, int NLetras) {
    const std::string_view impares = Opciones.CV ? std::string_view(Consonantes) : Letras;
    const std::string_view pares = Opciones.CV ? std::string_view(Vocales) : Letras;
    Texto palabra;
    for (int k = NLetras; k >= 1; --k) palabra += GenerarLetra(k % 2 == 1 ? impares : pares);
    // Drawn from the end, an even word would start with a vowel.
    if (Opciones.CV && NLetras % 2 == 0) palabra = InvertirTexto(palabra);
    if (Opciones.CapMay && !palabra.empty()) palabra[0] = Mayuscula(palabra[0]);
    return Texto(Recortar(palabra));
}

Texto GeneradorTemas::GenerarLinea(std::string_view Letras, int NPalabras, int NLetras) {
    Texto linea;
    for (int i = 0; i < NPalabras; ++i) {
        linea += GenerarPalabra(Letras, NLetras);
        linea += ' ';
    }
    return Texto(Recortar(linea));
}

std::vector<Texto> GeneradorTemas::GenerarTema(std::string_view Letras, int NLineas, int NPalabras, int NLetras) {
    std::vector<Texto> tema;
    tema.reserve(static_cast<std::size_t>(std::max(NLineas, 0)));
    for (int i = 0; i < NLineas; ++i) tema.push_back(GenerarLinea(Letras, NPalabras, NLetras));
    return tema;
}

CuentaLeida LeerCuenta(std::string_view texto, const CampoCuenta& campo) {
    int valor = 0;
    const char* fin = texto.data() + texto.size();
    const auto [ptr, ec] = std::from_chars(texto.data(), fin, valor);
    // Only digits come from the keyboard; anything else got there by pasting.
    const bool numero = !texto.empty() && texto.front() != '-' && ec == std::errc() && ptr == fin;
    if (!numero) {
        // A run of digits too long for an int is still a number, and above any maximum.
        const bool digitos =
            !texto.empty() && std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (digitos) return {campo.Maximo, false};
        return {campo.PorDefecto, true};
    }
    return {std::clamp(valor, campo.Minimo, campo.Maximo), false};
}

bool TeclaDeCuenta(unsigned char c) { return (c >= '0' && c <= '9') || c == 8; }

Resultado GuardarTema(const std::vector<Texto>& lineas, const std::string& archivo) {
    std::size_t largo = 0;
    for (const Texto& l : lineas) largo += l.size() + 2;
    std::string datos;
    datos.reserve(largo);
    for (const Texto& l : lineas) {
        datos += l;
        datos += "\r\n";
    }
    const std::string destino = ConExtension(archivo, ".txt");
    const int e = EscribirArchivo(destino, datos);
    if (e != 0) return {CodigoError::guardarTexto, destino, e};
    return {};
}
