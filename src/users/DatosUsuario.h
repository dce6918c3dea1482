// Accounts, saved progress and lesson reports in the user data file, and the password rules.
// Every operation opens ArchivoDatos, works and releases it; a failure comes back as the
// Spanish message to show (empty when all went well) and leaves the file as it was.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "platform/Texto.h"
#include "users/TDatosUsuario.h"

struct Practica;
struct InformeLeccion;

// What follows the user's name in the name of each of their report sections.
inline constexpr std::string_view MarcaInforme = "_Estos_son_los_resultados_de_la_leccion_";

// The open session, beside the practice: empty name, no session. The password is held only
// as its stored hash.
struct SesionUsuario {
    Texto NombreUsuario;
    Texto ClaveUsuario;
    bool Abierta() const { return !NombreUsuario.empty(); }
};

Texto GuardarDatosUsuario(const TDatosUsuario& Datos);
Texto GuardarInformeLeccion(const TDatosUsuario& Datos);
Texto LeerDatosUsuario(const Texto& Nombre, TDatosUsuario& Datos);
Texto LeerInformeLeccion(const Texto& Nombre, int Numero, TDatosUsuario& Datos);
// The users (sections that are not reports) with their stored "pwd", in file order.
Texto LeerUsuarios(std::vector<std::pair<Texto, Texto>>& Usuarios);
// The lesson numbers of the user's stored reports, as written in the section names, in file order.
Texto LeerNumerosInformes(const Texto& Nombre, std::vector<Texto>& Numeros);
// Erases the user's section and every report section of theirs, nobody else's.
Texto EliminarUsuario(const Texto& Nombre);

// The progress of the running practice, as GuardarDatosUsuario stores it.
TDatosUsuario DatosDeSesion(const Practica& p, const SesionUsuario& s);
// A completed lesson as GuardarInformeLeccion stores it for the user `nombre` (no password).
TDatosUsuario DatosDeInforme(const InformeLeccion& i, const Texto& nombre);

// Letters A-Z compared without regard to case, every other character exactly.
bool MismoNombre(std::string_view a, std::string_view b);
// Why a new user name cannot be used ("" when it can): it would break the file's lines or
// pass for another section.
Texto ProblemaNombreUsuario(std::string_view nombre);

// A salted Argon2id hash of the password (trimmed); empty when it cannot be made.
Texto HashClave(std::string_view clave);
// Whether `escrita` (trimmed) is the password stored as `guardada`: a hash, or the clear text
// that older files hold.
bool ClaveCorrecta(const Texto& guardada, std::string_view escrita);
bool EsHashClave(std::string_view guardada);
// Wipes a password from memory once its action is done.
void OlvidarClave(Texto& clave);
