// Build-time generator of the course tables: reads the UTF-8 text files under resources/textos
// and writes a C++ source with their Windows-1252 bytes, lines joined by CR LF.
//
//   generar_textos <folder of the texts> <output .cpp>
//
// Any missing file, malformed UTF-8 or character outside Windows-1252 stops the build with
// "file:line: error: ..." so the editor can jump to it.
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Codigo1252.h"

namespace {

constexpr int Cursos = 4;
constexpr int Lecciones = 20;
constexpr int Examenes = 3;

struct Error {
    std::string archivo;
    int linea;
    std::string motivo;
};

// Strict decoding: rejects overlong forms, surrogates, code points above U+10FFFF and cut sequences.
std::optional<char32_t> Decodificar(const std::string& s, std::size_t& pos) {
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

std::string Hex(char32_t u) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(u));
    return buf;
}

// One file into Windows-1252 lines joined by CR LF (no break after the last line).
std::string Convertir(const std::string& ruta, const std::string& nombre, std::vector<Error>& errores) {
    std::ifstream f(ruta, std::ios::binary);
    if (!f) {
        errores.push_back({nombre, 0, "missing text file"});
        return {};
    }
    std::string datos((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (datos.rfind("\xEF\xBB\xBF", 0) == 0) datos.erase(0, 3);
    if (!datos.empty() && datos.back() == '\n') datos.pop_back();  // the final LF of the file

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

// A C++ string literal; octal escapes always take three digits, so no following character can join them.
std::string Literal(const std::string& texto) {
    std::string r = "std::string_view(\"";
    int columna = 0;
    for (char ch : texto) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            r += '\\';
            r += ch;
        } else if (c >= 0x20 && c < 0x7F && c != '?') {
            r += ch;
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            r += buf;
        }
        if (c == '\n' || ++columna > 100) {
            r += "\"\n    \"";
            columna = 0;
        }
    }
    r += "\", " + std::to_string(texto.size()) + ")";
    return r;
}

std::string DosCifras(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: generar_textos <texts folder> <output.cpp>\n";
        return 2;
    }
    const std::string raiz = argv[1];
    std::vector<Error> errores;
    auto leer = [&](const std::string& relativo) {
        return Convertir(raiz + "/" + relativo, raiz + "/" + relativo, errores);
    };

    std::ostringstream out;
    out << "// Generated from resources/textos at build time. Do not edit.\n"
           "// constexpr: the tables are ready before any other initialisation of the program.\n"
           "#include \"content/Cursos.h\"\n\n"
           "// clang-format off\n";
    out << "constexpr std::string_view NormasGenerales = " << Literal(leer("normas.txt")) << ";\n\n";

    for (const char* tabla : {"Practicas", "Explicaciones"}) {
        std::string base = tabla == std::string("Practicas") ? "practica" : "explicacion";
        out << "constexpr std::array<std::array<std::string_view, NLeccionesCurso>, NCursos> " << tabla << "Curso = {{\n";
        for (int c = 0; c < Cursos; ++c) {
            out << "  {{ // curso " << c << "\n";
            for (int l = 1; l <= Lecciones; ++l)
                out << "    " << Literal(leer("curso" + std::to_string(c) + "/" + base + DosCifras(l) + ".txt"))
                    << ",\n";
            out << "  }},\n";
        }
        out << "}};\n\n";
    }

    out << "constexpr std::array<std::string_view, NTextosExamen> TextosExamen = {{\n";
    for (int e = 1; e <= Examenes; ++e) out << "  " << Literal(leer("examen" + std::to_string(e) + ".txt")) << ",\n";
    out << "}};\n";

    if (!errores.empty()) {
        for (const auto& e : errores)
            std::cerr << e.archivo << (e.linea > 0 ? ":" + std::to_string(e.linea) : std::string())
                      << ": error: " << e.motivo << "\n";
        return 1;
    }
    const std::string destino = argv[2];
    std::ofstream f(destino + ".tmp", std::ios::binary);
    f << out.str();
    f.close();
    if (!f || std::rename((destino + ".tmp").c_str(), destino.c_str()) != 0) {
        std::cerr << destino << ": error: cannot write the generated tables\n";
        return 1;
    }
    return 0;
}
