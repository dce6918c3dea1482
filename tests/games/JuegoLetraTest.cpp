#include <gtest/gtest.h>

#include <set>

#include "games/JuegoAgua.h"
#include "games/JuegoLetra.h"

using namespace juegoletra;

TEST(ElegirLetra, OwnLettersNeedEightDistinctOnes) {
    const Texto vacias = "Si no quieres jugar con todas las letras, tendrás que escribir las que quieres usar..."_w;
    const Texto pocas = "Mínimo 8 letras distintas, listillo..."_w;
    const struct {
        const char* letras;
        Texto rechazo;
    } casos[] = {
        {"", vacias}, {"   ", vacias}, {"abcdefg", pocas}, {"aAbBcCdDeEfFgG", pocas}, {"abcdefgh", ""},
    };
    std::mt19937 azar(7);
    for (const auto& c : casos) {
        const LetraElegida e = ElegirLetra({NivelJuego::Novato, false, c.letras}, azar);
        EXPECT_EQ(e.Rechazo, c.rechazo) << c.letras;
        if (c.rechazo.empty()) {
            EXPECT_NE(Texto(c.letras).find(e.Letra), Texto::npos) << c.letras;
        }
    }
    // With every letter checked, the edit box is not even read.
    EXPECT_TRUE(ElegirLetra({NivelJuego::Novato, true, ""}, azar).Rechazo.empty());
}

TEST(ElegirLetra, DrawsEveryLetterOfTheSetAndNothingElse) {
    std::mt19937 azar(3);
    const Texto propias = "qwerty uiopQ"_w;
    for (const bool todas : {true, false}) {
        const Texto conjunto = todas ? Texto(TodasLasLetras) : ::LetrasDistintas(propias);
        std::set<char> vistas;
        for (int i = 0; i < 3000; ++i) {
            const char c = ElegirLetra({NivelJuego::Novato, todas, propias}, azar).Letra;
            ASSERT_NE(conjunto.find(c), Texto::npos) << int(static_cast<unsigned char>(c));
            vistas.insert(c);
        }
        EXPECT_EQ(vistas.size(), conjunto.size());
    }
}

TEST(Puntuacion, TheBestTotalOnlyGrowsAndTheCaptionsSayTheCounts) {
    Puntuacion p;
    p.PuntosNegativos = 2;
    p.AnotarMaxima();
    EXPECT_EQ(p.PuntuacionMaxima, 0);
    p.PuntosPositivos = 5;
    p.AnotarMaxima();
    EXPECT_EQ(p.PuntuacionMaxima, 3);
    p.PuntosNegativos = 4;
    p.AnotarMaxima();
    EXPECT_EQ(p.PuntuacionMaxima, 3);
    EXPECT_EQ(RotuloPositivos(5), "Puntos positivos:\t5");
    EXPECT_EQ(RotuloNegativos(12), "Puntos negativos:\t12");
    EXPECT_EQ(RotuloTotal(-3), "Total:\t-3");
    EXPECT_EQ(RotuloMaxima(3), "Puntuación máxima alcanzada: 3"_w);
}
