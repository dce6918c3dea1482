// The update window: it looks for a newer version on the web site while a block bounces in
// its track, then says what it found.
#pragma once

#include <QDialog>
#include <QPointer>
#include <memory>

#include "common/Version.h"
#include "common/ui/ControlesDiferidos.h"
#include "online/Actualizacion.h"

namespace Ui {
class TFActualizar;
}
class QTimer;
class TConectar;

class TFActualizar : public QDialog, public ControlesDiferidos {
    Q_OBJECT

public:
    // `sitio`: where the version files are and what "Descargar" opens (the build's web site;
    // the tests give a server of their own).
    explicit TFActualizar(QWidget* padre = nullptr, Texto sitio = Texto(SitioWeb));
    ~TFActualizar() override;

    // Every way of closing passes here: the timer stops, and a check still running is
    // abandoned, so that its thread ends on its own.
    void done(int r) override;
    // Escape and the close box: Cancel while searching; afterwards the window just closes.
    void reject() override;

    void setVisible(bool visible) override;

protected:
    void Construir() override;
    // Every opening starts a new check.
    void showEvent(QShowEvent* e) override;

private:
    void FormCreate();
    void FormShow();
    void PonerDibujos();
    void FormClose();
    void Timer1Timer();
    void BtnCancelarClick();
    void BtnFinalizarClick();
    void AbandonarComprobacion();

    std::unique_ptr<Ui::TFActualizar> ui;
    QTimer* Timer1 = nullptr;
    // The progress block's place and signed step (Paso).
    BloqueVaiven barrita_;
    // The running check: the state its thread fills, and the thread while it lives.
    std::shared_ptr<EstadoConectar> estado_;
    QPointer<TConectar> Conectar_;
    Texto sitio_;
};

extern TFActualizar* FActualizar;
