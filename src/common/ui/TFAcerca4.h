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
    // The controls are made at the first showing: start-up makes only the window.
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // Tab closes the window like any other key instead of moving the focus.
    bool focusNextPrevChild(bool) override { return false; }

private:
    void Construir();
    void FormCreate();
    void FormKeyDown();
    void FormMouseDown();
    void LabelMiWebClick();

    QWidget* Panel4 = nullptr;
    TDegradado* PaintBox3 = nullptr;
    TDegradado* PaintBox4 = nullptr;
    QLabel* LabelBuild = nullptr;
    QLabel* LabelCreditos1 = nullptr;
    QLabel* LabelCreditos2 = nullptr;
    QWidget* Panel6 = nullptr;
    TDegradado* PaintBox7 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* LabelVer = nullptr;
    TImagen* Image1 = nullptr;
    TDegradado* PaintBox1 = nullptr;
    QLabel* LabelGratuito = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* LabelMiWeb = nullptr;
};

extern TFAcerca4* FAcerca4;
