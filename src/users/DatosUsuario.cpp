#include "users/DatosUsuario.h"

#include <sodium.h>

#include <algorithm>
#include <optional>

#include "common/Fechas.h"
#include "content/Cursos.h"
#include "practice/AjusteLinea.h"
#include "practice/ErroresLetra.h"
#include "practice/Estadisticas.h"
#include "practice/Practica.h"
#include "practice/TiposFallo.h"
#include "users/ArchivoDatos.h"
#include "users/TIniFile.h"

namespace {

using D = TDatosUsuario;
// Both records in one list: each record's keys keep their order. Every keystroke moves on at
// most one character, so no line or position goes beyond a day's keystrokes either.
constexpr CampoDatos Campos[] = {
    {"pwd", nullptr, &D::Clave, true, false},
    {"NLeccion", &D::NLeccion, nullptr, true, true, NLeccionesCurso},
    {"Fecha_Hora", nullptr, &D::FechaHora, false, true},
    {"Fecha", nullptr, &D::Fecha, false, true},
    {"Nota", &D::Nota, nullptr, false, true, 100},
    {"NAciertos", &D::NAciertos, nullptr, true, true, MaximoPulsaciones},
    {"NErrores", &D::NErrores, nullptr, true, true, MaximoPulsaciones},
    {"NSegundos", &D::NSegundos, nullptr, true, true, MaximoSegundos},
    {"NLinea", &D::NLinea, nullptr, true, false, MaximoPulsaciones},
    {"PosEnLinea", &D::PosEnLinea, nullptr, true, false, MaximoPulsaciones},
    {"NCurso", &D::NCurso, nullptr, true, true, NCursos - 1},
    {"NErrores_Caracteres", nullptr, &D::NErroresCaracteres, true, true},
    // The misses by class, added after the keys above; readers that know only those ignore them.
    // Each value is TipoFalloATexto's: the class's total, then "|", an expected character and its
    // count for each character, the most frequent first ("3|á2|ó1"); "Otros_Errores" holds its
    // total alone. At most 200 characters: the rarest characters are left out, never the total.
    {"Tildes_Olvidadas", nullptr, &D::TildesOlvidadas, true, true},
    {"Acentos_Equivocados", nullptr, &D::AcentosEquivocados, true, true},
    {"Enies_Olvidadas", nullptr, &D::EniesOlvidadas, true, true},
    {"Dieresis_Olvidadas", nullptr, &D::DieresisOlvidadas, true, true},
    {"Mayusculas_Confundidas", nullptr, &D::MayusculasConfundidas, true, true},
    {"Otros_Errores", nullptr, &D::OtrosErrores, true, true},
};

// The field of each class of miss, in the order of TTipoFallo.
constexpr Texto D::*CamposFallos[NTiposFallo] = {&D::TildesOlvidadas,   &D::AcentosEquivocados,    &D::EniesOlvidadas,
                                                 &D::DieresisOlvidadas, &D::MayusculasConfundidas, &D::OtrosErrores};

Texto SeccionInforme(const Texto& Nombre, int Numero) { return Nombre + Texto(MarcaInforme) + std::to_string(Numero); }

bool EmpiezaPor(std::string_view t, std::string_view prefijo) { return t.substr(0, prefijo.size()) == prefijo; }

bool EsInforme(std::string_view seccion) { return seccion.find(MarcaInforme) != std::string_view::npos; }

// Opens, runs `trabajo` and closes (writing back when `escribir`); the first failure wins.
template <typename F>
Resultado ConArchivo(bool escribir, F trabajo) {
    TIniFile ini(ArchivoDatos, escribir);
    if (!ini.Correcto()) return ini.Error();
    trabajo(ini);
    if (!ini.Correcto()) return ini.Error();
    if (!ini.Cerrar()) return ini.Error();
    return {};
}

// What `trabajo` reads into a value, which stays empty when the file failed.
template <typename T, typename F>
ConResultado<T> LeerConArchivo(F trabajo) {
    ConResultado<T> r;
    r.resultado = ConArchivo(false, [&](TIniFile& ini) { trabajo(ini, r.valor); });
    if (!r.ok()) r.valor = T();
    return r;
}

void Escribir(TIniFile& ini, const Texto& seccion, const TDatosUsuario& d, Registro registro) {
    for (const CampoDatos& c : Campos) {
        if (!c.En(registro)) continue;
        const Texto clave(c.Clave);
        if (c.Entero)
            ini.WriteInteger(seccion, clave, d.*c.Entero);
        else
            ini.WriteString(seccion, clave, d.*c.Cadena);
    }
}

// The fields of `registro` from `seccion`; a missing key keeps its value in `d`, and so does
// a number that the program cannot have written.
void Leer(const TIniFile& ini, const Texto& seccion, TDatosUsuario& d, Registro registro) {
    for (const CampoDatos& c : Campos) {
        if (!c.En(registro)) continue;
        const Texto clave(c.Clave);
        if (c.Entero) {
            const int v = ini.ReadInteger(seccion, clave, d.*c.Entero);
            if (c.Admite(v)) d.*c.Entero = v;
        } else {
            d.*c.Cadena = ini.ReadString(seccion, clave, d.*c.Cadena);
        }
    }
}

}  // namespace

