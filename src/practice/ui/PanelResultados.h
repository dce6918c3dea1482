// The live results panel in the left column of the main window.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QWidget>
#include <array>
#include <memory>

#include "platform/Texto.h"
#include "common/ui/Formas.h"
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

    std::unique_ptr<Ui::PanelResultados> ui;
    // The controls by their names, as the rest of the program reaches them.
    TShapeRedondeada* ShapeResultados;
    QLabel *LabelArchivo, *LabelPPM, *LabelTiempo, *LabelNErrores, *LabelNAciertos, *LabelNota;
    QLabel *imgCara, *imgCaraSonrie, *imgCaraTriste, *imgCaraNormal;
    QLabel *LabelNLinea, *LabelProgresoTotal, *LabelProgresoLinea;
    QFrame *PanelProgresoTotal, *PanelProgresoLinea;
    TShapeRedondeada *ShapeProgresoTotal, *ShapeProgresoLinea;
    QProgressBar *PBTotal, *PBLinea;
    QLabel* LabelUsuario;  // the logged-in learner, set at log-in

    // Shows the figures the engine computed; the face only changes when the grade has one.
    // LabelArchivo is left alone: whoever starts the practice names it.
    void Mostrar(const FigurasPanel& f);

protected:
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    ArrastreVentana* arrastre_ = nullptr;
    // The labels of the figures, in Mostrar's order, and the texts they show, so that an
    // unchanged figure costs no conversion.
    std::array<QLabel*, 8> Rotulos() const;
    std::array<Texto, 8> mostrados_;
};
