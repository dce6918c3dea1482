// The live results panel in the left column of the main window.
#pragma once

#include <QWidget>
#include <memory>

#include "practice/Estadisticas.h"

namespace Ui {
class PanelResultados;
}
class ArrastreVentana;

class PanelResultados : public QWidget {
public:
    static constexpr int Ancho = 169;
    static constexpr int BordeAncho = 10;

    explicit PanelResultados(QWidget* padre = nullptr);
    ~PanelResultados() override;

    // The controls by their names: ShapeResultados, LabelArchivo, LabelPPM, LabelTiempo,
    // LabelNErrores, LabelNAciertos, LabelNota, imgCara and its three hidden sources,
    // LabelNLinea, the two bars with their labels and hidden progress bars, and
    // LabelUsuario (the logged-in learner, set by the session).
    std::unique_ptr<Ui::PanelResultados> ui;

    // Shows the figures the engine computed; the face only changes when the grade has one.
    // LabelArchivo is left alone: whoever starts the practice names it.
    void Mostrar(const FigurasPanel& f);

protected:
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    ArrastreVentana* arrastre_ = nullptr;
};
