#include "platform/ui/SonidoPulse.h"

#include <pulse/pulseaudio.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <numbers>
#include <numeric>
#include <string>

#include "platform/Biblioteca.h"

namespace {

// libpulse brings a dozen libraries of its own (codecs among them): opened only when a
// server is there to talk to.
struct BibliotecaPulse {
    decltype(&pa_mainloop_new) MainloopNew = nullptr;
    decltype(&pa_mainloop_free) MainloopFree = nullptr;
    decltype(&pa_mainloop_get_api) MainloopGetApi = nullptr;
    decltype(&pa_mainloop_prepare) MainloopPrepare = nullptr;
    decltype(&pa_mainloop_poll) MainloopPoll = nullptr;
    decltype(&pa_mainloop_dispatch) MainloopDispatch = nullptr;
    decltype(&pa_mainloop_wakeup) MainloopWakeup = nullptr;
    decltype(&pa_context_new) ContextNew = nullptr;
    decltype(&pa_context_connect) ContextConnect = nullptr;
    decltype(&pa_context_get_state) ContextGetState = nullptr;
    decltype(&pa_context_disconnect) ContextDisconnect = nullptr;
    decltype(&pa_context_unref) ContextUnref = nullptr;
    decltype(&pa_context_get_server_info) ContextGetServerInfo = nullptr;
    decltype(&pa_stream_new) StreamNew = nullptr;
    decltype(&pa_stream_connect_playback) StreamConnectPlayback = nullptr;
    decltype(&pa_stream_get_state) StreamGetState = nullptr;
    decltype(&pa_stream_write) StreamWrite = nullptr;
    decltype(&pa_stream_cork) StreamCork = nullptr;
    decltype(&pa_stream_disconnect) StreamDisconnect = nullptr;
    decltype(&pa_stream_unref) StreamUnref = nullptr;
    decltype(&pa_operation_unref) OperationUnref = nullptr;
    decltype(&pa_operation_get_state) OperationGetState = nullptr;
    decltype(&pa_usec_to_bytes) UsecToBytes = nullptr;

