#include "users/DatosUsuario.h"

#include <sodium.h>

#include "common/Fechas.h"
#include "practice/AjusteLinea.h"
#include "practice/ErroresLetra.h"
#include "practice/Practica.h"
#include "users/ArchivoDatos.h"
#include "users/TIniFile.h"

namespace {

Texto SeccionInforme(const Texto& Nombre, int Numero) { return Nombre + Texto(MarcaInforme) + std::to_string(Numero); }

bool EmpiezaPor(std::string_view t, std::string_view prefijo) { return t.substr(0, prefijo.size()) == prefijo; }

bool EsInforme(std::string_view seccion) { return seccion.find(MarcaInforme) != std::string_view::npos; }

// Opens, runs `trabajo` and closes (writing back when `escribir`); the first failure wins.
template <typename F>
Texto ConArchivo(bool escribir, F trabajo) {
    TIniFile ini(ArchivoDatos, escribir);
    if (!ini.Correcto()) return ini.Error();
    trabajo(ini);
    if (!ini.Correcto()) return ini.Error();
    if (!ini.Cerrar()) return ini.Error();
    return {};
}

}  // namespace

Texto GuardarDatosUsuario(const TDatosUsuario& Datos) {
    return ConArchivo(true, [&](TIniFile& ini) {
        const Texto& s = Datos.Nombre;
        ini.WriteString(s, "pwd", Datos.Clave);
        ini.WriteInteger(s, "NLeccion", Datos.NLeccion);
        ini.WriteInteger(s, "NAciertos", Datos.NAciertos);
        ini.WriteInteger(s, "NErrores", Datos.NErrores);
        ini.WriteInteger(s, "NSegundos", Datos.NSegundos);
        ini.WriteInteger(s, "NLinea", Datos.NLinea);
        ini.WriteInteger(s, "PosEnLinea", Datos.PosEnLinea);
        ini.WriteInteger(s, "NCurso", Datos.NCurso);
        ini.WriteString(s, "NErrores_Caracteres", Datos.NErroresCaracteres);
    });
}

Texto GuardarInformeLeccion(const TDatosUsuario& Datos) {
    return ConArchivo(true, [&](TIniFile& ini) {
        const Texto s = SeccionInforme(Datos.Nombre, Datos.NLeccion);
        ini.WriteInteger(s, "NLeccion", Datos.NLeccion);
        ini.WriteString(s, "Fecha_Hora", Datos.FechaHora);
        ini.WriteString(s, "Fecha", Datos.Fecha);
        ini.WriteInteger(s, "Nota", Datos.Nota);
        ini.WriteInteger(s, "NAciertos", Datos.NAciertos);
        ini.WriteInteger(s, "NErrores", Datos.NErrores);
        ini.WriteInteger(s, "NSegundos", Datos.NSegundos);
        ini.WriteInteger(s, "NCurso", Datos.NCurso);
        ini.WriteString(s, "NErrores_Caracteres", Datos.NErroresCaracteres);
    });
}

Texto LeerDatosUsuario(const Texto& Nombre, TDatosUsuario& Datos) {
    return ConArchivo(false, [&](TIniFile& ini) {
        Datos = TDatosUsuario();
        Datos.Nombre = Nombre;
        Datos.Clave = ini.ReadString(Nombre, "pwd", "");
        Datos.NLeccion = ini.ReadInteger(Nombre, "NLeccion", 0);
        Datos.NAciertos = ini.ReadInteger(Nombre, "NAciertos", 0);
        Datos.NErrores = ini.ReadInteger(Nombre, "NErrores", 0);
        Datos.NSegundos = ini.ReadInteger(Nombre, "NSegundos", 0);
        Datos.NLinea = ini.ReadInteger(Nombre, "NLinea", 0);
        Datos.PosEnLinea = ini.ReadInteger(Nombre, "PosEnLinea", 0);
        Datos.NCurso = ini.ReadInteger(Nombre, "NCurso", 0);
        Datos.NErroresCaracteres = ini.ReadString(Nombre, "NErrores_Caracteres", "");
    });
}

Texto LeerInformeLeccion(const Texto& Nombre, int Numero, TDatosUsuario& Datos) {
    return ConArchivo(false, [&](TIniFile& ini) {
        const Texto s = SeccionInforme(Nombre, Numero);
        Datos = TDatosUsuario();
        Datos.Nombre = Nombre;
        Datos.NLeccion = ini.ReadInteger(s, "NLeccion", Numero);
        Datos.FechaHora = ini.ReadString(s, "Fecha_Hora", "");
        Datos.Fecha = ini.ReadString(s, "Fecha", "");
        Datos.Nota = ini.ReadInteger(s, "Nota", 0);
        Datos.NAciertos = ini.ReadInteger(s, "NAciertos", 0);
        Datos.NErrores = ini.ReadInteger(s, "NErrores", 0);
        Datos.NSegundos = ini.ReadInteger(s, "NSegundos", 0);
        Datos.NCurso = ini.ReadInteger(s, "NCurso", 0);
        Datos.NErroresCaracteres = ini.ReadString(s, "NErrores_Caracteres", "");
    });
}

Texto LeerUsuarios(std::vector<std::pair<Texto, Texto>>& Usuarios) {
    Usuarios.clear();
    return ConArchivo(false, [&](TIniFile& ini) {
        for (auto& par : ini.LeerSeccionesConClave("pwd"))
            if (!EsInforme(par.first)) Usuarios.push_back(std::move(par));
    });
}

Texto LeerNumerosInformes(const Texto& Nombre, std::vector<Texto>& Numeros) {
    Numeros.clear();
    const Texto prefijo = Nombre + Texto(MarcaInforme);
    return ConArchivo(false, [&](TIniFile& ini) {
        std::vector<Texto> secciones;
        ini.ReadSections(secciones);
        for (const auto& s : secciones)
            if (EmpiezaPor(s, prefijo)) Numeros.push_back(s.substr(prefijo.size()));
    });
}

Texto EliminarUsuario(const Texto& Nombre) {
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

Texto ProblemaNombreUsuario(std::string_view nombre) {
    bool control = false;
    for (char c : nombre) {
        const auto u = static_cast<unsigned char>(c);
        control = control || u < 32 || u == 127 || u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 || u == 0x9D;
    }
    if (control || nombre.find_first_of("~|") != std::string_view::npos ||
        nombre.find(MarcaInforme) != std::string_view::npos)
        return "El nombre de usuario no puede contener los signos ~ ni |, caracteres de control ni el texto \""_w +
               Texto(MarcaInforme) + "\". Elija otro nombre."_w;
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
