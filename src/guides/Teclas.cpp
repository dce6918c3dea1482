/*
 * Describes the keys of the main block and the keypad, tells which of them a character lights, and
 * keeps the colours the keyboard guide shows. MarcarTecla starts a character, Parpadear alternates
 * it with a blank picture and AcentoPulsado moves it on to its second stroke; all three go through
 * Pintar, which recolours every key before marking some. Character 0 means no mark, and 255 the
 * blank half of the blinking. The keys to light come from the light table, or stroke by stroke
 * from PulsacionesDe when TodasLasPulsaciones is on.
 */
#include "guides/Teclas.h"

#include "guides/Pulsaciones.h"
#include "platform/Texto.h"

namespace {
constexpr TPanelTeclas T = ptTeclado;
constexpr TPanelTeclas N = ptNumerico;

// A 33 x 33 key of the full keyboard with a 13-pixel caption.
constexpr TTecla K(std::string_view nombre, int x, int y, std::string_view rotulo, TDedo d, int ancho = 33) {
    return {nombre, T, x, y, ancho, 33, rotulo, d, 13, true, 0, false};
}
// A letter key: the capital in 16 pixels.
constexpr TTecla L(std::string_view nombre, int x, int y, std::string_view rotulo, TDedo d, int bajar = 0) {
    return {nombre, T, x, y, 33, 33, rotulo, d, 16, true, bajar, false};
}
// A keypad key.
constexpr TTecla P(std::string_view nombre, int x, int y, std::string_view rotulo, TDedo d, int tam = 16,
                   bool negrita = true, int bajar = 0, int ancho = 33, int alto = 33) {
    return {nombre, N, x, y, ancho, alto, rotulo, d, tam, negrita, bajar, false};
}

// A key's place here is its index in Color, Orden and TToque::Tecla. Keys are looked up by name
// and the first match wins, so names must stay unique. Positions start again at 8, 8 for the
// keypad. Most keys are 33 wide and step by 36; from Shape5 at 188 to Shape6 at 232 the step is
// 44, which parts the two hands.
constexpr std::array<TTecla, NTeclas> Tabla = {{
    // Row 1
    K("Shapeprimera", 8, 8, "ª\rº  \\"_wv, ddMenique),
    K("Shape1", 44, 8, "!\r1  |"_wv, ddMenique),
    K("Shape2", 80, 8, "\"\r2  @"_wv, ddAnular),
    K("Shape3", 116, 8, "·\r3  #"_wv, ddMedio),
    K("Shape4", 152, 8, "$\r4"_wv, ddIndice),
    K("Shape5", 188, 8, "%\r5"_wv, ddIndice),
    K("Shape6", 232, 8, "&\r6  ¬"_wv, ddIndice),
    K("Shape7", 268, 8, "/\r7"_wv, ddIndice),
    K("Shape8", 304, 8, "(\r8"_wv, ddMedio),
    K("Shape9", 340, 8, ")\r9"_wv, ddAnular),
    K("Shape0", 376, 8, "=\r0"_wv, ddMenique),
    K("ShapeInterCerrar", 412, 8, "?\r'"_wv, ddMenique),
    K("ShapeInterAbrir", 448, 8, "¿\r¡"_wv, ddMenique),
    K("ShapeBorrar", 484, 8, "Borrar"_wv, ddMenique, 66),
    // Row 2
    K("ShapeTab", 8, 44, "Tab."_wv, ddMenique, 49),
    L("Shapeq", 60, 44, "Q"_wv, ddMenique),
    L("Shapew", 96, 44, "W"_wv, ddAnular),
    L("Shapee", 132, 44, "E"_wv, ddMedio),
    L("Shaper", 168, 44, "R"_wv, ddIndice),
    L("Shapet", 204, 44, "T"_wv, ddIndice),
    L("Shapey", 248, 44, "Y"_wv, ddIndice),
    L("Shapeu", 284, 44, "U"_wv, ddIndice),
    L("Shapei", 320, 44, "I"_wv, ddMedio),
    L("Shapeo", 356, 44, "O"_wv, ddAnular),
    L("Shapep", 392, 44, "P"_wv, ddMenique),
    K("Shapeelevado", 428, 44, "^\r`  ["_wv, ddMenique),
    K("Shapeasterisco", 464, 44, "*\r+  ]"_wv, ddMenique),
    // The L-shaped Enter key: the upper bar, the tall part and the cover over their seam.
    {"Shapeintro1", T, 500, 44, 49, 33, "Intro"_wv, ddMenique, 13, true, 0, false},
    {"Shapeintro2", T, 512, 44, 37, 69, ""_wv, ddMenique, 13, true, 0, false},
    {"LabelIntrotapar", T, 513, 72, 35, 13, ""_wv, ddMenique, 13, true, 0, true},
    // Row 3
    K("ShapeBloq", 8, 80, "Bloq\rMayús"_wv, ddMenique, 61),
    L("Shapea", 72, 80, "A"_wv, ddMenique),
    L("Shapes", 108, 80, "S"_wv, ddAnular),
    L("Shaped", 144, 80, "D"_wv, ddMedio),
    L("Shapef", 180, 80, "F"_wv, ddIndice),
    L("Shapeg", 216, 80, "G"_wv, ddIndice),
    L("Shapeh", 260, 80, "H"_wv, ddIndice),
    L("Shapej", 296, 80, "J"_wv, ddIndice),
    L("Shapek", 332, 80, "K"_wv, ddMedio),
    L("Shapel", 368, 80, "L"_wv, ddAnular),
    L("Shapeenie", 404, 80, "Ñ"_wv, ddMenique, 2),
    K("Shapedieresis", 440, 80, "¨\r´   {"_wv, ddMenique),
    K("Shapecierrallave", 476, 80, "Ç\r    }"_wv, ddMenique),
    // Row 4
    K("Shapemayizq", 8, 116, "May"_wv, ddMenique, 45),
    K("Shapemayor", 56, 116, ">\r<"_wv, ddMenique),
    L("Shapez", 92, 116, "Z"_wv, ddMenique),
    L("Shapex", 128, 116, "X"_wv, ddAnular),
    L("Shapec", 164, 116, "C"_wv, ddMedio),
    L("Shapev", 200, 116, "V"_wv, ddIndice),
    L("Shapeb", 236, 116, "B"_wv, ddIndice),
    L("Shapen", 280, 116, "N"_wv, ddIndice),
    L("Shapem", 316, 116, "M"_wv, ddIndice),
    K("Shapepuntoycoma", 352, 116, ";\r,"_wv, ddMedio),
    K("Shapedospuntos", 388, 116, ":\r."_wv, ddAnular),
    K("Shapeguion", 424, 116, "_\r-"_wv, ddMenique),
    K("Shapemayder", 460, 116, "May"_wv, ddMenique, 89),
    // Row 5
    K("Shapectrlizq", 8, 152, "Ctrl"_wv, ddMenique, 45),
    K("Shapealtizq", 56, 152, "Alt"_wv, ddMenique, 45),
    K("Shapeespacio", 104, 152, "Espacio"_wv, ddPulgar, 345),
    K("Shapealtder", 452, 152, "Alt"_wv, ddMenique, 45),
    K("Shapectrlder", 500, 152, "Ctrl"_wv, ddMenique, 45),
    // Numeric keypad
    P("ShapeBloqNum", 8, 8, "Bloq Num"_wv, ddIndice, 11, false),
    P("ShapeDivN", 44, 8, "/"_wv, ddMedio, 16, true, 8),
    P("ShapeAsteriscoN", 80, 8, "*"_wv, ddAnular, 21, true, 8),
    P("ShapeMenosN", 116, 8, "_"_wv, ddMenique),
    P("Shape7N", 8, 44, "7"_wv, ddIndice),
    P("Shape8N", 44, 44, "8"_wv, ddMedio),
    P("Shape9N", 80, 44, "9"_wv, ddAnular),
    P("ShapeMasN", 116, 44, "+"_wv, ddMenique, 16, true, 16, 33, 69),
    P("Shape4N", 8, 80, "4"_wv, ddIndice),
    P("Shape5N", 44, 80, "5"_wv, ddMedio),
    P("Shape6N", 80, 80, "6"_wv, ddAnular),
    P("Shape1N", 8, 116, "1"_wv, ddIndice),
    P("Shape2N", 44, 116, "2"_wv, ddMedio),
    P("Shape3N", 80, 116, "3"_wv, ddAnular),
    P("ShapeIntroN", 116, 116, "Intro"_wv, ddMenique, 13, false, 20, 33, 69),
    P("Shape0N", 8, 152, "0"_wv, ddPulgar, 16, true, 0, 69, 33),
    P("ShapePuntoN", 80, 152, "·"_wv, ddAnular),
}};

constexpr int Indice(std::string_view nombre) {
    for (int i = 0; i < NTeclas; ++i)
        if (Tabla[i].Nombre == nombre) return i;
    return -1;
}

// Which characters light which keys; control codes by number, letters in either case.
struct Luz {
    std::string_view caracteres;
    std::string_view teclas[3];
};

// A character may stand in several rows, and the keys add up: "Á" lights Shapea, Shapemayder and
// Shapedieresis, from its letter's row, the left-hand capitals and the accented vowels. Byte 255
// stands in none, which lets Pintar use it for the blank picture.
const Luz Luces[] = {
    // Keypad
    {"\r", {"ShapeIntroN"}},
    {"*", {"ShapeAsteriscoN"}},
    {"+", {"ShapeMasN"}},
    {"-", {"ShapeMenosN"}},
    {".", {"ShapePuntoN"}},
    {"/", {"ShapeDivN"}},
    {"0", {"Shape0N"}},
    {"1", {"Shape1N"}},
    {"2", {"Shape2N"}},
    {"3", {"Shape3N"}},
    {"4", {"Shape4N"}},
    {"5", {"Shape5N"}},
    {"6", {"Shape6N"}},
    {"7", {"Shape7N"}},
    {"8", {"Shape8N"}},
    {"9", {"Shape9N"}},
    // Keyboard
    {"\b", {"ShapeBorrar"}},
    {"\t", {"ShapeTab"}},
    {"\r", {"Shapeintro1", "Shapeintro2", "LabelIntrotapar"}},
    {"\x10", {"Shapemayizq", "Shapemayder"}},
    {"\x11", {"Shapectrlizq", "Shapectrlder"}},
    {"\x12", {"Shapealtizq", "Shapealtder"}},
    {"\x14", {"ShapeBloq"}},
    {" ", {"Shapeespacio"}},
    {"!1|", {"Shape1"}},
    {"\"2@", {"Shape2"}},
    {"#3·"_wv, {"Shape3"}},
    {"$4", {"Shape4"}},
    {"%5", {"Shape5"}},
    {"&6¬"_wv, {"Shape6"}},
    {"/7", {"Shape7"}},
    {"(8", {"Shape8"}},
    {")9", {"Shape9"}},
    {"=0", {"Shape0"}},
    {"'?", {"ShapeInterCerrar"}},
    {"¡¿"_wv, {"ShapeInterAbrir"}},
    {"[^`", {"Shapeelevado"}},
    {"*+]", {"Shapeasterisco"}},
    {"ªº\\"_wv, {"Shapeprimera"}},
    {"{¨´"_wv, {"Shapedieresis"}},
    {"}Ç"_wv, {"Shapecierrallave"}},
    {"<>", {"Shapemayor"}},
    {",;", {"Shapepuntoycoma"}},
    {".:", {"Shapedospuntos"}},
    {"-_", {"Shapeguion"}},
    {"AaÁá"_wv, {"Shapea"}},
    {"EeÉé"_wv, {"Shapee"}},
    {"IiÍí"_wv, {"Shapei"}},
    {"OoÓó"_wv, {"Shapeo"}},
    {"UuÚú"_wv, {"Shapeu"}},
    {"Ññ"_wv, {"Shapeenie"}},
    {"Bb", {"Shapeb"}},
    {"Cc", {"Shapec"}},
    {"Dd", {"Shaped"}},
    {"Ff", {"Shapef"}},
    {"Gg", {"Shapeg"}},
    {"Hh", {"Shapeh"}},
    {"Jj", {"Shapej"}},
    {"Kk", {"Shapek"}},
    {"Ll", {"Shapel"}},
    {"Mm", {"Shapem"}},
    {"Nn", {"Shapen"}},
    {"Pp", {"Shapep"}},
    {"Qq", {"Shapeq"}},
    {"Rr", {"Shaper"}},
    {"Ss", {"Shapes"}},
    {"Tt", {"Shapet"}},
    {"Vv", {"Shapev"}},
    {"Ww", {"Shapew"}},
    {"Xx", {"Shapex"}},
    {"Yy", {"Shapey"}},
    {"Zz", {"Shapez"}},
    {MayusculasIzquierda, {"Shapemayder"}},
    {MayusculasDerecha, {"Shapemayizq"}},
    {VocalesAcentuadas, {"Shapedieresis"}},
};

// Characters in no row keep an empty set. Each name must be a key of Tabla: Indice gives -1
// otherwise, and the cast makes that a huge position. Bytes are read as unsigned char so that
// accented letters index from 128 up instead of going negative.
std::array<ConjuntoTeclas, 256> CrearLuces() {
    std::array<ConjuntoTeclas, 256> r{};
    for (const Luz& l : Luces)
        for (unsigned char c : l.caracteres)
            for (std::string_view t : l.teclas)
                if (!t.empty()) r[c].set(static_cast<std::size_t>(Indice(t)));
    return r;
}
}  // namespace

