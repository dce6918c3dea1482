// The sounds played straight to a sound server: decoded at the server's rate at the same level,
// heard on the server's sink, no stream left after the player, and no hang when the server goes
// away. The server is a private PulseAudio with a null sink.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "apoyo/Onda.h"
#include "platform/ui/SonidoPulse.h"
#include "platform/ui/SonidoSDL.h"

namespace {
using namespace std::chrono_literals;

// The level a listener hears: the median of the loud samples' magnitudes.
double Nivel(const std::vector<std::int16_t>& x) {
    std::vector<int> m;
    for (auto v : x)
        if (std::abs(v) > 500) m.push_back(std::abs(v));
    if (m.empty()) return 0;
    std::nth_element(m.begin(), m.begin() + static_cast<long>(m.size() / 2), m.end());
    return m[m.size() / 2];
}

bool EnRuta(const char* programa) {
    const char* ruta = std::getenv("PATH");
    std::string r = ruta ? ruta : "";
    for (std::size_t i = 0; i <= r.size();) {
        const std::size_t j = std::min(r.find(':', i), r.size());
        if (access((r.substr(i, j - i) + "/" + programa).c_str(), X_OK) == 0) return true;
        i = j + 1;
    }
    return false;
}

pid_t Lanzar(const std::vector<std::string>& argumentos) {
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> a;
        for (const auto& s : argumentos) a.push_back(const_cast<char*>(s.c_str()));
        a.push_back(nullptr);
        if (std::freopen("/dev/null", "w", stdout) == nullptr) _exit(126);
        if (std::freopen("/dev/null", "w", stderr) == nullptr) _exit(126);
        execvp(a[0], a.data());
        _exit(127);
    }
    return pid;
}

void Terminar(pid_t& pid, int senal = SIGTERM) {
    if (pid <= 0) return;
    kill(pid, senal);
    waitpid(pid, nullptr, 0);
    pid = 0;
}

// A private server in its own runtime folder, found by the player through XDG_RUNTIME_DIR.
class ServidorPulse : public ::testing::Test {
protected:
    void SetUp() override {
        if (!EnRuta("pulseaudio")) GTEST_SKIP() << "pulseaudio is not installed";
        for (const char* n : {"XDG_RUNTIME_DIR", "SDL_AUDIODRIVER", "PULSE_SERVER", "HOME"})
            if (const char* v = std::getenv(n))
                antes_.emplace_back(n, v);
            else
                antes_.emplace_back(n, std::nullopt);
        dir_ = Carpeta();
        std::filesystem::create_directories(dir_ / "casa");
        setenv("XDG_RUNTIME_DIR", dir_.c_str(), 1);
        setenv("HOME", (dir_ / "casa").c_str(), 1);
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("PULSE_SERVER");
        servidor_ = Lanzar({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=false", "-L",
                            anonimo_ ? "module-native-protocol-unix auth-anonymous=1" : "module-native-protocol-unix",
                            "-L", sumidero_.empty() ? "module-null-sink" : sumidero_});
        const auto limite = std::chrono::steady_clock::now() + 10s;
        while (!std::filesystem::exists(dir_ / "pulse" / "native") && std::chrono::steady_clock::now() < limite)
            std::this_thread::sleep_for(20ms);
        if (!std::filesystem::exists(dir_ / "pulse" / "native")) GTEST_SKIP() << "the sound server did not start";
    }
    void TearDown() override {
        Terminar(servidor_);
        for (const auto& [n, v] : antes_)
            if (v)
                setenv(n.c_str(), v->c_str(), 1);
            else
                unsetenv(n.c_str());
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }

    // The server's runtime folder.
    static std::filesystem::path Carpeta() {
        return std::filesystem::temp_directory_path() / ("pulse-" + std::to_string(getpid()));
    }
    std::filesystem::path dir_;
    bool anonimo_ = true;   // the server lets any client in
    std::string sumidero_;  // the server's sink module, when not a null sink
    pid_t servidor_ = 0;
    std::vector<std::pair<std::string, std::optional<std::string>>> antes_;
};

