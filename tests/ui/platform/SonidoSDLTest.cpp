// The sound device: a request reaches the mixer while the stream runs, and also after the
// idle stream was closed and must be opened again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "apoyo/Onda.h"
#include "platform/ui/SonidoSDL.h"

namespace {

// Plays a sound and waits for the mixer's first sample of it.
bool LlegaAlMezclador(ReproductorSDL& r) {
    const auto antes = r.UltimaLatenciaNs();
    r.Reproducir(Sonido::Acierto);
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < limite) {
        if (r.UltimaLatenciaNs() != antes) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}
}  // namespace

TEST(SonidoSDL, SoundsReachTheMixerWhileOpenAndAfterTheIdleClose) {
    ReproductorSDL r({Onda(22050, 2000, 8000), Onda(22050, 2000, 8000)});
    if (!r.EsperarDispositivo(std::chrono::seconds(3))) GTEST_SKIP() << "no SDL audio device";
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(LlegaAlMezclador(r)) << "sound " << i << " with the stream running";
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
    // About three seconds of silence close the stream; the next sound opens it again.
    std::this_thread::sleep_for(std::chrono::milliseconds(3800));
    EXPECT_TRUE(LlegaAlMezclador(r)) << "sound after the idle close";
    EXPECT_TRUE(LlegaAlMezclador(r));
}

// Where nothing could play a sound, SDL (and the twenty libraries it brings) is not opened.
TEST(SonidoSDL, SDLIsOpenedOnlyWhereASoundDeviceMayBe) {
    struct Entorno {
        std::string nombre;
        std::optional<std::string> antes;
        explicit Entorno(const char* n) : nombre(n) {
            if (const char* v = std::getenv(n)) antes = v;
        }
        ~Entorno() {
            if (antes)
                setenv(nombre.c_str(), antes->c_str(), 1);
            else
                unsetenv(nombre.c_str());
        }
    } driver("SDL_AUDIODRIVER"), pulse("PULSE_SERVER"), run("XDG_RUNTIME_DIR");
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("sonido-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "pulse");
    std::filesystem::create_directories(dir / "snd");
    const std::string tarjetas = (dir / "snd" / "pcmC*p").string();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("PULSE_SERVER");
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    EXPECT_FALSE(PuedeHaberSonido(tarjetas.c_str()));
    setenv("SDL_AUDIODRIVER", "", 1);  // set but empty: no driver asked for
    EXPECT_FALSE(PuedeHaberSonido(tarjetas.c_str()));

    struct Caso {
        const char* que;
        std::function<void()> poner, quitar;
    };
    const std::filesystem::path socket = dir / "pulse" / "native", pw = dir / "pipewire-0",
                                tarjeta = dir / "snd" / "pcmC0D0p";
    const auto crear = [](const std::filesystem::path& p) { std::ofstream(p).put('x'); };
    const Caso casos[] = {
        {"driver by name", [] { setenv("SDL_AUDIODRIVER", "dummy", 1); }, [] { setenv("SDL_AUDIODRIVER", "", 1); }},
        {"PULSE_SERVER", [] { setenv("PULSE_SERVER", "tcp:localhost", 1); }, [] { unsetenv("PULSE_SERVER"); }},
        {"pulse socket", [&] { crear(socket); }, [&] { std::filesystem::remove(socket); }},
        {"pipewire socket", [&] { crear(pw); }, [&] { std::filesystem::remove(pw); }},
        {"playback device", [&] { crear(tarjeta); }, [&] { std::filesystem::remove(tarjeta); }},
    };
    for (const Caso& c : casos) {
        c.poner();
        EXPECT_TRUE(PuedeHaberSonido(tarjetas.c_str())) << c.que;
        c.quitar();
        EXPECT_FALSE(PuedeHaberSonido(tarjetas.c_str())) << c.que;
    }
    std::filesystem::remove_all(dir);
}
