#include <QApplication>
#include <QThreadPool>
#include <QTimer>
#include <cstdio>

#include "Ajustes.h"
#include "app/ui/Arranque.h"
#include "app/ui/TForm1.h"
#include "app/ui/VolcadoEstado.h"
#include "platform/ui/Ventanas.h"

int main(int argc, char* argv[]) {
    // Without a display Qt would print its own English words and abort.
    if (const QString falta = FaltaPantalla(argc, argv); !falta.isEmpty()) {
        std::fprintf(stderr, "%s\n", falta.toUtf8().constData());
        return 1;
    }
    PrepararPantalla();
    QApplication app(argc, argv);
    // Qt's raster engine spreads large gradient fills over the global thread pool, which only
    // the making of the windows needs: its threads end a second later instead of thirty.
    QThreadPool::globalInstance()->setExpiryTimeout(1000);
    QApplication::setApplicationName(QStringLiteral("Tecluma"));
    // The desktop finds the menu entry, and its icon, of the windows by this name.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(ajustes::IdEscritorio));
    VigilarSenales();
    IniciarTraducciones();
    IniciarRecursos();
    // The sound device opens once the splash is on the screen, well before its first tick.
    CrearVentanas(IniciarSonido);
    QObject::connect(Form1, &TForm1::terminada, &app, &QApplication::quit);
    Form1->show();
    InstalarVolcadoEstado();
    // Once the first frames are drawn, start-up's scratch memory is given back.
    QTimer::singleShot(1000, [] { DevolverMemoriaLibre(); });
    return TerminarPrograma(BuclePrincipal());
}
