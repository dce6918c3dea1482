#include "common/ui/Hilo.h"

THilo::THilo() { connect(this, &QThread::finished, this, &QObject::deleteLater); }

void THilo::Iniciar() { start(); }

void THilo::run() { Execute(); }
