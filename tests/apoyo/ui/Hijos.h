// A window's controls by their object names, for the tests and the benchmarks that must reach
// one: the windows keep their controls to themselves.
#pragma once

#include <QObject>
#include <typeinfo>
#include <vector>

// What `ventana` owns named `nombre`: its widgets, objects and pop-up menus at any depth, but
// not what belongs to another window it is the parent of (the main window's secondary windows
// reuse a few names). A window that makes its controls when first needed makes them first.
std::vector<QObject*> Llamados(QObject* ventana, const char* nombre);
// Throws, naming what was sought and how many were found: a test fails there, clearly.
[[noreturn]] void SinHijo(QObject* ventana, const char* nombre, const std::type_info& tipo, int hallados);

// The one T named `nombre` in `ventana`; none or more than one is an error.
template <class T>
T* Hijo(QObject* ventana, const char* nombre) {
    T* hallado = nullptr;
    int n = 0;
    for (QObject* o : Llamados(ventana, nombre))
        if (auto* t = dynamic_cast<T*>(o)) {
            hallado = t;
            ++n;
        }
    if (n != 1) SinHijo(ventana, nombre, typeid(T), n);
    return hallado;
}
