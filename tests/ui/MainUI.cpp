// The window tests' main: one QApplication, offscreen unless a platform was chosen, the
// dialog hooks on so that no modal window waits for a person.
#include <gtest/gtest.h>

#include <QApplication>

#include "apoyo/ui/Aplicacion.h"
#include "app/ui/Arranque.h"
#include "common/ui/Dialogos.h"
#include "common/ui/Hilo.h"

int main(int argc, char** argv) {
    ElegirPlataforma();
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    // No window test prints on the machine's printers: the print server is one that is not there.
    qputenv("CUPS_SERVER", "/nonexistent/tecluma-cups.sock");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    PrepararAplicacion();
    Ganchos().activo = true;
    const int r = RUN_ALL_TESTS();
    // As the program ends: a job a test started (opening a saved page, say) is waited for.
    TerminarHilos(std::chrono::milliseconds(5000));
    DestruirVentanas();
    TerminarSonido();
    return r;
}
