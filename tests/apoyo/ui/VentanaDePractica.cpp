#include "apoyo/ui/VentanaDePractica.h"

#include "platform/ui/SuperficieTecleo.h"
#include "practice/ui/PanelLineas.h"
#include "practice/ui/PanelResultados.h"
#include "ui_PanelResultados.h"

VentanaDePractica::VentanaDePractica(int alto) {
    resize(813, alto);
    zona = new PanelLineas(practica, this);
    resultados = new PanelResultados(this);
    vista = std::make_unique<VistaPracticaQt>(practica, *zona, *resultados);
    zona->alCambiarAltura = [this](int d) { cambioAltura += d; };
    vista->alMostrarResultados = [this](bool examen) {
        resultadosMostrados.push_back(examen);
        errorAlTerminar = zona->LabelError->text();
        ppmAlTerminar = resultados->ui->LabelPPM->text();
        nErroresAlTerminar = resultados->ui->LabelNErrores->text();
        escritoAlTerminar = practica.TextoEscrito;
    };
    new SuperficieTecleo(*this, vista.get());
    Colocar();
    zona->AplicarFuente(zona->LabelACopiar->font());
}

VentanaDePractica::~VentanaDePractica() = default;

void VentanaDePractica::Colocar() {
    zona->setGeometry(0, 0, width(), zona->height());
    resultados->setGeometry(0, zona->height(), PanelResultados::Ancho, height() - zona->height());
}
