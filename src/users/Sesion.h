// The session commands: registering, logging in and out, saving the progress, the stored
// lesson reports and removing the account. They decide on the session and the practice, and
// reach the window only through VistaSesion.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/Resultado.h"
#include "platform/Texto.h"
#include "practice/VistaPractica.h"
#include "users/DatosUsuario.h"

// The log-in and registration dialog: its mode, and what it accepted.
enum class ModoUsuarios { registro, inicio };
struct Credenciales {
    Texto Nombre;
    std::string ClaveUtf8;  // as typed, every character kept; wiped once used
};

// The notices that end a command that went well; each names the user.
enum class AvisoSesion { avanceGuardado, usuarioRegistrado, usuarioEliminado };

// What the session commands need from the main window.
class VistaSesion {
public:
    virtual ~VistaSesion() = default;

    // TimerPPM.
    virtual void PararReloj() = 0;
    // Checks item `curso` of the course menu and switches to that course.
    virtual void CambiarCurso(int curso) = 0;
    // Loads lesson `leccion` (1-based) of the current course afresh.
    virtual void CargarLeccion(int leccion) = 0;
    // The captions that follow the session: log in or out, and the user's name.
    virtual void MostrarSesion(const SesionUsuario& s) = 0;

    virtual void MostrarError(const Resultado& r) = 0;
    virtual void Avisar(AvisoSesion aviso, const Texto& nombre) = 0;
    // "Unsaved work: save it now?": 1 yes, 2 no, 0 cancel.
    virtual int ConfirmarGuardarAvance() = 0;
    // The users dialog, modal; nothing when cancelled. It checks what it accepts itself
    // (ComprobarRegistro, ComprobarInicio).
    virtual std::optional<Credenciales> PedirUsuario(ModoUsuarios modo) = 0;
    // The lesson number of a stored report, offering the list "1,12"; nothing when cancelled.
    virtual std::optional<Texto> PedirNumeroInforme(const Texto& lista) = 0;
    // The password that confirms the removal of the account, as UTF-8; nothing when cancelled.
    virtual std::optional<std::string> PedirClaveBaja() = 0;
    // Shows a stored lesson report; returns when it is closed.
    virtual void MostrarInforme(const TDatosUsuario& d) = 0;
};

// The checks of the dialog before it accepts, in this order; passwords as UTF-8. Registering:
// a name (trimmed), one that the file can hold, a password of 3 characters or more (trimmed),
// typed the same twice (trimmed), a name that no user of `usuarios` has (letters A-Z without
// regard to case).
Resultado ComprobarRegistro(std::string_view nombre, std::string_view claveUtf8, std::string_view repetidaUtf8,
                            const std::vector<std::pair<Texto, Texto>>& usuarios);
// Logging in: a name, and the password stored for it as `guardada`.
Resultado ComprobarInicio(std::string_view nombre, std::string_view claveUtf8, const Texto& guardada);

// The record a new user starts with: lesson 1 at its beginning, in course `curso`, no figures.
TDatosUsuario PrimerRegistro(const Texto& nombre, const Texto& hash, int curso);
// LabelUsuario: "Usuario: " + the name during a session, nothing otherwise.
Texto RotuloUsuario(const SesionUsuario& s);

class Sesion {
public:
    Sesion(Practica& p, SesionUsuario& s, VistaSesion& v) : p_(p), s_(s), v_(v) {}

    const SesionUsuario& Estado() const { return s_; }
    VistaSesion& Vista() const { return v_; }

    // mnuNuevoUsuarioClick, LabelSuscribirseClick.
    void NuevoUsuario();
    // mnuAbrirUsuarioClick, LabelIniciarSesionClick: logs in when no session is open and
    // closes the open one. A password that the file holds in the clear is replaced there by
    // its hash at once.
    void AbrirUsuario();
    // mnuGuardarUsuarioClick. False when nothing was saved.
    bool GuardarAvanceUsuario();
    // mnuVerInformesClick, mnuVerInformes2.
    void VerInformes();
    // mnuDarDeBajaClick.
    void DarDeBaja();
    // Before closing a session, registering, logging in and closing the window: false means stop.
    bool ComprobarAvanceGuardado();
    // For an end that nobody can be asked about: the progress that answering "Sí" to
    // ComprobarAvanceGuardado would save, saved with no question and no notice.
    Resultado GuardarAvancePendiente();
    // Puts a user's saved progress back into the practice.
    void RestaurarSesion(const TDatosUsuario& Datos);

private:
    void Cerrar();
    // A failure of the data file is shown and the caller changes nothing.
    bool Bien(const Resultado& r);

    Practica& p_;
    SesionUsuario& s_;
    VistaSesion& v_;
};

// The end of a course lesson during a session: the report, completed with the user, is
// stored; lesson `n` starts and the progress is saved.
class ProgresoDeSesion : public ProgresoLecciones {
public:
    // `lecciones` counts the items of the lessons menu.
    ProgresoDeSesion(Sesion& s, std::function<int()> lecciones) : s_(s), lecciones_(std::move(lecciones)) {}
    int LeccionesEnMenu() override { return lecciones_ ? lecciones_() : 0; }
    bool HayUsuario() override;
    void GuardarInformeLeccion(const InformeLeccion& informe) override;
    void EmpezarLeccion(int n) override;

private:
    Sesion& s_;
    std::function<int()> lecciones_;
};