// A server that lets in only its own user's clients (they prove who they are with the process's
// credentials or the server's cookie), and plays into a pipe at the pace of the clock: what it
// plays can be read back in real time.
class ServidorPulsePropio : public ServidorPulse {
protected:
    void SetUp() override {
        anonimo_ = false;
        sumidero_ = "module-pipe-sink file=" + (Carpeta() / "salida").string() +
                    " format=s16le rate=44100 channels=1 use_system_clock_for_timing=yes";
        ServidorPulse::SetUp();
    }
};

// Waits until the player has handed the sound to the server.
bool Llega(ReproductorSDL& r, Sonido s) {
    const auto antes = r.UltimaLatenciaNs();
    r.Reproducir(s);
    const auto limite = std::chrono::steady_clock::now() + 2s;
    while (r.UltimaLatenciaNs() == antes && std::chrono::steady_clock::now() < limite) std::this_thread::sleep_for(1ms);
    return r.UltimaLatenciaNs() != antes;
}
}  // namespace

TEST(SonidoPulse, WavesAreDecodedAtTheServersRateAtTheSameLevel) {
    struct Caso {
        const char* que;
        std::vector<std::uint8_t> wav;
        int frecuencia;
        std::size_t muestras;  // expected at `frecuencia`
    };
    const Caso casos[] = {
        {"11025 Hz to 44100", Onda(11025, 1100, 8000), 44100, 4400},
        {"22050 Hz to 48000", Onda(22050, 2205, 8000), 48000, 4800},
        {"44100 Hz down to 22050", Onda(44100, 4410, 8000), 22050, 2205},
        {"22050 Hz kept", Onda(22050, 1000, 8000), 22050, 1000},
        {"8-bit stereo", Onda(22050, 1000, 8000, 8, 2), 44100, 2000},
    };
    for (const Caso& c : casos) {
        const auto pcm = DecodificarWav(c.wav, c.frecuencia);
        EXPECT_EQ(pcm.size(), c.muestras) << c.que;
        EXPECT_NEAR(Nivel(pcm), 8000, 400) << c.que;
    }
    auto roto = Onda(22050, 100, 8000);
    std::memcpy(&roto[8], "AVI ", 4);
    EXPECT_TRUE(DecodificarWav(roto, 44100).empty());
    auto comprimido = Onda(22050, 100, 8000);
    comprimido[20] = 2;  // ADPCM
    EXPECT_TRUE(DecodificarWav(comprimido, 44100).empty());
    EXPECT_TRUE(DecodificarWav({}, 44100).empty());
}

// Where the player looks for the server: the first local socket that PULSE_SERVER names, else
// the runtime folder's; a server reached only over the network is left to SDL.
TEST_F(ServidorPulse, TheServersSocketIsFoundAsTheEnvironmentNamesIt) {
    const std::string propio = (dir_ / "pulse" / "native").string();
    const struct {
        const char* servidor;  // nullptr: PULSE_SERVER unset
        std::string socket;
    } casos[] = {
        {nullptr, propio},
        {"unix:/run/otro/native", "/run/otro/native"},
        {"/run/otro/native", "/run/otro/native"},
        {"{5a1c}unix:/run/otro/native", "/run/otro/native"},
        {"tcp:equipo:4713 unix:/run/otro/native", "/run/otro/native"},
        {"tcp:equipo:4713", ""},
        {"equipo", ""},
    };
    for (const auto& c : casos) {
        if (c.servidor)
            setenv("PULSE_SERVER", c.servidor, 1);
        else
            unsetenv("PULSE_SERVER");
        EXPECT_EQ(SocketPulse(), c.socket) << (c.servidor ? c.servidor : "unset");
    }
    unsetenv("PULSE_SERVER");
    setenv("XDG_RUNTIME_DIR", (dir_ / "casa").c_str(), 1);
    EXPECT_EQ(SocketPulse(), "") << "no socket in the runtime folder";
}

