// The letter-rain game's window: the play area with the five falling groups and the water,
// the counts, and the settings of the next game. Opened modally; every opening resets it.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <random>

#include "common/ui/ControlesDiferidos.h"
#include "games/JuegoAgua.h"
#include "platform/ui/SuperficieTecleo.h"

namespace Ui {
class TFJuegoAgua;
}
class PanelJuegoAgua;
class QTimer;

class TFJuegoAgua : public QDialog, public ControlesDiferidos, private ReceptorTecleo {
public:
    explicit TFJuegoAgua(QWidget* padre = nullptr);
    ~TFJuegoAgua() override;

    // The game as the window shows it.
    const JuegoAgua& Juego() const;
    // One frame: `ms` milliseconds of the game's timers go by, and what moved is repainted.
    void Paso(int ms);
    // Where the frames read the time, in milliseconds (tests hold it still).
    void FijarReloj(std::function<qint64()> milisegundos);
    // Where the play area and a group are drawn, in the window's coordinates.
    QRect RectJuego() const;
    QRect RectGrupo(int columna) const;

    // Every way of closing passes here (FormClose); closing gives the program's cancel result.
    void done(int r) override;
    void reject() override { done(2); }
    void setVisible(bool visible) override;

protected:
    // The window shows nothing of its focus: QWidget's own handlers would repaint all of it at
    // each focus change, that is at each activation (see SuperficieTecleo).
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}
    void Construir() override;
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // What a frame or a key may change, to repaint only that.
    struct Instantanea {
        std::array<QRect, JuegoAgua::NColumnas> grupos;
        std::array<JuegoAgua::Grupo, JuegoAgua::NColumnas> estado;
        int agua, cenefa;
        bool terminado;
    };

    void FormKeyPress(int key) override;
    void FormShow();
    void FormClose();
    void BtnComenzarClick();
    void ButtonTerminarClick();
    void CheckLetrasClick();
    void CBConPalabrasClick();
    void TimerJuegoTimer();
    // The settings panel copied into the game's settings.
    void LeerAjustes();
    // The controls that follow the state: counts, buttons, settings panel.
    void Mostrar();
    Instantanea Tomar() const;
    void Repintar(const Instantanea& antes);
    // The game brought up to now before a command changes its timers, and the frame timer set
    // for the next tick afterwards.
    void Sincronizar();
    void Programar();
    int Transcurrido();
    static unsigned Semilla();

    std::unique_ptr<Ui::TFJuegoAgua> ui;
    std::mt19937 azar_;
    JuegoAgua juego_{azar_};
    PanelJuegoAgua* PanelJuego = nullptr;
    // The one timer of the game: it wakes at the next tick of any of the six timers of the rules.
    QTimer* TimerJuego = nullptr;
    std::function<qint64()> milisegundos_;
    qint64 ultimo_ = 0;
    QPixmap fondo_;
};

extern TFJuegoAgua* FJuegoAgua;
