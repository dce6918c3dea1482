// Starting a timer that may already run: a running timer keeps its phase (QTimer::start
// would restart it).
#pragma once

#include <QTimer>

inline void ArrancarSiParado(QTimer& t) {
    if (!t.isActive()) t.start();
}
