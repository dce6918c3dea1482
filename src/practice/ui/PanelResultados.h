// The live results panel in the left column of the main window.
#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "common/ui/Formas.h"
#include "platform/Texto.h"
#include "practice/Estadisticas.h"

namespace Ui {
class PanelResultados;
}
class ArrastreVentana;
class QLabel;

class PanelResultados : public QWidget {
public:
    static constexpr int Ancho = 169;
    static constexpr int BordeAncho = 10;

    explicit PanelResultados(QWidget* padre = nullptr);
    ~PanelResultados() override;

    // Shows the figures the engine computed; the face only changes when the grade has one.
    // LabelArchivo is left alone: whoever starts the practice names it.
    void Mostrar(const FigurasPanel& f);
    // LabelArchivo: the lesson or file being practised.
    void PonerArchivo(const Texto& archivo);
    // LabelUsuario: the logged-in learner, set at log-in.
    void PonerUsuario(const QString& rotulo);

protected:
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    // The labels of the figures, in Mostrar's order.
    std::array<QLabel*, 8> Rotulos() const;

    std::unique_ptr<Ui::PanelResultados> ui;
    ArrastreVentana* arrastre_ = nullptr;
    // The texts the figures show, so that an unchanged figure costs no conversion.
    std::array<Texto, 8> mostrados_;
};
