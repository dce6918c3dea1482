/*
 * Works out the strokes that give a character and puts them into words. CrearTablas runs once, at
 * the first lookup: it fills the main block from the key layout, builds the accented characters
 * out of those entries, then fills the keypad from the lights of TeclasDeCaracter. The dead-key
 * lookups read the main block's table, and DescribirPulsaciones words one entry. SeguimientoAcento
 * keeps its own small state between calls, and needs releases and typed characters reported in the
 * order they happen.
 */
#include "guides/Pulsaciones.h"

#include "guides/Teclas.h"

namespace {
// What each key of the main block gives on the Spanish layout: plain, with Shift, with AltGr
// (one character each), and the hand that strikes it. The finger is the keyboard's own.
struct TeclaEspanola {
    std::string_view tecla;
    TMano mano;
    std::string_view niveles;
    bool muerta = false;  // its plain and Shift levels are dead accents
};

// A character's place in the string is its level: on Shape2, 2 is plain, the quotation mark needs
// Shift and @ needs AltGr. Each must therefore be a single byte, and a level can be left out only
// at the end.
constexpr TeclaEspanola Distribucion[] = {
    {"Shapeprimera", mnIzquierda, "ºª\\"_wv},
    {"Shape1", mnIzquierda, "1!|"},
    {"Shape2", mnIzquierda, "2\"@"},
    {"Shape3", mnIzquierda, "3·#"_wv},
    {"Shape4", mnIzquierda, "4$~"},
    {"Shape5", mnIzquierda, "5%"},
    {"Shape6", mnDerecha, "6&¬"_wv},
    {"Shape7", mnDerecha, "7/"},
    {"Shape8", mnDerecha, "8("},
    {"Shape9", mnDerecha, "9)"},
    {"Shape0", mnDerecha, "0="},
    {"ShapeInterCerrar", mnDerecha, "'?"},
    {"ShapeInterAbrir", mnDerecha, "¡¿"_wv},
    {"Shapeq", mnIzquierda, "qQ"},
    {"Shapew", mnIzquierda, "wW"},
    {"Shapee", mnIzquierda, "eE€"_wv},
    {"Shaper", mnIzquierda, "rR"},
    {"Shapet", mnIzquierda, "tT"},
    {"Shapey", mnDerecha, "yY"},
    {"Shapeu", mnDerecha, "uU"},
    {"Shapei", mnDerecha, "iI"},
    {"Shapeo", mnDerecha, "oO"},
    {"Shapep", mnDerecha, "pP"},
    {"Shapeelevado", mnDerecha, "`^["_wv, true},
    {"Shapeasterisco", mnDerecha, "+*]"},
    {"Shapea", mnIzquierda, "aA"},
    {"Shapes", mnIzquierda, "sS"},
    {"Shaped", mnIzquierda, "dD"},
    {"Shapef", mnIzquierda, "fF"},
    {"Shapeg", mnIzquierda, "gG"},
    {"Shapeh", mnDerecha, "hH"},
    {"Shapej", mnDerecha, "jJ"},
    {"Shapek", mnDerecha, "kK"},
    {"Shapel", mnDerecha, "lL"},
    {"Shapeenie", mnDerecha, "ñÑ"_wv},
    {"Shapedieresis", mnDerecha, "´¨{"_wv, true},
    {"Shapecierrallave", mnDerecha, "çÇ}"_wv},
    {"Shapemayor", mnIzquierda, "<>"},
    {"Shapez", mnIzquierda, "zZ"},
    {"Shapex", mnIzquierda, "xX"},
    {"Shapec", mnIzquierda, "cC"},
    {"Shapev", mnIzquierda, "vV"},
    {"Shapeb", mnIzquierda, "bB"},
    {"Shapen", mnDerecha, "nN"},
    {"Shapem", mnDerecha, "mM"},
    {"Shapepuntoycoma", mnDerecha, ",;"},
    {"Shapedospuntos", mnDerecha, ".:"},
    {"Shapeguion", mnDerecha, "-_"},
    {"Shapeespacio", mnAmbas, " "},
};

// A dead accent followed by a key: the letter it makes, or the accent alone after the space.
struct Composicion {
    std::string_view acento, bases, resultados;
};

// Bases and results run in parallel, byte for byte: under "´", base 0 "a" makes result 0 "á", and
// the closing space makes "´" itself. Both strings of a row must keep the same length.
constexpr Composicion Composiciones[] = {
    {"´"_wv, "aeiouyAEIOUY ", "áéíóúýÁÉÍÓÚÝ´"_wv},
    {"¨"_wv, "aeiouyAEIOUY ", "äëïöüÿÄËÏÖÜŸ¨"_wv},
    {"`", "aeiouAEIOU ", "àèìòùÀÈÌÒÙ`"_wv},
    {"^", "aeiouAEIOU ", "âêîôûÂÊÎÔÛ^"_wv},
};

// The keypad course's characters, each one key of the keypad, struck by the right hand; its
// blanks are the space bar's.
constexpr std::string_view CaracteresNumericos = "\r*+-./0123456789";

constexpr std::string_view NombreMayusculas = "Mayúsculas"_wv;
constexpr std::string_view NombreAltGr = "Alt Gr";
constexpr std::string_view NombreEspacio = "espacio";
constexpr std::string_view NombreIntro = "Intro";

struct Tablas {
    std::array<TPulsaciones, 256> bloque{}, numerico{};
};

TToque Toque(int tecla, TMano mano, std::string_view nombre) {
    return {tecla, TablaTeclas()[static_cast<std::size_t>(tecla)].Dedo, mano, nombre};
}

// The key of level `nivel` (0 plain, 1 Shift, 2 AltGr) with what it gives, `nombre`; Shift is
// held by the other hand, AltGr by the right thumb.
TPulsacion Pulsacion(const TeclaEspanola& t, int nivel, std::string_view nombre) {
    TPulsacion p;
    if (nivel == 1) {
        const bool izquierda = t.mano == mnIzquierda;
        p.Toques[p.NToques++] = Toque(IndiceTecla(izquierda ? "Shapemayder" : "Shapemayizq"),
                                      izquierda ? mnDerecha : mnIzquierda, NombreMayusculas);
    } else if (nivel == 2) {
        // Written out because the keyboard's table gives this key to the little finger, while here
        // the thumb holds it.
        p.Toques[p.NToques++] = {TeclaAltGr(), ddPulgar, mnDerecha, NombreAltGr};
    }
    // The key itself goes last, after any modifier; TeclaMuertaDe relies on that.
    p.Toques[p.NToques++] = Toque(IndiceTecla(t.tecla), t.mano, nombre);
    p.Muerta = t.muerta && nivel < 2;
    return p;
}

Tablas CrearTablas() {
    Tablas r;
    auto& bloque = r.bloque;
    // Characters that a key gives at once.
    for (const TeclaEspanola& t : Distribucion) {
        for (std::size_t nivel = 0; nivel < t.niveles.size(); ++nivel) {
            const auto c = static_cast<unsigned char>(t.niveles[nivel]);
            // Left to the next pass: a dead level alone writes nothing, and its accent takes two
            // strokes.
            if (t.muerta && nivel < 2) continue;
            const std::string_view nombre = c == ' ' ? NombreEspacio : t.niveles.substr(nivel, 1);
            bloque[c].Pulsacion[0] = Pulsacion(t, static_cast<int>(nivel), nombre);
            bloque[c].N = 1;
        }
    }
    // Characters made by a dead accent and the key after it.
    for (const TeclaEspanola& t : Distribucion) {
        if (!t.muerta) continue;
        for (int nivel = 0; nivel < 2; ++nivel) {
            const std::string_view acento = t.niveles.substr(static_cast<std::size_t>(nivel), 1);
            const TPulsacion muerta = Pulsacion(t, nivel, acento);
            for (const Composicion& k : Composiciones) {
                if (k.acento != acento) continue;
                for (std::size_t i = 0; i < k.bases.size(); ++i) {
                    const TPulsaciones& base = bloque[static_cast<unsigned char>(k.bases[i])];
                    TPulsaciones& p = bloque[static_cast<unsigned char>(k.resultados[i])];
                    // Keeps an entry already filled, and skips a base that is not itself a single
                    // stroke, which is why this pass follows the first. For "Á" the entry becomes
                    // the "´" stroke and then the stroke of "A", which holds the right Shift.
                    if (p.N != 0 || base.N != 1) continue;
                    p.Pulsacion = {muerta, base.Pulsacion[0]};
                    p.N = 2;
                }
            }
        }
    }
    for (std::size_t k = 0; k < CaracteresNumericos.size(); ++k) {
        const auto c = static_cast<unsigned char>(CaracteresNumericos[k]);
        const ConjuntoTeclas luces = TeclasDeCaracter(c);
        for (int i = 0; i < NTeclas; ++i) {
            // A character may light keys on both panels: "/" lights Shape7 and ShapeDivN, and only
            // ShapeDivN counts here.
            if (!luces[i] || TablaTeclas()[static_cast<std::size_t>(i)].Panel != ptNumerico) continue;
            TPulsaciones& p = r.numerico[c];
            p.Pulsacion[0].Toques[0] = Toque(i, mnDerecha, c == '\r' ? NombreIntro : CaracteresNumericos.substr(k, 1));
            p.Pulsacion[0].NToques = 1;
            p.N = 1;
        }
    }
    // Copied only now that the main block is filled; without it a blank in the keypad course would
    // have no strokes.
    r.numerico[' '] = bloque[' '];
    return r;
}

const Tablas& LasTablas() {
    // CrearTablas must not reach PulsacionesDe or anything built on it: entering this
    // initialisation again from within is undefined behaviour.
    static const Tablas t = CrearTablas();
    return t;
}

std::string_view NombreDedo(TDedo d) {
    switch (d) {
        case ddMenique:
            return "meñique"_wv;
        case ddAnular:
            return "anular";
        case ddMedio:
            return "medio";
        case ddIndice:
            return "índice"_wv;
        case ddPulgar:
            return "pulgar";
    }
    return {};
}

// The leading space joins the word to the finger's name; mnAmbas adds nothing, so the space bar
// reads "Pulgar: espacio".
std::string_view NombreMano(TMano m) {
    switch (m) {
        case mnIzquierda:
            return " izquierdo";
        case mnDerecha:
            return " derecho";
        case mnAmbas:
            return {};
    }
    return {};
}

// The capital of a Windows-1252 lower-case letter (ASCII, or 0xE0..0xFE but 0xF7).
char Capital(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z') return static_cast<char>(u - 32);
    // Capitals sit 32 below. 0xF7 is the division sign, not a letter, and the capital of 0xFF is
    // 0x9F, outside the pattern.
    if (u >= 0xE0 && u != 0xF7 && u != 0xFF) return static_cast<char>(u - 32);
    return c;
}
}  // namespace