std::span<const CampoDatos> CamposDatos() { return Campos; }

Resultado GuardarDatosUsuario(const TDatosUsuario& Datos) {
    return ConArchivo(true, [&](TIniFile& ini) { Escribir(ini, Datos.Nombre, Datos, Registro::avance); });
}

Resultado GuardarInformeLeccion(const TDatosUsuario& Datos) {
    return ConArchivo(true, [&](TIniFile& ini) {
        Escribir(ini, SeccionInforme(Datos.Nombre, Datos.NLeccion), Datos, Registro::informe);
    });
}

ConResultado<TDatosUsuario> LeerDatosUsuario(const Texto& Nombre) {
    return LeerConArchivo<TDatosUsuario>([&](TIniFile& ini, TDatosUsuario& d) {
        d.Nombre = Nombre;
        Leer(ini, Nombre, d, Registro::avance);
    });
}

ConResultado<TDatosUsuario> LeerInformeLeccion(const Texto& Nombre, int Numero) {
    return LeerConArchivo<TDatosUsuario>([&](TIniFile& ini, TDatosUsuario& d) {
        d.Nombre = Nombre;
        d.NLeccion = Numero;
        Leer(ini, SeccionInforme(Nombre, Numero), d, Registro::informe);
    });
}

ConResultado<std::vector<std::pair<Texto, Texto>>> LeerUsuarios() {
    return LeerConArchivo<std::vector<std::pair<Texto, Texto>>>([&](TIniFile& ini, auto& usuarios) {
        for (auto& par : ini.LeerSeccionesConClave("pwd"))
            if (!EsInforme(par.first)) usuarios.push_back(std::move(par));
    });
}

ConResultado<std::vector<Texto>> LeerNumerosInformes(const Texto& Nombre) {
    const Texto prefijo = Nombre + Texto(MarcaInforme);
    return LeerConArchivo<std::vector<Texto>>([&](TIniFile& ini, std::vector<Texto>& numeros) {
        std::vector<Texto> secciones;
        ini.ReadSections(secciones);
        for (const auto& s : secciones)
            if (EmpiezaPor(s, prefijo)) numeros.push_back(s.substr(prefijo.size()));
    });
}

Resultado EliminarUsuario(const Texto& Nombre) {
    const Texto prefijo = Nombre + Texto(MarcaInforme);
    return ConArchivo(true, [&](TIniFile& ini) {
        std::vector<Texto> secciones;
        ini.ReadSections(secciones);
        for (auto i = secciones.rbegin(); i != secciones.rend(); ++i)
            if (*i == Nombre || EmpiezaPor(*i, prefijo)) ini.EraseSection(*i);
    });
}

TDatosUsuario DatosDeSesion(const Practica& p, const SesionUsuario& s) {
    TDatosUsuario d;
    d.Nombre = s.NombreUsuario;
    d.Clave = s.ClaveUsuario;
    d.NLeccion = p.NLeccion;
    d.NAciertos = p.NAciertos;
    d.NErrores = p.NErrores;
    d.NSegundos = p.NSegundos;
    d.NLinea = p.NLinea;
    d.PosEnLinea = p.PosTexto;
    d.NCurso = p.NCurso;
    d.NErroresCaracteres = ErroresATexto(p.ErroresPorLetra);
    PonerFallos(d, p.Fallos);
    return d;
}

TDatosUsuario DatosDeInforme(const InformeLeccion& i, const Texto& nombre) {
    TDatosUsuario d;
    d.Nombre = nombre;
    d.NLeccion = i.NLeccion;
    d.NAciertos = i.NAciertos;
    d.NErrores = i.NErrores;
    d.NSegundos = i.NSegundos;
    d.NCurso = i.NCurso;
    d.NErroresCaracteres = i.NErroresCaracteres;
    d.FechaHora = "Realizado el " + FechaLarga(i.Fin);
    d.Fecha = FechaCorta(i.Fin);
    d.Nota = i.Nota;
    PonerFallos(d, i.Fallos);
    return d;
}

FallosPorTipo FallosDeDatos(const TDatosUsuario& d) {
    FallosPorTipo f;
    for (int t = 0; t < NTiposFallo; ++t) TextoATipoFallo(d.*CamposFallos[t], f, static_cast<TTipoFallo>(t));
    return f;
}

