#include "apoyo/ui/Aplicacion.h"

#include <QApplication>

#include "app/ui/Arranque.h"
#include "common/ui/TFSplash.h"

void ElegirPlataforma(bool siHayPantalla) {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
    if (siHayPantalla && !qEnvironmentVariableIsEmpty("DISPLAY")) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

void PrepararAplicacion() {
    IniciarRecursos();
    IniciarTraducciones();
    TFSplash::IntervaloBarra = 0;  // the start-up wait is neither tested nor measured
}

namespace {
// Made on the heap and ended by CerrarAplicacionUnica while Qt's own globals still exist: a
// function-local static would be destroyed after them, at exit, and crash there.
QApplication* unica = nullptr;
}  // namespace

QApplication& AplicacionUnica() {
    static int argc = 1;
    static char nombre[] = "tecluma";
    static char* argv[] = {nombre, nullptr};
    if (!unica) {
        ElegirPlataforma(true);
        unica = new QApplication(argc, argv);
        PrepararAplicacion();
    }
    return *unica;
}

void CerrarAplicacionUnica() {
    delete unica;
    unica = nullptr;
}
