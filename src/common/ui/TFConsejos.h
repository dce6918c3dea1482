// The posture tips: a page of pictures and read-only texts that scrolls up and down.
#pragma once

#include <QDialog>

class QPlainTextEdit;
class QScrollArea;
class TImagen;

class TFConsejos : public QDialog {
public:
    explicit TFConsejos(QWidget* padre = nullptr);
    // The page is made at the first showing: start-up makes only the window.
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Construir();
    void FormCreate();

    QScrollArea* ScrollBox1 = nullptr;
    QPlainTextEdit* Memo3 = nullptr;
    TImagen* Image1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    TImagen* Image2 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
};

extern TFConsejos* FConsejos;
