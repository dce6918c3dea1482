#include "apoyo/ui/VentanaDePractica.h"

#include <QLabel>

#include "apoyo/ui/Hijos.h"
#include "platform/ui/SuperficieTecleo.h"
#include "practice/ui/PanelLineas.h"
#include "practice/ui/PanelResultados.h"

VentanaDePractica::VentanaDePractica(int alto) {
    resize(813, alto);
    zona = new PanelLineas(practica, this);
    resultados = new PanelResultados(this);
    vista = std::make_unique<VistaPracticaQt>(practica, *zona, *resultados);
    connect(zona, &PanelLineas::alturaCambiada, this, [this](int d) { cambioAltura += d; });
    connect(vista.get(), &VistaPracticaQt::resultadosPedidos, this, [this](bool examen) {
        resultadosMostrados.push_back(examen);
        errorAlTerminar = Hijo<QLabel>(zona, "LabelError")->text();
        ppmAlTerminar = Hijo<QLabel>(resultados, "LabelPPM")->text();
        nErroresAlTerminar = Hijo<QLabel>(resultados, "LabelNErrores")->text();
        escritoAlTerminar = practica.TextoEscrito;
    });
    new SuperficieTecleo(*this, vista.get());
    Colocar();
    zona->AplicarFuente(zona->Fuente());
}

VentanaDePractica::~VentanaDePractica() = default;

void VentanaDePractica::Colocar() {
    zona->setGeometry(0, 0, width(), zona->height());
    resultados->setGeometry(0, zona->height(), PanelResultados::Ancho, height() - zona->height());
}
