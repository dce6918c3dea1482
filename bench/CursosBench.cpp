// Starting a built-in lesson and switching course: what the learner waits for after a click
// in the lessons menu. The largest text is the 150-line prose of the third method's last lesson.
//   build/bench/tecluma_bench --benchmark_filter='Leccion|Curso'
#include <benchmark/benchmark.h>

#include "content/Lecciones.h"
#include "practice/Practica.h"

namespace {

void BM_CargarLeccion(benchmark::State& s) {
    const int curso = static_cast<int>(s.range(0)), indice = static_cast<int>(s.range(1));
    Practica p;
    SeleccionarTablasCurso(curso);
    for (auto _ : s) {
        CargarLeccion(p, indice);
        benchmark::DoNotOptimize(p.TextoACopiar.data());
    }
    s.SetLabel(std::to_string(p.LineasTexto.size()) + " lines");
    IniciarTablasCursos();
}
BENCHMARK(BM_CargarLeccion)->Args({0, 0})->Args({1, 0})->Args({3, 19})->Unit(benchmark::kMicrosecond);

void BM_CambiarCurso(benchmark::State& s) {
    Practica p;
    int c = 0;
    for (auto _ : s) {
        CambiarCurso(p, c);
        c = (c + 1) % NCursos;
    }
    IniciarTablasCursos();
}
BENCHMARK(BM_CambiarCurso)->Unit(benchmark::kMicrosecond);

}  // namespace
