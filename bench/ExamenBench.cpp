// The end of a 5,000-character exam: filling the exam results window (both boxes, the coloured
// label's layout), drawing it, and building its HTML report.
//   build/bench/tecluma_bench --benchmark_filter=Examen
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "apoyo/ui/Aplicacion.h"
#include "practice/Practica.h"
#include "results/InformeExamen.h"
#include "results/ui/TFResultadosExamen.h"

namespace {
// Spanish prose in lines of at most 79 characters, at least `largo` characters to type.
Texto TextoExamen(std::size_t largo) {
    static const char* frases[] = {"El viento del norte barría la plaza vacía mientras el reloj daba las ocho. ",
                                   "Nadie esperaba a esa hora que el panadero abriera la puerta del horno. ",
                                   "«¿Quién quiere pan?», gritó con las manos blancas de harina y sonriendo. ",
                                   "Aquella mañana la señora Núñez compró tres hogazas y un pastel de nueces. "};
    Texto t, linea;
    std::size_t aTeclear = 0;
    for (std::size_t i = 0; aTeclear < largo; ++i) {
        const Texto frase = cp1252::DeUtf8(frases[i % 4]);
        for (std::size_t p = 0; p < frase.size(); ++p) {
            linea += frase[p];
            if (linea.size() >= 72 && frase[p] == ' ') {
                aTeclear += linea.size() - 1;  // the trailing blank is trimmed
                t += linea + "\r\n";
                linea.clear();
            }
        }
    }
    return t + linea;
}

// The results of the exam typed through the engine, a miss every 23 keystrokes.
TResultadosExamen ResultadosDeExamen(std::size_t largo, int desfase) {
    struct Fin : VistaSilenciosa {
        Practica* p = nullptr;
        TResultadosExamen r;
        int AnchoTexto(std::string_view t) override { return 7 * static_cast<int>(t.size()); }
        int AnchoZona() override { return 795; }
        void MostrarResultados(bool) override { r = ResultadosExamen(*p, "Usuario: Ana"); }
    } fin;
    Practica p;
    fin.p = &p;
    p.PonerVista(&fin);
    p.EmpezarPractica(TextoExamen(largo), true, 0, "Examen"_w, "Examen nº 1"_w);
    for (int n = desfase; p.PosTexto != 0; ++n) {
        const unsigned char e = Car(p.TextoACopiar, p.PosTexto);
        p.FormKeyPress(n % 23 == 0 ? (e == 'e' ? 'r' : 'e') : e);
    }
    return fin.r;
}

// Two exams of the same size, taken in turns, so that every filling lays the label out anew.
struct DosExamenes {
    TResultadosExamen r[2];
    explicit DosExamenes(std::size_t largo) : r{ResultadosDeExamen(largo, 0), ResultadosDeExamen(largo, 11)} {}
};

void ExamenLlenarVentana(benchmark::State& st) {
    AplicacionUnica();
    const DosExamenes e(static_cast<std::size_t>(st.range(0)));
    TFResultadosExamen v;
    int i = 0;
    for (auto _ : st) v.PrepararResultadosExamen(e.r[i++ & 1]);
    st.SetLabel(std::to_string(e.r[0].TextoCopiado.size()) + " characters with the line ends, " +
                std::to_string(e.r[0].TextoEscrito.size()) + " with markup");
}
BENCHMARK(ExamenLlenarVentana)->Arg(5000)->Unit(benchmark::kMillisecond);

// The filling and the first drawing of the whole window, as the learner sees it appear.
void ExamenLlenarYDibujar(benchmark::State& st) {
    AplicacionUnica();
    const DosExamenes e(static_cast<std::size_t>(st.range(0)));
    TFResultadosExamen v;
    QImage imagen(v.size(), QImage::Format_ARGB32_Premultiplied);
    int i = 0;
    for (auto _ : st) {
        v.PrepararResultadosExamen(e.r[i++ & 1]);
        v.render(&imagen);
    }
}
BENCHMARK(ExamenLlenarYDibujar)->Arg(5000)->Unit(benchmark::kMillisecond);

void ExamenInforme(benchmark::State& st) {
    const TResultadosExamen r = ResultadosDeExamen(static_cast<std::size_t>(st.range(0)), 0);
    for (auto _ : st) {
        Texto archivo = InformeExamen(r, "30/12/2026 18:05:09");
        benchmark::DoNotOptimize(archivo);
    }
}
BENCHMARK(ExamenInforme)->Arg(5000)->Unit(benchmark::kMillisecond);
}  // namespace
