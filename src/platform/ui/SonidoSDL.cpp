#include "platform/ui/SonidoSDL.h"

#include <SDL.h>
#include <glob.h>
#include <pthread.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/Biblioteca.h"

namespace {
constexpr int FrecuenciaSalida = 22050;

// SDL2 is opened at run time, and only where a sound device may be: Debian's library brings
// some twenty libraries with it (sound servers, codecs, Wayland), over three megabytes of
// memory for a program that, on a machine without sound, would play nothing.
struct BibliotecaSDL {
    decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice = nullptr;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice = nullptr;
    decltype(&SDL_RWFromConstMem) RWFromConstMem = nullptr;
    decltype(&SDL_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&SDL_FreeWAV) FreeWAV = nullptr;
    decltype(&SDL_BuildAudioCVT) BuildAudioCVT = nullptr;
    decltype(&SDL_ConvertAudio) ConvertAudio = nullptr;
    decltype(&SDL_TLSCleanup) TLSCleanup = nullptr;

    bool Cargar() {
        const Biblioteca f("libSDL2-2.0.so.0");
        if (!f) return false;
        f(TLSCleanup, "SDL_TLSCleanup");
        // Kept loaded once opened: closing SDL does not give its libraries back anyway.
        return f(InitSubSystem, "SDL_InitSubSystem") && f(QuitSubSystem, "SDL_QuitSubSystem") &&
               f(OpenAudioDevice, "SDL_OpenAudioDevice") && f(CloseAudioDevice, "SDL_CloseAudioDevice") &&
               f(PauseAudioDevice, "SDL_PauseAudioDevice") && f(RWFromConstMem, "SDL_RWFromConstMem") &&
               f(LoadWAV_RW, "SDL_LoadWAV_RW") && f(FreeWAV, "SDL_FreeWAV") && f(BuildAudioCVT, "SDL_BuildAudioCVT") &&
               f(ConvertAudio, "SDL_ConvertAudio");
    }
};
BibliotecaSDL sdl;

bool Existe(const std::string& ruta) {
    struct stat st;
    return !ruta.empty() && stat(ruta.c_str(), &st) == 0;
}

}  // namespace

bool PuedeHaberSonido(const char* tarjetas) {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    if (driver && *driver) return true;
    if (std::getenv("PULSE_SERVER")) return true;
    if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run) {
        const std::string r = run;
        if (Existe(r + "/pulse/native") || Existe(r + "/pipewire-0")) return true;
    }
    glob_t g{};
    const bool tarjeta = glob(tarjetas, 0, nullptr, &g) == 0 && g.gl_pathc > 0;
    globfree(&g);
    return tarjeta;
}

