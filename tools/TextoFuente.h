// Turning the UTF-8 course text files into the program's Windows-1252 text, strictly: the
// build must stop on anything the tables could not hold as written. The practice texts may
// also mark their key-position drills, which the build drops.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/Codigo1252.h"

namespace textos {

struct Error {
    std::string archivo;
    int linea;
    std::string motivo;
};

// Strict decoding: rejects overlong forms, surrogates, code points above U+10FFFF and cut sequences.
inline std::optional<char32_t> Decodificar(const std::string& s, std::size_t& pos) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char c = b(pos);
    int resto;
    char32_t u, minimo;
    if (c < 0x80) {
        ++pos;
        return c;
    } else if ((c & 0xE0) == 0xC0) {
        resto = 1, u = c & 0x1F, minimo = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        resto = 2, u = c & 0x0F, minimo = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        resto = 3, u = c & 0x07, minimo = 0x10000;
    } else {
        return std::nullopt;
    }
    if (pos + resto >= s.size()) return std::nullopt;
    for (int i = 1; i <= resto; ++i) {
        if ((b(pos + i) & 0xC0) != 0x80) return std::nullopt;
        u = (u << 6) | (b(pos + i) & 0x3F);
    }
    if (u < minimo || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) return std::nullopt;
    pos += resto + 1;
    return u;
}

// A key-position drill of a practice text ("aqa lol", "asdf jklñ", the alphabet) stands between
// these marks, so that the spelling check of the texts knows it is not meant as words. No lesson
// can hold either character: the engine's alphabet has neither.
inline constexpr char AbreEjercicio = '<';
inline constexpr char CierraEjercicio = '>';

// A piece of one line of a practice text: inside a drill's marks or outside them.
struct Tramo {
    std::string texto;  // UTF-8, without the marks
    bool ejercicio;
    int linea;  // 1-based
};

// The UTF-8 source of a practice text cut at its marks and its line ends; no piece holds a line
// end, and empty pieces are left out. A drill must open and close on one line, not inside
// another and not empty; a fault adds an error naming `nombre` and the line.
inline std::vector<Tramo> Tramos(const std::string& datos, const std::string& nombre, std::vector<Error>& errores) {
    std::vector<Tramo> tramos;
    std::string actual;
    bool dentro = false;
    int linea = 1;
    auto cerrar = [&](bool ejercicio) {
        if (!actual.empty()) tramos.push_back({actual, ejercicio, linea});
        actual.clear();
    };
    for (char c : datos) {
        if (c == '\n' || c == '\r') {
            if (dentro) errores.push_back({nombre, linea, "drill mark '<' not closed on its line"});
            cerrar(dentro);
            dentro = false;
            linea += c == '\n';
        } else if (c == AbreEjercicio) {
            if (dentro) errores.push_back({nombre, linea, "drill mark '<' inside another drill"});
            cerrar(dentro);
            dentro = true;
        } else if (c == CierraEjercicio) {
            if (!dentro) {
                errores.push_back({nombre, linea, "drill mark '>' without its '<'"});
            } else if (actual.empty()) {
                errores.push_back({nombre, linea, "empty drill marks"});
            }
            cerrar(dentro);
            dentro = false;
        } else {
            actual += c;
        }
    }
    if (dentro) errores.push_back({nombre, linea, "drill mark '<' not closed on its line"});
    cerrar(dentro);
    return tramos;
}

// The source of a practice text without its drill marks, line ends kept; a misplaced mark adds
// an error as in Tramos.
inline std::string SinMarcas(std::string datos, const std::string& nombre, std::vector<Error>& errores) {
    Tramos(datos, nombre, errores);
    std::erase_if(datos, [](char c) { return c == AbreEjercicio || c == CierraEjercicio; });
    return datos;
}

inline std::string Hex(char32_t u) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(u));
    return buf;
}

// The UTF-8 contents of one text file as Windows-1252 lines joined by CR LF, with no break
// after the last line. On a fault, an error naming `nombre` and the line is added.
inline std::string ConvertirTexto(std::string datos, const std::string& nombre, std::vector<Error>& errores) {
    if (datos.rfind("\xEF\xBB\xBF", 0) == 0) datos.erase(0, 3);
    // The final line end of the file is not part of the text.
    if (!datos.empty() && datos.back() == '\n') datos.pop_back();
    if (!datos.empty() && datos.back() == '\r') datos.pop_back();

    std::string salida;
    int linea = 1;
    std::size_t pos = 0;
    while (pos < datos.size()) {
        unsigned char c = static_cast<unsigned char>(datos[pos]);
        if (c == '\r' && pos + 1 < datos.size() && datos[pos + 1] == '\n') {
            ++pos;  // a file saved with CR LF gives the same text
            continue;
        }
        if (c == '\n') {
            salida += "\r\n";
            ++linea;
            ++pos;
            continue;
        }
        auto u = Decodificar(datos, pos);
        if (!u) {
            errores.push_back({nombre, linea, "invalid UTF-8"});
            return {};
        }
        int byte = cp1252::DeUnicode(*u);
        if (byte < 0) {
            errores.push_back({nombre, linea, "character " + Hex(*u) + " has no Windows-1252 code"});
            return {};
        }
        if (byte < 0x20 && byte != '\t') {
            errores.push_back({nombre, linea, "control character " + Hex(*u)});
            return {};
        }
        salida += static_cast<char>(byte);
    }
    return salida;
}

}  // namespace textos
