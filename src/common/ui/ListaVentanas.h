// The one owner of the program's windows: each is made in the program's order and reachable
// by its global name (Form1, FResultados, ...), which the list sets; they go in the reverse
// order, each name cleared as its window goes. The secondary windows are the main window's
// children (so that they stay over it): they go before it, and Qt deletes none of them twice.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class ListaVentanas {
public:
    // Makes a T with `argumentos`, keeps it and points `nombre` at it.
    template <class T, class... Argumentos>
    T* Crear(T*& nombre, Argumentos&&... argumentos) {
        auto ventana = std::make_unique<T>(std::forward<Argumentos>(argumentos)...);
        T* const w = ventana.get();
        nombre = w;
        // A name that points at a later window by then is left alone.
        Guardar(std::move(ventana), [&nombre, w] {
            if (nombre == w) nombre = nullptr;
        });
        return w;
    }

    // Every window, the last made first.
    void Destruir();

    // The windows in the order they were made.
    std::vector<const QWidget*> EnOrden() const;

private:
    struct Ventana {
        std::unique_ptr<QWidget> ventana;
        std::function<void()> olvidarNombre;
    };
    void Guardar(std::unique_ptr<QWidget> ventana, std::function<void()> olvidarNombre);

    std::vector<Ventana> ventanas_;
};

// The program's list. It is never destroyed itself: its windows go in Destruir, while the
// application object still exists.
ListaVentanas& VentanasDelPrograma();
