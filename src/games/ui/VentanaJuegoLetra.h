// What the windows of the slippery-letter and navigating-letter games share: a fixed dialog
// that stays on top, a gradient background over the playing area, the bottom panel with its
// two buttons (Enter and Escape) and the settings, one timer, and the keys, which go to the
// game whether or not the settings' edit box has the focus.
#pragma once

#include <QDialog>
#include <array>
#include <random>

#include "common/Degradado.h"
#include "common/ui/ControlesDiferidos.h"
#include "games/JuegoLetra.h"
#include "platform/ui/SuperficieTecleo.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class RotuloLetras;

class TVentanaJuegoLetra : public QDialog, public ControlesDiferidos, public ReceptorTecleo {
    Q_OBJECT

public:
    ~TVentanaJuegoLetra() override;

    // The main window's menu item: opens the window modally and returns once it is closed.
    void Abrir();
    // Every way of closing passes here; a game still running ends.
    void done(int r) override;
    void reject() override { done(2); }
    void setVisible(bool visible) override;

    // The keys of the window, and those typed into the edit box before it takes them. Enter
    // presses ButtonComenzar and Escape ButtonTerminar while they are shown; any other
    // character goes to the game.
    void FormKeyPress(int key) override;
    // A step of Timer1, as when it fires.
    virtual void Timer1Timer() = 0;

protected:
    // The window shows nothing of its focus: QWidget's own handlers would repaint all of it at
    // each focus change, that is at each activation (see SuperficieTecleo).
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}
    // The controls of the window's form that the shared part works with.
    struct Controles {
        QLabel* ImageFondo;
        QLabel* Mensaje;  // the instructions
        RotuloLetras* Letras;
        std::array<QLabel*, 4> Puntos;  // positive, negative, total, best
        QFrame* Panel1;
        QPushButton* ButtonComenzar;
        QPushButton* ButtonTerminar;
        QWidget* PanelNLetras;
        QGroupBox* RadioGroupModalidad;
        std::array<QRadioButton*, 3> Niveles;
        QCheckBox* CheckLetras;
        QLabel* LabelLetras;
        QLineEdit* EditLetras;
    };
    // `fondo` runs from the top of the playing area to its bottom.
    TVentanaJuegoLetra(QWidget* padre, QSize cliente, ColorBGR fondoArriba, ColorBGR fondoAbajo);
    // Once the form is set up: fonts, colours, painting, handlers and keys.
    void Preparar(const Controles& c);

    virtual void FormShow() = 0;
    virtual void FormClose() = 0;
    virtual void ButtonComenzarClick() = 0;
    virtual void ButtonTerminarClick() = 0;
    // A character for the game itself.
    virtual void Tecla(int key) = 0;

    // The settings panel as it stands.
    juegoletra::AjustesJuego Ajustes() const;
    // Shows the score captions, the buttons and settings, and Timer1's state: a new interval
    // restarts it, enabling it while it runs does not.
    void MostrarComun(const juegoletra::RotulosPuntos& r, bool ajustesVisibles, bool enMarcha, int intervalo);
    // Plays the sound the step asks for, then shows its refusal.
    void Avisar(const juegoletra::Aviso& a);
    // The real-display tests read the game's state from the file TECLUMA_ESTADO_JUEGO names;
    // without the variable nothing is written, nor need the state be put into words.
    static bool Volcando();
    void Volcar(const QString& estado);

    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

    QTimer* Timer1 = nullptr;
    std::mt19937 azar_;

private:
    void CheckLetrasClick();
    // The edit box may take the focus: the only control that types.
    void EditableDeNuevo();

    ColorBGR fondoArriba_, fondoAbajo_;
    Controles c_{};
    QString volcado_;
};
