/*
 * Holds the user data as a list of line views over one loaded text, so reading is a scan and a
 * change only swaps, inserts or drops views. Loading empties the object, puts the plain text in
 * its final place, then splits and judges it, in that order because the views point into that
 * text. Written lines get their own store, a deque, whose growth at the end leaves earlier strings
 * where they are. Saving walks the views in order and enciphers them piece by piece.
 */
#include "users/ContenidoIni.h"

#include <array>
#include <charconv>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <unordered_map>

namespace {

constexpr char Separador = '\x81';
// In bytes, and applied on reading only: a longer value is stored whole, and its reads stop here.
constexpr std::size_t LimiteValor = 131072;
constexpr std::size_t TamanoTrozo = std::size_t{256} * 1024;

Texto Cabecera(const Texto& Section) { return "~" + Section + "|"; }

// Whether a line that opens with "~" names a section, one that ReadString can find. Any such
// line ends the section above it.
bool NombraSeccion(std::string_view l) { return l.size() >= 2 && l.back() == '|'; }
// Needs a line that NombraSeccion accepts: "~ana|" has 5 characters, so 3 are taken from position
// 1.
std::string_view NombreSeccion(std::string_view l) { return l.substr(1, l.size() - 2); }

// A break inside a name or value would split it into separate lines at the next load.
bool TieneSalto(const Texto& t) { return t.find_first_of("\r\n") != Texto::npos; }

// The next CR or LF from `p`, or `fin`: sixteen bytes at a time where the processor allows.
const char* SiguienteSalto(const char* p, const char* fin) {
#ifdef __SSE2__
    const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
    while (fin - p >= 16) {
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        // Bit n of the mask stands for byte n, so the lowest set bit is the nearest break: a CR at
        // p + 5 gives 0x20, and counting its trailing zeros gives 5. That count is undefined for
        // 0, hence the test first.
        const int m = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(b, cr), _mm_cmpeq_epi8(b, lf)));
        if (m != 0) return p + __builtin_ctz(static_cast<unsigned>(m));
        p += 16;
    }
#endif
    while (p != fin && *p != '\r' && *p != '\n') ++p;
    return p;
}

// No name the program stores holds these: control characters, and the five bytes that
// Windows-1252 leaves undefined (0x81 is also the key separator).
constexpr std::array<bool, 256> BytesDeNombre = [] {
    std::array<bool, 256> t{};
    for (int b = 32; b < 256; ++b) t[static_cast<std::size_t>(b)] = true;
    for (int b : {127, 0x81, 0x8D, 0x8F, 0x90, 0x9D}) t[static_cast<std::size_t>(b)] = false;
    return t;
}();

bool Danados(std::string_view bytes, const std::vector<std::string_view>& lineas) {
    if (bytes.empty()) return false;
    bool cabecera = false;
    for (const auto& l : lineas) {
        if (l.empty() || l[0] != '~') continue;
        unsigned char malos = 0;  // no branch per byte
        // The cast comes before the indexing because char may be signed, and 0x81 would then be a
        // negative index.
        for (char c : l) malos |= static_cast<unsigned char>(!BytesDeNombre[static_cast<unsigned char>(c)]);
        if (malos != 0) return true;
        cabecera = true;
    }
    return !cabecera;
}

}  // namespace

std::vector<std::string_view> PartirLineasDatos(std::string_view texto) {
    std::vector<std::string_view> lineas;
    lineas.reserve(texto.size() / 24);
    const char* p = texto.data();
    const char* const fin = p + texto.size();
    while (p != fin) {
        const char* corte = SiguienteSalto(p, fin);
        lineas.emplace_back(p, static_cast<std::size_t>(corte - p));
        if (corte == fin) break;
        // Blank lines in between are kept as empty views: "a", CR LF, CR LF, "b" gives three
        // lines.
        p = corte + ((*corte == '\r' && corte + 1 != fin && corte[1] == '\n') ? 2 : 1);  // CR LF is one break
    }
    return lineas;
}

void ContenidoIni::Cargar(std::string claro) {
    Vaciar();
    FTexto = std::move(claro);
    Juzgar();
}

void ContenidoIni::CargarCifrado(std::string bytes) {
    Vaciar();
    FTexto = std::move(bytes);
    TCifrado(CifradoDelPrograma()).Descifrar(FTexto);
    Juzgar();
}

void ContenidoIni::Juzgar() {
    FLines = PartirLineasDatos(FTexto);
    // Judged before a cut line is dropped, so a file cut inside its only header counts as
    // incomplete, not as damaged.
    FDanado = Danados(FTexto, FLines);
    FIncompleto = !FTexto.empty() && !FTexto.ends_with("\r\n");
    // Cut between CR and LF, the last line is whole.
    if (FIncompleto && FTexto.back() != '\r' && FTexto.back() != '\n' && !FLines.empty()) FLines.pop_back();
}