    bool Cargar() {
        const Biblioteca f("libpulse.so.0");
        if (!f) return false;
        // Kept loaded: a library with threads-local state is not safely closed.
        return f(MainloopNew, "pa_mainloop_new") && f(MainloopFree, "pa_mainloop_free") &&
               f(MainloopGetApi, "pa_mainloop_get_api") && f(MainloopPrepare, "pa_mainloop_prepare") &&
               f(MainloopPoll, "pa_mainloop_poll") && f(MainloopDispatch, "pa_mainloop_dispatch") &&
               f(MainloopWakeup, "pa_mainloop_wakeup") && f(ContextNew, "pa_context_new") &&
               f(ContextConnect, "pa_context_connect") && f(ContextGetState, "pa_context_get_state") &&
               f(ContextDisconnect, "pa_context_disconnect") && f(ContextUnref, "pa_context_unref") &&
               f(ContextGetServerInfo, "pa_context_get_server_info") && f(StreamNew, "pa_stream_new") &&
               f(StreamConnectPlayback, "pa_stream_connect_playback") && f(StreamGetState, "pa_stream_get_state") &&
               f(StreamWrite, "pa_stream_write") && f(StreamCork, "pa_stream_cork") &&
               f(StreamDisconnect, "pa_stream_disconnect") && f(StreamUnref, "pa_stream_unref") &&
               f(OperationUnref, "pa_operation_unref") && f(OperationGetState, "pa_operation_get_state") &&
               f(UsecToBytes, "pa_usec_to_bytes");
    }
};
BibliotecaPulse pa;

bool CargarPulse() {
    static std::once_flag una;
    static bool cargada = false;
    std::call_once(una, [] { cargada = pa.Cargar(); });
    return cargada;
}

std::int64_t AhoraNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool Existe(const std::string& ruta) {
    struct stat st;
    return !ruta.empty() && stat(ruta.c_str(), &st) == 0;
}

std::uint32_t Leer32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t{p[3]} << 24); }
std::uint16_t Leer16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// Windowed-sinc interpolation (Blackman window, 16 zero crossings a side), low-passed below
// the lower of the two Nyquist rates. The rates' ratio is rational, so the kernel takes only
// out / gcd(in, out) phases: computed once each, start-up pays no per-sample sines.
std::vector<std::int16_t> Remuestrear(const std::vector<float>& x, int de, int a) {
    const auto redondear = [](double v) {
        return static_cast<std::int16_t>(std::lround(std::clamp(v, -32768.0, 32767.0)));
    };
    if (de == a || x.empty()) {
        std::vector<std::int16_t> r(x.size());
        std::transform(x.begin(), x.end(), r.begin(), [&](float v) { return redondear(v); });
        return r;
    }
    constexpr int Cruces = 16;
    const double corte = std::min(1.0, static_cast<double>(a) / de);  // in input Nyquist units
    const double ancho = Cruces / corte;                              // half-width in input samples
    const long m = static_cast<long>(std::ceil(ancho)) + 1;
    const long g = std::gcd(de, a), fases = a / g;
    std::vector<double> pesos(static_cast<std::size_t>(fases * (2 * m + 1)));
    for (long f = 0; f < fases; ++f) {
        const double fraccion = static_cast<double>(f * g) / a;  // of an input sample
        double* w = &pesos[static_cast<std::size_t>(f * (2 * m + 1))];
        double suma = 0;
        for (long k = -m; k <= m; ++k) {
            const double d = fraccion - static_cast<double>(k);
            double v = 0;
            if (std::abs(d) < ancho) {
                const double u = d / ancho;
                const double ventana =
                    0.42 + 0.5 * std::cos(std::numbers::pi * u) + 0.08 * std::cos(2 * std::numbers::pi * u);
                v = (d == 0 ? 1.0 : std::sin(std::numbers::pi * corte * d) / (std::numbers::pi * corte * d)) * ventana;
            }
            w[k + m] = v;
            suma += v;
        }
        // Each phase sums to one: the level holds, and the ends fade like the source.
        for (long k = 0; k <= 2 * m; ++k) w[k] /= suma;
    }
    const auto n = static_cast<std::size_t>(static_cast<long long>(x.size()) * a / de);
    std::vector<std::int16_t> r(n);
    for (std::size_t j = 0; j < n; ++j) {
        const long long t = static_cast<long long>(j) * de;
        const long base = static_cast<long>(t / a), f = static_cast<long>(t % a) / g;
        const double* w = &pesos[static_cast<std::size_t>(f * (2 * m + 1))];
        double v = 0;
        for (long k = -m; k <= m; ++k) {
            const long i = base + k;
            if (i >= 0 && static_cast<std::size_t>(i) < x.size()) v += w[k + m] * x[static_cast<std::size_t>(i)];
        }
        r[j] = redondear(v);
    }
    return r;
}

}  // namespace

std::vector<std::int16_t> DecodificarWav(const std::vector<std::uint8_t>& wav, int frecuencia) {
    if (wav.size() < 12 || std::memcmp(wav.data(), "RIFF", 4) != 0 || std::memcmp(wav.data() + 8, "WAVE", 4) != 0)
        return {};
    int canales = 0, bits = 0, origen = 0;
    const std::uint8_t* datos = nullptr;
    std::size_t largo = 0;
    for (std::size_t i = 12; i + 8 <= wav.size();) {
        const std::uint8_t* trozo = wav.data() + i;
        const std::size_t tam = std::min<std::size_t>(Leer32(trozo + 4), wav.size() - i - 8);
        if (std::memcmp(trozo, "fmt ", 4) == 0 && tam >= 16) {
            if (Leer16(trozo + 8) != 1) return {};  // PCM only
            canales = Leer16(trozo + 10);
            origen = static_cast<int>(Leer32(trozo + 12));
            bits = Leer16(trozo + 22);
        } else if (std::memcmp(trozo, "data", 4) == 0) {
            datos = trozo + 8;
            largo = tam;
        }
        i += 8 + tam + (tam & 1);
    }
    if (!datos || canales < 1 || origen <= 0 || frecuencia <= 0 || (bits != 8 && bits != 16)) return {};
    const std::size_t marco = static_cast<std::size_t>(canales) * (bits / 8);
    std::vector<float> mono(largo / marco);
    for (std::size_t m = 0; m < mono.size(); ++m) {
        float suma = 0;
        for (int c = 0; c < canales; ++c) {
            const std::uint8_t* p = datos + m * marco + static_cast<std::size_t>(c) * (bits / 8);
            suma += bits == 8 ? static_cast<float>((p[0] - 128) * 256)
                              : static_cast<float>(static_cast<std::int16_t>(Leer16(p)));
        }
        mono[m] = suma / static_cast<float>(canales);
    }
    return Remuestrear(mono, origen, frecuencia);
}

