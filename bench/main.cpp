// The benchmarks' main: Google Benchmark's own, and then the application object that some
// benchmarks made is ended while Qt can still end it cleanly.
#include <benchmark/benchmark.h>

#include "apoyo/ui/Aplicacion.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CerrarAplicacionUnica();
    return 0;
}
