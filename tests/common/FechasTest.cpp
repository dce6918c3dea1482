#include <gtest/gtest.h>

#include "common/Fechas.h"

namespace {
struct CasoFecha {
    Momento m;
    std::string_view patron;
    std::string_view esperado;  // Windows-1252
};

// Wednesday 30 December 2026; Saturday 1 August 2026.
const CasoFecha Casos[] = {
    {{2026, 12, 30, 6, 5, 9}, PatronFechaLarga, "miércoles, 30 de diciembre de 2026 a las 06:05 AM"_wv},
    {{2026, 12, 30, 18, 45, 0}, PatronFechaLarga, "miércoles, 30 de diciembre de 2026 a las 06:45 PM"_wv},
    {{2026, 8, 1, 0, 7, 0}, PatronFechaLarga, "sábado, 1 de agosto de 2026 a las 12:07 AM"_wv},
    {{2026, 8, 1, 12, 0, 0}, PatronFechaLarga, "sábado, 1 de agosto de 2026 a las 12:00 PM"_wv},
    {{2026, 8, 1, 9, 3, 0}, "HH:NN", "09:03"},
    {{2026, 8, 1, 21, 3, 0}, "hh:mm", "21:03"},
    {{2026, 8, 1, 9, 3, 0}, "d mmmm", "1 agosto"},
    {{2026, 2, 9, 9, 3, 0}, "ddd dd/mm/yy", "lun 09/02/26"},
    {{2026, 2, 9, 14, 3, 0}, "mmm h a/p 'mm'", "feb 2 p mm"},
    {{2026, 2, 9, 14, 3, 0}, "yyy", "2026"},
};
}  // namespace

TEST(Fechas, PatternsSpeakSpanishAndUseTheTwelveHourClockOnlyWithAnAmPmMark) {
    for (const auto& c : Casos) EXPECT_EQ(FormatearFecha(c.patron, c.m), c.esperado) << c.patron;
}

TEST(Fechas, TheShortDateIsDayMonthYearWithTheTimeToTheSecond) {
    EXPECT_EQ(FechaCorta({2008, 9, 8, 9, 10, 20}), "08/09/2008 9:10:20");
    EXPECT_EQ(FechaCorta({2026, 12, 30, 18, 5, 9}), "30/12/2026 18:05:09");
}

TEST(Fechas, EveryDayOfTheWeekHasItsSpanishName) {
    const char* const esperados[] = {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"};
    for (int d = 0; d < 7; ++d)  // 27 December 2026 is a Sunday
        EXPECT_EQ(FormatearFecha("dddd", {2026, 12, 27 + d, 0, 0, 0}), cp1252::DeUtf8(esperados[d]));
}
