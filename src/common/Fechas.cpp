#include "common/Fechas.h"

#include <array>
#include <cctype>
#include <chrono>

namespace {
const std::array<std::string_view, 7> Dias = {"domingo"_wv, "lunes"_wv,   "martes"_wv, "miércoles"_wv,
                                              "jueves"_wv,  "viernes"_wv, "sábado"_wv};
const std::array<std::string_view, 7> DiasCortos = {"dom"_wv, "lun"_wv, "mar"_wv, "mié"_wv,
                                                    "jue"_wv, "vie"_wv, "sáb"_wv};
const std::array<std::string_view, 12> Meses = {"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                                                "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
const std::array<std::string_view, 12> MesesCortos = {"ene", "feb", "mar", "abr", "may", "jun",
                                                      "jul", "ago", "sep", "oct", "nov", "dic"};

char Minuscula(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool EmpiezaSinMayusculas(std::string_view texto, std::size_t pos, std::string_view prefijo) {
    if (texto.size() - pos < prefijo.size()) return false;
    for (std::size_t i = 0; i < prefijo.size(); ++i)
        if (Minuscula(texto[pos + i]) != prefijo[i]) return false;
    return true;
}

// A 12-hour clock is used when the pattern holds an AM/PM marker outside quotes.
bool UsaDoceHoras(std::string_view p) {
    char comilla = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (comilla) {
            if (p[i] == comilla) comilla = 0;
        } else if (p[i] == '"' || p[i] == '\'') {
            comilla = p[i];
        } else if (EmpiezaSinMayusculas(p, i, "am/pm") || EmpiezaSinMayusculas(p, i, "a/p")) {
            return true;
        }
    }
    return false;
}

void Numero(Texto& r, int n, int digitos) {
    Texto s = std::to_string(n);
    if (Largo(s) < digitos) s.insert(0, static_cast<std::size_t>(digitos - Largo(s)), '0');
    r += s;
}

std::string_view Elegir(std::string_view patron, std::size_t pos, std::string_view mayus, std::string_view minus) {
    return std::isupper(static_cast<unsigned char>(patron[pos])) ? mayus : minus;
}
}  // namespace

int DiaSemana(const Momento& m) {
    using namespace std::chrono;
    const year_month_day f{year{m.Anio}, month{static_cast<unsigned>(m.Mes)}, day{static_cast<unsigned>(m.Dia)}};
    return static_cast<int>(weekday{sys_days{f}}.c_encoding());
}

Texto FormatearFecha(std::string_view patron, const Momento& m) {
    const bool doce = UsaDoceHoras(patron);
    const int hora = doce ? (m.Hora % 12 == 0 ? 12 : m.Hora % 12) : m.Hora;
    Texto r;
    char ultima = 0;  // the last letter code, so that "m" after "h" means minutes
    std::size_t i = 0;
    while (i < patron.size()) {
        const char c = patron[i];
        if (c == '"' || c == '\'') {
            const std::size_t fin = patron.find(c, i + 1);
            const std::size_t hasta = fin == std::string_view::npos ? patron.size() : fin;
            r.append(patron.substr(i + 1, hasta - i - 1));
            i = hasta == patron.size() ? hasta : hasta + 1;
            continue;
        }
        if (EmpiezaSinMayusculas(patron, i, "am/pm")) {
            r += m.Hora < 12 ? Elegir(patron, i, "AM", "am") : Elegir(patron, i, "PM", "pm");
            i += 5;
            continue;
        }
        if (EmpiezaSinMayusculas(patron, i, "a/p")) {
            r += m.Hora < 12 ? Elegir(patron, i, "A", "a") : Elegir(patron, i, "P", "p");
            i += 3;
            continue;
        }
        const char letra = Minuscula(c);
        if (letra != 'd' && letra != 'm' && letra != 'y' && letra != 'h' && letra != 'n' && letra != 's') {
            r += c;
            ++i;
            continue;
        }
        std::size_t n = 1;
        while (i + n < patron.size() && Minuscula(patron[i + n]) == letra) ++n;
        const char tipo = (letra == 'm' && ultima == 'h') ? 'n' : letra;
        switch (tipo) {
            case 'd':
                n = std::min<std::size_t>(n, 4);
                if (n <= 2)
                    Numero(r, m.Dia, static_cast<int>(n));
                else
                    r += (n == 3 ? DiasCortos : Dias)[static_cast<std::size_t>(DiaSemana(m))];
                break;
            case 'm':
                n = std::min<std::size_t>(n, 4);
                if (n <= 2)
                    Numero(r, m.Mes, static_cast<int>(n));
                else
                    r += (n == 3 ? MesesCortos : Meses)[static_cast<std::size_t>(m.Mes - 1)];
                break;
            case 'y':
                if (n <= 2)
                    Numero(r, m.Anio % 100, 2);
                else
                    Numero(r, m.Anio, 4);
                break;
            case 'h':
                n = std::min<std::size_t>(n, 2);
                Numero(r, hora, static_cast<int>(n));
                break;
            default:  // minutes or seconds
                n = std::min<std::size_t>(n, 2);
                Numero(r, tipo == 's' ? m.Segundo : m.Minuto, static_cast<int>(n));
                break;
        }
        ultima = letra;
        i += n;
    }
    return r;
}

Texto FechaLarga(const Momento& m) { return FormatearFecha(PatronFechaLarga, m); }

Texto FechaCorta(const Momento& m) { return FormatearFecha("dd/mm/yyyy h:nn:ss", m); }
