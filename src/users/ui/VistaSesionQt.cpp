#include "users/ui/VistaSesionQt.h"

#include <QAction>
#include <QLabel>

#include "common/ui/Dialogos.h"
#include "common/ui/MensajesError.h"
#include "platform/ui/TextoQt.h"
#include "users/ui/TFUsuarios.h"

void VistaSesionQt::PonerControles(QLabel* iniciarSesion, QAction* abrirUsuario) {
    LabelIniciarSesion = iniciarSesion;
    mnuAbrirUsuario = abrirUsuario;
}

void VistaSesionQt::PararReloj() { emit paradaRelojPedida(); }

void VistaSesionQt::CambiarCurso(int curso) { emit cursoPedido(curso); }

void VistaSesionQt::CargarLeccion(int leccion) { emit leccionPedida(leccion); }

void VistaSesionQt::MostrarSesion(const SesionUsuario& s) {
    const bool abierta = s.Abierta();
    if (LabelIniciarSesion)
        LabelIniciarSesion->setText(abierta ? QStringLiteral("Cerrar sesión") : QStringLiteral("Iniciar sesión"));
    if (mnuAbrirUsuario)
        mnuAbrirUsuario->setText(abierta ? QStringLiteral("Cerrar sesión de usuario")
                                         : QStringLiteral("Iniciar sesión de usuario..."));
    emit usuarioMostrado(aQString(RotuloUsuario(s)));
}

void VistaSesionQt::MostrarError(const Resultado& r) { SinError(r); }

void VistaSesionQt::Avisar(AvisoSesion aviso, const Texto& nombre) {
    switch (aviso) {
        case AvisoSesion::avanceGuardado:
            MostrarMensaje("Se han guardado los datos de: " + nombre, tmInformacion);
            break;
        case AvisoSesion::usuarioRegistrado:
            MostrarMensaje("El usuario " + nombre + " ha sido registrado y acaba de Iniciar Sesión"_w, tmInformacion);
            break;
        case AvisoSesion::usuarioEliminado:
            MostrarMensaje("El usuario " + nombre + " ha sido eliminado", tmInformacion);
            break;
    }
}

int VistaSesionQt::ConfirmarGuardarAvance() {
    return Confirmar("No ha guardado el trabajo realizado. ¿Desea guardarlo ahora?"_w);
}

std::optional<Credenciales> VistaSesionQt::PedirUsuario(ModoUsuarios modo) {
    TFUsuarios& dialogo = VentanaUsuarios();
    const int r =
        dialogo.Ejecutar(modo == ModoUsuarios::registro ? TFUsuarios::Modo::registro : TFUsuarios::Modo::inicio);
    Credenciales c{dialogo.Nombre(), dialogo.ClaveUtf8()};
    dialogo.OlvidarClave();
    if (r != 1) {
        OlvidarClave(c.ClaveUtf8);
        return std::nullopt;
    }
    return c;
}

std::optional<Texto> VistaSesionQt::PedirNumeroInforme(const Texto& lista) {
    return PedirTexto("Escriba el nº de la lección que desea ver:"_w, lista, "");
}

std::optional<std::string> VistaSesionQt::PedirClaveBaja() {
    return PedirClave("Dar de baja este usuario", "Escriba la contraseña para confirmar su baja:"_w);
}

void VistaSesionQt::MostrarInforme(const TDatosUsuario& d) { emit informePedido(d); }

void MostrarOpcionesSesion(const SesionUsuario& s, std::initializer_list<QAction*> items) {
    for (QAction* a : items)
        if (a) a->setVisible(s.Abierta());
}
