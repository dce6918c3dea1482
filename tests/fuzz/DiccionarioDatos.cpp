// Writes the fuzz dictionary of the data file (libFuzzer's -dict format): every key of the
// records as it opens an entry, the marks of the line layout and the report sections' marker.
#include <cstdio>
#include <string>
#include <string_view>

#include "users/DatosUsuario.h"

namespace {
void Entrada(std::FILE* f, std::string_view t) {
    std::fputc('"', f);
    for (unsigned char c : t) {
        if (c < 32 || c >= 127 || c == '"' || c == '\\')
            std::fprintf(f, "\\x%02X", c);
        else
            std::fputc(c, f);
    }
    std::fputs("\"\n", f);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DICTIONARY\n", argv[0]);
        return 2;
    }
    std::FILE* f = std::fopen(argv[1], "w");
    if (!f) return 1;
    for (const CampoDatos& c : CamposDatos()) Entrada(f, std::string(c.Clave) + '\x81');
    for (std::string_view marca : {"~", "|\r\n", "\x81", "\r\n", "\r", "\n"}) Entrada(f, marca);
    Entrada(f, MarcaInforme);
    return std::fclose(f) == 0 ? 0 : 1;
}
