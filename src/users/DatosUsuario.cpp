#include "users/DatosUsuario.h"

#include <sodium.h>

#include "common/Fechas.h"
#include "content/Cursos.h"
#include "practice/AjusteLinea.h"
#include "practice/ErroresLetra.h"
#include "practice/Estadisticas.h"
#include "practice/Practica.h"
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
};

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
    return d;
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

Texto HashClave(std::string_view clave) {
    if (sodium_init() < 0) return {};
    const std::string_view limpia = Recortar(clave);
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, limpia.data(), limpia.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    return hash;
}

bool EsHashClave(std::string_view guardada) { return EmpiezaPor(guardada, "$argon2"); }

bool ClaveCorrecta(const Texto& guardada, std::string_view escrita) {
    const std::string_view limpia = Recortar(escrita);
    if (limpia.empty()) return false;
    if (!EsHashClave(guardada)) return Recortar(guardada) == limpia;
    if (sodium_init() < 0) return false;
    return crypto_pwhash_str_verify(guardada.c_str(), limpia.data(), limpia.size()) == 0;
}

void OlvidarClave(Texto& clave) {
    if (!clave.empty()) sodium_memzero(clave.data(), clave.size());
    clave.clear();
}
