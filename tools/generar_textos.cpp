// Build-time generator of the course tables: reads the UTF-8 text files under resources/textos
// and writes a C++ source with their Windows-1252 bytes, lines joined by CR LF. The drill marks
// of the practice texts (TextoFuente.h) are dropped.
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

#include "TextoFuente.h"

namespace {

using namespace textos;

constexpr int Cursos = 4;
constexpr int Lecciones = 20;
constexpr int Examenes = 3;

// One file of the texts folder; a missing one is an error like any other.
std::string Convertir(const std::string& ruta, const std::string& nombre, bool practica, std::vector<Error>& errores) {
    std::ifstream f(ruta, std::ios::binary);
    if (!f) {
        errores.push_back({nombre, 0, "missing text file"});
        return {};
    }
    std::string datos((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (practica) datos = SinMarcas(std::move(datos), nombre, errores);
    return ConvertirTexto(std::move(datos), nombre, errores);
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
    auto leer = [&](const std::string& relativo, bool practica = false) {
        return Convertir(raiz + "/" + relativo, raiz + "/" + relativo, practica, errores);
    };

    std::ostringstream out;
    out << "// Generated from resources/textos at build time. Do not edit.\n"
           "// constexpr: the tables are ready before any other initialisation of the program.\n"
           "#include \"content/Cursos.h\"\n\n"
           "// clang-format off\n";
    out << "constexpr std::string_view NormasGenerales = " << Literal(leer("normas.txt")) << ";\n\n";

    for (const char* tabla : {"Practicas", "Explicaciones"}) {
        const bool practicas = tabla == std::string("Practicas");
        const std::string base = practicas ? "practica" : "explicacion";
        out << "constexpr std::array<std::array<std::string_view, NLeccionesCurso>, NCursos> " << tabla
            << "Curso = {{\n";
        for (int c = 0; c < Cursos; ++c) {
            out << "  {{ // curso " << c << "\n";
            for (int l = 1; l <= Lecciones; ++l)
                out << "    "
                    << Literal(leer("curso" + std::to_string(c) + "/" + base + DosCifras(l) + ".txt", practicas))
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
