// The practice-text generator's dialog: the letters, counts and options above, and once a text
// has been generated, the text itself below, which the learner may edit, save or practise.
#pragma once

#include <QDialog>
#include <memory>
#include <random>
#include <vector>

#include "common/ui/ControlesDiferidos.h"
#include "content/Generador.h"
#include "platform/Texto.h"

namespace Ui {
class TFGenerar;
}
class QLineEdit;
class QPlainTextEdit;
class QScrollBar;

class TFGenerar : public QDialog, public ControlesDiferidos {
public:
    explicit TFGenerar(QWidget* padre = nullptr);
    ~TFGenerar() override;

    // Shows the dialog modally: 1 when the learner goes back to practise the text, 2 otherwise.
    int Ejecutar();
    // What the main window reads once it has closed: the lines of MemoTema as they stand and
    // the letter field as typed.
    std::vector<Texto> LineasTema() const;
    Texto Letras() const;

    void setVisible(bool visible) override;

protected:
    void Construir() override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void FormCreate();
    void FormShow();
    void CheckCVClick();
    void BitBtnGenerarClick();
    void BitBtnGuardarEnDiscoClick();
    void BitBtnPracticarClick();
    // EditNLetrasExit, EditNPalabrasExit and EditNLineasExit.
    void EditNExit(QLineEdit* edit, QScrollBar* barra, const CampoCuenta& campo);
    void SalirDeCuentas();
    // EditNLetrasKeyPress: true when the character is kept out of the edit.
    static bool Descartar(const QString& texto);
    void reject() override;

    std::unique_ptr<Ui::TFGenerar> ui;
    QPlainTextEdit* MemoTema = nullptr;
    std::mt19937 azar_;
    GeneradorTemas generador_{azar_};
};

extern TFGenerar* FGenerar;
