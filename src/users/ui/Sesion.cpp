#include "users/ui/Sesion.h"

#include <QAction>
#include <QLabel>
#include <algorithm>

#include "common/ui/Dialogos.h"
#include "platform/ui/TextoQt.h"
#include "practice/AjusteLinea.h"
#include "practice/ErroresLetra.h"
#include "practice/Practica.h"
#include "users/ui/TFUsuarios.h"
#include "users/TIniFile.h"

namespace {

void Parar(EnlaceSesion& e) {
    if (e.PararReloj) e.PararReloj();
}

void PonerUsuario(EnlaceSesion& e, const Texto& nombre) {
    if (e.LabelUsuario) e.LabelUsuario->setText(nombre.empty() ? QString() : aQString("Usuario: " + nombre));
}

void PonerTitulos(EnlaceSesion& e, bool abierta) {
    if (e.LabelIniciarSesion)
        e.LabelIniciarSesion->setText(abierta ? QStringLiteral("Cerrar sesión") : QStringLiteral("Iniciar sesión"));
    if (e.mnuAbrirUsuario)
        e.mnuAbrirUsuario->setText(abierta ? QStringLiteral("Cerrar sesión de usuario")
                                           : QStringLiteral("Iniciar sesión de usuario..."));
}

void Cargar(EnlaceSesion& e, int leccion) {
    if (e.CargarLeccion) e.CargarLeccion(leccion);
}

void Cerrar(EnlaceSesion& e) {
    PonerTitulos(e, false);
    e.sesion->NombreUsuario.clear();
    OlvidarClave(e.sesion->ClaveUsuario);
    PonerUsuario(e, {});
    Cargar(e, 1);
}

// A failure of the data file: shown, and the caller changes nothing.
bool Bien(const Texto& error) {
    if (error.empty()) return true;
    MostrarMensaje(error, tmError);
    return false;
}

}  // namespace

bool GuardarAvanceUsuario(EnlaceSesion& e) {
    Parar(e);
    Practica& p = *e.practica;
    if (p.NLeccion <= 0) {
        MostrarMensaje("Solo se puede guardar el avance de las lecciones del curso", tmAviso);
        return false;
    }
    const TDatosUsuario d = DatosDeSesion(p, *e.sesion);
    if (!Bien(GuardarDatosUsuario(d))) return false;
    PonerUsuario(e, d.Nombre);
    p.AvanceGuardado = true;
    MostrarMensaje("Se han guardado los datos de: " + e.sesion->NombreUsuario, tmInformacion);
    return true;
}

bool ComprobarAvanceGuardado(EnlaceSesion& e) {
    Parar(e);
    if (e.practica->AvanceGuardado || e.practica->NLeccion == 0 || !e.sesion->Abierta()) return true;
    switch (Confirmar("No ha guardado el trabajo realizado. ¿Desea guardarlo ahora?"_w)) {
        case 0:
            return false;
        // Progress that could not be saved must not be dropped by what follows.
        case 1:
            return GuardarAvanceUsuario(e);
        default:
            return true;
    }
}

void NuevoUsuario(EnlaceSesion& e) {
    Parar(e);
    if (!ComprobarAvanceGuardado(e)) return;
    TFUsuarios& dialogo = VentanaUsuarios();
    if (dialogo.Ejecutar(TFUsuarios::Modo::registro) != 1) {
        dialogo.OlvidarClave();
        return;
    }
    Texto clave = dialogo.Clave();
    dialogo.OlvidarClave();
    const Texto hash = HashClave(clave);
    OlvidarClave(clave);
    if (hash.empty()) {
        MostrarMensaje("No se ha podido proteger la clave. Inténtelo de nuevo."_w, tmError);
        return;
    }
    // The record of lesson 1 freshly loaded is saved first, so a data file that cannot be
    // written leaves the session and the practice as they were.
    TDatosUsuario d;
    d.Nombre = dialogo.Nombre();
    d.Clave = hash;
    d.NLeccion = 1;
    d.NLinea = 1;
    d.PosEnLinea = 1;
    d.NCurso = e.practica->NCurso;
    d.NErroresCaracteres = ErroresATexto(TablaErrores{});
    if (!Bien(GuardarDatosUsuario(d))) return;

    PonerTitulos(e, true);
    e.sesion->NombreUsuario = d.Nombre;
    e.sesion->ClaveUsuario = hash;
    Cargar(e, 1);
    PonerUsuario(e, d.Nombre);
    e.practica->AvanceGuardado = true;
    MostrarMensaje("El usuario " + d.Nombre + " ha sido registrado y acaba de Iniciar Sesión"_w, tmInformacion);
}

void AbrirUsuario(EnlaceSesion& e, const QString& titulo) {
    if (!ComprobarAvanceGuardado(e)) return;
    if (!titulo.contains(QStringLiteral("Iniciar"))) {
        Cerrar(e);
        return;
    }
    TFUsuarios& dialogo = VentanaUsuarios();
    const int r = dialogo.Ejecutar(TFUsuarios::Modo::inicio);
    Texto clave = dialogo.Clave();
    dialogo.OlvidarClave();
    if (r != 1) {
        OlvidarClave(clave);
        return;
    }
    TDatosUsuario d;
    if (!Bien(LeerDatosUsuario(dialogo.Nombre(), d))) {
        OlvidarClave(clave);
        return;
    }
    // A password that an older file holds in the clear is hashed now and written so at the next save.
    if (!EsHashClave(d.Clave)) d.Clave = HashClave(clave);
    OlvidarClave(clave);
    RestaurarSesion(e, d);
    PonerUsuario(e, d.Nombre);
    PonerTitulos(e, true);
}