const std::array<TTecla, NTeclas>& TablaTeclas() { return Tabla; }

int IndiceTecla(std::string_view nombre) { return Indice(nombre); }

ConjuntoTeclas TeclasDeCaracter(unsigned char c) {
    // Built at the first call, then shared. CrearTablas reads it while building the strokes, so
    // CrearLuces must not depend on the stroke tables.
    static const std::array<ConjuntoTeclas, 256> luces = CrearLuces();
    return luces[c];
}

EstadoTeclado::EstadoTeclado() { Platear(); }

// Resets colours and stroke numbers only: the marked character and the blinking flags stay.
void EstadoTeclado::Platear() {
    Color.fill(ColorInactivo);
    Orden.fill(0);
}

void EstadoTeclado::ColorearTeclas(bool colores) {
    for (int i = 0; i < NTeclas; ++i) Color[i] = colores ? ColorDedo(Tabla[i].Dedo) : ColorTeclaLisa;
    // The thumb that holds AltGr.
    if (colores && TodasLasPulsaciones) Color[static_cast<std::size_t>(TeclaAltGr())] = ColorPulgar;
    Orden.fill(0);
}

void EstadoTeclado::MarcarTecla(unsigned char caracter, bool colores) {
    // Clearing the mark or blanking the picture keeps the progress; a real character starts at its
    // first stroke, even when it is the same one again.
    if (caracter != 0 && caracter != 255) Hechas = 0;
    Pintar(caracter, colores);
}

