#include "online/ui/TVisitarWeb.h"

#include "platform/ui/Escritorio.h"

void TVisitarWeb::Lanzar() { (new TVisitarWeb)->Iniciar(); }

void TVisitarWeb::Execute() { ElEscritorio().AbrirWeb(); }
