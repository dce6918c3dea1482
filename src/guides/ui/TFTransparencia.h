// How see-through the main window and the two guide windows are, one slider each.
#pragma once

#include <QDialog>
#include <QPointer>
#include <memory>

namespace Ui {
class TFTransparencia;
}
class ArrastreVentana;
class QLabel;
class QSlider;

class TFTransparencia : public QDialog {
    Q_OBJECT

public:
    TFTransparencia(QWidget* principal, QWidget* teclado, QWidget* manos, QWidget* padre = nullptr);
    ~TFTransparencia() override;

    // Every way of closing passes here: the rule of the balloon hints runs once.
    void done(int r) override;
    // Escape cancels with the program's cancel result.
    void reject() override { done(2); }

signals:
    // The main window's balloon hints must go on (true) or off. They are off exactly while
    // the main window is see-through, once the dialog has closed.
    void globosPedidos(bool encendidos);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void FormCreate();
    void FormShow();
    void FormClose();
    void TBMainChange();
    void TBTecladoChange();
    void TBManosChange();
    void LabelCerrarClick();
    void LabelCerrarMouseMove(int x, int y);

    std::unique_ptr<Ui::TFTransparencia> ui;
    QPointer<QWidget> principal_, teclado_, manos_;
    ArrastreVentana* arrastre_ = nullptr;
};

// Applies a transparency of 0..100 % to a window: below 1 % it is plainly opaque.
void PonerTransparencia(QWidget* ventana, int porcentaje);

extern TFTransparencia* FTransparencia;