// The player's end ends its stream on the server: nothing is left to play after the exit.
TEST_F(ServidorPulse, NoStreamOutlivesThePlayer) {
    if (!EnRuta("pactl")) GTEST_SKIP() << "pactl is not installed";
    const auto flujos = [] {
        std::string r;
        if (FILE* f = popen("pactl list short sink-inputs", "r")) {
            char b[256];
            while (std::fgets(b, sizeof b, f)) r += b;
            pclose(f);
        }
        return std::count(r.begin(), r.end(), '\n');
    };
    auto r = std::make_unique<ReproductorSDL>(
        std::vector<std::vector<std::uint8_t>>{Onda(22050, 22050, 8000), Onda(22050, 1100, 0)});
    ASSERT_TRUE(r->EsperarDispositivo(3s));
    ASSERT_TRUE(r->PorServidor());
    r->Reproducir(Sonido::Acierto);  // a second of tone, still playing when the player goes
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(flujos(), 1);
    r.reset();
    const auto limite = std::chrono::steady_clock::now() + 2s;
    while (flujos() != 0 && std::chrono::steady_clock::now() < limite) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(flujos(), 0);
}

TEST_F(ServidorPulse, SoundsStillPlayAfterTheIdlePauseAndTheServerCanGo) {
    ReproductorSDL r({Onda(22050, 2000, 8000), Onda(22050, 2000, 8000)});
    ASSERT_TRUE(r.EsperarDispositivo(3s));
    ASSERT_TRUE(r.PorServidor());
    EXPECT_TRUE(Llega(r, Sonido::Acierto));
    std::this_thread::sleep_for(3500ms);  // the stream is paused after three silent seconds
    EXPECT_TRUE(Llega(r, Sonido::Acierto)) << "after the idle pause";
    // The server goes: sounds are dropped, never waited for, and the player still ends.
    Terminar(servidor_, SIGKILL);
    for (int i = 0; i < 5; ++i) {
        r.Reproducir(Sonido::Fallo);
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_FALSE(r.PorServidor());
}

// A socket left behind by a server that is gone: SDL is asked instead, without a wait.
TEST_F(ServidorPulse, NoServerBehindTheSocketLeavesTheSoundsToSDL) {
    Terminar(servidor_, SIGKILL);
    std::filesystem::remove(dir_ / "pulse" / "native");
    std::ofstream(dir_ / "pulse" / "native").put('x');
    ReproductorSDL r({Onda(22050, 2000, 8000), Onda(22050, 2000, 8000)});
    r.EsperarDispositivo(5s);
    EXPECT_FALSE(r.PorServidor());
    r.Reproducir(Sonido::Acierto);
}

// A socket whose listener does not speak the protocol: one that never answers, and one that
// answers with a packet no server sends. SDL is asked instead, within the greeting's few
// seconds, and nothing hangs.
TEST_F(ServidorPulse, AListenerThatSpeaksNoProtocolLeavesTheSoundsToSDL) {
    Terminar(servidor_, SIGKILL);
    const auto ruta = dir_ / "pulse" / "native";
    for (const bool responde : {false, true}) {
        std::filesystem::remove(ruta);
        const int escucha = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un d{};
        d.sun_family = AF_UNIX;
        std::strcpy(d.sun_path, ruta.c_str());
        ASSERT_EQ(bind(escucha, reinterpret_cast<sockaddr*>(&d), sizeof d), 0);
        ASSERT_EQ(listen(escucha, 1), 0);
        // The player's connection gets the silence or the garbage; any later one (SDL's own
        // try at the server) is closed at once.
        std::thread falso([&, responde] {
            const int c = accept(escucha, nullptr, nullptr);
            if (c < 0) return;
            if (responde) {
                // A packet of 4 GiB on the requests' channel.
                const std::uint8_t cabecera[20] = {0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0xFF, 0xFF};
                [[maybe_unused]] auto n = write(c, cabecera, sizeof cabecera);
            }
            for (int otra; (otra = accept(escucha, nullptr, nullptr)) >= 0;) close(otra);
            close(c);
        });
        const auto antes = std::chrono::steady_clock::now();
        {
            ReproductorSDL r({Onda(22050, 2000, 8000), Onda(22050, 2000, 8000)});
            r.EsperarDispositivo(6s);
            EXPECT_FALSE(r.PorServidor()) << (responde ? "garbage" : "silence");
            r.Reproducir(Sonido::Acierto);
        }
        EXPECT_LT(std::chrono::steady_clock::now() - antes, responde ? 1s : 4s) << (responde ? "garbage" : "silence");
        shutdown(escucha, SHUT_RDWR);
        close(escucha);
        falso.join();
    }
}

// What the server's sink plays: each sound whole, at its level, and a new sound cutting the one
// before rather than queued behind it.
TEST_F(ServidorPulsePropio, TheSoundsAreHeardOnTheSinkAtTheirLevel) {
    // No cookie where the player looks: the server must take the process's credentials.
    setenv("HOME", (dir_ / "otra").c_str(), 1);
    const auto grabacion = dir_ / "salida.raw";
    pid_t lector = Lanzar({"sh", "-c", "exec cat '" + (dir_ / "salida").string() + "' > '" + grabacion.string() + "'"});
    // The quieter sound lasts a second, so that the louder one surely comes while it plays,
    // however late a loaded machine lets the test go on.
    ReproductorSDL r({Onda(22050, 4410, 8000), Onda(22050, 22050, 3000)});
    ASSERT_TRUE(r.EsperarDispositivo(3s));
    ASSERT_TRUE(r.PorServidor());
    ASSERT_TRUE(Llega(r, Sonido::Acierto));  // 200 ms at 8000
    std::this_thread::sleep_for(400ms);
    ASSERT_TRUE(Llega(r, Sonido::Fallo));  // a second at 3000
    std::this_thread::sleep_for(100ms);
    ASSERT_TRUE(Llega(r, Sonido::Acierto));  // cuts the one before
    std::this_thread::sleep_for(500ms);
    Terminar(lector);

    std::ifstream f(grabacion, std::ios::binary);
    std::vector<std::int16_t> x;
    for (std::int16_t v; f.read(reinterpret_cast<char*>(&v), sizeof v);) x.push_back(v);
    // The loud stretches, as (first sample, length); a stretch ends at 20 ms of quiet (a square
    // wave crosses zero in a sample or two).
    std::vector<std::pair<std::size_t, std::size_t>> tramos;
    for (std::size_t i = 0; i < x.size();) {
        if (std::abs(x[i]) < 500) {
            ++i;
            continue;
        }
        std::size_t j = i, ultimo = i;
        for (; j < x.size() && j - ultimo < 882; ++j)
            if (std::abs(x[j]) >= 500) ultimo = j;
        tramos.emplace_back(i, ultimo + 1 - i);
        i = j;
    }
    ASSERT_EQ(tramos.size(), 2u) << "the first sound, then the second cut by the third";
    const auto nivel = [&](std::size_t desde, std::size_t n) {
        return Nivel(
            std::vector<std::int16_t>(x.begin() + static_cast<long>(desde), x.begin() + static_cast<long>(desde + n)));
    };
    EXPECT_NEAR(static_cast<double>(tramos[0].second), 8820, 50) << "200 ms played whole";
    EXPECT_NEAR(nivel(tramos[0].first, tramos[0].second), 8000, 400);
    // The second and third run together: part of the quieter, then the whole louder one.
    ASSERT_GT(tramos[1].second, 8820u + 441u);
    const std::size_t cortado = tramos[1].second - 8820;
    EXPECT_LT(cortado, 44100u - 4410u) << "the quieter sound was cut, not played whole";
    EXPECT_NEAR(nivel(tramos[1].first, cortado - 100), 3000, 300);
    EXPECT_NEAR(nivel(tramos[1].first + cortado + 100, 8820 - 200), 8000, 400);
}
