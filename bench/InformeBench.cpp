// Building and writing a lesson report: what the learner waits for after pressing "Guardar".
//   build/bench/tecluma_bench --benchmark_filter='Pagina|Guardar'
#include <benchmark/benchmark.h>

#include "apoyo/CarpetaTemporal.h"
#include "apoyo/ResultadosDePrueba.h"
#include "results/ArchivoInforme.h"
#include "results/InformeHTML.h"
#include "results/ResultadosLeccion.h"

namespace {
// The lines of the tests' finished lesson, with `listadas` lines of misses.
std::vector<Texto> LineasDeInforme(int listadas) {
    Texto lista;
    for (int i = 0; i < listadas; ++i) lista += "ñ : "_w + std::to_string(i + 1) + "\r\n";
    return LineasResultados(ResultadosDePrueba("Usuario: Ana", lista),
                            "miércoles, 30 de diciembre de 2026 a las 06:05 PM"_w, 78);
}

void BM_PaginaYCodificacion(benchmark::State& s) {
    const auto lineas = LineasDeInforme(static_cast<int>(s.range(0)));
    for (auto _ : s) {
        Texto archivo = CodificarHTML(PaginaInformeLeccion(lineas, "30/12/2026 18:05:09", "Usuario: Ana", false));
        benchmark::DoNotOptimize(archivo);
    }
}
BENCHMARK(BM_PaginaYCodificacion)->Arg(10)->Arg(104)->Unit(benchmark::kMicrosecond);

void BM_GuardarTexto(benchmark::State& s) {
    const Texto archivo = CodificarHTML(PaginaInformeLeccion(LineasDeInforme(104), "f", "u", false));
    const CarpetaTemporal carpeta;
    const std::string ruta = carpeta / "informe.htm";
    for (auto _ : s) benchmark::DoNotOptimize(GuardarTexto(archivo, ruta));
    s.SetBytesProcessed(static_cast<int64_t>(s.iterations()) * static_cast<int64_t>(archivo.size()));
}
BENCHMARK(BM_GuardarTexto)->Unit(benchmark::kMicrosecond);
}  // namespace
