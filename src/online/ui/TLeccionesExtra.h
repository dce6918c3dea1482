// Finding the page of extra lessons and opening it, without making the window wait for the
// network or the browser.
#pragma once

#include "common/Version.h"
#include "common/ui/Hilo.h"
#include "platform/Texto.h"

class TLeccionesExtra : public THilo {
public:
    // Starts a job that looks for the page under `sitio` and hands the desktop the page, or
    // the site itself when neither place has it; it frees itself when done.
    static void Lanzar(Texto sitio = Texto(SitioWeb));

protected:
    void Execute() override;

private:
    explicit TLeccionesExtra(Texto sitio) : sitio_(std::move(sitio)) {}
    Texto sitio_;
};
