// How long a keystroke's sound costs the caller, and how soon it leaves the mixer.
//   SDL_AUDIODRIVER=dummy build/tecluma_bench --benchmark_filter=Sonido
// Under a PulseAudio-protocol server (and with parec installed) the same CPU per sound and the
// delay from the call to the sound heard on the server's monitor are measured for both ways
// out, SDL's stream and the server's own:
//   build/tecluma_bench --benchmark_filter='PorSonido|Audible'
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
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

// "" leaves the way out to the player: the sound server when one answers.
std::unique_ptr<ReproductorSDL> Abrir(const char* controlador) {
    if (*controlador)
        setenv("SDL_AUDIODRIVER", controlador, 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    auto r =
        std::make_unique<ReproductorSDL>(std::vector<std::vector<std::uint8_t>>{Wav("ACIERTO.wav"), Wav("FALLO.wav")});
    r->EsperarDispositivo(std::chrono::seconds(3));
    return r;
}

// The player for a benchmark that needs a device, and a sound server unless `controlador` is
// SDL's dummy; null (the benchmark marked skipped) without them. The label names the way out.
std::unique_ptr<ReproductorSDL> AbrirParaMedir(benchmark::State& st, const char* controlador) {
    if (std::strcmp(controlador, "dummy") != 0 && !HayServidorPulse()) {
        st.SkipWithError("no sound server");
        return nullptr;
    }
    auto r = Abrir(controlador);
    if (!r->HayDispositivo()) {
        st.SkipWithError("no audio device");
        return nullptr;
    }
    st.SetLabel(r->PorServidor() ? "sound server" : "SDL");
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
void CpuPorSonido(benchmark::State& st, const char* controlador) {
    auto r = AbrirParaMedir(st, controlador);
    if (!r) return;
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
// What the server's monitor hears, read through parec in small blocks, each stamped on arrival.
class Oido {
public:
    Oido() {
        int tubo[2];
        if (pipe(tubo) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(tubo[1], 1);
            close(tubo[0]);
            execlp("parec", "parec", "-d", "@DEFAULT_MONITOR@", "--raw", "--format=s16le", "--rate=44100",
                   "--channels=2", "--latency-msec=1", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(tubo[1]);
        fd_ = tubo[0];
        lector_ = std::thread([this] { Leer(); });
    }
    ~Oido() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        if (lector_.joinable()) lector_.join();
        if (fd_ >= 0) close(fd_);
    }
    // The first moment after `desde` with sound on the monitor (waits up to a second; 0: none).
    std::int64_t PrimerSonido(std::int64_t desde) {
        const std::int64_t limite = desde + 1'000'000'000;
        while (Ahora() < limite) {
            {
                std::lock_guard<std::mutex> l(mutex_);
                if (sonoro_ > desde) return sonoro_;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return 0;
    }
    bool Escucha() const { return fd_ >= 0; }

    static std::int64_t Ahora() {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

private:
    void Leer() {
        std::int16_t b[512];
        for (;;) {
            const ssize_t n = read(fd_, b, sizeof b);
            if (n <= 0) return;
            const std::int64_t llegada = Ahora();
            const auto muestras = static_cast<std::size_t>(n) / 2;  // both channels
            for (std::size_t i = 0; i < muestras; ++i) {
                if (std::abs(b[i]) > 500) {
                    // The sample was heard as many sample periods before the block arrived
                    // as follow it in the block.
                    const auto antes = static_cast<std::int64_t>((muestras - i) / 2 * 1'000'000'000ull / 44100);
                    std::lock_guard<std::mutex> l(mutex_);
                    sonoro_ = llegada - antes;
                    break;
                }
            }
        }
    }
    pid_t pid_ = -1;
    int fd_ = -1;
    std::thread lector_;
    std::mutex mutex_;
    std::int64_t sonoro_ = 0;
};

// From the call to the first sound on the server's monitor, the sounds 300 ms apart (a sound
// lasts about 100 ms): the delay until the server mixes it. The device's own buffer comes on
// top, as each stream asks for it (the server's own stream: 5 ms at most).
void LatenciaAudible(benchmark::State& st, const char* controlador) {
    auto r = AbrirParaMedir(st, controlador);
    if (!r) return;
    Oido oido;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::vector<double> ms;
    int perdidos = 0;
    bool acierto = true;
    for (auto _ : st) {
        const std::int64_t t0 = Oido::Ahora();
        r->Reproducir(acierto ? Sonido::Acierto : Sonido::Fallo);
        acierto = !acierto;
        const std::int64_t t1 = oido.PrimerSonido(t0);
        if (t1 == 0)
            ++perdidos;
        else
            ms.push_back(static_cast<double>(t1 - t0) / 1e6);
        st.SetIterationTime(t1 == 0 ? 0 : static_cast<double>(t1 - t0) / 1e9);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    // The median and the 95th percentile of the sounds heard; the ones not heard, apart.
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
        st.counters["mediana_ms"] = ms[ms.size() / 2];
        st.counters["p95_ms"] = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
    }
    st.counters["sin_sonido"] = perdidos;
}

BENCHMARK_CAPTURE(CpuPorSonido, DummyDriver, "dummy")->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CpuPorSonido, SDLPulse, "pulseaudio")->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CpuPorSonido, Servidor, "")->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LatenciaAudible, SDLPulse, "pulseaudio")
    ->UseManualTime()
    ->Iterations(40)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LatenciaAudible, Servidor, "")
    ->UseManualTime()
    ->Iterations(40)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LatenciaMezclador)->Arg(3)->UseManualTime()->Iterations(200)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(LatenciaMezclador)->Arg(3500)->UseManualTime()->Iterations(4)->Repetitions(3)->ReportAggregatesOnly(true);
