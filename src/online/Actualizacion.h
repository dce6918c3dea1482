// The update check: comparing version texts, the two version files on the web site, the
// check that a worker thread runs and the report the window shows afterwards.
#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <string>
#include <string_view>

#include "common/Version.h"
#include "platform/Texto.h"

// The product word: in the server's file names and as the client's agent name.
inline constexpr std::string_view NombreProducto = "Tecluma";

// Non-overlapping occurrences of `patron` in `texto`, counted from the left (0 for an empty
// pattern).
int ContarApariciones(std::string_view patron, std::string_view texto);

// At most this many dot-separated parts of a version are compared; the rest is ignored.
inline constexpr int MaxPartesVersion = 20;

// Whether `r` (numbers separated by dots, as the server sends it) is newer than `propia`
// (the program's version, a letter and then its numbers). Parts are compared as numbers; a part
// that is not a plain decimal number counts as 0; with all compared parts equal, the one with
// more parts is newer. An empty `r` is never newer.
bool EsVersionNueva(std::string_view r, std::string_view propia = VersionPrograma);

// The version files under the web site, the first one tried first.
std::array<std::string, 2> DireccionesVersion(std::string_view sitio);

// What one check found. The thread writes Version, Nueva and SinConexion, then Terminado with
// release ordering; the window reads Terminado with acquire ordering before the rest.
struct EstadoConectar {
    Texto Version;
    bool Nueva = false;
    bool SinConexion = false;
    std::atomic<bool> Terminado{false};
};

using Descargador = std::function<Texto(const std::string& direccion)>;

// The check: the first file, and the second one when the first gives nothing newer (its own
// answer is then dropped, even when the second gives nothing). Sets every field of `estado`.
void ComprobarVersion(EstadoConectar& estado, std::string_view sitio, const Descargador& descargar);

// The texts of the window while it searches and once the check has ended.
inline constexpr std::string_view SuperiorBuscando = "Buscando actualizaciones de SoftWare";
inline constexpr std::string_view CentralBuscando = "Tecluma está buscando ahora actualizaciones..."_wv;

struct InformeActualizacion {
    Texto Superior;
    Texto Central;           // its paragraphs are separated by carriage returns
    bool Descargar = false;  // the finish button becomes "Descargar", which opens the web site
};
// Read after Terminado.
InformeActualizacion Informe(const EstadoConectar& estado);

// The block that bounces in its track while the check runs: one step of `Paso` pixels per
// tick, turning back when it reaches either end.
struct BloqueVaiven {
    int Left = 0;
    int Paso = 2;
    void Mover(int anchoBloque, int anchoPista);
};