void ContenidoIni::Vaciar() {
    FLines.clear();
    FNuevas.clear();
    FTexto.clear();
    FDanado = false;
    FIncompleto = false;
}

// Searches from the end, so of several headers with the same name the last one counts. The index
// holds only until FLines changes.
int ContenidoIni::BuscarSeccion(const Texto& Section) const {
    const Texto cabecera = Cabecera(Section);
    for (int i = static_cast<int>(FLines.size()) - 1; i >= 0; --i)
        if (FLines[static_cast<std::size_t>(i)] == cabecera) return i;
    return -1;
}

int ContenidoIni::FinSeccion(int cabecera) const {
    std::size_t i = static_cast<std::size_t>(cabecera) + 1;
    while (i < FLines.size() && !(FLines[i].size() > 0 && FLines[i][0] == '~')) ++i;
    return static_cast<int>(i);
}

// The scan goes on after a match, so the last of repeated keys wins. A key holding the separator
// is refused, as it could match a shorter key together with the start of its value.
int ContenidoIni::BuscarClave(int cabecera, const Texto& Key) const {
    int encontrada = -1;
    if (Key.find(Separador) != Texto::npos) return -1;
    const int fin = FinSeccion(cabecera);
    for (int i = cabecera + 1; i < fin; ++i) {
        const std::string_view l = FLines[static_cast<std::size_t>(i)];
        // The size test keeps l[Key.size()] in range, and the separator there rules out longer
        // keys: "pwd" does not match an entry of "pwd2".
        if (l.size() > Key.size() && l[Key.size()] == Separador && l.compare(0, Key.size(), Key) == 0) encontrada = i;
    }
    return encontrada;
}

Texto ContenidoIni::ReadString(const Texto& Section, const Texto& Key, const Texto& Default) const {
    const int cabecera = BuscarSeccion(Section);
    const int i = cabecera < 0 ? -1 : BuscarClave(cabecera, Key);
    if (i < 0) return Default.substr(0, LimiteValor);
    return Texto(FLines[static_cast<std::size_t>(i)].substr(Key.size() + 1, LimiteValor));
}

// A null Key erases the section. Every check comes before the first change, so false leaves the
// content untouched.
bool ContenidoIni::WriteEntry(const Texto& Section, const Texto* Key, const Texto& Value) {
    if (TieneSalto(Section)) return false;
    if (Key && (Key->empty() || (*Key)[0] == '~' || Key->find(Separador) != Texto::npos || TieneSalto(*Key) ||
                TieneSalto(Value)))
        return false;
    int cabecera = BuscarSeccion(Section);
    if (!Key) {
        if (cabecera < 0) return true;  // erasing a missing section changes nothing
        // Only the last header of that name goes, with its lines; an earlier duplicate is then the
        // one found. EliminarUsuario therefore erases once for each name listed.
        FLines.erase(FLines.begin() + cabecera, FLines.begin() + FinSeccion(cabecera));
        return true;
    }
    if (cabecera < 0) {
        FLines.push_back(FNuevas.emplace_back(Cabecera(Section)));
        cabecera = static_cast<int>(FLines.size()) - 1;
    }
    // The view needs a string that stays put, so the line goes into FNuevas first. A replaced
    // line's text remains in its store until Vaciar.
    const std::string_view linea = FNuevas.emplace_back(*Key + Separador + Value);
    const int i = BuscarClave(cabecera, *Key);
    // A known key keeps its place; a new one goes right below the header, so writing A and then B
    // to a new section leaves B above A.
    if (i >= 0)
        FLines[static_cast<std::size_t>(i)] = linea;
    else
        FLines.insert(FLines.begin() + cabecera + 1, linea);
    return true;
}

bool ContenidoIni::WriteString(const Texto& Section, const Texto& Key, const Texto& Value) {
    return WriteEntry(Section, &Key, Value);
}

int TextoAEntero(std::string_view s, int Default) {
    const char* p = s.data();
    const char* fin = s.data() + s.size();
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        // Hexadecimal holds the 32 bits as they are: 0xFFFFFFFF is -1.
        unsigned int u = 0;
        // from_chars takes no "0x" prefix, hence p + 2. More than 32 bits, or anything after the
        // digits, gives Default.
        auto [q, ec] = std::from_chars(p + 2, fin, u, 16);
        return (ec == std::errc() && q == fin) ? static_cast<int>(u) : Default;
    }
    // from_chars accepts "-" but not "+", so the plus is skipped here; "+-5" keeps its plus and so
    // fails.
    if (p != fin && *p == '+' && p + 1 != fin && p[1] != '-') ++p;
    int v = 0;
    auto [q, ec] = std::from_chars(p, fin, v);
    return (p != fin && ec == std::errc() && q == fin) ? v : Default;
}

