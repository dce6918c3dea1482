// How long a keystroke's sound costs the caller, and how soon it leaves the mixer.
//   SDL_AUDIODRIVER=dummy build/tecluma_bench --benchmark_filter=Sonido
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QByteArray>
#include <QFile>
#include <cstdlib>
#include <thread>

#include "common/Sonido.h"
#include "platform/ui/SonidoSDL.h"

namespace {
std::vector<std::uint8_t> Wav(const char* nombre) {
    QFile f(QStringLiteral(TECLUMA_FUENTES_BENCH "/resources/sounds/") + QString::fromLatin1(nombre));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray b = f.readAll();
    return {b.begin(), b.end()};
}

std::unique_ptr<ReproductorSDL> Abrir(const char* controlador) {
    setenv("SDL_AUDIODRIVER", controlador, 1);
    auto r =
        std::make_unique<ReproductorSDL>(std::vector<std::vector<std::uint8_t>>{Wav("ACIERTO.wav"), Wav("FALLO.wav")});
    r->EsperarDispositivo(std::chrono::seconds(3));
    return r;
}

void Llamadas(benchmark::State& st, const char* controlador) {
    auto r = Abrir(controlador);
    PonerReproductorSonido(r.get());
    st.SetLabel(r->HayDispositivo() ? "device open" : "no device");
    bool acierto = true;
    for (auto _ : st) {
        ReproducirSonido(acierto ? Sonido::Acierto : Sonido::Fallo);
        acierto = !acierto;
    }
    PonerReproductorSonido(nullptr);
}

double CpuProcesoMs() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3;
}

// The CPU of every thread of the process (the caller, the keeper, SDL's mixer) for sounds
// at a typist's 20 a second, per sound.
void CpuPorSonido(benchmark::State& st) {
    auto r = Abrir("dummy");
    if (!r->HayDispositivo()) {
        st.SkipWithError("no dummy audio device");
        return;
    }
    PonerReproductorSonido(r.get());
    constexpr int Sonidos = 60;
    double cpu = 0;
    for (auto _ : st) {
        const double antes = CpuProcesoMs();
        for (int i = 0; i < Sonidos; ++i) {
            ReproducirSonido(Sonido::Acierto);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        cpu = CpuProcesoMs() - antes;
    }
    st.counters["cpu_ms_por_sonido"] = cpu / Sonidos;
    PonerReproductorSonido(nullptr);
}

// Time from the call to the mixer's first sample of that sound; `pausaMs` between sounds
// (after three seconds the idle device is closed, so the sound also pays for opening it).
void LatenciaMezclador(benchmark::State& st) {
    const auto pausa = std::chrono::milliseconds(st.range(0));
    auto r = Abrir("dummy");
    if (!r->HayDispositivo()) {
        st.SkipWithError("no dummy audio device");
        return;
    }
    PonerReproductorSonido(r.get());
    for (auto _ : st) {
        const auto antes = r->UltimaLatenciaNs();
        ReproducirSonido(Sonido::Acierto);
        while (r->UltimaLatenciaNs() == antes) std::this_thread::yield();
        st.SetIterationTime(static_cast<double>(r->UltimaLatenciaNs()) / 1e9);
        std::this_thread::sleep_for(pausa);
    }
    PonerReproductorSonido(nullptr);
}
}  // namespace

BENCHMARK_CAPTURE(Llamadas, DummyDriver, "dummy");
BENCHMARK_CAPTURE(Llamadas, NoDevice, "sin-dispositivo");
BENCHMARK(CpuPorSonido)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(LatenciaMezclador)->Arg(3)->UseManualTime()->Iterations(200)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(LatenciaMezclador)->Arg(3500)->UseManualTime()->Iterations(4)->Repetitions(3)->ReportAggregatesOnly(true);
