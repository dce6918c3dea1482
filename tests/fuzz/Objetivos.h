// The fuzz targets: each takes arbitrary bytes to one parser of outside input and runs
// everything the program does with what it parsed. A broken rule stops the process
// (Exigir); the sanitizers catch the rest. libFuzzer calls one of them per executable
// (Principal.cpp); CorpusTest runs every one over its seed corpus and its findings.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace fuzz {

using Objetivo = int (*)(const std::uint8_t* datos, std::size_t largo);

// The stored bytes of the data file (also taken as its deciphered text) through every read.
int Datos(const std::uint8_t* datos, std::size_t largo);
// The deciphered data file's lines through every read and write, and back.
int ContenidoIni(const std::uint8_t* datos, std::size_t largo);
// A stored per-character tally text.
int Errores(const std::uint8_t* datos, std::size_t largo);
// The coloured label's markup, laid out in a rectangle.
int Marcado(const std::uint8_t* datos, std::size_t largo);
// A version text from the web site.
int Version(const std::uint8_t* datos, std::size_t largo);
// A downloaded extra-lessons page.
int PaginaExtra(const std::uint8_t* datos, std::size_t largo);
// A learner's text file loaded as a practice or an exam, then typed at.
int ArchivoTexto(const std::uint8_t* datos, std::size_t largo);
// The generator dialog's letter field, counts and check boxes.
int Generador(const std::uint8_t* datos, std::size_t largo);

struct ObjetivoFuzz {
    std::string_view Nombre;  // the folder of its corpus and its executable's suffix
    Objetivo Probar;
};
inline constexpr ObjetivoFuzz Objetivos[] = {
    {"datos", Datos},
    {"contenido_ini", ContenidoIni},
    {"errores", Errores},
    {"marcado", Marcado},
    {"version", Version},
    {"pagina_extra", PaginaExtra},
    {"archivo_texto", ArchivoTexto},
    {"generador", Generador},
};

// Stops the process when a rule the program promises does not hold.
inline void Exigir(bool cumple) {
    if (!cumple) __builtin_trap();
}

// A folder of this process for the files a target writes, in memory where the system has
// one; it goes when the process ends.
inline const std::string& CarpetaDelProceso() {
    struct Carpeta {
        std::string ruta;
        Carpeta() {
            const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                                   ? std::filesystem::path("/dev/shm")
                                                   : std::filesystem::temp_directory_path();
            ruta = (base / "tecluma-fuzz-XXXXXX").string();
            if (!::mkdtemp(ruta.data())) std::abort();
        }
        ~Carpeta() {
            std::error_code ec;
            std::filesystem::remove_all(ruta, ec);
        }
    };
    static const Carpeta c;
    return c.ruta;
}

// The input read as pieces: a byte, a number, or a stretch of bytes, from the front; what is
// missing reads as 0 or empty.
class Lector {
public:
    Lector(const std::uint8_t* datos, std::size_t largo) : resto_(reinterpret_cast<const char*>(datos), largo) {}
    unsigned char Byte() {
        if (resto_.empty()) return 0;
        const auto b = static_cast<unsigned char>(resto_.front());
        resto_.remove_prefix(1);
        return b;
    }
    // Up to the next `separador` (taken away with it), or the whole rest.
    std::string_view Hasta(char separador) {
        const std::size_t p = resto_.find(separador);
        const std::string_view r = resto_.substr(0, p);
        resto_ = p == std::string_view::npos ? std::string_view() : resto_.substr(p + 1);
        return r;
    }
    std::string_view Resto() const { return resto_; }

private:
    std::string_view resto_;
};

}  // namespace fuzz
