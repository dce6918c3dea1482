// The sound device: the desktop's sound server when one answers (SonidoPulse.h), otherwise one
// SDL2 output stream and a one-voice mixer of pre-loaded PCM. A new sound cuts the one
// playing; no device means silence.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Reproductor.h"
#include "platform/ui/SonidoPulse.h"

// Whether this machine may have somewhere to play a sound: a driver asked for by name
// (SDL_AUDIODRIVER), a sound server's socket (PULSE_SERVER, or pulse/native or pipewire-0 in
// XDG_RUNTIME_DIR), or a sound card's playback device. Where there is none, SDL is not opened.
bool PuedeHaberSonido(const char* tarjetas = "/dev/snd/pcmC*p");

class ReproductorSDL : public ReproductorSonido {
public:
    // `wavs[s]` holds the whole RIFF WAVE file of sound s. The device is opened by a keeper
    // thread so that start-up never waits for the audio system.
    explicit ReproductorSDL(std::vector<std::vector<std::uint8_t>> wavs);
    ~ReproductorSDL() override;
    ReproductorSDL(const ReproductorSDL&) = delete;
    ReproductorSDL& operator=(const ReproductorSDL&) = delete;

    // Returns at once: it only publishes the request, and wakes the keeper when the stream is closed.
    void Reproducir(Sonido s) override;

    // Waits up to `limite` for the first opening to end; true when a device exists.
    bool EsperarDispositivo(std::chrono::milliseconds limite);
    bool HayDispositivo() const { return disponible_.load(std::memory_order_acquire); }
    // Nanoseconds from the last Reproducir to the mixer's first sample of it, or to its samples
    // handed to the sound server (0: none yet).
    std::int64_t UltimaLatenciaNs() const {
        const SalidaPulse* p = servidor_.load(std::memory_order_acquire);
        return p ? p->UltimaLatenciaNs() : latencia_.load(std::memory_order_acquire);
    }
    // The sounds go straight to the desktop's sound server, not through SDL.
    bool PorServidor() const { return servidor_.load(std::memory_order_acquire) != nullptr; }

private:
    static void Rellenar(void* yo, std::uint8_t* flujo, int bytes);
    bool AbrirDispositivo();
    void Guardian();
    bool ServirPorServidor();

    std::vector<std::vector<std::uint8_t>> wavs_;
    std::vector<std::vector<std::int16_t>> pcm_;  // converted to the device's rate
    std::thread guardian_;
    std::atomic<bool> listo_{false};
    std::atomic<bool> disponible_{false};
    // Set under mutex_ by the keeper, kept until the player goes (Reproducir may hold it).
    std::unique_ptr<SalidaPulse> pulse_;
    std::atomic<SalidaPulse*> servidor_{nullptr};  // while the server plays the sounds

    // An SDL2 stream keeps its thread running even when paused, so after a few seconds of
    // silence the keeper closes it (an idle program uses no CPU) and opens it again on demand.
    std::mutex mutex_;
    std::condition_variable aviso_;
    bool fin_ = false;
    bool despertar_ = false;
    std::uint32_t dispositivo_ = 0;  // keeper thread only
    std::atomic<int> periodosSilencio_{0};
    // The stream is running: set by the keeper, read by Reproducir (sequentially consistent).
    std::atomic<bool> abierto_{false};

    // Written by Reproducir, read by the mixer: (generation << 8) | sound.
    std::atomic<std::uint32_t> peticion_{0};
    std::atomic<std::int64_t> instantePeticion_{0};
    std::atomic<std::int64_t> latencia_{0};
    // Mixer-thread state.
    std::uint32_t vista_ = 0;
    int actual_ = -1;
    std::size_t posicion_ = 0;
};
