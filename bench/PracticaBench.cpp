// What one keystroke costs, through the engine alone and through the real writing zone and
// results panel (repaint included), and what loading a large text into a practice costs.
//   build/bench/tecluma_bench --benchmark_filter=Practica
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPaintEvent>
#include <cstdio>
#include <cstdlib>

#include "apoyo/ui/Aplicacion.h"
#include "apoyo/ui/Teclear.h"
#include "apoyo/ui/VentanaDePractica.h"
#include "common/Sonido.h"
#include "practice/Practica.h"

namespace {
// Fixed-width characters, as wide as the zone's design font; everything else does nothing.
class VistaMinima final : public VistaSilenciosa {
public:
    int AnchoTexto(std::string_view t) override { return 22 * static_cast<int>(t.size()); }
    int AnchoZona() override { return 795; }
    void ReproducirSonido(Sonido s) override { ::ReproducirSonido(s); }
};

// One line of words.
Texto LineaLarga(std::size_t largo) {
    static const char* palabras[] = {"la", "mesa", "del", "comedor", "tiene", "cuatro", "patas", "y", "un", "mantel"};
    Texto t;
    for (std::size_t i = 0; t.size() < largo; ++i) {
        if (!t.empty()) t.push_back(' ');
        t += palabras[i % 10];
    }
    return t;
}

void PracticaPulsacionMotor(benchmark::State& st) {
    VistaMinima vista;
    Practica p;
    p.PonerVista(&vista);
    const Texto linea = LineaLarga(static_cast<std::size_t>(st.range(0)));
    p.EmpezarPractica(linea, false, 0, {}, {});
    for (auto _ : st) {
        if (p.PosTexto + 2 > Largo(p.TextoACopiar)) {
            st.PauseTiming();
            p.EmpezarPractica(linea, false, 0, {}, {});
            st.ResumeTiming();
        }
        // Every eighth keystroke a miss, as a learner makes them.
        const unsigned char e = Car(p.TextoACopiar, p.PosTexto);
        p.FormKeyPress((p.PosTexto & 7) == 0 && p.NErrores < p.PosTexto / 8 ? '#' : e);
    }
    st.SetLabel("line of " + std::to_string(linea.size()) + " characters");
}

// Counts the paint events and the pixels they cover, to show what a keystroke repaints.
struct ContarPintado : QObject {
    long long eventos = 0, pixeles = 0;
    bool volcar = std::getenv("TECLUMA_BENCH_PINTADO") != nullptr;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            const QRect r = static_cast<QPaintEvent*>(e)->rect();
            ++eventos;
            pixeles += static_cast<long long>(r.width()) * r.height();
            if (volcar)
                std::fprintf(stderr, "%s %s %dx%d+%d+%d\n", o->metaObject()->className(), qPrintable(o->objectName()),
                             r.width(), r.height(), r.x(), r.y());
        }
        return false;
    }
};

// A keystroke into the window, then the repaint of what it changed.
void PracticaPulsacionPaneles(benchmark::State& st) {
    AplicacionUnica();
    VentanaDePractica w(480);
    w.show();
    const Texto linea = LineaLarga(1 << 20);
    w.practica.EmpezarPractica(linea, false, 0, {}, {});
    QCoreApplication::processEvents();
    ContarPintado contar;
    qApp->installEventFilter(&contar);
    for (auto _ : st) {
        if (w.practica.PosTexto + 2 > Largo(w.practica.TextoACopiar)) {
            st.PauseTiming();
            w.practica.EmpezarPractica(linea, false, 0, {}, {});
            st.ResumeTiming();
        }
        Teclear(&w, std::string(1, static_cast<char>(Car(w.practica.TextoACopiar, w.practica.PosTexto))));
        QCoreApplication::processEvents();
    }
    qApp->removeEventFilter(&contar);
    const double n = static_cast<double>(st.iterations());
    st.counters["pintados"] = static_cast<double>(contar.eventos) / n;
    st.counters["pixeles"] = static_cast<double>(contar.pixeles) / n;
    w.vista->PararReloj();
}

// 10 MB, a million lines, every other one blank or only blanks and tabs.
Texto TextoGrande() {
    Texto t;
    t.reserve(10'000'000);
    const Texto llena = "la mesa\tdel sol\r\n";
    for (int i = 0; i < 500'000; ++i) {
        t += llena;
        t += (i & 1) ? " \t\r\n" : "\r\n";
    }
    return t;
}

void PracticaCargarTexto(benchmark::State& st) {
    VistaMinima vista;
    Practica p;
    p.PonerVista(&vista);
    const Texto texto = TextoGrande();
    for (auto _ : st) {
        p.EmpezarPractica(texto, false, 0, {}, {});
        benchmark::DoNotOptimize(p.LineasTexto.back().data());
    }
    st.SetLabel(std::to_string(texto.size() / 1000) + " kB, " + std::to_string(p.LineasTexto.size()) + " lines kept");
}
}  // namespace

// The same cost on a short and on a very long line: a keystroke never walks the line.
BENCHMARK(PracticaPulsacionMotor)->Arg(1 << 12)->Arg(1 << 22)->Repetitions(5)->ReportAggregatesOnly(true);
// Along one line of 4,000 characters from its start: the mean of the first 300 keys and of 3,000.
BENCHMARK(PracticaPulsacionMotor)->Arg(4000)->Iterations(300)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(PracticaPulsacionMotor)->Arg(4000)->Iterations(3000)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(PracticaPulsacionPaneles)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
// Fixed counts for bench/instrucciones.sh, which takes the difference of the two.
BENCHMARK(PracticaPulsacionPaneles)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(PracticaPulsacionPaneles)->Iterations(900)->Unit(benchmark::kMicrosecond);
BENCHMARK(PracticaCargarTexto)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
