/*
 * Turns system time into local calendar fields, behind one shared clock object.
 */
#include "platform/Reloj.h"

namespace {
class RelojSistema : public Reloj {
public:
    Momento Ahora() const override { return MomentoLocal(std::time(nullptr)); }
};
}  // namespace

const Reloj& RelojDelSistema() {
    static const RelojSistema r;
    return r;
}

Momento MomentoLocal(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    // tm counts years from 1900 and months from 0: 125 and 0 give 2025 and 1.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}
