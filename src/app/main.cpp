#include <QApplication>

#include "app/Arranque.h"
#include "app/TForm1.h"
#include "app/VolcadoEstado.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tecluma"));
    IniciarRecursos();
    IniciarSonido();
    CrearVentanas();
    Form1->AlTerminar = [] { QApplication::quit(); };
    Form1->show();
    InstalarVolcadoEstado();
    const int r = app.exec();
    DestruirVentanas();
    TerminarSonido();
    return r;
}
