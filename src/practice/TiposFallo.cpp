/*
 * Sorts each typing miss into a class and tallies, stores, reads back and summarises the classes.
 * ClasificarFallo looks both characters up in one table that splits a letter into base, mark and
 * case, and Anotar adds the miss to the class total and to the row of the expected character.
 * Cuentas turns such a row into a sorted list, from which both the stored text and the summary
 * lines are built. TextoATipoFallo reads the stored text back, using the same table to tell
 * letters from other characters.
 */
#include "practice/TiposFallo.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "practice/ErroresLetra.h"
#include "practice/Estadisticas.h"

namespace {
// mkOtra gathers the cedilla and the ring, which ClasificarFallo never counts as a forgotten or
// wrong accent.
enum Marca : unsigned char { mkNinguna, mkAguda, mkGrave, mkCircunfleja, mkDieresis, mkTilde, mkOtra };

// A Windows-1252 letter as its plain lower-case letter, its mark and its case.
struct Letra {
    char base = 0;  // 0: not a letter
    Marca marca = mkNinguna;
    bool mayuscula = false;
};

struct Marcadas {
    std::string_view minusculas, mayusculas, bases;
    Marca marca;
};

// The strings of a row run in parallel: position i holds the small letter, its capital and its
// base, so all three need the same length.
constexpr Marcadas LetrasMarcadas[] = {
    {"áéíóúý"_wv, "ÁÉÍÓÚÝ"_wv, "aeiouy", mkAguda},
    {"àèìòù"_wv, "ÀÈÌÒÙ"_wv, "aeiou", mkGrave},
    {"âêîôû"_wv, "ÂÊÎÔÛ"_wv, "aeiou", mkCircunfleja},
    {"äëïöüÿ"_wv, "ÄËÏÖÜŸ"_wv, "aeiouy", mkDieresis},
    {"ãõñ"_wv, "ÃÕÑ"_wv, "aon", mkTilde},
    {"çå"_wv, "ÇÅ"_wv, "ca", mkOtra},
};

const std::array<Letra, 256>& Letras() {
    // Built on the first call and shared afterwards; with 256 entries every byte is a valid index.
    static const std::array<Letra, 256> t = [] {
        std::array<Letra, 256> r{};
        for (int c = 'a'; c <= 'z'; ++c) {
            r[static_cast<std::size_t>(c)] = {static_cast<char>(c), mkNinguna, false};
            r[static_cast<std::size_t>(c - 32)] = {static_cast<char>(c), mkNinguna, true};
        }
        for (const Marcadas& m : LetrasMarcadas)
            for (std::size_t i = 0; i < m.bases.size(); ++i) {
                // The marked letters lie above 127, where a plain char may be negative, hence the
                // cast before indexing.
                r[static_cast<unsigned char>(m.minusculas[i])] = {m.bases[i], m.marca, false};
                r[static_cast<unsigned char>(m.mayusculas[i])] = {m.bases[i], m.marca, true};
            }
        return r;
    }();
    return t;
}

constexpr std::string_view NombresTipos[NTiposFallo] = {
    "Tildes olvidadas",
    "Acentos equivocados",
    "Eñes escritas como «n»"_wv,
    "Diéresis olvidadas"_wv,
    "Mayúsculas y minúsculas confundidas"_wv,
    "Otros errores",
};

struct Cuenta {
    int n;
    unsigned char c;
};

// The expected characters of a class, the most frequent first; ties in the order of the
// per-character tally, characters outside it last.
std::vector<Cuenta> Cuentas(const FallosPorTipo& f, TTipoFallo tipo) {
    std::vector<Cuenta> r;
    if (tipo == tfOtro) return r;
    const auto& por = f.PorCaracter[tipo];
    for (int c = 0; c < 256; ++c)
        if (por[static_cast<std::size_t>(c)] > 0)
            r.push_back({por[static_cast<std::size_t>(c)], static_cast<unsigned char>(c)});
    const auto orden = [](unsigned char c) {
        const int p = PosicionEnAlfabeto(c);
        // Adding c gives each character outside the alphabet its own rank, so equal counts still
        // sort in a fixed order.
        return p == 0 ? 1000 + c : p;
    };
    std::sort(r.begin(), r.end(),
              [&](const Cuenta& a, const Cuenta& b) { return a.n != b.n ? a.n > b.n : orden(a.c) < orden(b.c); });
    return r;
}

// A count as the file keeps it; -1 for anything else.
int Numero(std::string_view t, int minimo) {
    int v = 0;
    const auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // Comparing the end pointer turns away trailing text such as "12x"; a minus sign parses, but
    // the result falls below the minimum of 0 or 1 that the callers pass.
    if (t.empty() || ec != std::errc() || fin != t.data() + t.size() || v < minimo || v > MaximoPulsaciones) return -1;
    return v;
}
}  // namespace

