#include "content/ArchivosTexto.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/Archivos.h"

namespace {

constexpr std::array<bool, 256> TablaQuitados() {
    std::array<bool, 256> t{};
    for (int c = 0; c < 0x20; ++c) t[c] = c != '\t' && c != '\n' && c != '\r';
    for (int c : {0x7F, 0x81, 0x8D, 0x8F, 0x90, 0x9D}) t[c] = true;
    return t;
}
constexpr std::array<bool, 256> Quitados = TablaQuitados();

bool Quitado(unsigned char c) { return Quitados[c]; }

unsigned char Byte(const std::string& s, std::size_t i) { return static_cast<unsigned char>(s[i]); }

// Eight bytes at a time through the plain stretches, which are nearly all of a text.
std::uint64_t Palabra(const std::string& s, std::size_t i) {
    std::uint64_t w = 0;
    std::memcpy(&w, s.data() + i, sizeof w);
    return w;
}
constexpr std::uint64_t Unos = 0x0101010101010101ULL, Altos = 0x8080808080808080ULL;
bool HayAlto(std::uint64_t w) { return (w & Altos) != 0; }
// Every byte ASCII, none below the blank and none DEL: nothing to convert or drop.
bool Imprimible(std::uint64_t w) {
    const std::uint64_t menor = (w - Unos * 0x20) & ~w & Altos;
    const std::uint64_t x = w ^ (Unos * 0x7F);
    const std::uint64_t del = (x - Unos) & ~x & Altos;
    return !HayAlto(w) && menor == 0 && del == 0;
}

// Copies a plain word from `r` to `w` when there is one, and moves both on.
bool SaltarImprimible(std::string& s, std::size_t& r, std::size_t& w) {
    if (r + 8 > s.size()) return false;
    const std::uint64_t p = Palabra(s, r);
    if (!Imprimible(p)) return false;
    std::memcpy(s.data() + w, &p, sizeof p);
    r += 8;
    w += 8;
    return true;
}

// Strict UTF-8 (no overlong forms, no surrogates, nothing beyond U+10FFFF) that holds at least
// one character beyond ASCII.
bool EsUtf8ConAltos(const std::string& s) {
    const std::size_t n = s.size();
    std::size_t i = 0;
    bool altos = false;
    while (i < n) {
        if (i + 8 <= n && !HayAlto(Palabra(s, i))) {
            i += 8;
            continue;
        }
        const unsigned char c = Byte(s, i);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t resto = 0;
        unsigned char min = 0x80, max = 0xBF;  // the second byte's range
        if (c >= 0xC2 && c <= 0xDF) {
            resto = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            resto = 2;
            if (c == 0xE0) min = 0xA0;
            if (c == 0xED) max = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            resto = 3;
            if (c == 0xF0) min = 0x90;
            if (c == 0xF4) max = 0x8F;
        } else {
            return false;
        }
        altos = true;
        if (n - i <= resto) return false;
        const unsigned char segundo = Byte(s, i + 1);
        if (segundo < min || segundo > max) return false;
        for (std::size_t k = 2; k <= resto; ++k)
            if ((Byte(s, i + k) & 0xC0) != 0x80) return false;
        i += resto + 1;
    }
    return altos;
}

// Valid UTF-8 to Windows-1252 in place: every sequence gives at most one byte, so the writing
// never overtakes the reading.
void DeUtf8Valido(std::string& s) {
    const std::size_t n = s.size();
    std::size_t r = 0, w = 0;
    if (s.compare(0, 3, "\xEF\xBB\xBF") == 0) r = 3;
    while (r < n) {
        if (SaltarImprimible(s, r, w)) continue;
        const unsigned char c = Byte(s, r);
        if (c < 0x80) {
            if (!Quitado(c)) s[w++] = static_cast<char>(c);
            ++r;
            continue;
        }
        const std::size_t resto = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
        char32_t u = c & (0x3F >> resto);
        for (std::size_t k = 1; k <= resto; ++k) u = (u << 6) | (Byte(s, r + k) & 0x3F);
        r += resto + 1;
        if (u <= 0x9F) continue;  // a C1 control
        const int b = cp1252::DeUnicode(u);
        s[w++] = b < 0 ? '?' : static_cast<char>(b);
    }
    s.resize(w);
}

}  // namespace

void TextoDeArchivo(std::string& datos) {
    if (EsUtf8ConAltos(datos)) {
        DeUtf8Valido(datos);
        return;
    }
    // Byte for byte: only the controls go.
    std::size_t r = 0, w = 0;
    while (r < datos.size()) {
        if (SaltarImprimible(datos, r, w)) continue;
        const unsigned char c = Byte(datos, r++);
        if (!Quitado(c)) datos[w++] = static_cast<char>(c);
    }
    datos.resize(w);
}

ConResultado<Texto> LeerArchivoTexto(const std::string& ruta) {
    ConResultado<Texto> r;
    if (const int e = LeerArchivo(ruta, r.valor, MaximoArchivoLeido); e != 0) {
        r.resultado = Resultado(CodigoError::leerTexto, ruta, e);
        return r;
    }
    TextoDeArchivo(r.valor);
    return r;
}

namespace {
std::size_t InicioNombre(const std::string& ruta) {
    const std::size_t barra = ruta.rfind('/');
    return barra == std::string::npos ? 0 : barra + 1;
}
}  // namespace

std::string ArchivoExplicacion(const std::string& ruta) { return ConExtension(ruta, ".exp"); }

Texto LineasConSaltos(std::string_view texto) {
    Texto r;
    r.reserve(texto.size() + texto.size() / 32 + 2);
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c != '\r' && c != '\n') {
            r.push_back(c);
            continue;
        }
        if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
        r += "\r\n";
    }
    // The last line ends with its break too.
    if (!texto.empty() && texto.back() != '\r' && texto.back() != '\n') r += "\r\n";
    return r;
}

Texto NombreSinCarpeta(const std::string& ruta) { return NombreVisible(ruta.substr(InicioNombre(ruta))); }

Texto AvisoArchivo(std::string_view nombre) { return "\rEstá trabajando con el archivo: "_w + Texto(nombre); }

ConResultado<ArchivoPractica> LeerArchivoPractica(const std::string& ruta) {
    ConResultado<ArchivoPractica> r;
    ConResultado<Texto> texto = LeerArchivoTexto(ruta);
    if (!texto.ok()) {
        r.resultado = std::move(texto.resultado);
        return r;
    }
    const std::string explicacion = ArchivoExplicacion(ruta);
    if (ExisteArchivo(explicacion)) {
        ConResultado<Texto> e = LeerArchivoTexto(explicacion);
        if (!e.ok()) {
            r.resultado = std::move(e.resultado);
            return r;
        }
        r.valor.explicacion = LineasConSaltos(std::string_view(e.valor).substr(0, MaximoExplicacion));
    }
    r.valor.texto = std::move(texto.valor);
    r.valor.nombre = NombreSinCarpeta(ruta);
    return r;
}
