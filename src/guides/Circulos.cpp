/*
 * Decides which finger circles are lit for a character, in what colour and with what label.
 * MarcarDedo stores the character and starts its strokes afresh, AcentoPulsado counts the dead key
 * as made, and both end in Pintar, which rebuilds the whole picture from Caracter, Hechas and
 * TodasLasPulsaciones. With every stroke shown, the keys come from PulsacionesDe; otherwise the
 * character tables here choose the circles. Both views live in the same arrays, so one call marks
 * the right-hand view as well.
 */
#include "guides/Circulos.h"

#include "guides/Pulsaciones.h"
#include "guides/Teclas.h"
#include "platform/Texto.h"

namespace {
constexpr std::array<TCirculo, NCirculos> Tabla = {{
    {"Shape1", pmDosManos, ddMenique, 22, 52, 24, 54, true},
    {"Shape2", pmDosManos, ddAnular, 64, 16, 70, 18, false},
    {"Shape3", pmDosManos, ddMedio, 96, 4, 102, 6, false},
    {"Shape4", pmDosManos, ddIndice, 144, 26, 150, 28, false},
    {"Shape5", pmDosManos, ddPulgar, 198, 116, 201, 118, false},
    {"Shape6", pmDosManos, ddIndice, 250, 26, 256, 28, false},
    {"Shape7", pmDosManos, ddMedio, 298, 4, 304, 6, false},
    {"Shape8", pmDosManos, ddAnular, 328, 16, 334, 18, false},
    {"Shape9", pmDosManos, ddMenique, 374, 52, 376, 54, true},
    {"Shape5N", pmManoDerecha, ddPulgar, -2, 116, 1, 118, false},
    {"Shape6N", pmManoDerecha, ddIndice, 50, 26, 56, 28, false},
    {"Shape7N", pmManoDerecha, ddMedio, 98, 4, 104, 6, false},
    {"Shape8N", pmManoDerecha, ddAnular, 128, 16, 134, 18, false},
    {"Shape9N", pmManoDerecha, ddMenique, 174, 52, 176, 54, true},
}};

// Gives -1 for an unknown name. In the character tables below that would pass for a character
// without a circle, since Pintar shows only results of 0 or more.
constexpr int Indice(std::string_view nombre) {
    for (int i = 0; i < NCirculos; ++i)
        if (Tabla[i].Nombre == nombre) return i;
    return -1;
}

struct Dedo {
    std::string_view caracteres;
    int circulo;
};

// The right hand alone, on the keypad.
constexpr Dedo ManoDerecha[] = {
    {"0", Indice("Shape5N")},     {"147", Indice("Shape6N")},  {"/258", Indice("Shape7N")},
    {"*.369", Indice("Shape8N")}, {"\r+-", Indice("Shape9N")},
};

// Both hands on the main block; letters in either case.
constexpr Dedo DosManos[] = {
    {" ", Indice("Shape5")},
    {"!1ªº\\AaQqZzÁá"_wv, Indice("Shape1")},
    {"\"2@SsWwXx", Indice("Shape2")},
    {"#3·CcDdEeÉé"_wv, Indice("Shape3")},
    {"$%45BbFfGgRrTtVv", Indice("Shape4")},
    {"&/67HhJjMmNnUuYyÚú"_wv, Indice("Shape6")},
    {"(,8;IiKkÍí"_wv, Indice("Shape7")},
    {").9:LlOoÓó"_wv, Indice("Shape8")},
    {"-0=?_¡¿PpÑñ"_wv, Indice("Shape9")},
};

int Buscar(const Dedo* tabla, std::size_t n, unsigned char c) {
    for (std::size_t i = 0; i < n; ++i)
        if (tabla[i].caracteres.find(static_cast<char>(c)) != std::string_view::npos) return tabla[i].circulo;
    return -1;
}

bool Contiene(std::string_view s, unsigned char c) { return s.find(static_cast<char>(c)) != std::string_view::npos; }
}  // namespace

const std::array<TCirculo, NCirculos>& TablaCirculos() { return Tabla; }

int IndiceCirculo(std::string_view nombre) { return Indice(nombre); }

EstadoManos::EstadoManos() { ColorearDedos(true); }

void EstadoManos::Ocultar() {
    Visible.fill(false);
    for (auto& r : Rotulo) r.clear();
}

// Hides everything first, so marks do not survive a recolouring: Pintar calls this before it shows
// any circle.
void EstadoManos::ColorearDedos(bool colores) {
    Ocultar();
    for (int i = 0; i < NCirculos; ++i) Color[i] = colores ? ColorDedo(Tabla[i].Dedo) : ColorTeclaLisa;
}

void EstadoManos::Mostrar(int circulo, std::string rotulo) {
    Visible[circulo] = true;
    Rotulo[circulo] = std::move(rotulo);
}

