#include "apoyo/ui/Hijos.h"

#include <cxxabi.h>

#include <QWidget>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "common/ui/ControlesDiferidos.h"

namespace {
// Another window: a child widget that is a window of its own, other than a pop-up menu.
bool OtraVentana(const QObject* o) {
    const auto* w = qobject_cast<const QWidget*>(o);
    return w && w->isWindow() && w->windowType() != Qt::Popup;
}

void Buscar(const QObject* padre, const QString& nombre, std::vector<QObject*>& r) {
    for (QObject* o : padre->children()) {
        if (OtraVentana(o)) continue;
        if (o->objectName() == nombre) r.push_back(o);
        Buscar(o, nombre, r);
    }
}

std::string Nombre(const std::type_info& t) {
    int estado = 0;
    const std::unique_ptr<char, decltype(&std::free)> n(abi::__cxa_demangle(t.name(), nullptr, nullptr, &estado),
                                                        &std::free);
    return estado == 0 && n ? n.get() : t.name();
}
}  // namespace

std::vector<QObject*> Llamados(QObject* ventana, const char* nombre) {
    std::vector<QObject*> r;
    // A window that makes its controls when first needed makes them for the one that asks.
    if (auto* diferida = dynamic_cast<ControlesDiferidos*>(ventana)) diferida->PrepararControles();
    if (ventana) Buscar(ventana, QString::fromUtf8(nombre), r);
    return r;
}

void SinHijo(QObject* ventana, const char* nombre, const std::type_info& tipo, int hallados) {
    const std::string donde = ventana ? ventana->objectName().toStdString() : std::string("(no window)");
    throw std::logic_error((hallados == 0 ? "no " : std::to_string(hallados) + " ") + Nombre(tipo) + " named \"" +
                           nombre + "\" in " + (donde.empty() ? ventana->metaObject()->className() : donde));
}
