#include "online/ui/TLeccionesExtra.h"

#include "online/Descarga.h"
#include "online/LeccionesExtra.h"
#include "platform/ui/Escritorio.h"
#include "platform/ui/TextoQt.h"

void TLeccionesExtra::Lanzar(Texto sitio) { (new TLeccionesExtra(std::move(sitio)))->Iniciar(); }

void TLeccionesExtra::Execute() {
    const std::string direccion = DireccionLeccionesExtra(sitio_, [this](const std::string& d) {
        return DescargarTexto(d, NombreProducto, [this] { return Cancelado(); });
    });
    // Stopped at exit: the browser is not started for a program that has gone.
    if (!Cancelado()) ElEscritorio().AbrirDireccion(aQString(direccion));
}
