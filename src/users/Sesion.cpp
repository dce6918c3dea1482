#include "users/Sesion.h"

#include <algorithm>

#include "content/Cursos.h"
#include "practice/AjusteLinea.h"
#include "practice/ErroresLetra.h"
#include "practice/Practica.h"
#include "users/ContenidoIni.h"

Resultado ComprobarRegistro(std::string_view nombre, std::string_view claveUtf8, std::string_view repetidaUtf8,
                            const std::vector<std::pair<Texto, Texto>>& usuarios) {
    if (Recortar(nombre).empty()) return CodigoError::nombreVacio;
    if (Resultado r = ComprobarNombreUsuario(nombre); !r.ok()) return r;
    if (LargoClave(claveUtf8) < 3) return CodigoError::claveCorta;
    if (Recortar(claveUtf8) != Recortar(repetidaUtf8)) return CodigoError::clavesDistintas;
    for (const auto& u : usuarios)
        if (MismoNombre(nombre, u.first)) return CodigoError::nombreRepetido;
    return {};
}

Resultado ComprobarInicio(std::string_view nombre, std::string_view claveUtf8, const Texto& guardada) {
    if (Recortar(nombre).empty()) return CodigoError::sinUsuarios;
    if (!ClaveCorrecta(guardada, claveUtf8)) return CodigoError::claveNoValida;
    return {};
}

TDatosUsuario PrimerRegistro(const Texto& nombre, const Texto& hash, int curso) {
    TDatosUsuario d;
    d.Nombre = nombre;
    d.Clave = hash;
    d.NLeccion = 1;
    d.NLinea = 1;
    d.PosEnLinea = 1;
    d.NCurso = curso;
    d.NErroresCaracteres = ErroresATexto(TablaErrores{});
    PonerFallos(d, FallosPorTipo{});
    return d;
}

Texto RotuloUsuario(const SesionUsuario& s) { return s.Abierta() ? "Usuario: " + s.NombreUsuario : Texto(); }

namespace {

// A clear password that the user has just typed is replaced in the file by its hash, and in
// `d` once that hash exists; the file's other keys stay as they are. What failed comes back.
Resultado ProtegerClaveAntigua(TDatosUsuario& d, std::string_view claveUtf8) {
    if (EsHashClave(d.Clave) || !ClaveCorrecta(d.Clave, claveUtf8)) return {};
    Texto hash = HashClave(claveUtf8);
    if (hash.empty()) return CodigoError::claveNoRenovada;
    Resultado r = RenovarClaveUsuario(d.Nombre, d.Clave, hash);
    // Even when the file could not be written, the next save writes the hash.
    OlvidarClave(d.Clave);
    d.Clave = std::move(hash);
    return r;
}

}  // namespace

bool Sesion::Bien(const Resultado& r) {
    if (r.ok()) return true;
    v_.MostrarError(r);
    return false;
}

void Sesion::Cerrar() {
    s_.NombreUsuario.clear();
    OlvidarClave(s_.ClaveUsuario);
    v_.MostrarSesion(s_);
    v_.CargarLeccion(1);
}

bool Sesion::GuardarAvanceUsuario() {
    v_.PararReloj();
    if (p_.NLeccion <= 0) {
        v_.MostrarError(CodigoError::avanceFueraDelCurso);
        return false;
    }
    if (!Bien(GuardarDatosUsuario(DatosDeSesion(p_, s_)))) return false;
    v_.MostrarSesion(s_);
    p_.AvanceGuardado = true;
    v_.Avisar(AvisoSesion::avanceGuardado, s_.NombreUsuario);
    return true;
}

bool Sesion::ComprobarAvanceGuardado() {
    v_.PararReloj();
    if (p_.AvanceGuardado || p_.NLeccion == 0 || !s_.Abierta()) return true;
    switch (v_.ConfirmarGuardarAvance()) {
        case 0:
            return false;
        // Progress that could not be saved must not be dropped by what follows.
        case 1:
            return GuardarAvanceUsuario();
        default:
            return true;
    }
}

void Sesion::NuevoUsuario() {
    v_.PararReloj();
    if (!ComprobarAvanceGuardado()) return;
    std::optional<Credenciales> c = v_.PedirUsuario(ModoUsuarios::registro);
    if (!c) return;
    const Texto hash = HashClave(c->ClaveUtf8);
    OlvidarClave(c->ClaveUtf8);
    if (hash.empty()) {
        v_.MostrarError(CodigoError::claveNoProtegida);
        return;
    }
    // The record of lesson 1 freshly loaded is saved first, so a data file that cannot be
    // written leaves the session and the practice as they were.
    const TDatosUsuario d = PrimerRegistro(c->Nombre, hash, p_.NCurso);
    if (!Bien(GuardarDatosUsuario(d))) return;

    s_.NombreUsuario = d.Nombre;
    s_.ClaveUsuario = hash;
    v_.CargarLeccion(1);
    v_.MostrarSesion(s_);
    p_.AvanceGuardado = true;
    v_.Avisar(AvisoSesion::usuarioRegistrado, d.Nombre);
}

