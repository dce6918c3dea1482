// Building and writing a lesson report: what the learner waits for after pressing "Guardar".
//   build/bench/tecluma_bench --benchmark_filter='Pagina|Guardar'
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>

#include "results/ArchivoInforme.h"
#include "results/InformeHTML.h"
#include "results/ResultadosLeccion.h"

namespace {
std::vector<Texto> LineasDeInforme(int listadas) {
    TResultadosVivos r;
    r.Archivo = "Lección 12"_w;
    r.PPM = "PPM: 187";
    r.Tiempo = "Tiempo: 14 m. 22 sg.";
    r.NErrores = "Nº de errores: 41 (3%)"_w;
    r.NAciertos = "Nº de aciertos: 2688 (97%)"_w;
    r.Nota = "Nota: 77 (sobre 100)";
    r.Usuario = "Usuario: Ana";
    for (int i = 0; i < listadas; ++i) r.ListaErrores += "ñ : " + std::to_string(i + 1) + "\r\n";
    return LineasResultados(r, "miércoles, 30 de diciembre de 2026 a las 06:05 PM"_w, 77);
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
    std::string ruta = "/tmp/informe-bench-XXXXXX";
    const int fd = mkstemp(ruta.data());
    if (fd >= 0) close(fd);
    for (auto _ : s) benchmark::DoNotOptimize(GuardarTexto(archivo, ruta));
    s.SetBytesProcessed(static_cast<int64_t>(s.iterations()) * static_cast<int64_t>(archivo.size()));
    unlink(ruta.c_str());
}
BENCHMARK(BM_GuardarTexto)->Unit(benchmark::kMicrosecond);
}  // namespace
