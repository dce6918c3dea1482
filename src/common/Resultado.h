// How an operation of the core went: a code, and what the learner's message names (the file
// and the system's error number). The words of each message belong to the windows.
#pragma once

#include <string>
#include <utility>

enum class CodigoError {
    ninguno,
    // The user data file; `archivo` and `errno_` are set.
    abrirDatos,
    leerDatos,
    guardarDatos,     // the file keeps what it held
    sinMemoriaDatos,  // a change could not be held in memory; `errno_` is not set
    // The folder of the data file could not be made; `archivo` is the folder.
    crearCarpetaDatos,
    // A file that is not this program's data was kept aside before it was written over:
    // `archivo` is the copy. A notice, not a failure.
    datosDanados,
    // The same for a file that was cut short: its whole lines are still read. A notice.
    datosIncompletos,
    // That copy could not be made, so nothing was written; `archivo` is the copy's name.
    copiarDatosDanados,
    // A results page written to disk; `archivo` and `errno_` are set.
    guardarInforme,
    // A plain-text file the learner saves (an exam text); `archivo` and `errno_` are set.
    guardarTexto,
    // A text file the learner opens as a lesson or an exam, or the explanation beside it;
    // `archivo` and `errno_` are set.
    leerTexto,
    // The log-in and registration dialog.
    nombreVacio,
    nombreNoValido,  // it would break the data file's lines or pass for another section
    claveCorta,
    clavesDistintas,  // the password and its repetition differ
    nombreRepetido,
    sinUsuarios,
    claveNoValida,
    // The session commands.
    claveNoProtegida,  // the password could not be hashed
    claveNoRenovada,   // an old clear password could not be hashed: it stays as it was
    avanceFueraDelCurso,
    sinInformes,
    contrasenaBajaNoValida,
};

struct Resultado {
    CodigoError codigo = CodigoError::ninguno;
    std::string archivo;  // a path as the system names it
    int errno_ = 0;

    Resultado() = default;
    Resultado(CodigoError c, std::string a = {}, int e = 0) : codigo(c), archivo(std::move(a)), errno_(e) {}
    bool ok() const { return codigo == CodigoError::ninguno; }
};

// A value read together with how the reading went; `valor` is empty when it failed.
template <typename T>
struct ConResultado {
    T valor{};
    Resultado resultado;
    bool ok() const { return resultado.ok(); }
};
