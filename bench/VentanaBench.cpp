// One keystroke through the real main window (offscreen), with the repaint of the writing
// zone, the results panel and the guide windows, and what it repaints: hits only (/0), or a
// miss every eighth key (/8), as a learner makes them.
//   TECLUMA_BENCH_PINTADO=1 build/bench/tecluma_bench --benchmark_filter=VentanaPrincipal
#include <benchmark/benchmark.h>

#include <QApplication>

#include "Pintado.h"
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
    ContarPintado contar;
    qApp->installEventFilter(&contar);
    for (auto _ : st) {
        const int cada = static_cast<int>(st.range(0));
        const bool fallo = cada > 0 && p.PosTexto % cada == 0 && p.NErrores < p.PosTexto / cada;
        Teclear(f, std::string(1, fallo ? '#' : static_cast<char>(Car(p.TextoACopiar, p.PosTexto))));
        QApplication::processEvents();  // the partial repaints
    }
    qApp->removeEventFilter(&contar);
    contar.Informar(st);
    DestruirVentanas();
    Ganchos().activo = false;
}
}  // namespace

BENCHMARK(VentanaPrincipalTecla)->Arg(0)->Arg(8)->Unit(benchmark::kMicrosecond);
// Fixed counts for bench/instrucciones.sh, which takes the difference of the two.
BENCHMARK(VentanaPrincipalTecla)->Arg(0)->Arg(8)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(VentanaPrincipalTecla)->Arg(0)->Arg(8)->Iterations(900)->Unit(benchmark::kMicrosecond);
