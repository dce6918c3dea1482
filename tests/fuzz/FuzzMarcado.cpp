// The coloured label's markup laid out in a rectangle by a font of made-up widths: a small
// label, or one without limits as when the label measures the height its text needs.
#include <climits>
#include <string>

#include "fuzz/Objetivos.h"
#include "results/TextoMarcado.h"

namespace fuzz {
namespace {

// Every character has its own width, 1 to 8 and different in each style, but the soft
// hyphen, which takes no room.
class MedidorFalso : public MedidorMarcado {
public:
    int Ancho(std::string_view texto, unsigned estilo) override {
        int ancho = 0;
        for (char c : texto) {
            const auto u = static_cast<unsigned char>(c);
            ancho += u == 0xAD ? 0 : 1 + static_cast<int>((u * 7u + estilo) % 8u);
        }
        return ancho;
    }
    int Alto(unsigned estilo) override { return 10 + static_cast<int>(estilo & 3u); }
};

}  // namespace

int Marcado(const std::uint8_t* datos, std::size_t largo) {
    Lector l(datos, largo);
    const unsigned char opciones = l.Byte();
    const int ancho = l.Byte(), alto = l.Byte();
    const std::string_view texto = l.Resto();
    // As the label lays out: in 1/64 pixel, with room without limit for the size it needs.
    constexpr int Inmenso = INT_MAX / 64 / 4 * 64;
    RectMarcado r{3, 2, 3 + ancho, 2 + alto * 4};
    if (opciones & 0x10) r.Abajo = Inmenso;
    if (opciones & 0x20) r.Derecha = Inmenso;
    MedidorFalso m;
    const TextoColocado c = ColocarTextoMarcado(texto, r, 0x000080, opciones & 7u, m);
    std::size_t caracteres = 0;
    for (const TramoMarcado& t : c.Tramos) {
        Exigir(!t.Cadena.empty());
        Exigir(t.X >= r.Izquierda && t.Y >= r.Arriba && t.Y <= r.Abajo);
        // A run beyond the right edge is a single character wider than the whole line.
        Exigir(t.X + m.Ancho(t.Cadena, t.Estilo) <= r.Derecha || (t.X == r.Izquierda && t.Cadena.size() == 1));
        caracteres += t.Cadena.size();
    }
    Exigir(caracteres <= texto.size());
    Exigir(c.Fondo >= r.Arriba && c.Derecha >= r.Izquierda);
    ColorDeNombre(texto);
    return 0;
}

}  // namespace fuzz
