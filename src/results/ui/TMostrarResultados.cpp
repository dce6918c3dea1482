#include "results/ui/TMostrarResultados.h"

#include "common/Version.h"
#include "platform/ui/Escritorio.h"
#include "platform/ui/TextoQt.h"

namespace {
class TVisitarSitio : public THilo {
protected:
    void Execute() override {
        const auto abrir = TMostrarResultados::AbrirDireccionEscritorio;
        (abrir ? abrir : AbrirDireccion)(aQString(SitioWeb));
    }
};
}  // namespace

TMostrarResultados::TMostrarResultados(const QString& archivo) : Archivo(archivo) {}

void TMostrarResultados::Lanzar(const QString& archivo) { (new TMostrarResultados(archivo))->Iniciar(); }

// A missing program for web pages fails here without a word: the report is saved anyway.
void TMostrarResultados::Execute() { (AbrirArchivoEscritorio ? AbrirArchivoEscritorio : AbrirArchivo)(Archivo); }

void VisitarSitioWeb() { (new TVisitarSitio)->Iniciar(); }