void RestaurarSesion(EnlaceSesion& e, const TDatosUsuario& Datos) {
    Practica& p = *e.practica;
    // A damaged file may name a course, lesson, line or character that does not exist:
    // the learner then starts at its nearest beginning instead of the program failing.
    const int curso = Datos.NCurso >= 0 && Datos.NCurso <= 3 ? Datos.NCurso : 0;
    if (e.CambiarCurso) e.CambiarCurso(curso);
    int leccion = std::max(Datos.NLeccion, 1);
    Cargar(e, leccion);
    if (p.LineasTexto.empty()) Cargar(e, leccion = 1);

    e.sesion->NombreUsuario = Datos.Nombre;
    e.sesion->ClaveUsuario = Datos.Clave;
    p.NLeccion = leccion;
    p.NAciertos = Datos.NAciertos;
    p.NErrores = Datos.NErrores;
    p.NSegundos = Datos.NSegundos;
    p.NCurso = curso;
    const int lineas = static_cast<int>(p.LineasTexto.size());
    p.NLinea = Datos.NLinea >= 1 && Datos.NLinea <= lineas ? Datos.NLinea : 1;
    TextoAErrores(Datos.NErroresCaracteres, p.ErroresPorLetra);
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

void VerInformes(EnlaceSesion& e) {
    Parar(e);
    std::vector<Texto> numeros;
    if (!Bien(LeerNumerosInformes(e.sesion->NombreUsuario, numeros))) return;
    if (numeros.empty()) {
        MostrarMensaje("No tiene ningún \"Informe de lecciones realizadas\" guardado"_w, tmError);
        return;
    }
    Texto lista;
    for (const auto& n : numeros) lista += (lista.empty() ? "" : ",") + n;
    const auto respuesta = PedirTexto("Escriba el nº de la lección que desea ver:"_w, lista, "");
    if (!respuesta) return;
    const int n = TextoAEntero(*respuesta, 0);
    if (n == 0 || std::find(numeros.begin(), numeros.end(), std::to_string(n)) == numeros.end()) return;
    TDatosUsuario d;
    if (!Bien(LeerInformeLeccion(e.sesion->NombreUsuario, n, d))) return;
    if (e.MostrarInforme)
        e.MostrarInforme(d);
    else
        MostrarInformeEnMensaje(d);
}

void DarDeBaja(EnlaceSesion& e) {
    Parar(e);
    auto respuesta =
        PedirTexto("Dar de baja este usuario", "Escriba la contraseña para confirmar su baja:"_w, "", true);
    if (!respuesta) return;
    const bool valida = ClaveCorrecta(e.sesion->ClaveUsuario, *respuesta);
    OlvidarClave(*respuesta);
    if (!valida) {
        MostrarMensaje("Contraseña no válida"_w, tmError);
        return;
    }
    if (!Bien(EliminarUsuario(e.sesion->NombreUsuario))) return;
    const Texto nombre = e.sesion->NombreUsuario;
    Cerrar(e);
    MostrarMensaje("El usuario " + nombre + " ha sido eliminado", tmInformacion);
}

void MostrarOpcionesSesion(const SesionUsuario& s, std::initializer_list<QAction*> items) {
    for (QAction* a : items)
        if (a) a->setVisible(s.Abierta());
}

bool ProgresoDeSesion::HayUsuario() { return e_.sesion && e_.sesion->Abierta(); }

void ProgresoDeSesion::GuardarInformeLeccion(const InformeLeccion& informe) {
    Bien(::GuardarInformeLeccion(DatosDeInforme(informe, e_.sesion->NombreUsuario)));
}

void ProgresoDeSesion::EmpezarLeccion(int n) {
    Cargar(e_, n);
    GuardarAvanceUsuario(e_);
}

void MostrarInformeEnMensaje(const TDatosUsuario& d) {
    static constexpr const char* cursos[] = {"teclado normal", "teclado numérico", "segundo método", "tercer método"};
    const Texto curso = d.NCurso >= 0 && d.NCurso <= 3 ? cp1252::DeUtf8(cursos[d.NCurso]) : std::to_string(d.NCurso);
    Texto t = "Informe de la lección "_w + std::to_string(d.NLeccion) + " (" + curso + ") de " + d.Nombre + "\r\n" +
              d.FechaHora + "\r\n\r\nNota: " + std::to_string(d.Nota) + "\r\nAciertos: " + std::to_string(d.NAciertos) +
              "\r\nErrores: " + std::to_string(d.NErrores) + "\r\nSegundos: " + std::to_string(d.NSegundos);
    const Texto errores = ListaErroresDeTexto(d.NErroresCaracteres);
    if (!errores.empty()) t += "\r\n\r\nErrores por letra:\r\n" + errores;
    MostrarMensaje(t, tmInformacion);
}
