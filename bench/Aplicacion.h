// The one application object of the benchmark program, made by the first benchmark that
// needs windows: offscreen unless a display (or a platform) was chosen.
#pragma once

#include <QApplication>
#include <cstdlib>

#include "app/ui/Arranque.h"
#include "common/ui/TFSplash.h"

inline void AplicacionBench() {
    if (qApp) return;
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char nombre[] = "tecluma_bench";
    static char* argv[] = {nombre, nullptr};
    static QApplication app(argc, argv);
    IniciarRecursos();
    TFSplash::IntervaloBarra = 0;  // the start-up wait is not what is measured
}
