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

    std::unique_ptr<Ui::TFGenerandoHTML> ui;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
};

extern TFGenerandoHTML* FGenerandoHTML;
