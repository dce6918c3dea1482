// The window of "El juego de la letra navegante".
#pragma once

#include <memory>

#include "games/LetraNavegante.h"
#include "games/ui/VentanaJuegoLetra.h"

namespace Ui {
class TFLetraNavegante;
}

class TFLetraNavegante : public TVentanaJuegoLetra {
    Q_OBJECT

public:
    explicit TFLetraNavegante(QWidget* padre = nullptr);
    ~TFLetraNavegante() override;

    void Timer1Timer() override;
    // The game as the window shows it.
    const LetraNavegante& Juego() const;

protected:
    void Construir() override;
    void FormShow() override;
    void FormClose() override;
    void ButtonComenzarClick() override;
    void ButtonTerminarClick() override;
    void Tecla(int key) override;

private:
    void FormCreate();
    // Brings every control up to the game's state; what has not changed is not touched.
    void Mostrar();

    std::unique_ptr<Ui::TFLetraNavegante> ui;
    LetraNavegante juego_;
};

extern TFLetraNavegante* FLetraNavegante;
