// The sound device: one SDL2 output stream opened at start-up and a one-voice mixer of
// pre-loaded PCM. A new sound cuts the one playing; no device means silence.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "common/Sonido.h"

class ReproductorSDL : public ReproductorSonido {
public:
    // `wavs[s]` holds the whole RIFF WAVE file of sound s. The device is opened on a
    // background thread so that start-up never waits for the audio system.
    explicit ReproductorSDL(std::vector<std::vector<std::uint8_t>> wavs);
    ~ReproductorSDL() override;
    ReproductorSDL(const ReproductorSDL&) = delete;
    ReproductorSDL& operator=(const ReproductorSDL&) = delete;

    void Reproducir(Sonido s) override;

    // Waits up to `limite` for the device to be opened (or to fail); for tests and benchmarks.
    bool EsperarDispositivo(std::chrono::milliseconds limite);
    bool HayDispositivo() const { return dispositivo_.load(std::memory_order_acquire) != 0; }
    // Nanoseconds from the last Reproducir to the mixer's first sample of it (0: none yet).
    std::int64_t UltimaLatenciaNs() const { return latencia_.load(std::memory_order_acquire); }

private:
    static void Rellenar(void* yo, std::uint8_t* flujo, int bytes);
    void Abrir();

    std::vector<std::vector<std::uint8_t>> wavs_;
    std::vector<std::vector<std::int16_t>> pcm_;  // converted to the device's rate
    std::thread apertura_;
    std::atomic<bool> listo_{false};
    std::atomic<std::uint32_t> dispositivo_{0};
    // Written by Reproducir, read by the mixer: (generation << 8) | sound.
    std::atomic<std::uint32_t> peticion_{0};
    std::atomic<std::int64_t> instantePeticion_{0};
    std::atomic<std::int64_t> latencia_{0};
    // Mixer-thread state.
    std::uint32_t vista_ = 0;
    int actual_ = -1;
    std::size_t posicion_ = 0;
};
