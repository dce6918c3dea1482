// A main window for the session commands that records what they ask for and answers from
// queues: an empty queue cancels, as the real dialogs do when closed.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "users/Sesion.h"

struct VistaSesionFalsa : VistaSesion {
    int paradas = 0;
    std::vector<int> cursos;
    std::vector<int> lecciones;
    std::function<void(int)> alCargarLeccion;
    std::vector<SesionUsuario> sesiones;  // every caption update, as it was shown
    std::vector<Resultado> errores;
    std::vector<std::pair<AvisoSesion, Texto>> avisos;
    int preguntas = 0;
    std::deque<int> confirmar;
    std::vector<ModoUsuarios> dialogos;
    std::deque<Credenciales> usuarios;
    std::vector<Texto> listas;  // what the report box offered
    std::deque<std::optional<Texto>> numeros;
    std::deque<std::optional<std::string>> claves;  // UTF-8
    std::vector<TDatosUsuario> informes;

    void PararReloj() override { ++paradas; }
    void CambiarCurso(int curso) override { cursos.push_back(curso); }
    void CargarLeccion(int leccion) override {
        lecciones.push_back(leccion);
        if (alCargarLeccion) alCargarLeccion(leccion);
    }
    void MostrarSesion(const SesionUsuario& s) override { sesiones.push_back(s); }
    void MostrarError(const Resultado& r) override { errores.push_back(r); }
    void Avisar(AvisoSesion aviso, const Texto& nombre) override { avisos.emplace_back(aviso, nombre); }
    int ConfirmarGuardarAvance() override {
        ++preguntas;
        return Siguiente(confirmar).value_or(0);
    }
    std::optional<Credenciales> PedirUsuario(ModoUsuarios modo) override {
        dialogos.push_back(modo);
        return Siguiente(usuarios);
    }
    std::optional<Texto> PedirNumeroInforme(const Texto& lista) override {
        listas.push_back(lista);
        return Siguiente(numeros).value_or(std::nullopt);
    }
    std::optional<std::string> PedirClaveBaja() override { return Siguiente(claves).value_or(std::nullopt); }
    void MostrarInforme(const TDatosUsuario& d) override { informes.push_back(d); }

    template <typename T>
    static std::optional<T> Siguiente(std::deque<T>& cola) {
        if (cola.empty()) return std::nullopt;
        T t = std::move(cola.front());
        cola.pop_front();
        return t;
    }
};
