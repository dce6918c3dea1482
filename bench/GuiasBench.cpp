// What the guide windows cost: one keystroke's marking (also with every stroke shown), one
// blink with its repaint, and the CPU that a blinking keyboard and the hands take in 10 idle
// seconds. The keystroke benchmarks also count, per key, the paint events of each window's
// widgets and the pixels they were asked to paint.
//   build/bench/tecluma_bench --benchmark_filter=Guias            (offscreen)
//   xvfb-run -a build/bench/tecluma_bench --benchmark_filter=Guias (a real X display)
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QEventLoop>
#include <QPaintEvent>
#include <QTimer>
#include <cstdlib>

#include "apoyo/ui/Aplicacion.h"
#include "guides/Pulsaciones.h"
#include "guides/ui/TFTeclado.h"
#include "guides/ui/TfManos.h"

namespace {

double CpuMs() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3;
}

// Paint events received by the widgets of one window, and the area they cover.
class ContadorPintado : public QObject {
public:
    explicit ContadorPintado(const QWidget* ventana) : ventana_(ventana) { qApp->installEventFilter(this); }
    ~ContadorPintado() override { qApp->removeEventFilter(this); }
    void Poner(benchmark::State& st, const std::string& nombre) const {
        using C = benchmark::Counter;
        st.counters["pinta_" + nombre] = C(double(eventos_), C::kAvgIterations);
        st.counters["px_" + nombre] = C(double(area_), C::kAvgIterations);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget*>(o)->window() == ventana_) {
            ++eventos_;
            for (const QRect& r : static_cast<QPaintEvent*>(e)->region()) area_ += qint64(r.width()) * r.height();
        }
        return false;
    }

private:
    const QWidget* ventana_;
    qint64 eventos_ = 0;
    qint64 area_ = 0;
};

// The windows' first paints (on X, after the server exposes them) come before the counting.
void Asentar() {
    QEventLoop bucle;
    QTimer::singleShot(100, &bucle, &QEventLoop::quit);
    bucle.exec();
}

// The text of a lesson's first line, as the engine asks for its next keys.
const char Linea[] = "asdf jklñ asdf jklñ fdsa ñlkj";

void GuiasMarcarTeclaYDedo(benchmark::State& st) {
    AplicacionUnica();
    TFTeclado t;
    TfManos m;
    t.show();
    m.show();
    Asentar();
    ContadorPintado pt(&t), pm(&m);
    std::size_t i = 0;
    for (auto _ : st) {
        const auto c = static_cast<unsigned char>(Linea[i++ % (sizeof Linea - 1)]);
        t.MarcarTecla(c, true);
        m.MarcarDedo(c, true);
        QApplication::processEvents();  // the partial repaints of both windows
    }
    pt.Poner(st, "teclado");
    pm.Poner(st, "manos");
}
BENCHMARK(GuiasMarcarTeclaYDedo);
BENCHMARK(GuiasMarcarTeclaYDedo)->Iterations(300);
BENCHMARK(GuiasMarcarTeclaYDedo)->Iterations(900);

// A line with accents, capitals and an AltGr symbol, with every stroke shown (argument 1: a dead
// key struck before each accented vowel, as the learner strikes it) or as without the option (0).
void GuiasTodasLasPulsaciones(benchmark::State& st) {
    AplicacionUnica();
    TFTeclado t;
    TfManos m;
    const bool todas = st.range(0) != 0;
    t.PonerGuiaPulsaciones(todas);
    m.PonerGuiaPulsaciones(todas);
    t.show();
    m.show();
    Asentar();
    ContadorPintado pt(&t), pm(&m);
    static const Texto linea = "Él está aquí; sí, Ana: mañana @ las ocho. ¿Vendrás?"_w;
    const auto acento = static_cast<unsigned char>("´"_wv[0]);
    std::size_t i = 0;
    for (auto _ : st) {
        const auto c = static_cast<unsigned char>(linea[i++ % linea.size()]);
        t.MarcarTecla(c, true);
        m.MarcarDedo(c, true);
        if (todas && TeclaMuertaDe(c) >= 0) {
            t.AcentoPulsado(acento);
            m.AcentoPulsado(acento);
        }
        QApplication::processEvents();
    }
    pt.Poner(st, "teclado");
    pm.Poner(st, "manos");
}
BENCHMARK(GuiasTodasLasPulsaciones)->Arg(0)->Arg(1);
BENCHMARK(GuiasTodasLasPulsaciones)->Arg(0)->Arg(1)->Iterations(300);
BENCHMARK(GuiasTodasLasPulsaciones)->Arg(0)->Arg(1)->Iterations(900);

void GuiasParpadeoConRepintado(benchmark::State& st) {
    AplicacionUnica();
    TFTeclado t;
    t.show();
    t.MarcarTecla('f', true);
    QApplication::processEvents();
    for (auto _ : st) {
        t.Timer1Timer();
        QApplication::processEvents();
    }
}
BENCHMARK(GuiasParpadeoConRepintado);

// 10 seconds of the event loop with both windows shown: with argument 1 the keyboard blinks
// and the hands show a finger, with 0 nothing is marked (the baseline).
void GuiasInactivo10s(benchmark::State& st) {
    AplicacionUnica();
    TFTeclado t;
    TfManos m;
    t.show();
    m.show();
    const unsigned char c = st.range(0) ? 'f' : 0;
    t.MarcarTecla(c, true);
    m.MarcarDedo(c, true);
    QApplication::processEvents();
    double cpu = 0;
    for (auto _ : st) {
        const double antes = CpuMs();
        QEventLoop bucle;
        QTimer::singleShot(10000, &bucle, &QEventLoop::quit);
        bucle.exec();
        cpu = CpuMs() - antes;
    }
    st.counters["cpu_ms"] = cpu;
    st.SetLabel(QGuiApplication::platformName().toStdString());
}
BENCHMARK(GuiasInactivo10s)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
}  // namespace
