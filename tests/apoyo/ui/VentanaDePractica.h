// The writing zone, the results panel and the adapter in a plain window that takes the keys
// the way the main window does.
#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "practice/Practica.h"
#include "practice/ui/VistaPracticaQt.h"

class PanelLineas;
class PanelResultados;

class VentanaDePractica : public QWidget {
public:
    explicit VentanaDePractica(int alto = 420);
    ~VentanaDePractica() override;

    Practica practica;
    PanelLineas* zona;
    PanelResultados* resultados;
    std::unique_ptr<VistaPracticaQt> vista;
    // One entry per results window asked for, true for an exam.
    std::vector<bool> resultadosMostrados;
    // What the results window would read while it is open.
    QString errorAlTerminar, ppmAlTerminar, nErroresAlTerminar;
    Texto escritoAlTerminar;
    // The zone's height changes, as the main window would grow by them.
    int cambioAltura = 0;

protected:
    void resizeEvent(QResizeEvent*) override { Colocar(); }

private:
    void Colocar();
};
