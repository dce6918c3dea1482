// Dates and times in Spanish, whatever the system's language: the one source of day and
// month names of the program.
#pragma once

#include <ctime>
#include <string_view>

#include "platform/Reloj.h"
#include "platform/Texto.h"

// 0 Sunday .. 6 Saturday.
int DiaSemana(const Momento& m);

// Formats `m` with a date pattern: d dd ddd dddd, m mm mmm mmmm (minutes right after an
// hour), yy yyyy, h hh, n nn, s ss, AM/PM am/pm A/P (a 12-hour clock when present), text in
// double or single quotes kept as it is; any other character is copied. The pattern is
// Windows-1252, and so is the result.
Texto FormatearFecha(std::string_view patron, const Momento& m);

// The long form of the lesson reports, as in "miércoles, 30 de diciembre de 2026 a las 06:05 PM".
inline constexpr std::string_view PatronFechaLarga = "dddd, d \"de\" mmmm \"de\" yyyy \"a las\" hh:mm AM/PM";
Texto FechaLarga(const Momento& m);
// Short date and long time, as in "30/12/2026 18:05:09".
Texto FechaCorta(const Momento& m);
