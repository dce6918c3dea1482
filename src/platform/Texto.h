// The program's text type: 8-bit Windows-1252, positions 1-based as the rules state them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/Codigo1252.h"

using Texto = std::string;

// Byte at 1-based position `pos`, or 0 outside the text.
inline unsigned char Car(std::string_view t, int pos) {
    return (pos >= 1 && static_cast<std::size_t>(pos) <= t.size()) ? static_cast<unsigned char>(t[pos - 1]) : 0;
}

// Length as the signed 32-bit integer the rules compute with.
inline int Largo(std::string_view t) { return static_cast<int>(t.size()); }

// Blanks and control characters (codes up to 32) removed at both ends.
inline std::string_view Recortar(std::string_view t) {
    std::size_t a = 0, b = t.size();
    while (a < b && static_cast<unsigned char>(t[a]) <= ' ') ++a;
    while (b > a && static_cast<unsigned char>(t[b - 1]) <= ' ') --b;
    return t.substr(a, b - a);
}

// Compile-time UTF-8 literal to Windows-1252: "Lección"_w (a Texto) or
// "Lección"_wv (a constexpr string_view). A character that the code
// page cannot hold stops the build.
namespace cp1252::detalle {
template <std::size_t N>
struct LiteralUtf8 {
    char datos[N]{};
    consteval LiteralUtf8(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) datos[i] = s[i];
    }
};

template <std::size_t N>
struct Convertido {
    char datos[N]{};
    std::size_t largo = 0;
};

inline void CaracterFueraDe1252() {}  // not constexpr: calling it in a constant expression fails to compile

template <std::size_t N>
consteval Convertido<N> Convertir(const LiteralUtf8<N>& s) {
    Convertido<N> r;
    std::string_view v(s.datos, N - 1);
    std::size_t pos = 0;
    while (pos < v.size()) {
        int c = DeUnicode(LeerUtf8(v, pos));
        if (c < 0) CaracterFueraDe1252();
        r.datos[r.largo++] = static_cast<char>(c);
    }
    return r;
}

template <LiteralUtf8 S>
inline constexpr Convertido<sizeof(S.datos)> Guardado = Convertir(S);
}  // namespace cp1252::detalle

template <cp1252::detalle::LiteralUtf8 S>
constexpr std::string_view operator""_wv() {
    return {cp1252::detalle::Guardado<S>.datos, cp1252::detalle::Guardado<S>.largo};
}

template <cp1252::detalle::LiteralUtf8 S>
Texto operator""_w() {
    return Texto(cp1252::detalle::Guardado<S>.datos, cp1252::detalle::Guardado<S>.largo);
}
