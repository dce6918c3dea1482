#include "content/ArchivosTexto.h"

#include <algorithm>
#include <array>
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

// Strict UTF-8 (no overlong forms, no surrogates, nothing beyond U+10FFFF), from `desde` on.
bool EsUtf8(const std::string& s, std::size_t desde) {
    const std::size_t n = s.size();
    std::size_t i = desde;
    while (i < n) {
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
        if (n - i <= resto) return false;
        const unsigned char segundo = Byte(s, i + 1);
        if (segundo < min || segundo > max) return false;
        for (std::size_t k = 2; k <= resto; ++k)
            if ((Byte(s, i + k) & 0xC0) != 0x80) return false;
        i += resto + 1;
    }
    return true;
}

// Valid UTF-8 to Windows-1252 in place: every sequence gives at most one byte, so the writing
// never overtakes the reading.
void DeUtf8Valido(std::string& s) {
    const std::size_t n = s.size();
    std::size_t r = 0, w = 0;
    if (s.compare(0, 3, "\xEF\xBB\xBF") == 0) r = 3;
    while (r < n) {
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
    const auto noAscii =
        std::find_if(datos.begin(), datos.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    if (noAscii != datos.end() && EsUtf8(datos, static_cast<std::size_t>(noAscii - datos.begin()))) {
        DeUtf8Valido(datos);
        return;
    }
    datos.erase(
        std::remove_if(datos.begin(), datos.end(), [](char c) { return Quitado(static_cast<unsigned char>(c)); }),
        datos.end());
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

std::string ArchivoExplicacion(const std::string& ruta) {
    const std::size_t punto = ruta.rfind('.');
    std::string r = ruta;
    if (punto != std::string::npos && punto > InicioNombre(ruta)) r.erase(punto);
    return r + ".exp";
}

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
        r.valor.explicacion = LineasConSaltos(e.valor);
    }
    r.valor.texto = std::move(texto.valor);
    r.valor.nombre = NombreSinCarpeta(ruta);
    return r;
}
