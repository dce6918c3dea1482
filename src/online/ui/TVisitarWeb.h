// Opening the web site without making the window wait for the desktop's browser.
#pragma once

#include "common/ui/Hilo.h"

class TVisitarWeb : public THilo {
public:
    // Starts a job that opens the web site; it frees itself when the desktop has answered.
    static void Lanzar();

protected:
    void Execute() override;
};

// What every web link of the program does.
inline void VisitarSitioWeb() { TVisitarWeb::Lanzar(); }
