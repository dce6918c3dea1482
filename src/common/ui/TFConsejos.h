// The posture tips: a page of pictures and read-only texts that scrolls up and down.
#pragma once

#include <QDialog>

class QPlainTextEdit;
class QScrollArea;
class TImagen;

class TFConsejos : public QDialog {
public:
    explicit TFConsejos(QWidget* padre = nullptr);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void FormCreate();

    QScrollArea* ScrollBox1;
    QPlainTextEdit* Memo3;
    TImagen* Image1;
    QPlainTextEdit* Memo1;
    TImagen* Image2;
    QPlainTextEdit* Memo2;
};

extern TFConsejos* FConsejos;
