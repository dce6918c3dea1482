// The about window: the name, the version and the build's stamp over gradient strips, the
// terms of use, the credits and the web link. Any key, or a press on anything but the two
// notices, closes it.
#pragma once

#include <QDialog>

class QLabel;
class TDegradado;
class TImagen;

class TFAcerca4 : public QDialog {
public:
    explicit TFAcerca4(QWidget* padre = nullptr);

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // Tab closes the window like any other key instead of moving the focus.
    bool focusNextPrevChild(bool) override { return false; }

private:
    void FormCreate();
    void FormKeyDown();
    void FormMouseDown();
    void LabelMiWebClick();

    QWidget* Panel4;
    TDegradado* PaintBox3;
    TDegradado* PaintBox4;
    QLabel* LabelBuild;
    QLabel* LabelCreditos1;
    QLabel* LabelCreditos2;
    QWidget* Panel6;
    TDegradado* PaintBox7;
    QLabel* Label2;
    QLabel* LabelVer;
    TImagen* Image1;
    TDegradado* PaintBox1;
    QLabel* LabelGratuito;
    QLabel* Label1;
    QLabel* Label3;
    QLabel* LabelMiWeb;
};

extern TFAcerca4* FAcerca4;
