/*
 * Turns the hint style on and off by appending a rule to the application's style sheet and cutting
 * it out again. The flag prevents a second copy.
 */
#include "app/Globos.h"

#include <QApplication>

namespace {
const QString EstiloGlobo = QStringLiteral(
    "QToolTip { color: #1d2a3a; background-color: #ffffe1; border: 1px solid #6b7a8f; padding: 4px 7px; }");
bool activos = false;
}  // namespace

void CrearGlobos() {
    if (activos || !qApp) return;
    qApp->setStyleSheet(qApp->styleSheet() + EstiloGlobo);
    activos = true;
}

void DestruirGlobos() {
    if (!activos || !qApp) return;
    QString s = qApp->styleSheet();
    // Removing just this text keeps the other rules in the sheet.
    s.remove(EstiloGlobo);
    qApp->setStyleSheet(s);
    activos = false;
}

bool GlobosActivos() { return activos; }
