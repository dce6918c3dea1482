// The start-up window: the program's picture and a bar that crosses it, ticking, in about
// two seconds.
#pragma once

#include <QDialog>
#include <QTimer>

class QLabel;

class TFSplash : public QDialog {
public:
    // Milliseconds between the bar's steps (the window tests make it 0).
    static inline int IntervaloBarra = 300;

    explicit TFSplash(QWidget* padre = nullptr);
    // FormCreate: the version, the bar hidden to the left, then shown modally until it closes.
    void FormCreate();

protected:
    void showEvent(QShowEvent* e) override;

private:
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
};

extern TFSplash* FSplash;
