// A writing zone where every character is `ancho` pixels wide, recording what the engine asks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "practice/Practica.h"

struct VistaFalsa : VistaPractica, ProgresoLecciones {
    int ancho = 10;
    int anchoZona = 100;
    std::vector<Sonido> sonidos;
    std::vector<unsigned char> teclas, dedos;
    bool relojEnMarcha = false;
    int arranquesReloj = 0, pausas = 0, repintados = 0;
    bool atajo = false;
    std::vector<bool> resultados;  // one entry per results window, true for an exam
    Texto explica, archivo;
    // The end of a course lesson.
    int lecciones = 20;
    bool usuario = false;
    std::vector<InformeLeccion> informes;
    std::vector<int> leccionesEmpezadas;
    std::function<void(int)> alEmpezarLeccion;

    int AnchoTexto(std::string_view t) override { return ancho * static_cast<int>(t.size()); }
    int AnchoZona() override { return anchoZona; }
    void MostrarZona(const Practica&) override {}
    void RepintarEscrito(const Practica&) override { ++repintados; }
    void MostrarFiguras(const Practica&) override {}
    void PonerRotulos(const Texto& e, const Texto& a) override {
        explica = e;
        archivo = a;
    }
    void ReproducirSonido(Sonido s) override { sonidos.push_back(s); }
    void MarcarTecla(unsigned char c, bool) override { teclas.push_back(c); }
    void MarcarDedo(unsigned char c, bool) override { dedos.push_back(c); }
    void IniciarReloj() override {
        if (!relojEnMarcha) ++arranquesReloj;
        relojEnMarcha = true;
    }
    void PararReloj() override { relojEnMarcha = false; }
    void Pausa() override { ++pausas; }
    bool AtajoPulsado() override { return atajo; }
    void MostrarResultados(bool examen) override { resultados.push_back(examen); }
    int LeccionesEnMenu() override { return lecciones; }
    bool HayUsuario() override { return usuario; }
    void GuardarInformeLeccion(const InformeLeccion& f) override { informes.push_back(f); }
    void EmpezarLeccion(int n) override {
        leccionesEmpezadas.push_back(n);
        if (alEmpezarLeccion) alEmpezarLeccion(n);
    }
};

// A practice wired to a fake view.
struct ConVista {
    VistaFalsa vista;
    Practica p;
    RelojFijo reloj{Momento{2026, 12, 30, 18, 5, 9}};
    ConVista() {
        p.PonerVista(&vista);
        p.PonerProgreso(&vista);
        p.PonerReloj(&reloj);
    }
    void Empezar(std::string_view texto, bool examen = false, int leccion = 0) {
        p.EmpezarPractica(texto, examen, leccion, "explicación"_w, "Lección 1"_w);
    }
    void Teclear(std::string_view t) {
        for (char c : t) p.FormKeyPress(static_cast<unsigned char>(c));
    }
};
