#include "online/ui/TConectar.h"

#include "online/Descarga.h"

TConectar::TConectar(std::shared_ptr<EstadoConectar> estado, Texto sitio)
    : estado_(std::move(estado)), sitio_(std::move(sitio)) {}

void TConectar::Execute() {
    // A cancelled check stops waiting for the server at once.
    ComprobarVersion(*estado_, sitio_, [this](const std::string& direccion) {
        return DescargarTexto(direccion, NombreProducto, [this] { return Cancelado(); });
    });
}
