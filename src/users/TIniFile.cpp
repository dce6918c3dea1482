#include "users/TIniFile.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <new>
#include <unordered_map>

#include "users/Cifrado.h"

namespace {

constexpr char Separador = '\x81';
constexpr std::size_t LimiteValor = 131072;

Texto Cabecera(const Texto& Section) { return "~" + Section + "|"; }

bool TieneSalto(const Texto& t) { return t.find_first_of("\r\n") != Texto::npos; }

Texto Motivo(int e) {
    switch (e) {
        case EACCES:
        case EPERM:
            return "no tiene permiso para usarlo"_w;
        case EROFS:
            return "el disco es de solo lectura"_w;
        case ENOSPC:
        case EDQUOT:
            return "no queda espacio en el disco"_w;
        case EWOULDBLOCK:
            return "otra copia del programa lo está usando"_w;
        case ENOENT:
        case ENOTDIR:
            return "la carpeta no existe"_w;
        case EISDIR:
            return "es una carpeta"_w;
        case ENOMEM:
            return "no queda memoria"_w;
        default:
            return "error del sistema "_w + std::to_string(e);
    }
}

}  // namespace

Texto NombreVisible(const std::string& ruta) { return cp1252::DeUtf8(ruta); }

namespace {

// The next CR or LF from `p`, or `fin`: sixteen bytes at a time where the processor allows.
const char* SiguienteSalto(const char* p, const char* fin) {
#ifdef __SSE2__
    const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
    while (fin - p >= 16) {
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int m = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(b, cr), _mm_cmpeq_epi8(b, lf)));
        if (m != 0) return p + __builtin_ctz(static_cast<unsigned>(m));
        p += 16;
    }
#endif
    while (p != fin && *p != '\r' && *p != '\n') ++p;
    return p;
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
        p = corte + ((*corte == '\r' && corte + 1 != fin && corte[1] == '\n') ? 2 : 1);  // CR LF is one break
    }
    return lineas;
}

TIniFile::TIniFile(const std::string& FileName, bool WriteBack) : FFileName(FileName), FWriteBack(WriteBack) {
    int e = FFile.Abrir(FFileName, FWriteBack, true);
    if (e != 0 && !FWriteBack && !ExisteArchivo(FFileName)) return;  // nothing to read; a reader need not create it
    if (e != 0) {
        Fallar("abrir", e);
        return;
    }
    e = Reintentar([&] { return FFile.LeerTodo(FTexto); });
    if (!FWriteBack) FFile.Cerrar();
    if (e != 0) {
        Fallar("leer", e);
        return;
    }
    try {
        TCifrado(CifradoDelPrograma()).Descifrar(FTexto);
        FLines = PartirLineasDatos(FTexto);
    } catch (const std::bad_alloc&) {
        Fallar("leer", ENOMEM);
    }
}

TIniFile::~TIniFile() { Cerrar(); }

void TIniFile::Fallar(const char* accion, int error) {
    FFile.Cerrar();
    FLines.clear();
    FWriteBack = false;  // a failed object never touches the file
    FError = "No se ha podido "_w + accion + " el archivo de datos \""_w + NombreVisible(FFileName) + "\": "_w +
             Motivo(error) + "."_w;
}

bool TIniFile::Cerrar() {
    if (!FWriteBack) {
        FFile.Cerrar();
        return Correcto();
    }
    FWriteBack = false;
    int e = 0;
    try {
        // Written in pieces, so the whole file never sits twice in memory.
        const TCifrado cifrado(CifradoDelPrograma());
        e = Reintentar([&] {
            std::size_t linea = 0, escritos = 0;
            return ReemplazarArchivo(FFileName, [&](std::string& trozo) {
                while (linea < FLines.size() && trozo.size() < 256 * 1024) {
                    trozo += FLines[linea++];
                    trozo += "\r\n";
                }
                cifrado.Cifrar(trozo, escritos);
                escritos += trozo.size();
                return linea < FLines.size();
            });
        });
    } catch (const std::bad_alloc&) {
        e = ENOMEM;
    }
    FFile.Cerrar();
    if (e != 0) {
        Fallar("guardar", e);
        FError += " Los datos guardados no han cambiado."_w;
        return false;
    }
    return true;
}

int TIniFile::BuscarSeccion(const Texto& Section) const {
    const Texto cabecera = Cabecera(Section);
    for (int i = static_cast<int>(FLines.size()) - 1; i >= 0; --i)
        if (FLines[static_cast<std::size_t>(i)] == cabecera) return i;
    return -1;
}

int TIniFile::FinSeccion(int cabecera) const {
    std::size_t i = static_cast<std::size_t>(cabecera) + 1;
    while (i < FLines.size() && !(FLines[i].size() > 0 && FLines[i][0] == '~')) ++i;
    return static_cast<int>(i);
}

