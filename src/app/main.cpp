#include <QApplication>
#include <QTimer>

#include "app/Arranque.h"
#include "app/TForm1.h"
#include "app/VolcadoEstado.h"
#include "platform/Ventanas.h"

int main(int argc, char* argv[]) {
    PrepararPantalla();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tecluma"));
    IniciarRecursos();
    IniciarSonido();
    CrearVentanas();
    Form1->AlTerminar = [] { QApplication::quit(); };
    Form1->show();
    InstalarVolcadoEstado();
    // Once the first frames are drawn, start-up's scratch memory is given back.
    QTimer::singleShot(1000, [] { DevolverMemoriaLibre(); });
    const int r = app.exec();
    DestruirVentanas();
    TerminarSonido();
    return r;
}
