// The exam text viewer: one built-in exam text to read, save as a text file or print on the
// default printer before taking the exam.
#pragma once

#include <QDialog>
#include <memory>
#include <string_view>
#include <vector>

#include "common/ui/ControlesDiferidos.h"
#include "platform/Texto.h"

namespace Ui {
class TFVerExamen;
}

class TFVerExamen : public QDialog, public ControlesDiferidos {
public:
    explicit TFVerExamen(QWidget* padre = nullptr);
    ~TFVerExamen() override;

    // Puts `texto` as the whole text of Memo1 and shows the window modally; returns when it is
    // closed.
    void MostrarExamen(std::string_view texto);
    // The filling alone.
    void PonerTexto(std::string_view texto);
    // The lines of Memo1.
    const std::vector<Texto>& Lineas() const { return lineas_; }

    void setVisible(bool visible) override;

protected:
    void Construir() override;
    void showEvent(QShowEvent* e) override;

private:
    void FormShow();
    void btnGuardarClick();
    void BitBtnImprimirClick();

    std::unique_ptr<Ui::TFVerExamen> ui;
    std::vector<Texto> lineas_;
};

extern TFVerExamen* FVerExamen;