void PonerFallos(TDatosUsuario& d, const FallosPorTipo& f) {
    for (int t = 0; t < NTiposFallo; ++t) d.*CamposFallos[t] = TipoFalloATexto(f, static_cast<TTipoFallo>(t));
}

bool MismoNombre(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    const auto minuscula = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (minuscula(a[i]) != minuscula(b[i])) return false;
    return true;
}

Resultado ComprobarNombreUsuario(std::string_view nombre) {
    bool control = false;
    for (char c : nombre) {
        const auto u = static_cast<unsigned char>(c);
        control = control || u < 32 || u == 127 || u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 || u == 0x9D;
    }
    if (control || nombre.find_first_of("~|") != std::string_view::npos ||
        nombre.find(MarcaInforme) != std::string_view::npos)
        return CodigoError::nombreNoValido;
    return {};
}

namespace {

bool VerificarHash(const Texto& hash, std::string_view clave) {
    return crypto_pwhash_str_verify(hash.c_str(), clave.data(), clave.size()) == 0;
}

// Whether two texts are equal, in a time that does not depend on where they differ: their
// digests are compared, so their lengths need not match.
bool IgualesEnTiempoConstante(std::string_view a, std::string_view b) {
    unsigned char resumenA[crypto_generichash_BYTES], resumenB[crypto_generichash_BYTES];
    crypto_generichash(resumenA, sizeof resumenA, reinterpret_cast<const unsigned char*>(a.data()), a.size(), nullptr,
                       0);
    crypto_generichash(resumenB, sizeof resumenB, reinterpret_cast<const unsigned char*>(b.data()), b.size(), nullptr,
                       0);
    return sodium_memcmp(resumenA, resumenB, sizeof resumenA) == 0;
}

bool EsAscii(std::string_view t) {
    return std::all_of(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The Windows-1252 bytes of UTF-8 text; nothing when one of its characters has none.
std::optional<Texto> En1252(std::string_view utf8) {
    Texto r;
    r.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const int b = cp1252::DeUnicode(cp1252::LeerUtf8(utf8, pos));  // malformed UTF-8 has none either
        if (b < 0) {
            OlvidarClave(r);
            return std::nullopt;
        }
        r.push_back(static_cast<char>(b));
    }
    return r;
}

}  // namespace

CosteHash& CosteClave() {
    static CosteHash coste{crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
    return coste;
}

Texto HashClave(std::string_view claveUtf8) {
    if (sodium_init() < 0) return {};
    const std::string_view limpia = Recortar(claveUtf8);
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, limpia.data(), limpia.size(), CosteClave().operaciones, CosteClave().memoria,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        return {};
    return hash;
}

bool EsHashClave(std::string_view guardada) { return EmpiezaPor(guardada, "$argon2"); }

bool ClaveCorrecta(const Texto& guardada, std::string_view escritaUtf8) {
    const std::string_view limpia = Recortar(escritaUtf8);
    if (limpia.empty() || sodium_init() < 0) return false;
    if (!EsHashClave(guardada)) {
        // Compared in UTF-8: a typed character that Windows-1252 lacks never matches a "?".
        std::string claro = cp1252::AUtf8(Recortar(guardada));
        const bool igual = IgualesEnTiempoConstante(claro, limpia);
        OlvidarClave(claro);
        return igual;
    }
    if (VerificarHash(guardada, limpia)) return true;
    // Older hashes are of the Windows-1252 bytes. For ASCII those are the UTF-8 bytes just
    // tried. A character that Windows-1252 lacks was hashed as "?", which any such character
    // would match, so such a password is not tried in that form.
    if (EsAscii(limpia)) return false;
    std::optional<Texto> antigua = En1252(limpia);
    if (!antigua) return false;
    const bool valida = VerificarHash(guardada, *antigua);
    OlvidarClave(*antigua);
    return valida;
}

int LargoClave(std::string_view claveUtf8) {
    const std::string_view limpia = Recortar(claveUtf8);
    // Every character has one byte that does not continue another.
    return static_cast<int>(std::count_if(limpia.begin(), limpia.end(),
                                          [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

Resultado RenovarClaveUsuario(const Texto& Nombre, const Texto& antigua, const Texto& hash) {
    return ConArchivo(true, [&](TIniFile& ini) {
        if (!antigua.empty() && ini.ReadString(Nombre, "pwd", Texto()) == antigua) ini.WriteString(Nombre, "pwd", hash);
    });
}

void OlvidarClave(std::string& clave) {
    if (!clave.empty()) sodium_memzero(clave.data(), clave.size());
    clave.clear();
}