const TPulsaciones& PulsacionesDe(unsigned char c) { return LasTablas().bloque[c]; }
const TPulsaciones& PulsacionesNumericas(unsigned char c) { return LasTablas().numerico[c]; }

int TeclaAltGr() {
    static const int tecla = IndiceTecla("Shapealtder");
    return tecla;
}

int TeclaDeAcento(unsigned char acento) {
    const TPulsaciones& p = PulsacionesDe(acento);
    // An accent alone is its dead key and the space.
    return p.N == 2 && p.Pulsacion[0].Muerta ? TeclaMuertaDe(acento) : -1;
}

int TeclaMuertaDe(unsigned char c) {
    const TPulsaciones& p = PulsacionesDe(c);
    if (p.N == 0 || !p.Pulsacion[0].Muerta) return -1;
    const TPulsacion& m = p.Pulsacion[0];
    // The last key, not the first: the stroke of "¨" begins with Shift.
    return m.Toques[static_cast<std::size_t>(m.NToques - 1)].Tecla;
}

Texto DescribirPulsaciones(const TPulsaciones& p, int desde) {
    Texto r;
    // A start at or past p.N leaves the text empty. "Á" from 1 gives "Meñique derecho: Mayúsculas
    // + meñique izquierdo: A".
    for (int k = desde < 0 ? 0 : desde; k < p.N; ++k) {
        if (!r.empty()) r += " — luego "_wv;
        const TPulsacion& pulsacion = p.Pulsacion[static_cast<std::size_t>(k)];
        for (int j = 0; j < pulsacion.NToques; ++j) {
            const TToque& t = pulsacion.Toques[static_cast<std::size_t>(j)];
            if (j > 0) r += " + ";
            r.append(NombreDedo(t.Dedo)).append(NombreMano(t.Mano)).append(": ").append(t.Nombre);
        }
    }
    if (!r.empty()) r[0] = Capital(r[0]);
    return r;
}

bool SeguimientoAcento::Soltada(unsigned char acento) {
    const int tecla = TeclaDeAcento(acento);
    // Must come before the comparison: sinSoltar_ is -1 too when no dead key is held.
    if (tecla < 0) return false;
    // The letter came first, composed while the accent was held: this release is the late one and
    // announces nothing.
    if (tecla == sinSoltar_) {
        sinSoltar_ = -1;
        return false;
    }
    esperando_ = true;
    return true;
}

void SeguimientoAcento::Tecleado(int c) {
    // With a release already noted, the character uses it up and nothing stays held. Otherwise "á"
    // leaves its dead key here for Soltada to recognise. Codes outside 0..255 are sorted out
    // before the cast, which would turn them into other characters.
    sinSoltar_ = esperando_ || c < 0 || c > 255 ? -1 : TeclaMuertaDe(static_cast<unsigned char>(c));
    esperando_ = false;
}