void EstadoTeclado::Pintar(unsigned char caracter, bool colores) {
    ColorearTeclas(colores);
    if (caracter == 0) {
        // TeclaMarcada keeps its old value here, so Parpadeando is what tells whether a character
        // is marked.
        Parpadeando = false;
        return;
    }
    // The blank picture must not replace the character, or the next lit phase would have nothing
    // to show.
    if (caracter != 255) TeclaMarcada = caracter;
    Parpadeando = true;
    const ConjuntoTeclas luces = TeclasDeCaracter(caracter);
    const TPulsaciones& p = PulsacionesDe(caracter);
    // Everything at once, with the option off or for a character without strokes. For 255 luces is
    // empty, so the keys keep their plain colours.
    if (!TodasLasPulsaciones || caracter == 255 || p.N == 0) {
        for (int i = 0; i < NTeclas; ++i)
            if (luces[i]) Color[i] = ColorResaltado;
        return;
    }
    // The keypad as it always is; on the main block the stroke due now, then the next one paler.
    for (int i = 0; i < NTeclas; ++i)
        if (luces[i] && Tabla[i].Panel == ptNumerico) Color[i] = ColorResaltado;
    // Stops at the last stroke. For "Á" with Hechas 0, desde is 0: Shapedieresis gets
    // ColorResaltado and number 1, Shapemayder and Shapea the paler colour and number 2. With
    // Hechas 1 only the second stroke is left, in ColorResaltado.
    const int desde = Hechas < p.N ? Hechas : p.N - 1;
    for (int k = desde; k < p.N; ++k) {
        const TPulsacion& pulsacion = p.Pulsacion[static_cast<std::size_t>(k)];
        for (int j = 0; j < pulsacion.NToques; ++j) {
            const auto t = static_cast<std::size_t>(pulsacion.Toques[static_cast<std::size_t>(j)].Tecla);
            Color[t] = k == desde ? ColorResaltado : ColorResaltadoLuego;
            // A single stroke left needs no number, so Orden stays 0.
            if (p.N - desde > 1) Orden[t] = static_cast<unsigned char>(k - desde + 1);
        }
    }
}

