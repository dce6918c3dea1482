// The lesson results window: the figures of a practice that has just ended, or of a stored
// lesson report, and their saving as a web page.
#pragma once

#include <QDialog>
#include <memory>
#include <vector>

#include "common/Fechas.h"
#include "common/ui/ControlesDiferidos.h"
#include "platform/Texto.h"
#include "results/ResultadosLeccion.h"

namespace Ui {
class TFResultados;
}
struct TDatosUsuario;

class TFResultados : public QDialog, public ControlesDiferidos {
public:
    explicit TFResultados(QWidget* padre = nullptr);
    ~TFResultados() override;

    // Fill the window and show it modally; they return when it is closed.
    void MostrarResultados(const TResultadosVivos& r);
    void MostrarInformeLeccion(const TDatosUsuario& Datos);

    // The filling alone, at a given moment.
    void PrepararResultados(const TResultadosVivos& r, const Momento& ahora);
    void PrepararInformeLeccion(const TDatosUsuario& Datos);

    // The lines of the results text, as Memo1 shows them.
    const std::vector<Texto>& Lineas() const { return lineas_; }

    // The grade whose remark closes the results text of a practice.
    int Calificacion() const { return calificacion_; }

    void setVisible(bool visible) override;

protected:
    void Construir() override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // Centred on the screen at every showing, not over the main window that owns it.
    void showEvent(QShowEvent* e) override;

private:
    void FormCreate();
    void PonerLineas(std::vector<Texto> nuevas);
    void btnGuardarClick();
    void LabelWeb1Click();

    std::unique_ptr<Ui::TFResultados> ui;
    std::vector<Texto> lineas_;
    Texto usuario_;                // the caption of the main window's LabelUsuario
    bool aciertoForzado_ = false;  // the hidden chord was used in this practice
    int calificacion_ = 0;
};

extern TFResultados* FResultados;
