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

QApplication& AplicacionUnica() {
    static int argc = 1;
    static char nombre[] = "tecluma";
    static char* argv[] = {nombre, nullptr};
    [[maybe_unused]] static const bool plataforma = (ElegirPlataforma(true), true);
    static QApplication app(argc, argv);
    [[maybe_unused]] static const bool preparada = (PrepararAplicacion(), true);
    return app;
}