void EstadoManos::MarcarDedo(unsigned char caracter, bool colores) {
    Caracter = caracter;
    // Cleared before painting, or the new character would start at the stroke the last one had
    // reached.
    Hechas = 0;
    Pintar(colores);
}

namespace {
// The circle of a finger in the two-hands view; both thumbs share one.
int CirculoDe(TDedo dedo, TMano mano) {
    // Both arrays follow the order of TDedo, little finger 0 to index finger 3. The thumb, 4, lies
    // past their end and is answered before they are indexed.
    static constexpr int izquierda[] = {Indice("Shape1"), Indice("Shape2"), Indice("Shape3"), Indice("Shape4")};
    static constexpr int derecha[] = {Indice("Shape9"), Indice("Shape8"), Indice("Shape7"), Indice("Shape6")};
    if (dedo == ddPulgar) return Indice("Shape5");
    return (mano == mnDerecha ? derecha : izquierda)[dedo];
}

// The label of one key of a stroke: Shift and AltGr by short names, the character itself on
// the key that writes it, the accent on a dead key.
std::string RotuloToque(const TToque& t, bool escribe, unsigned char caracter) {
    static const int espacio = IndiceTecla("Shapeespacio");
    static const int mayIzq = IndiceTecla("Shapemayizq"), mayDer = IndiceTecla("Shapemayder");
    if (t.Tecla == mayIzq || t.Tecla == mayDer) return "My";
    if (t.Tecla == TeclaAltGr()) return "AG";
    if (t.Tecla == espacio) return "sp";
    // Only the key that completes the character carries it: for "á" the first stroke is labelled
    // "´" and the second "á", though that key's own name is "a".
    return escribe ? std::string(1, static_cast<char>(caracter)) : std::string(t.Nombre);
}
}  // namespace

void EstadoManos::Pintar(bool colores) {
    ColorearDedos(colores);
    const unsigned char caracter = Caracter;
    if (caracter == 0) return;
    const std::string propio(1, static_cast<char>(caracter));
    if (int i = Buscar(ManoDerecha, std::size(ManoDerecha), caracter); i >= 0) Mostrar(i, propio);
    const TPulsaciones& p = PulsacionesDe(caracter);
    if (TodasLasPulsaciones && p.N > 0) {
        // Stays on the last stroke once all are made. For "Á", Hechas 0 gives k = 0, "´" on
        // Shape9; Hechas 1 gives k = 1, "My" on Shape9 and "Á" on Shape1.
        const int k = Hechas < p.N ? Hechas : p.N - 1;
        const TPulsacion& pulsacion = p.Pulsacion[static_cast<std::size_t>(k)];
        for (int j = 0; j < pulsacion.NToques; ++j) {
            const TToque& t = pulsacion.Toques[static_cast<std::size_t>(j)];
            Mostrar(CirculoDe(t.Dedo, t.Mano), RotuloToque(t, k == p.N - 1 && j == pulsacion.NToques - 1, caracter));
        }
        return;
    }
    // Also reached with every stroke shown, when the layout has no strokes for the character.
    if (int i = Buscar(DosManos, std::size(DosManos), caracter); i >= 0)
        Mostrar(i, caracter == ' ' ? std::string("sp") : propio);
    static constexpr int menique = Indice("Shape9");
    static constexpr int meniqueIzq = Indice("Shape1");
    // Later marks overwrite earlier ones: "Á" ends with "My" on the right little finger.
    if (Contiene(VocalesAcentuadas, caracter)) Mostrar(menique, "´"_w);
    if (Contiene(MayusculasIzquierda, caracter)) Mostrar(menique, "My");
    // For "Ú" three circles end up marked: the letter on Shape6, "´" on Shape9 and "My" on Shape1.
    if (Contiene(MayusculasDerecha, caracter)) Mostrar(meniqueIzq, "My");
}

bool EstadoManos::AcentoPulsado(unsigned char acento, bool colores) {
    if (!TodasLasPulsaciones || Numerico || Caracter == 0 || Hechas != 0) return false;
    const int tecla = TeclaDeAcento(acento);
    // Compared by key, not by accent: "´" and "¨" share one, so letting it go serves "á" and "ü"
    // alike.
    if (tecla < 0 || TeclaMuertaDe(Caracter) != tecla) return false;
    Hechas = 1;
    Pintar(colores);
    return true;
}

Texto EstadoManos::Descripcion() const {
    if (!TodasLasPulsaciones || Caracter == 0) return {};
    // Keypad strokes have no dead key, so Hechas plays no part in the numeric view.
    return Numerico ? DescribirPulsaciones(PulsacionesNumericas(Caracter), 0)
                    : DescribirPulsaciones(PulsacionesDe(Caracter), Hechas);
}
