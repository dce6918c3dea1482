// One user's saved progress, or one stored lesson report.
#pragma once

#include "platform/Texto.h"

struct TDatosUsuario {
    Texto Nombre;      // user name, the name of the user's section
    Texto Clave;       // "pwd": the stored password hash, never the password itself
    int NLeccion = 0;  // course lesson, 1-based
    int NAciertos = 0;
    int NErrores = 0;
    int NSegundos = 0;
    int NLinea = 0;            // progress only: 1-based line being typed
    int PosEnLinea = 0;        // progress only: 1-based position of the next character
    int NCurso = 0;            // 0 normal keyboard, 1 numeric keypad, 2 second method, 3 third method
    Texto NErroresCaracteres;  // per-character tallies, 104 numbers joined by "|"
    Texto FechaHora;           // report only: "Realizado el ..." long date and time
    Texto Fecha;               // report only: short date and long time
    int Nota = 0;              // report only: grade 0..100
    // The misses by class (practice/TiposFallo.h), one text each in the form of TipoFalloATexto;
    // empty when the record was written before they were kept.
    Texto TildesOlvidadas, AcentosEquivocados, EniesOlvidadas, DieresisOlvidadas, MayusculasConfundidas, OtrosErrores;
};
