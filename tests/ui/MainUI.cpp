// The window tests' main: one QApplication, offscreen unless a platform was chosen, the
// dialog hooks on so that no modal window waits for a person.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/ui/Arranque.h"
#include "common/ui/Dialogos.h"
#include "common/ui/TFSplash.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    IniciarRecursos();
    Ganchos().activo = true;
    TFSplash::IntervaloBarra = 0;
    const int r = RUN_ALL_TESTS();
    DestruirVentanas();
    TerminarSonido();
    return r;
}
