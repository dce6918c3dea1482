/*
 * Keeps the windows in a vector in creation order and destroys them from the back.
 */
#include "common/ui/ListaVentanas.h"

void ListaVentanas::Guardar(std::unique_ptr<QWidget> ventana, std::function<void()> olvidarNombre) {
    ventanas_.push_back({std::move(ventana), std::move(olvidarNombre)});
}

void ListaVentanas::Destruir() {
    while (!ventanas_.empty()) {
        // Out of the list before it is destroyed, so the window's destructor never finds itself in
        // it.
        Ventana ultima = std::move(ventanas_.back());
        ventanas_.pop_back();
        ultima.ventana.reset();
        ultima.olvidarNombre();
    }
}

std::vector<const QWidget*> ListaVentanas::EnOrden() const {
    std::vector<const QWidget*> v;
    v.reserve(ventanas_.size());
    for (const Ventana& w : ventanas_) v.push_back(w.ventana.get());
    return v;
}

ListaVentanas& VentanasDelPrograma() {
    static auto* lista = new ListaVentanas;
    return *lista;
}
