// The update check on a thread of its own.
#pragma once

#include <memory>

#include "common/ui/Hilo.h"
#include "online/Actualizacion.h"

class TConectar : public THilo {
public:
    // The thread writes only `estado`, which it shares with whoever reads it: a window that
    // has closed or gone meanwhile is never touched.
    TConectar(std::shared_ptr<EstadoConectar> estado, Texto sitio);

protected:
    void Execute() override;

private:
    std::shared_ptr<EstadoConectar> estado_;
    Texto sitio_;
};
