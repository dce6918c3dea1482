// Where the time of day comes from. The rules are handed a clock; the program gives them
// the system's, tests a fixed one.
#pragma once

#include <ctime>

// A local calendar moment; the day of the week follows from the date.
struct Momento {
    int Anio = 2000;
    int Mes = 1;   // 1..12
    int Dia = 1;   // 1..31
    int Hora = 0;  // 0..23
    int Minuto = 0;
    int Segundo = 0;
};

class Reloj {
public:
    virtual ~Reloj() = default;
    virtual Momento Ahora() const = 0;
};

// The system's local time.
const Reloj& RelojDelSistema();
Momento MomentoLocal(std::time_t t);

// Always the same moment.
class RelojFijo : public Reloj {
public:
    explicit RelojFijo(const Momento& m) : momento_(m) {}
    Momento Ahora() const override { return momento_; }
    void Poner(const Momento& m) { momento_ = m; }

private:
    Momento momento_;
};
