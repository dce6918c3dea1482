// The help menu of the main window: the posture tips, the general rules in turn with the
// lesson's explanation, and the about window.
#include <QAction>
#include <QLabel>

#include "app/ConsejosGenerales.h"
#include "app/ui/TForm1.h"
#include "common/ui/TFAcerca4.h"
#include "common/ui/TFConsejos.h"
#include "content/Cursos.h"
#include "platform/ui/TextoQt.h"
#include "ui_TForm1.h"

void TForm1::ConectarAyuda() {
    connect(mnuAcerca, &QAction::triggered, this, &TForm1::mnuAcercaClick);
    connect(mnuConsejos, &QAction::triggered, this, &TForm1::mnuConsejosClick);
    connect(mnuConsejosGenerales, &QAction::triggered, this, &TForm1::mnuConsejosGeneralesClick);
}

void TForm1::mnuAcercaClick() {
    PararRelojPractica();
    if (FAcerca4) FAcerca4->exec();
}

void TForm1::mnuConsejosClick() {
    PararRelojPractica();
    if (FConsejos) FConsejos->exec();
}

void TForm1::mnuConsejosGeneralesClick() {
    PararRelojPractica();
    // The label holds the rules as Qt breaks their lines.
    const bool normas = ui->LabelExplica->text() == aQStringLineas(NormasGenerales);
    PonerExplicacion(aQStringLineas(ExplicacionAlternada(normas, practica_.NLeccion)));
}
