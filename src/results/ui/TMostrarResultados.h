// Handing a saved report to the desktop's program for web pages, without making the
// window wait for it.
#pragma once

#include <QString>

#include "common/ui/Hilo.h"

class TMostrarResultados : public THilo {
public:
    // Starts a job that opens `archivo`; it frees itself when the desktop has answered.
    static void Lanzar(const QString& archivo);

protected:
    void Execute() override;

private:
    explicit TMostrarResultados(const QString& archivo);
    const QString Archivo;
};
