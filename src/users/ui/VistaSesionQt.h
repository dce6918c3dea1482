// The main window's side of the session commands: the captions that follow the session, the
// log-in dialog, the questions and input boxes, and the words of every notice.
#pragma once

#include <QObject>
#include <initializer_list>

#include "users/Sesion.h"

class QAction;
class QLabel;

class VistaSesionQt : public QObject, public VistaSesion {
    Q_OBJECT

public:
    // The main window's "Iniciar sesión" / "Cerrar sesión" link and its menu twin, whose
    // captions follow the session.
    void PonerControles(QLabel* iniciarSesion, QAction* abrirUsuario);

    void PararReloj() override;
    void CambiarCurso(int curso) override;
    void CargarLeccion(int leccion) override;
    void MostrarSesion(const SesionUsuario& s) override;
    void MostrarError(const Resultado& r) override;
    void Avisar(AvisoSesion aviso, const Texto& nombre) override;
    int ConfirmarGuardarAvance() override;
    std::optional<Credenciales> PedirUsuario(ModoUsuarios modo) override;
    std::optional<Texto> PedirNumeroInforme(const Texto& lista) override;
    std::optional<std::string> PedirClaveBaja() override;
    void MostrarInforme(const TDatosUsuario& d) override;

signals:
    void paradaRelojPedida();
    void cursoPedido(int curso);
    void leccionPedida(int leccion);
    void informePedido(const TDatosUsuario& datos);
    // "Usuario: " + name, or nothing: the caption of the results panel's LabelUsuario.
    void usuarioMostrado(const QString& rotulo);

private:
    QLabel* LabelIniciarSesion = nullptr;
    QAction* mnuAbrirUsuario = nullptr;
};

// mnuUsuarioClick: the items that need a session are shown only during one.
void MostrarOpcionesSesion(const SesionUsuario& s, std::initializer_list<QAction*> items);
