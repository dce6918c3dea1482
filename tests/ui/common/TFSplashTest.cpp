#include <gtest/gtest.h>

#include <QLabel>
#include <QTimer>

#include "apoyo/ui/Hijos.h"
#include "common/Sonido.h"
#include "common/ui/TFSplash.h"

namespace {
struct Contador : ReproductorSonido {
    int aciertos = 0, fallos = 0;
    void Reproducir(Sonido s) override { ++(s == Sonido::Acierto ? aciertos : fallos); }
};

struct Intervalo {
    int antes = TFSplash::IntervaloBarra;
    explicit Intervalo(int ms) { TFSplash::IntervaloBarra = ms; }
    ~Intervalo() { TFSplash::IntervaloBarra = antes; }
};

struct Sonidos {
    Contador contador;
    ReproductorSonido* antes = ReproductorActual();
    bool teclas = SonidoTeclas;
    explicit Sonidos(bool con) {
        SonidoTeclas = con;
        PonerReproductorSonido(&contador);
    }
    ~Sonidos() {
        PonerReproductorSonido(antes);
        SonidoTeclas = teclas;
    }
};
}  // namespace

TEST(TFSplash, SixStepsTickAndTheSeventhClosesIt) {
    const Intervalo rapido(1);
    const Sonidos sonidos(true);
    TFSplash s;
    EXPECT_EQ(s.size(), QSize(635, 314));
    s.FormCreate();  // modal: returns once the window has closed itself
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(sonidos.contador.aciertos, 6);
    EXPECT_EQ(sonidos.contador.fallos, 0);
    EXPECT_EQ(Hijo<QLabel>(&s, "LabelVer")->text(), QStringLiteral("v6.6.5.1"));
    // From wholly hidden to the left, seven steps of a sixth of the track (98 pixels).
    EXPECT_EQ(Hijo<QLabel>(&s, "ImgProgresoInt")->x(), -600 + 7 * 98);
    EXPECT_FALSE(Hijo<QTimer>(&s, "TimerBarra")->isActive());
}

TEST(TFSplash, WithKeySoundsOffItClosesInSilence) {
    const Intervalo rapido(0);
    const Sonidos sonidos(false);
    TFSplash s;
    s.FormCreate();
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(sonidos.contador.aciertos + sonidos.contador.fallos, 0);
}