void Sesion::AbrirUsuario() {
    if (!ComprobarAvanceGuardado()) return;
    if (s_.Abierta()) {
        Cerrar();
        return;
    }
    std::optional<Credenciales> c = v_.PedirUsuario(ModoUsuarios::inicio);
    if (!c) return;
    ConResultado<TDatosUsuario> leido = LeerDatosUsuario(c->Nombre);
    if (!Bien(leido.resultado)) {
        OlvidarClave(c->ClaveUtf8);
        return;
    }
    TDatosUsuario& d = leido.valor;
    const Resultado protegida = ProtegerClaveAntigua(d, c->ClaveUtf8);
    OlvidarClave(c->ClaveUtf8);
    RestaurarSesion(d);
    v_.MostrarSesion(s_);
    // The session goes on whatever the learner is told.
    if (!protegida.ok()) v_.MostrarError(protegida);
}

void Sesion::RestaurarSesion(const TDatosUsuario& Datos) {
    Practica& p = p_;
    // A damaged file may name a course, lesson, line or character that does not exist:
    // the learner then starts at its nearest beginning instead of the program failing. A
    // lesson that the course lacks would leave the text of another in place.
    const int curso = Datos.NCurso >= 0 && Datos.NCurso < NCursos ? Datos.NCurso : 0;
    v_.CambiarCurso(curso);
    int leccion = Datos.NLeccion >= 1 && Datos.NLeccion <= NLeccionesCurso ? Datos.NLeccion : 1;
    v_.CargarLeccion(leccion);
    if (p.LineasTexto.empty()) v_.CargarLeccion(leccion = 1);

    s_.NombreUsuario = Datos.Nombre;
    s_.ClaveUsuario = Datos.Clave;
    p.NLeccion = leccion;
    p.NAciertos = Datos.NAciertos;
    p.NErrores = Datos.NErrores;
    p.NSegundos = Datos.NSegundos;
    p.NCurso = curso;
    const int lineas = static_cast<int>(p.LineasTexto.size());
    p.NLinea = Datos.NLinea >= 1 && Datos.NLinea <= lineas ? Datos.NLinea : 1;
    TextoAErrores(Datos.NErroresCaracteres, p.ErroresPorLetra);
    p.Fallos = FallosDeDatos(Datos);
    if (lineas == 0) return;

    p.TextoACopiar.assign(Recortar(p.LineasTexto[static_cast<std::size_t>(p.NLinea - 1)]));
    p.PosTexto = std::clamp(Datos.PosEnLinea, 1, std::max(Largo(p.TextoACopiar), 1));
    p.AjustarDesde(p.PosTexto);
    p.Pulsaciones.clear();
    p.Zona.IzquierdaFlecha = 1;
    p.Vista().MostrarZona(p);
    p.Vista().RepintarEscrito(p);
    p.RefrescarEscritura(0, true);
    p.ActualizarResultados();
}

void Sesion::VerInformes() {
    v_.PararReloj();
    const ConResultado<std::vector<Texto>> numeros = LeerNumerosInformes(s_.NombreUsuario);
    if (!Bien(numeros.resultado)) return;
    if (numeros.valor.empty()) {
        v_.MostrarError(CodigoError::sinInformes);
        return;
    }
    Texto lista;
    for (const auto& n : numeros.valor) lista += (lista.empty() ? "" : ",") + n;
    const std::optional<Texto> respuesta = v_.PedirNumeroInforme(lista);
    if (!respuesta) return;
    const int n = TextoAEntero(*respuesta, 0);
    if (n == 0 || std::find(numeros.valor.begin(), numeros.valor.end(), std::to_string(n)) == numeros.valor.end())
        return;
    const ConResultado<TDatosUsuario> informe = LeerInformeLeccion(s_.NombreUsuario, n);
    if (!Bien(informe.resultado)) return;
    v_.MostrarInforme(informe.valor);
}

void Sesion::DarDeBaja() {
    v_.PararReloj();
    std::optional<std::string> respuesta = v_.PedirClaveBaja();
    if (!respuesta) return;
    const bool valida = ClaveCorrecta(s_.ClaveUsuario, *respuesta);
    OlvidarClave(*respuesta);
    if (!valida) {
        v_.MostrarError(CodigoError::contrasenaBajaNoValida);
        return;
    }
    if (!Bien(EliminarUsuario(s_.NombreUsuario))) return;
    const Texto nombre = s_.NombreUsuario;
    Cerrar();
    v_.Avisar(AvisoSesion::usuarioEliminado, nombre);
}

Resultado Sesion::GuardarAvancePendiente() {
    v_.PararReloj();
    if (p_.AvanceGuardado || p_.NLeccion <= 0 || !s_.Abierta()) return {};
    Resultado r = GuardarDatosUsuario(DatosDeSesion(p_, s_));
    if (r.ok()) p_.AvanceGuardado = true;
    return r;
}

bool ProgresoDeSesion::HayUsuario() { return s_.Estado().Abierta(); }

void ProgresoDeSesion::GuardarInformeLeccion(const InformeLeccion& informe) {
    const Resultado r = ::GuardarInformeLeccion(DatosDeInforme(informe, s_.Estado().NombreUsuario));
    if (!r.ok()) s_.Vista().MostrarError(r);
}

void ProgresoDeSesion::EmpezarLeccion(int n) {
    s_.Vista().CargarLeccion(n);
    s_.GuardarAvanceUsuario();
}
