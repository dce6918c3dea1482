// What the practice engine needs from a window. The main window implements it over the
// writing zone and the results panel; tests implement a fake with fixed-width characters.
#pragma once

#include <string_view>

#include "platform/Reloj.h"
#include "platform/Reproductor.h"
#include "platform/Texto.h"
#include "practice/TiposFallo.h"

struct Practica;

// A course lesson just completed, as the learner's report keeps it.
struct InformeLeccion {
    int NLeccion = 0;
    int NCurso = 0;
    int NAciertos = 0;
    int NErrores = 0;
    int NSegundos = 0;
    Texto NErroresCaracteres;  // per-character tallies, 104 numbers joined by "|"
    FallosPorTipo Fallos;      // the misses by their class
    int Nota = 0;              // 0..100
    Momento Fin;               // when it ended
};

class VistaPractica {
public:
    virtual ~VistaPractica() = default;

    // Measuring, in the zone's font (LabelACopiar and PBEscrito share it).
    virtual int AnchoTexto(std::string_view t) = 0;
    // Width of the frame ShapeLineas: the room for one chunk.
    virtual int AnchoZona() = 0;

    // The zone's captions and arrow changed (Practica::Zona).
    virtual void MostrarZona(const Practica& p) = 0;
    // PBEscrito must show Practica::Pulsaciones again.
    virtual void RepintarEscrito(const Practica& p) = 0;
    // The results panel's figures changed (Practica::Panel).
    virtual void MostrarFiguras(const Practica& p) = 0;
    // LabelExplica and LabelArchivo: the explanation and the name of the practice.
    virtual void PonerRotulos(const Texto& explica, const Texto& archivo) = 0;

    virtual void ReproducirSonido(Sonido s) = 0;
    // The guide windows: the next character to press (0 for none) and the finger colours.
    virtual void MarcarTecla(unsigned char siguiente, bool colorines) = 0;
    virtual void MarcarDedo(unsigned char siguiente, bool colorines) = 0;

    // TimerPPM. Starting it while it runs must keep its phase.
    virtual void IniciarReloj() = 0;
    virtual void PararReloj() = 0;
    // Escape during a practice.
    virtual void Pausa() = 0;
    // Control and the hidden chord's function key held down now.
    virtual bool AtajoPulsado() = 0;

    // Modal; returns when the lesson or exam results window has been closed.
    virtual void MostrarResultados(bool examen) = 0;
};

// What a course lesson that ends needs beyond the window: a lesson that stays in the
// lessons menu, a logged-in learner, somewhere to store the lesson report and progress.
class ProgresoLecciones {
public:
    virtual ~ProgresoLecciones() = default;
    // Items of the lessons menu.
    virtual int LeccionesEnMenu() = 0;
    virtual bool HayUsuario() = 0;
    virtual void GuardarInformeLeccion(const InformeLeccion& informe) = 0;
    // Starts lesson `n`, then saves the learner's progress.
    virtual void EmpezarLeccion(int n) = 0;
};

// A window that shows nothing and measures every text as 0 wide: the engine talks to it
// until a real window is set, and benchmarks override only what they need.
class VistaSilenciosa : public VistaPractica {
public:
    int AnchoTexto(std::string_view) override { return 0; }
    int AnchoZona() override { return 0; }
    void MostrarZona(const Practica&) override {}
    void RepintarEscrito(const Practica&) override {}
    void MostrarFiguras(const Practica&) override {}
    void PonerRotulos(const Texto&, const Texto&) override {}
    void ReproducirSonido(Sonido) override {}
    void MarcarTecla(unsigned char, bool) override {}
    void MarcarDedo(unsigned char, bool) override {}
    void IniciarReloj() override {}
    void PararReloj() override {}
    void Pausa() override {}
    bool AtajoPulsado() override { return false; }
    void MostrarResultados(bool) override {}
};

// No lessons, no learner: a practice that ends is only reset.
class ProgresoNulo : public ProgresoLecciones {
public:
    int LeccionesEnMenu() override { return 0; }
    bool HayUsuario() override { return false; }
    void GuardarInformeLeccion(const InformeLeccion&) override {}
    void EmpezarLeccion(int) override {}
};
