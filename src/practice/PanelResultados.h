// The live results panel in the left column of the main window.
#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QWidget>

#include "common/Degradado.h"
#include "practice/Estadisticas.h"

class ArrastreVentana;

// A rounded rectangle: the panel's background and the two progress bars.
class TShapeRedondeada : public QWidget {
public:
    TShapeRedondeada(ColorBGR relleno, ColorBGR borde, int radio, QWidget* padre);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    ColorBGR relleno_, borde_;
    int radio_;
};

class PanelResultados : public QWidget {
public:
    static constexpr int Ancho = 169;
    static constexpr int BordeAncho = 10;

    explicit PanelResultados(QWidget* padre = nullptr);

    TShapeRedondeada* ShapeResultados;
    QLabel* LabelArchivo;
    QLabel* LabelPPM;
    QLabel* LabelTiempo;
    QLabel* LabelNErrores;
    QLabel* LabelNAciertos;
    QLabel* LabelNota;
    QLabel* imgCara;
    QLabel* imgCaraSonrie;
    QLabel* imgCaraTriste;
    QLabel* imgCaraNormal;
    QLabel* LabelNLinea;
    QLabel* LabelProgresoTotal;
    QWidget* PanelProgresoTotal;
    TShapeRedondeada* ShapeProgresoTotal;
    QLabel* LabelProgresoLinea;
    QWidget* PanelProgresoLinea;
    TShapeRedondeada* ShapeProgresoLinea;
    QProgressBar* PBTotal;
    QProgressBar* PBLinea;
    QLabel* LabelUsuario;  // the logged-in learner, set by the session

    // Shows the figures the engine computed; the face only changes when the grade has one.
    // LabelArchivo is left alone: whoever starts the practice names it.
    void Mostrar(const FigurasPanel& f);

protected:
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    ArrastreVentana* arrastre_ = nullptr;
};
