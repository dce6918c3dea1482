// The main window's side of the session commands: the captions that follow the session, the
// log-in dialog, the questions and input boxes, and the words of every notice.
#pragma once

#include <functional>
#include <initializer_list>

#include "users/Sesion.h"

class QAction;
class QLabel;

class VistaSesionQt : public VistaSesion {
public:
    QLabel* LabelIniciarSesion = nullptr;  // "Iniciar sesión" / "Cerrar sesión"
    QAction* mnuAbrirUsuario = nullptr;    // its menu twin
    QLabel* LabelUsuario = nullptr;        // "Usuario: " + name, or nothing
    std::function<void()> alPararReloj;
    std::function<void(int curso)> alCambiarCurso;
    std::function<void(int leccion)> alCargarLeccion;
    std::function<void(const TDatosUsuario&)> alMostrarInforme;

    void PararReloj() override;
    void CambiarCurso(int curso) override;
    void CargarLeccion(int leccion) override;
    void MostrarSesion(const SesionUsuario& s) override;
    void MostrarError(const Resultado& r) override;
    void Avisar(AvisoSesion aviso, const Texto& nombre) override;
    int ConfirmarGuardarAvance() override;
    std::optional<Credenciales> PedirUsuario(ModoUsuarios modo) override;
    std::optional<Texto> PedirNumeroInforme(const Texto& lista) override;
    std::optional<Texto> PedirClaveBaja() override;
    void MostrarInforme(const TDatosUsuario& d) override;
};

// mnuUsuarioClick: the items that need a session are shown only during one.
void MostrarOpcionesSesion(const SesionUsuario& s, std::initializer_list<QAction*> items);
