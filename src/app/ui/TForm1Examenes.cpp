// The exams menu of the main window: its runtime entries, the exams they start, the exam
// viewer, and the backspace option that an exam under way locks.
#include <QAction>
#include <QMenu>

#include "app/ui/TForm1.h"
#include "common/ui/Dialogos.h"
#include "content/Cursos.h"
#include "content/ui/TFGenerar.h"
#include "results/Examenes.h"
#include "results/ui/MenuExamenes.h"
#include "results/ui/TFVerExamen.h"

void TForm1::CrearMenuExamenes() {
    AccionesExamenes acciones;
    acciones.ExaminarLeccion = [this](int i) { ExaminarLeccion(i); };
    acciones.VerExamen = [this](int i) { VerExamen(i); };
    acciones.RealizarExamen = [this](int i) { RealizarExamen(i); };
    ::CrearMenuExamenes(mnuExamenes, this, acciones);
}

void TForm1::VerExamen(int Indice) {
    if (Indice < 0 || Indice >= NTextosExamen || !FVerExamen) return;
    PararRelojPractica();
    FVerExamen->MostrarExamen(TextosExamen[static_cast<std::size_t>(Indice)]);
}

void TForm1::RealizarExamen(int Indice) { ::RealizarExamen(practica_, Indice); }

void TForm1::ExaminarLeccion(int Indice) { ::ExaminarLeccion(practica_, Indice); }

void TForm1::mnuGenerarClick() {
    PararRelojPractica();
    if (!FGenerar || FGenerar->Ejecutar() != 1) return;
    RealizarExamenGenerado(practica_, FGenerar->LineasTema(), FGenerar->Letras());
}

void TForm1::mnuPermitirRetrocesoClick() {
    PararRelojPractica();
    if (RetrocesoModificable(practica_)) return;
    // The item has inverted its check mark already: it gets it back.
    mnuPermitirRetroceso->setChecked(!mnuPermitirRetroceso->isChecked());
    MostrarMensaje("Lo sentimos: Esta opción no es modificable después de empezar el Examen"_w, tmAviso);
}
