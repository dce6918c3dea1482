// The program's own message and question window.
#pragma once

#include <QDialog>
#include <memory>

#include "common/TipoMensaje.h"
#include "platform/Texto.h"

namespace Ui {
class TFMensajes;
}

class TFMensajes : public QDialog {
public:
    explicit TFMensajes(QWidget* padre = nullptr);
    ~TFMensajes() override;

    // Steps 2 to 7 of opening: the mode, the kind, the text and the layout.
    void PrepararMensaje(const Texto& texto, TTipoMensaje tipo);
    void PrepararPregunta(const Texto& texto);

    // The answer of a question: 1 yes, 2 no, 0 cancel.
    int Respuesta() const { return Tag; }

    // Width of the hidden edit box's text area: 385 less its frame and scroll bar.
    static constexpr int AnchoAjuste = 385 - 4 - 17;
    static constexpr int BordePanel = 5;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void FormCreate();
    void FormShow();
    void ImgOKClick();
    void btnYesClick();
    void btnNoClick();
    void btnCancelClick();
    void ImgOKMouseMove(int x, int y);
    void PonerTexto(const Texto& texto);
    void Ajustar(QWidget* a);

    std::unique_ptr<Ui::TFMensajes> ui;
    int Tag = 0;
};
