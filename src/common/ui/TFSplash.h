// The start-up window: the program's picture and a bar that crosses it, ticking, in about
// two seconds.
#pragma once

#include <QDialog>
#include <QTimer>
#include <functional>

class QLabel;

class TFSplash : public QDialog {
public:
    // Milliseconds between the bar's steps (the window tests make it 0).
    static inline int IntervaloBarra = 300;

    explicit TFSplash(QWidget* padre = nullptr);
    // FormCreate: the version, the bar hidden to the left, then shown modally until it closes.
    void FormCreate();
    // Work of the start-up that need not come before the window: it runs once, a moment after
    // the window is drawn, while the bar waits for its first step.
    void TrasMostrarse(std::function<void()> trabajo) { trasMostrarse_ = std::move(trabajo); }

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The picture and the caption's size (they need the fonts).
    void PonerDibujos();
    void TimerBarraTimer();

    QWidget* Panel1;
    QWidget* Panel2;
    QLabel* Image1;
    QLabel* LabelVer;
    QLabel* Label4;
    QWidget* PanelProgreso;
    QWidget* PanelProgresoInt;
    QLabel* ImgProgresoInt;
    QTimer TimerBarra;
    std::function<void()> trasMostrarse_;
};

extern TFSplash* FSplash;