namespace {

std::int64_t AhoraNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Decodes a WAVE file held in memory and converts it to mono 16-bit at the output rate.
std::vector<std::int16_t> Convertir(const std::vector<std::uint8_t>& wav) {
    std::vector<std::int16_t> r;
    if (wav.empty()) return r;
    SDL_AudioSpec formato;
    Uint8* datos = nullptr;
    Uint32 largo = 0;
    SDL_RWops* rw = sdl.RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    if (!rw || !sdl.LoadWAV_RW(rw, 1, &formato, &datos, &largo)) return r;
    SDL_AudioCVT cvt;
    if (sdl.BuildAudioCVT(&cvt, formato.format, formato.channels, formato.freq, AUDIO_S16SYS, 1, FrecuenciaSalida) <
        0) {
        sdl.FreeWAV(datos);
        return r;
    }
    std::vector<std::uint8_t> buf(static_cast<std::size_t>(largo) * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(buf.data(), datos, largo);
    sdl.FreeWAV(datos);
    cvt.buf = buf.data();
    cvt.len = static_cast<int>(largo);
    if (cvt.needed && sdl.ConvertAudio(&cvt) < 0) return r;
    const int bytes = cvt.needed ? cvt.len_cvt : cvt.len;
    r.resize(static_cast<std::size_t>(bytes) / 2);
    std::memcpy(r.data(), buf.data(), r.size() * 2);
    return r;
}
}  // namespace

ReproductorSDL::ReproductorSDL(std::vector<std::vector<std::uint8_t>> wavs) : wavs_(std::move(wavs)) {
    // SDL's audio start installs SIGINT and SIGTERM handlers that only queue a quit event the
    // program never reads, so `kill` would no longer end it. Set before the keeper thread runs.
    setenv(SDL_HINT_NO_SIGNAL_HANDLERS, "1", 0);
    guardian_ = std::thread([this] { Guardian(); });
}

ReproductorSDL::~ReproductorSDL() {
    {
        std::lock_guard<std::mutex> l(mutex_);
        fin_ = true;
        if (pulse_) pulse_->Parar();
    }
    aviso_.notify_all();
    if (guardian_.joinable()) guardian_.join();
}

bool ReproductorSDL::AbrirDispositivo() {
    SDL_AudioSpec quiero{};
    quiero.freq = FrecuenciaSalida;
    quiero.format = AUDIO_S16SYS;
    quiero.channels = 1;
    quiero.samples = 256;  // about 12 ms a period: a click starts at once
    quiero.callback = &ReproductorSDL::Rellenar;
    quiero.userdata = this;
    dispositivo_ = sdl.OpenAudioDevice(nullptr, 0, &quiero, nullptr, 0);
    if (dispositivo_ == 0) return false;
    periodosSilencio_.store(0, std::memory_order_relaxed);
    sdl.PauseAudioDevice(dispositivo_, 0);
    abierto_.store(true);
    return true;
}

// True when the player ended while the server played; false when no server answered or it
// went away, and SDL takes over.
bool ReproductorSDL::ServirPorServidor() {
    // A driver asked for by name (the tests' dummy device) is SDL's to open.
    if (const char* d = std::getenv("SDL_AUDIODRIVER"); (d && *d) || !HayServidorPulse()) return false;
    {
        std::lock_guard<std::mutex> l(mutex_);
        if (fin_) return true;
        pulse_ = std::make_unique<SalidaPulse>();
    }
    if (!pulse_->Conectar(wavs_)) {
        std::lock_guard<std::mutex> l(mutex_);
        return fin_;  // stopped while connecting: nothing to fall back to
    }
    servidor_.store(pulse_.get(), std::memory_order_release);
    disponible_.store(true, std::memory_order_release);
    listo_.store(true, std::memory_order_release);
    const bool parado = pulse_->Servir();
    servidor_.store(nullptr, std::memory_order_release);
    disponible_.store(false, std::memory_order_release);
    return parado;
}

void ReproductorSDL::Guardian() {
    // Named, so that its share of the CPU shows apart from the window thread's.
    pthread_setname_np(pthread_self(), "Sonido");
    if (ServirPorServidor()) {
        listo_.store(true, std::memory_order_release);
        return;
    }
    bool iniciado = PuedeHaberSonido() && sdl.Cargar() && sdl.InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (iniciado) {
        for (const auto& w : wavs_) pcm_.push_back(Convertir(w));
        if (AbrirDispositivo()) disponible_.store(true, std::memory_order_release);
    }
    listo_.store(true, std::memory_order_release);
    // About three seconds of silence (256-sample periods at 22050 Hz) before closing.
    constexpr int PeriodosAntesDeCerrar = 260;
    std::unique_lock<std::mutex> l(mutex_);
    while (!fin_ && disponible_.load(std::memory_order_relaxed)) {
        if (despertar_) {
            despertar_ = false;
            if (dispositivo_ == 0) {
                l.unlock();
                if (!iniciado) iniciado = sdl.InitSubSystem(SDL_INIT_AUDIO) == 0;
                if (iniciado) AbrirDispositivo();
                l.lock();
            } else {
                periodosSilencio_.store(0, std::memory_order_relaxed);
            }
        } else if (dispositivo_ != 0 && periodosSilencio_.load(std::memory_order_relaxed) > PeriodosAntesDeCerrar) {
            // Against Reproducir's fast path: either it sees the stream closing and wakes us,
            // or we see the silence it broke and keep the stream.
            abierto_.store(false);
            if (periodosSilencio_.load() <= PeriodosAntesDeCerrar) {
                abierto_.store(true);
            } else {
                l.unlock();
                sdl.CloseAudioDevice(dispositivo_);
                // The subsystem too: with a sound server its client keeps a thread of its own
                // (hot-plug events) that a silent program does not need.
                sdl.QuitSubSystem(SDL_INIT_AUDIO);
                iniciado = false;
                l.lock();
                dispositivo_ = 0;
            }
        }
        if (dispositivo_ == 0)
            aviso_.wait(l, [this] { return fin_ || despertar_; });
        else
            aviso_.wait_for(l, std::chrono::milliseconds(500), [this] { return fin_ || despertar_; });
    }
    l.unlock();
    if (dispositivo_ != 0) sdl.CloseAudioDevice(dispositivo_);
    if (iniciado) sdl.QuitSubSystem(SDL_INIT_AUDIO);
    // SDL keeps per-thread data (its error text) of a thread it did not create until told.
    if (sdl.TLSCleanup) sdl.TLSCleanup();
}

bool ReproductorSDL::EsperarDispositivo(std::chrono::milliseconds limite) {
    auto fin = std::chrono::steady_clock::now() + limite;
    while (!listo_.load(std::memory_order_acquire) && std::chrono::steady_clock::now() < fin)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return HayDispositivo();
}

void ReproductorSDL::Reproducir(Sonido s) {
    if (!HayDispositivo()) return;
    if (SalidaPulse* p = servidor_.load(std::memory_order_acquire)) {
        p->Tocar(s);
        return;
    }
    instantePeticion_.store(AhoraNs(), std::memory_order_relaxed);
    const std::uint32_t anterior = peticion_.load(std::memory_order_relaxed);
    peticion_.store((((anterior >> 8) + 1) << 8) | static_cast<std::uint32_t>(s), std::memory_order_release);
    // While the stream runs the mixer picks the request up by itself: the keeper need not be
    // woken (a thread switch at every keystroke), only told that the silence is broken.
    periodosSilencio_.store(0);
    if (abierto_.load()) return;
    {
        // The keeper holds this only for a few instructions, never across a device call.
        std::lock_guard<std::mutex> l(mutex_);
        despertar_ = true;
    }
    aviso_.notify_one();
}

void ReproductorSDL::Rellenar(void* yo, std::uint8_t* flujo, int bytes) {
    auto* r = static_cast<ReproductorSDL*>(yo);
    auto* salida = reinterpret_cast<std::int16_t*>(flujo);
    const std::size_t n = static_cast<std::size_t>(bytes) / 2;
    const std::uint32_t p = r->peticion_.load(std::memory_order_acquire);
    bool nuevo = false;
    if (p != r->vista_) {
        r->vista_ = p;
        r->actual_ = static_cast<int>(p & 0xFF);
        r->posicion_ = 0;
        nuevo = true;
    }
    std::size_t escritos = 0;
    if (r->actual_ >= 0 && static_cast<std::size_t>(r->actual_) < r->pcm_.size()) {
        const auto& pcm = r->pcm_[static_cast<std::size_t>(r->actual_)];
        if (r->posicion_ < pcm.size()) {
            escritos = std::min(n, pcm.size() - r->posicion_);
            std::memcpy(salida, pcm.data() + r->posicion_, escritos * 2);
            r->posicion_ += escritos;
        }
    }
    std::memset(salida + escritos, 0, (n - escritos) * 2);
    if (escritos == 0) r->periodosSilencio_.fetch_add(1, std::memory_order_relaxed);
    if (nuevo && escritos > 0)
        r->latencia_.store(AhoraNs() - r->instantePeticion_.load(std::memory_order_relaxed), std::memory_order_release);
}
