// One keystroke through the real main window (offscreen), with the repaint of the writing
// zone, the results panel and the guide windows.
//   build/bench/tecluma_bench --benchmark_filter=VentanaPrincipal
#include <benchmark/benchmark.h>

#include "Aplicacion.h"

#include <QApplication>
#include <QKeyEvent>
#include <cstdlib>

#include "app/ui/Arranque.h"
#include "app/ui/TForm1.h"
#include "common/ui/Dialogos.h"
#include "platform/ui/TextoQt.h"

namespace {

void VentanaPrincipalTecla(benchmark::State& st) {
    AplicacionBench();
    Ganchos().activo = true;
    CrearVentanas();
    TForm1* f = Form1;
    f->DuracionCierre = 0;
    f->show();
    QApplication::processEvents();
    // A long single line: the practice never ends inside the measured loop.
    Texto linea;
    while (linea.size() < 200000) linea += "asdf jklñ fdsa ñlkj "_w;
    f->practica.EmpezarPractica(linea, false, 0, "Explicación"_w, "Prueba"_w);
    QApplication::processEvents();
    for (auto _ : st) {
        const unsigned char c = Car(f->practica.TextoACopiar, f->practica.PosTexto);
        QKeyEvent e(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString(aQString(std::string(1, char(c)))));
        QApplication::sendEvent(f, &e);
        QApplication::processEvents();  // the partial repaints
    }
    DestruirVentanas();
    Ganchos().activo = false;
}
}  // namespace

BENCHMARK(VentanaPrincipalTecla)->Unit(benchmark::kMicrosecond);
