// The window of "El juego de la letra escurridiza".
#pragma once

#include <memory>

#include "games/LetraEscurridiza.h"
#include "games/ui/VentanaJuegoLetra.h"

namespace Ui {
class TFLetraEscurridiza;
}

class TFLetraEscurridiza : public TVentanaJuegoLetra {
    Q_OBJECT

public:
    explicit TFLetraEscurridiza(QWidget* padre = nullptr);
    ~TFLetraEscurridiza() override;

    void Timer1Timer() override;
    // The game as the window shows it.
    const LetraEscurridiza& Juego() const;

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

    std::unique_ptr<Ui::TFLetraEscurridiza> ui;
    LetraEscurridiza juego_;
};

extern TFLetraEscurridiza* FLetraEscurridiza;