bool HayServidorPulse() {
    if (const char* s = std::getenv("PULSE_SERVER"); s && *s) return true;
    const char* run = std::getenv("XDG_RUNTIME_DIR");
    return run && *run && Existe(std::string(run) + "/pulse/native");
}

SalidaPulse::SalidaPulse() {
    if (CargarPulse()) bucle_ = pa.MainloopNew();
}

SalidaPulse::~SalidaPulse() {
    // Disconnecting ends the stream on the server at once: no sound is left playing, and no
    // answer is waited for, so a server that went away cannot hold the exit.
    if (flujo_) {
        pa.StreamDisconnect(flujo_);
        pa.StreamUnref(flujo_);
    }
    if (contexto_) {
        pa.ContextDisconnect(contexto_);
        pa.ContextUnref(contexto_);
    }
    if (bucle_) pa.MainloopFree(bucle_);
}

void SalidaPulse::Parar() {
    parar_.store(true);
    if (bucle_) pa.MainloopWakeup(bucle_);
}

void SalidaPulse::Tocar(Sonido s) {
    instantePeticion_.store(AhoraNs(), std::memory_order_relaxed);
    const std::uint32_t anterior = peticion_.load(std::memory_order_relaxed);
    peticion_.store((((anterior >> 8) + 1) << 8) | static_cast<std::uint32_t>(s), std::memory_order_release);
    pa.MainloopWakeup(bucle_);
}

bool SalidaPulse::Roto() const {
    if (!contexto_ || !PA_CONTEXT_IS_GOOD(pa.ContextGetState(contexto_))) return true;
    return flujo_ && !PA_STREAM_IS_GOOD(pa.StreamGetState(flujo_));
}

// Runs the loop until `hecho`, for at most a few seconds: a server that accepts but never
// answers leaves the sounds to the fallback rather than to nobody.
bool SalidaPulse::Esperar(bool (*hecho)(SalidaPulse&)) {
    const std::int64_t limite = AhoraNs() + 3'000'000'000;
    while (!parar_.load()) {
        if (hecho(*this)) return true;
        const std::int64_t falta = limite - AhoraNs();
        if (Roto() || falta <= 0) return false;
        if (pa.MainloopPrepare(bucle_, static_cast<int>(falta / 1000)) < 0 || pa.MainloopPoll(bucle_) < 0 ||
            pa.MainloopDispatch(bucle_) < 0)
            return false;
    }
    return false;
}

