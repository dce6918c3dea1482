// The log-in and registration dialog: a name from the list (or a new one) and a password,
// typed twice to register.
#pragma once

#include <QDialog>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/ui/ControlesDiferidos.h"
#include "platform/Texto.h"

namespace Ui {
class TFUsuarios;
}
class QLabel;

class TFUsuarios : public QDialog, public ControlesDiferidos {
public:
    explicit TFUsuarios(QWidget* padre = nullptr);
    ~TFUsuarios() override;

    // The mode is the combo's style: an editable name registers, a fixed list logs in.
    enum class Modo { registro, inicio };
    // Fills the dialog (FormShow) and shows it modally in `modo`: 1 accepted, 2 cancelled.
    int Ejecutar(Modo modo);

    // What was accepted: the name as typed or chosen, and the password as typed, in UTF-8.
    Texto Nombre() const;
    std::string ClaveUtf8() const;
    // The stored "pwd" of the chosen user (empty when none was found).
    Texto ClaveGuardada() const;
    // Empties the password boxes once the caller has used them.
    void OlvidarClave();

    // Fills the dialog as it opens: the names of the data file's sections, the password box
    // emptied (measured by the benchmarks with 2,000 users).
    void FormShow();
    void setVisible(bool visible) override;

protected:
    void Construir() override;
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void FormCreate();
    bool Registro() const;
    // The repeated password's row is there only to register; below it the dialog closes up.
    void AjustarAlModo();
    void Subrayar(QLabel* etiqueta, bool si);
    bool AceptarInicio();
    bool AceptarRegistro();
    void BtnAceptarClick();
    void BtnCancelarClick();

    std::unique_ptr<Ui::TFUsuarios> ui;
    // Every user of the data file with the stored "pwd", filled when the dialog opens.
    std::vector<std::pair<Texto, Texto>> TablaUsuarios;
    bool aceptado_ = false;
    Texto nombreAceptado_;
    // What sits below the repeated password's row, with its place when registering.
    std::vector<std::pair<QWidget*, QRect>> debajo_;
    int alturaFila_ = 0;
};

extern TFUsuarios* FUsuarios;
// The dialog, created on first use into the program's list of windows when start-up has
// not made it yet.
TFUsuarios& VentanaUsuarios();