TTipoFallo ClasificarFallo(int tecleado, unsigned char esperado) {
    // Must precede the lookup, since a code outside 0..255 has no entry in the table.
    if (tecleado < 0 || tecleado > 255 || tecleado == esperado) return tfOtro;
    const Letra t = Letras()[static_cast<std::size_t>(tecleado)];
    const Letra e = Letras()[esperado];
    if (t.base == 0 || e.base == 0 || t.base != e.base) return tfOtro;
    // Equal characters have already left, so the same base with the same mark can differ only in
    // case.
    if (t.marca == e.marca) return tfMayusculas;
    if (t.marca == mkNinguna) {
        switch (e.marca) {
            case mkAguda:
            case mkGrave:
            case mkCircunfleja:
                return tfTildeOlvidada;
            case mkTilde:
                // "n" for "ñ" has a class of its own, while "a" for "ã" is an accent left out.
                return e.base == 'n' ? tfEnieOlvidada : tfTildeOlvidada;
            case mkDieresis:
                return tfDieresisOlvidada;
            default:
                return tfOtro;
        }
    }
    // An accent where none was due, or a cedilla, is no slip of the accent keys.
    if (e.marca == mkNinguna || e.marca == mkOtra || t.marca == mkOtra) return tfOtro;
    return tfAcentoEquivocado;
}

void FallosPorTipo::Anotar(int tecleado, unsigned char esperado) {
    const TTipoFallo tipo = ClasificarFallo(tecleado, esperado);
    ++Total[tipo];
    ++PorCaracter[tipo][esperado];
}

void FallosPorTipo::Vaciar() {
    Total.fill(0);
    for (auto& p : PorCaracter) p.fill(0);
}

bool FallosPorTipo::Vacio() const {
    // The totals are enough: a class with a count for some character also has a total above zero.
    return std::all_of(Total.begin(), Total.end(), [](int n) { return n == 0; });
}

Texto TipoFalloATexto(const FallosPorTipo& f, TTipoFallo tipo) {
    Texto r = std::to_string(f.Total[tipo]);
    for (const Cuenta& c : Cuentas(f, tipo)) {
        Texto par = "|";
        par.push_back(static_cast<char>(c.c));
        par += std::to_string(c.n);
        // Stops at the first pair that does not fit, so the least frequent characters are the ones
        // dropped: at 198 characters, "|á2" would make 201.
        if (r.size() + par.size() > LargoMaximoTipo) break;
        r += par;
    }
    return r;
}

void TextoATipoFallo(std::string_view texto, FallosPorTipo& f, TTipoFallo tipo) {
    // Cleared first, so that an empty text leaves nothing behind and the test for repeated
    // characters below starts from zeros.
    f.Total[tipo] = 0;
    f.PorCaracter[tipo].fill(0);
    if (texto.empty()) return;
    const std::size_t p = texto.find('|');
    const int total = Numero(texto.substr(0, p), 0);
    int suma = 0;
    for (std::string_view resto = p == std::string_view::npos ? std::string_view() : texto.substr(p + 1);
         !resto.empty();) {
        const std::size_t q = resto.find('|');
        const std::string_view token = resto.substr(0, q);
        // Advanced before any token is skipped, or a bad token would repeat forever.
        resto = q == std::string_view::npos ? std::string_view() : resto.substr(q + 1);
        if (tipo == tfOtro || token.size() < 2) continue;
        const auto c = static_cast<unsigned char>(token[0]);
        const int n = Numero(token.substr(1), 1);
        // The first count of a repeated character wins: "7|á2|á5" keeps 2 for "á".
        if (Letras()[c].base == 0 || n < 0 || f.PorCaracter[tipo][c] != 0) continue;
        f.PorCaracter[tipo][c] = n;
        suma = std::min(suma + n, MaximoPulsaciones);
    }
    // An unreadable total is -1 and gives way to the sum, so "x|á2|ó1" yields 3; "5|á2|ó1" stays
    // 5, as pairs may have been left out on writing.
    f.Total[tipo] = std::max({total, suma, 0});
}

std::vector<Texto> ResumenFallos(const FallosPorTipo& f) {
    std::vector<Texto> r;
    for (int i = 0; i < NTiposFallo; ++i) {
        const auto tipo = static_cast<TTipoFallo>(i);
        if (f.Total[tipo] == 0) continue;
        Texto linea(NombresTipos[i]);
        linea += ": " + std::to_string(f.Total[tipo]);
        const std::vector<Cuenta> cuentas = Cuentas(f, tipo);
        for (std::size_t k = 0; k < cuentas.size(); ++k) {
            linea += k == 0 ? " (" : ", ";
            linea.push_back(static_cast<char>(cuentas[k].c));
            linea += " ×"_wv;
            linea += std::to_string(cuentas[k].n);
        }
        if (!cuentas.empty()) linea += ")";
        r.push_back(std::move(linea));
    }
    return r;
}
