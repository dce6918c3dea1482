// The program's sounds by name, and what plays them.
#pragma once

enum class Sonido : unsigned char { Acierto, Fallo };

class ReproductorSonido {
public:
    virtual ~ReproductorSonido() = default;
    // Must return at once: it runs on every keystroke.
    virtual void Reproducir(Sonido s) = 0;
};
