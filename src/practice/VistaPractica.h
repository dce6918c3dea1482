// What the practice engine needs from a window. The main window implements it over the
// writing zone and the results panel; tests implement a fake with fixed-width characters.
#pragma once

#include <string_view>

#include "platform/Texto.h"
#include "users/TDatosUsuario.h"

struct Practica;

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

    virtual void ReproducirSonido(std::string_view nombre) = 0;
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
    // The end of a course lesson for a logged-in learner. Items of the lessons menu, whether a
    // user is logged in, storing the lesson report, and starting lesson `n` (then saving the
    // learner's progress).
    virtual int LeccionesEnMenu() = 0;
    virtual bool HayUsuario() = 0;
    // `informe` holds everything of the lesson report but the user's name and password.
    virtual void GuardarInformeLeccion(const TDatosUsuario& informe) = 0;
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
    void ReproducirSonido(std::string_view) override {}
    void MarcarTecla(unsigned char, bool) override {}
    void MarcarDedo(unsigned char, bool) override {}
    void IniciarReloj() override {}
    void PararReloj() override {}
    void Pausa() override {}
    bool AtajoPulsado() override { return false; }
    void MostrarResultados(bool) override {}
    int LeccionesEnMenu() override { return 0; }
    bool HayUsuario() override { return false; }
    void GuardarInformeLeccion(const TDatosUsuario&) override {}
    void EmpezarLeccion(int) override {}
};
