// The session commands of the main window: registering, logging in and out, saving the
// progress, the stored lesson reports and removing the account. Each takes what it needs
// from the window through one EnlaceSesion, so the window's handlers stay one line long.
#pragma once

#include <QString>
#include <functional>

#include "practice/VistaPractica.h"
#include "users/DatosUsuario.h"

class QAction;
class QLabel;

struct EnlaceSesion {
    Practica* practica = nullptr;
    SesionUsuario* sesion = nullptr;
    QLabel* LabelIniciarSesion = nullptr;  // "Iniciar sesión" / "Cerrar sesión"
    QAction* mnuAbrirUsuario = nullptr;    // its menu twin
    QLabel* LabelUsuario = nullptr;        // "Usuario: " + name, or nothing
    std::function<void()> PararReloj;      // TimerPPM
    // Checks item `curso` of the course menu and switches to that course.
    std::function<void(int curso)> CambiarCurso;
    // Loads lesson `leccion` (1-based) of the current course afresh.
    std::function<void(int leccion)> CargarLeccion;
    // Shows a stored lesson report; a plain message until the results window takes over.
    std::function<void(const TDatosUsuario&)> MostrarInforme;
};

// mnuNuevoUsuarioClick, LabelSuscribirseClick.
void NuevoUsuario(EnlaceSesion& e);
// mnuAbrirUsuarioClick, LabelIniciarSesionClick: `titulo` is the caption of the control used;
// one with "Iniciar" opens a session, any other closes it.
void AbrirUsuario(EnlaceSesion& e, const QString& titulo);
// mnuGuardarUsuarioClick. False when nothing was saved.
bool GuardarAvanceUsuario(EnlaceSesion& e);
// mnuVerInformesClick, mnuVerInformes2.
void VerInformes(EnlaceSesion& e);
// mnuDarDeBajaClick.
void DarDeBaja(EnlaceSesion& e);
// Before closing a session, registering, logging in and closing the window: false means stop.
bool ComprobarAvanceGuardado(EnlaceSesion& e);
// Puts a user's saved progress back into the practice.
void RestaurarSesion(EnlaceSesion& e, const TDatosUsuario& Datos);
// mnuUsuarioClick: the items that need a session are shown only during one.
void MostrarOpcionesSesion(const SesionUsuario& s, std::initializer_list<QAction*> items);

// The end of a course lesson during a session: the report, completed with the user, is
// stored; lesson `n` starts and the progress is saved.
class ProgresoDeSesion : public ProgresoLecciones {
public:
    // `lecciones` counts the items of the lessons menu.
    ProgresoDeSesion(EnlaceSesion& e, std::function<int()> lecciones) : e_(e), lecciones_(std::move(lecciones)) {}
    int LeccionesEnMenu() override { return lecciones_ ? lecciones_() : 0; }
    bool HayUsuario() override;
    void GuardarInformeLeccion(const InformeLeccion& informe) override;
    void EmpezarLeccion(int n) override;

private:
    EnlaceSesion& e_;
    std::function<int()> lecciones_;
};

// The report in a plain message, until the results window shows it.
void MostrarInformeEnMensaje(const TDatosUsuario& d);