int ContenidoIni::ReadInteger(const Texto& Section, const Texto& Key, int Default) const {
    // A missing key reads as empty text, which TextoAEntero turns into Default.
    return TextoAEntero(ReadString(Section, Key, Texto()), Default);
}

bool ContenidoIni::WriteInteger(const Texto& Section, const Texto& Key, int Value) {
    return WriteString(Section, Key, std::to_string(Value));
}

void ContenidoIni::ReadSections(std::vector<Texto>& Strings) const {
    Strings.clear();
    for (const auto& l : FLines)
        if (!l.empty() && l[0] == '~' && NombraSeccion(l)) Strings.emplace_back(NombreSeccion(l));
}

std::vector<std::pair<Texto, Texto>> ContenidoIni::LeerSeccionesConClave(const Texto& Key) const {
    std::vector<std::pair<Texto, Texto>> r;
    std::unordered_map<std::string_view, std::size_t> ultima;  // the header that ReadString uses
    const bool claveValida = Key.find(Separador) == Texto::npos;
    bool enSeccion = false;  // below a header that names a section
    for (const auto& l : FLines) {
        if (!l.empty() && l[0] == '~') {
            enSeccion = NombraSeccion(l);
            if (!enSeccion) continue;
            r.emplace_back(NombreSeccion(l), Texto());
            ultima[l] = r.size() - 1;
        } else if (enSeccion && claveValida && l.size() > Key.size() && l[Key.size()] == Separador &&
                   l.compare(0, Key.size(), Key) == 0) {
            r.back().second.assign(l.substr(Key.size() + 1, LimiteValor));
        }
    }
    // The sizes differ only when a name repeats. ReadString would answer from the last such
    // header, so each duplicate takes its value: two "ana" sections holding x and then y both give
    // y.
    if (ultima.size() != r.size()) {
        std::size_t i = 0;
        for (const auto& l : FLines)
            if (!l.empty() && l[0] == '~' && NombraSeccion(l)) r[i++].second = r[ultima[l]].second;
    }
    return r;
}

bool ContenidoIni::EraseSection(const Texto& Section) { return WriteEntry(Section, nullptr, Texto()); }

void ContenidoIni::BorrarSecciones(const std::function<bool(std::string_view)>& quitar) {
    bool quitando = false;
    std::size_t destino = 0;
    for (const std::string_view l : FLines) {
        // A header without its final "|" is never offered to `quitar`, and it and the lines below
        // it stay, as do lines above the first header.
        if (!l.empty() && l[0] == '~') quitando = NombraSeccion(l) && quitar(NombreSeccion(l));
        if (!quitando) FLines[destino++] = l;
    }
    // The kept views were moved forward in place: `destino` never passes the line being read, so
    // none is overwritten before its turn.
    FLines.resize(destino);
}

std::string ContenidoIni::Claro() const {
    std::string r;
    for (const auto& l : FLines) r.append(l).append("\r\n");
    return r;
}

std::string ContenidoIni::Cifrado() const {
    std::string r, trozo;
    TrozosCifrados trozos(*this);
    for (bool hay = true; hay;) {
        trozo.clear();
        // r.size() is 0 on the first call, which starts the walk, and afterwards the position of
        // the next piece. Empty content ends after one empty piece.
        hay = trozos(trozo, r.size());
        r += trozo;
    }
    return r;
}

// Keeps a reference and a line index, so the content must outlive this object and stay unchanged
// until the last piece.
TrozosCifrados::TrozosCifrados(const ContenidoIni& c) : contenido_(c), cifrado_(CifradoDelPrograma()) {}

bool TrozosCifrados::operator()(std::string& trozo, std::size_t dados) {
    const auto& lineas = contenido_.Lineas();
    if (dados == 0) linea_ = 0;
    // The size is tested before each line is added, so a piece ends with a whole line and can
    // exceed the limit by part of it.
    while (linea_ < lineas.size() && trozo.size() < TamanoTrozo) {
        trozo += lineas[linea_++];
        trozo += "\r\n";
    }
    // The position keeps the key in step across pieces: with a period of 31, a piece starting at
    // byte 262150 begins 14 characters into the key.
    cifrado_.Cifrar(trozo, dados);
    return linea_ < lineas.size();
}
