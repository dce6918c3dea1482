// One keystroke through the real main window (offscreen), with the repaint of the writing
// zone, the results panel and the guide windows.
//   build/bench/tecluma_bench --benchmark_filter=VentanaPrincipal
#include <benchmark/benchmark.h>

#include <QApplication>

#include "apoyo/ui/Aplicacion.h"
#include "apoyo/ui/Teclear.h"
#include "apoyo/ui/VentanaPrincipal.h"
#include "app/ui/Arranque.h"
#include "app/ui/TForm1.h"
#include "common/ui/Dialogos.h"

namespace {

void VentanaPrincipalTecla(benchmark::State& st) {
    AplicacionUnica();
    Ganchos().activo = true;
    TForm1* f = CrearVentanaPrincipal();
    MostrarVentanaPrincipal(f);
    QApplication::processEvents();
    // A long single line: the practice never ends inside the measured loop.
    Texto linea;
    while (linea.size() < 200000) linea += "asdf jklñ fdsa ñlkj "_w;
    Practica& p = f->PracticaActual();
    p.EmpezarPractica(linea, false, 0, "Explicación"_w, "Prueba"_w);
    QApplication::processEvents();
    for (auto _ : st) {
        Teclear(f, std::string(1, static_cast<char>(Car(p.TextoACopiar, p.PosTexto))));
        QApplication::processEvents();  // the partial repaints
    }
    DestruirVentanas();
    Ganchos().activo = false;
}
}  // namespace

BENCHMARK(VentanaPrincipalTecla)->Unit(benchmark::kMicrosecond);