int TIniFile::BuscarClave(int cabecera, const Texto& Key) const {
    int encontrada = -1;
    if (Key.find(Separador) != Texto::npos) return -1;
    const int fin = FinSeccion(cabecera);
    for (int i = cabecera + 1; i < fin; ++i) {
        const std::string_view l = FLines[static_cast<std::size_t>(i)];
        if (l.size() > Key.size() && l[Key.size()] == Separador && l.compare(0, Key.size(), Key) == 0) encontrada = i;
    }
    return encontrada;
}

Texto TIniFile::ReadString(const Texto& Section, const Texto& Key, const Texto& Default) const {
    const int cabecera = BuscarSeccion(Section);
    const int i = cabecera < 0 ? -1 : BuscarClave(cabecera, Key);
    if (i < 0) return Default.substr(0, LimiteValor);
    return Texto(FLines[static_cast<std::size_t>(i)].substr(Key.size() + 1, LimiteValor));
}

bool TIniFile::WriteEntry(const Texto& Section, const Texto* Key, const Texto& Value) {
    if (!Correcto()) return false;
    if (TieneSalto(Section)) return false;
    if (Key && (Key->empty() || (*Key)[0] == '~' || Key->find(Separador) != Texto::npos || TieneSalto(*Key) ||
                TieneSalto(Value)))
        return false;
    try {
        int cabecera = BuscarSeccion(Section);
        if (!Key) {
            if (cabecera < 0) return true;  // erasing a missing section changes nothing
            FLines.erase(FLines.begin() + cabecera, FLines.begin() + FinSeccion(cabecera));
            return true;
        }
        if (cabecera < 0) {
            FLines.push_back(FNuevas.emplace_back(Cabecera(Section)));
            cabecera = static_cast<int>(FLines.size()) - 1;
        }
        const std::string_view linea = FNuevas.emplace_back(*Key + Separador + Value);
        const int i = BuscarClave(cabecera, *Key);
        if (i >= 0)
            FLines[static_cast<std::size_t>(i)] = linea;
        else
            FLines.insert(FLines.begin() + cabecera + 1, linea);
        return true;
    } catch (const std::bad_alloc&) {
        FLines.clear();
        FWriteBack = false;
        FFile.Cerrar();
        FError = "Unable to write to "_w + NombreVisible(FFileName);
        return false;
    }
}

bool TIniFile::WriteString(const Texto& Section, const Texto& Key, const Texto& Value) {
    return WriteEntry(Section, &Key, Value);
}

int TextoAEntero(std::string_view s, int Default) {
    const char* p = s.data();
    const char* fin = s.data() + s.size();
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        // Hexadecimal holds the 32 bits as they are: 0xFFFFFFFF is -1.
        unsigned int u = 0;
        auto [q, ec] = std::from_chars(p + 2, fin, u, 16);
        return (ec == std::errc() && q == fin) ? static_cast<int>(u) : Default;
    }
    if (p != fin && *p == '+' && p + 1 != fin && p[1] != '-') ++p;
    int v = 0;
    auto [q, ec] = std::from_chars(p, fin, v);
    return (p != fin && ec == std::errc() && q == fin) ? v : Default;
}

int TIniFile::ReadInteger(const Texto& Section, const Texto& Key, int Default) const {
    return TextoAEntero(ReadString(Section, Key, Texto()), Default);
}

bool TIniFile::WriteInteger(const Texto& Section, const Texto& Key, int Value) {
    return WriteString(Section, Key, std::to_string(Value));
}

void TIniFile::ReadSections(std::vector<Texto>& Strings) const {
    Strings.clear();
    for (const auto& l : FLines)
        if (!l.empty() && l[0] == '~')
            Strings.emplace_back(l.size() >= 2 ? l.substr(1, l.size() - 2) : std::string_view());
}

std::vector<std::pair<Texto, Texto>> TIniFile::LeerSeccionesConClave(const Texto& Key) const {
    std::vector<std::pair<Texto, Texto>> r;
    std::unordered_map<std::string_view, std::size_t> ultima;  // the header that ReadString uses
    const bool claveValida = Key.find(Separador) == Texto::npos;
    for (const auto& l : FLines) {
        if (!l.empty() && l[0] == '~') {
            r.emplace_back(l.size() >= 2 ? l.substr(1, l.size() - 2) : std::string_view(), Texto());
            ultima[l] = r.size() - 1;
        } else if (!r.empty() && claveValida && l.size() > Key.size() && l[Key.size()] == Separador &&
                   l.compare(0, Key.size(), Key) == 0) {
            r.back().second.assign(l.substr(Key.size() + 1, LimiteValor));
        }
    }
    if (ultima.size() != r.size()) {
        std::size_t i = 0;
        for (const auto& l : FLines)
            if (!l.empty() && l[0] == '~') r[i++].second = r[ultima[l]].second;
    }
    return r;
}

bool TIniFile::EraseSection(const Texto& Section) { return WriteEntry(Section, nullptr, Texto()); }
