// The small waiting window shown while an exam report is written.
#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class TFGenerandoHTML;
}

class TFGenerandoHTML : public QWidget {
public:
    explicit TFGenerandoHTML(QWidget* padre = nullptr);
    ~TFGenerandoHTML() override;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    std::unique_ptr<Ui::TFGenerandoHTML> ui;
};

extern TFGenerandoHTML* FGenerandoHTML;
