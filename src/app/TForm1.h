// The main window.
#pragma once

#include <QWidget>

class TForm1 : public QWidget {
public:
    explicit TForm1(QWidget* padre = nullptr);
};

extern TForm1* Form1;
