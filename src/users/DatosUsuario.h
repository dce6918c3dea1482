// Accounts, saved progress and lesson reports in the user data file, and the password rules.
// Every operation opens ArchivoDatos, works and releases it; a failure comes back as a
// Resultado naming the file and leaves the file as it was.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "common/Resultado.h"
#include "platform/Texto.h"
#include "users/TDatosUsuario.h"

struct Practica;
struct InformeLeccion;
struct FallosPorTipo;

// What follows the user's name in the name of each of their report sections.
inline constexpr std::string_view MarcaInforme = "_Estos_son_los_resultados_de_la_leccion_";

// The open session, beside the practice: empty name, no session. The password is held only
// as the file stores it: its hash, or an older file's clear text while it cannot be hashed.
struct SesionUsuario {
    Texto NombreUsuario;
    Texto ClaveUsuario;
    bool Abierta() const { return !NombreUsuario.empty(); }
};

// The two records of the file: a user's section with the saved progress, and a lesson report.
enum class Registro { avance, informe };

// One key of the records and the field it stores: a number or a text.
struct CampoDatos {
    std::string_view Clave;
    int TDatosUsuario::*Entero = nullptr;
    Texto TDatosUsuario::*Cadena = nullptr;
    bool EnAvance = false, EnInforme = false;
    int Maximo = 0;  // a number: the most that a practice stores in it; none is negative
    bool En(Registro r) const { return r == Registro::avance ? EnAvance : EnInforme; }
    // Whether the program can have written `v` here; any other value is a damaged or forged file.
    bool Admite(int v) const { return v >= 0 && v <= Maximo; }
};
// Every key of both records, in the order in which they are written: a key new to a section
// goes right below its header, so the file lists a new section's keys backwards.
std::span<const CampoDatos> CamposDatos();

Resultado GuardarDatosUsuario(const TDatosUsuario& Datos);
Resultado GuardarInformeLeccion(const TDatosUsuario& Datos);
// A key that is missing reads as 0 or "", and a report's lesson as `Numero`; so does a number
// that no practice can have stored (CampoDatos::Admite).
ConResultado<TDatosUsuario> LeerDatosUsuario(const Texto& Nombre);
ConResultado<TDatosUsuario> LeerInformeLeccion(const Texto& Nombre, int Numero);
// The users (sections that are not reports) with their stored "pwd", in file order.
ConResultado<std::vector<std::pair<Texto, Texto>>> LeerUsuarios();
// The lesson numbers of the user's stored reports, as written in the section names, in file order.
ConResultado<std::vector<Texto>> LeerNumerosInformes(const Texto& Nombre);
// Erases the user's section and every report section of theirs, nobody else's.
Resultado EliminarUsuario(const Texto& Nombre);

// The progress of the running practice, as GuardarDatosUsuario stores it.
TDatosUsuario DatosDeSesion(const Practica& p, const SesionUsuario& s);
// A completed lesson as GuardarInformeLeccion stores it for the user `nombre` (no password).
TDatosUsuario DatosDeInforme(const InformeLeccion& i, const Texto& nombre);

// The misses by class that a record holds, and the record's texts for them.
FallosPorTipo FallosDeDatos(const TDatosUsuario& d);
void PonerFallos(TDatosUsuario& d, const FallosPorTipo& f);

// Letters A-Z compared without regard to case, every other character exactly.
bool MismoNombre(std::string_view a, std::string_view b);
// Whether a new user name can be used: nombreNoValido when it would break the file's lines
// or pass for another section.
Resultado ComprobarNombreUsuario(std::string_view nombre);

// Passwords reach these functions as the UTF-8 bytes of what was typed, so that every
// character counts; they are trimmed (blanks and control characters at both ends) first.

// The work of every new Argon2id hash: libsodium's interactive limits. Tests set a value that
// libsodium refuses to see hashing fail.
struct CosteHash {
    unsigned long long operaciones;
    std::size_t memoria;
};
CosteHash& CosteClave();

// A salted Argon2id hash of the password; empty when it cannot be made.
Texto HashClave(std::string_view claveUtf8);
// Whether `escritaUtf8` is the password stored as `guardada`: a hash of its UTF-8 form, a hash
// of its Windows-1252 form (as passwords were hashed before), or the clear Windows-1252 text
// that older files hold.
bool ClaveCorrecta(const Texto& guardada, std::string_view escritaUtf8);
bool EsHashClave(std::string_view guardada);
// The characters of a password, trimmed (not its bytes).
int LargoClave(std::string_view claveUtf8);
// Writes `hash` as the "pwd" of the user's section in place of `antigua`, and nothing else.
// When the section no longer holds `antigua` (another copy changed it) nothing is written.
Resultado RenovarClaveUsuario(const Texto& Nombre, const Texto& antigua, const Texto& hash);
// Wipes a password from memory once its action is done.
void OlvidarClave(std::string& clave);
