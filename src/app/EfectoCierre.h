// The four ways the main window leaves the screen when the program ends, as a list of steps
// that the window plays back.
#pragma once

#include <array>
#include <random>
#include <vector>

#include "app/DisenoVentana.h"

enum EfectoCierre { ecBajar = 0, ecEncoger = 1, ecDerecha = 2, ecDesvanecer = 3 };

// One of the four, each as likely.
EfectoCierre EfectoAlAzar(std::mt19937& azar);

// One frame of the effect: where the main, hands and keyboard windows stand, and the
// opacity (0..255) of all three.
struct PasoCierre {
    std::array<Caja, 3> ventanas;
    int alfa = 255;
    bool operator==(const PasoCierre&) const = default;
};

struct PlanCierre {
    std::vector<PasoCierre> pasos;
    bool ocultarGuias = false;  // the shrinking effect hides the two guide windows first
};

// `ventanas`: main, hands, keyboard. `pantalla`: the screen's width and height. Fading
// without translucent windows gives no steps at all.
PlanCierre PlanearCierre(EfectoCierre efecto, const std::array<Caja, 3>& ventanas, Tamano pantalla, bool translucir);
