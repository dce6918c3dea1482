#include "common/ui/ListaVentanas.h"

void ListaVentanas::Guardar(std::unique_ptr<QWidget> ventana, std::function<void()> olvidarNombre) {
    ventanas_.push_back({std::move(ventana), std::move(olvidarNombre)});
}

void ListaVentanas::Destruir() {
    while (!ventanas_.empty()) {
        Ventana ultima = std::move(ventanas_.back());
        ventanas_.pop_back();
        ultima.ventana.reset();
        ultima.olvidarNombre();
    }
}

ListaVentanas& VentanasDelPrograma() {
    static auto* lista = new ListaVentanas;
    return *lista;
}