void EstadoTeclado::Parpadear(bool colores) {
    // ParpadeoVisible picks the picture, true the blank one and false the marked character, and
    // then flips. Going to Pintar rather than MarcarTecla keeps Hechas, so a dead key already
    // struck is not asked for again.
    Pintar(ParpadeoVisible ? 255 : TeclaMarcada, colores);
    ParpadeoVisible = !ParpadeoVisible;
}

bool EstadoTeclado::AcentoPulsado(unsigned char acento, bool colores) {
    // Hechas must be 0: the accent can only be the first stroke, and a repeated release changes
    // nothing.
    if (!TodasLasPulsaciones || Numerico || !Parpadeando || Hechas != 0) return false;
    const int tecla = TeclaDeAcento(acento);
    // TeclaMarcada holds the character even during the blank phase, so the accent is matched then
    // too.
    if (tecla < 0 || TeclaMuertaDe(TeclaMarcada) != tecla) return false;
    Hechas = 1;
    Pintar(TeclaMarcada, colores);
    return true;
}

std::string_view EstadoTeclado::Rotulo(int tecla) const {
    // The table's caption is plain "Alt"; the strokes in words call this key "Alt Gr", and the two
    // must agree.
    if (TodasLasPulsaciones && tecla == TeclaAltGr()) return "Alt Gr";
    return Tabla[static_cast<std::size_t>(tecla)].Rotulo;
}

Texto EstadoTeclado::Descripcion() const {
    // Parpadeando stays set through the blank phase, so the words do not come and go with the
    // light.
    if (!TodasLasPulsaciones || !Parpadeando) return {};
    // The keypad's strokes have no dead key, so they are told from the start.
    return Numerico ? DescribirPulsaciones(PulsacionesNumericas(TeclaMarcada), 0)
                    : DescribirPulsaciones(PulsacionesDe(TeclaMarcada), Hechas);
}
