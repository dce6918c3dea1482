/*
 * Computes the closing animation in advance as a list of frames, each with three boxes and an
 * opacity. Both sliding effects share one helper; shrinking and fading build their frames
 * directly. Nothing is moved here, since the work is done on copies.
 */
#include "app/EfectoCierre.h"

#include <algorithm>

namespace {
// `mover` must bring each box closer to satisfying `fuera`, or the loop never ends. Boxes that are
// all outside already give no steps.
template <class Fuera, class Mover>
std::vector<PasoCierre> Desplazar(std::array<Caja, 3> v, Fuera fuera, Mover mover) {
    std::vector<PasoCierre> pasos;
    while (!std::all_of(v.begin(), v.end(), fuera)) {
        for (Caja& c : v) mover(c);
        pasos.push_back({v, 255});
    }
    return pasos;
}
}  // namespace

PlanCierre PlanearCierre(EfectoCierre efecto, const std::array<Caja, 3>& ventanas, Tamano pantalla, bool translucir) {
    PlanCierre plan;
    switch (efecto) {
        case ecBajar:
            plan.pasos = Desplazar(
                ventanas, [&](const Caja& c) { return c.y >= pantalla.alto; }, [](Caja& c) { c.y += 10; });
            break;
        case ecEncoger: {
            plan.ocultarGuias = true;
            std::array<Caja, 3> v = ventanas;
            // Just the main window shrinks, by 20 pixels on each side: a height of 130 goes to 90,
            // then 50, and stops.
            while (v[0].h > 50) {
                v[0] = {v[0].x + 20, v[0].y + 20, v[0].w - 40, v[0].h - 40};
                plan.pasos.push_back({v, 255});
            }
            break;
        }
        case ecDerecha:
            plan.pasos = Desplazar(
                ventanas, [&](const Caja& c) { return c.x >= pantalla.ancho; }, [](Caja& c) { c.x += 10; });
            break;
        case ecDesvanecer:
            if (!translucir) break;
            // Opacity runs from 255 at n = 20 down to 12 at n = 1, as 255 / 20 truncates.
            for (int n = 20; n >= 1; --n) plan.pasos.push_back({ventanas, n * 255 / 20});
            break;
    }
    return plan;
}

EfectoCierre EfectoAlAzar(std::mt19937& azar) {
    // The distribution includes both ends, so the enum values must stay contiguous from ecBajar to
    // ecDesvanecer.
    return static_cast<EfectoCierre>(std::uniform_int_distribution<int>(ecBajar, ecDesvanecer)(azar));
}
