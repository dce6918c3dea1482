// The exam results window: the text to copy above the text typed (its misses in red), the
// speed, errors, grade and backspace option, and their saving as a web page.
#pragma once

#include <QDialog>
#include <memory>

#include "common/ui/ControlesDiferidos.h"
#include "results/InformeExamen.h"

namespace Ui {
class TFResultadosExamen;
}
class TColoredLabel;

class TFResultadosExamen : public QDialog, public ControlesDiferidos {
public:
    explicit TFResultadosExamen(QWidget* padre = nullptr);
    ~TFResultadosExamen() override;

    // Fills the window with a finished exam and shows it modally; returns when it is closed.
    void MostrarResultadosExamen(const TResultadosExamen& r);
    // The filling alone.
    void PrepararResultadosExamen(const TResultadosExamen& r);

    void setVisible(bool visible) override;

protected:
    void Construir() override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void FormCreate();
    void FormShow();
    void PanelBotonMouseMove();
    void BotonMouseMove();
    void BotonClick();
    void SBGuardarClick();

    std::unique_ptr<Ui::TFResultadosExamen> ui;
    TColoredLabel* LabelCopiado = nullptr;
    TResultadosExamen resultados_;
};

extern TFResultadosExamen* FResultadosExamen;
