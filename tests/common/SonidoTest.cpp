#include <gtest/gtest.h>

#include <vector>

#include "common/Sonido.h"

namespace {
struct Grabadora : ReproductorSonido {
    std::vector<Sonido> oidos;
    void Reproducir(Sonido s) override { oidos.push_back(s); }
};

struct Caso {
    bool teclas, errores;
    const char* nombre;
    std::vector<ReproductorSonido::Sonido> esperado;
};
}  // namespace

TEST(ReproducirSonido, EachFlagSilencesOnlyItsOwnSound) {
    using S = ReproductorSonido;
    const Caso casos[] = {
        {true, true, "ACIERTO", {S::Acierto}}, {true, true, "FALLO", {S::Fallo}},
        {false, true, "ACIERTO", {}},          {false, true, "FALLO", {S::Fallo}},
        {true, false, "ACIERTO", {S::Acierto}}, {true, false, "FALLO", {}},
        {true, true, "acierto", {}},           {true, true, "Fallo", {}},
        {true, true, "OTRO", {}},              {true, true, "", {}},
    };
    for (const auto& c : casos) {
        Grabadora g;
        PonerReproductorSonido(&g);
        SonidoTeclas = c.teclas;
        SonidoErrores = c.errores;
        ReproducirSonido(c.nombre);
        EXPECT_EQ(g.oidos, c.esperado) << c.nombre << " teclas=" << c.teclas << " errores=" << c.errores;
    }
    PonerReproductorSonido(nullptr);
    SonidoTeclas = SonidoErrores = true;
}

TEST(ReproducirSonido, WithoutAPlayerNothingHappens) {
    PonerReproductorSonido(nullptr);
    ReproducirSonido("ACIERTO");
    SUCCEED();
}
