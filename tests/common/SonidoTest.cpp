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
    Sonido sonido;
    std::vector<Sonido> esperado;
};
}  // namespace

TEST(ReproducirSonido, EachFlagSilencesOnlyItsOwnSound) {
    using S = Sonido;
    const Caso casos[] = {
        {true, true, S::Acierto, {S::Acierto}}, {true, true, S::Fallo, {S::Fallo}},      {false, true, S::Acierto, {}},
        {false, true, S::Fallo, {S::Fallo}},    {true, false, S::Acierto, {S::Acierto}}, {true, false, S::Fallo, {}},
    };
    for (const auto& c : casos) {
        Grabadora g;
        PonerReproductorSonido(&g);
        SonidoTeclas = c.teclas;
        SonidoErrores = c.errores;
        ReproducirSonido(c.sonido);
        EXPECT_EQ(g.oidos, c.esperado) << static_cast<int>(c.sonido) << " teclas=" << c.teclas
                                       << " errores=" << c.errores;
    }
    PonerReproductorSonido(nullptr);
    SonidoTeclas = SonidoErrores = true;
}

TEST(ReproducirSonido, WithoutAPlayerNothingIsPlayedAndALaterPlayerStartsFresh) {
    Grabadora g;
    PonerReproductorSonido(&g);
    PonerReproductorSonido(nullptr);
    ReproducirSonido(Sonido::Acierto);
    ReproducirSonido(Sonido::Fallo);
    EXPECT_TRUE(g.oidos.empty());
    EXPECT_EQ(ReproductorActual(), nullptr);
    PonerReproductorSonido(&g);
    ReproducirSonido(Sonido::Fallo);
    EXPECT_EQ(g.oidos, std::vector<Sonido>{Sonido::Fallo});
    PonerReproductorSonido(nullptr);
}
