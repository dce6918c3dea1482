// The recording desktop for one test: put in place at once, and taken away only after every
// job has ended, so that no job writes to it once it is gone (a failed assertion included).
#pragma once

#include <chrono>

#include "apoyo/ui/ApuntadorEscritorio.h"
#include "common/ui/Hilo.h"

struct EscritorioDePrueba : ApuntadorEscritorio {
    EscritorioDePrueba() : antes_(PonerEscritorio(this)) {}
    ~EscritorioDePrueba() override {
        TerminarHilos(std::chrono::seconds(5));
        PonerEscritorio(antes_);
    }
    EscritorioDePrueba(const EscritorioDePrueba&) = delete;
    EscritorioDePrueba& operator=(const EscritorioDePrueba&) = delete;

private:
    ProgramasEscritorio* antes_;
};