bool SalidaPulse::Conectar(const std::vector<std::vector<std::uint8_t>>& wavs) {
    if (!bucle_) return false;
    contexto_ = pa.ContextNew(pa.MainloopGetApi(bucle_), "Tecluma");
    if (!contexto_ || pa.ContextConnect(contexto_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return false;
    if (!Esperar([](SalidaPulse& s) { return pa.ContextGetState(s.contexto_) == PA_CONTEXT_READY; })) return false;

    // The sounds at the server's own rate: it then mixes them without resampling each one.
    pa_operation* op = pa.ContextGetServerInfo(
        contexto_,
        [](pa_context*, const pa_server_info* i, void* yo) {
            if (i) static_cast<SalidaPulse*>(yo)->frecuencia_ = static_cast<int>(i->sample_spec.rate);
        },
        this);
    if (!op) return false;
    const bool respondido = Esperar([](SalidaPulse& s) { return s.frecuencia_ != 0; });
    pa.OperationUnref(op);
    if (!respondido || frecuencia_ <= 0) return false;
    std::size_t largo = 0;
    for (const auto& w : wavs) {
        pcm_.push_back(DecodificarWav(w, frecuencia_));
        largo = std::max(largo, pcm_.back().size());
    }
    for (auto& p : pcm_) p.resize(largo, 0);

    const pa_sample_spec formato{PA_SAMPLE_S16NE, static_cast<std::uint32_t>(frecuencia_), 1};
    flujo_ = pa.StreamNew(contexto_, "Sonidos de las teclas", &formato, nullptr);
    if (!flujo_) return false;
    // The server splits tlength between the device, (tlength - 2 minreq) / 2 = 5 ms here, so a
    // sound starts within a few ms, and the stream's queue, which asks for data at most once
    // per minreq played: a few wake-ups a sound instead of one every few ms. Started paused,
    // so the first sound's write and start arrive together.
    pa_buffer_attr atributos{};
    atributos.maxlength = static_cast<std::uint32_t>(-1);
    atributos.tlength = static_cast<std::uint32_t>(pa.UsecToBytes(90'000, &formato));
    atributos.minreq = static_cast<std::uint32_t>(pa.UsecToBytes(40'000, &formato));
    atributos.prebuf = static_cast<std::uint32_t>(-1);
    atributos.fragsize = static_cast<std::uint32_t>(-1);
    const auto banderas = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_START_CORKED);
    if (pa.StreamConnectPlayback(flujo_, nullptr, &atributos, banderas, nullptr, nullptr) < 0) return false;
    return Esperar([](SalidaPulse& s) { return pa.StreamGetState(s.flujo_) == PA_STREAM_READY; });
}

void SalidaPulse::Escribir(int sonido) {
    if (sonido < 0 || static_cast<std::size_t>(sonido) >= pcm_.size() || pcm_[0].empty()) return;
    const auto& pcm = pcm_[static_cast<std::size_t>(sonido)];
    // Written where the server reads next: the new sound replaces whatever of the old one was
    // still to play (all are of one length), as a new sound cuts the one playing.
    pa.StreamWrite(flujo_, pcm.data(), pcm.size() * sizeof(std::int16_t), nullptr, 0, PA_SEEK_RELATIVE_ON_READ);
    if (pausado_) {
        pa.OperationUnref(pa.StreamCork(flujo_, 0, nullptr, nullptr));
        pausado_ = false;
    }
}

bool SalidaPulse::Servir() {
    // A silent stream is paused after three seconds, so the server may rest the device too.
    constexpr std::int64_t SilencioAntesDePausarNs = 3'000'000'000;
    while (!parar_.load()) {
        if (Roto()) return false;
        const std::uint32_t p = peticion_.load(std::memory_order_acquire);
        if (p != vista_) {
            vista_ = p;
            Escribir(static_cast<int>(p & 0xFF));
            ultimoSonidoNs_ = AhoraNs();
            latencia_.store(ultimoSonidoNs_ - instantePeticion_.load(std::memory_order_relaxed),
                            std::memory_order_release);
        }
        int espera = -1;
        if (!pausado_) {
            const std::int64_t falta = ultimoSonidoNs_ + SilencioAntesDePausarNs - AhoraNs();
            if (falta <= 0) {
                pa.OperationUnref(pa.StreamCork(flujo_, 1, nullptr, nullptr));
                pausado_ = true;
            } else {
                espera = static_cast<int>(falta / 1000);
            }
        }
        if (pa.MainloopPrepare(bucle_, espera) < 0 || pa.MainloopPoll(bucle_) < 0 || pa.MainloopDispatch(bucle_) < 0)
            return false;
    }
    return true;
}
