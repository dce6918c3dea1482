#include "platform/ui/Escritorio.h"

#include <QDesktopServices>
#include <QUrl>
#include <atomic>

#include "Ajustes.h"
#include "platform/ui/TextoQt.h"

namespace {
class EscritorioDelSistema : public ProgramasEscritorio {
public:
    bool AbrirDireccion(const QString& direccion) override { return QDesktopServices::openUrl(QUrl(direccion)); }
    bool AbrirArchivo(const QString& ruta) override { return QDesktopServices::openUrl(QUrl::fromLocalFile(ruta)); }
};

EscritorioDelSistema sistema;
std::atomic<ProgramasEscritorio*> actual{&sistema};
}  // namespace

bool ProgramasEscritorio::AbrirWeb() { return AbrirDireccion(aQString(ajustes::SitioWeb)); }

bool ProgramasEscritorio::AbrirCorreo() {
    return AbrirDireccion(QStringLiteral("Mailto:") + aQString(ajustes::CorreoAutor));
}

ProgramasEscritorio& ElEscritorio() { return *actual.load(std::memory_order_acquire); }

ProgramasEscritorio* PonerEscritorio(ProgramasEscritorio* otro) {
    return actual.exchange(otro ? otro : &sistema, std::memory_order_acq_rel);
}
