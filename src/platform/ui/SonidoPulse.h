// Playing straight to the desktop's sound server over its PulseAudio protocol (which PipeWire
// desktops serve too): the server mixes, so a sound costs the program one write and no thread
// of its own. libpulse is opened at run time, on the keeper thread, never at start-up.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "platform/Reproductor.h"

// A RIFF WAVE file (PCM, 8 or 16 bits, any number of channels) as mono 16-bit samples at
// `frecuencia`; empty when it is no such file.
std::vector<std::int16_t> DecodificarWav(const std::vector<std::uint8_t>& wav, int frecuencia);

// Whether the environment points at a PulseAudio-protocol server: PULSE_SERVER, or the
// server's socket in XDG_RUNTIME_DIR.
bool HayServidorPulse();

struct pa_context;
struct pa_mainloop;
struct pa_stream;

// One playback stream; all its calls but Tocar and Parar run on one thread (the keeper).
class SalidaPulse {
public:
    SalidaPulse();
    ~SalidaPulse();
    SalidaPulse(const SalidaPulse&) = delete;
    SalidaPulse& operator=(const SalidaPulse&) = delete;

    // Connects and opens the stream with `wavs` converted to the server's rate. False when no
    // server answers, or Parar was called meanwhile.
    bool Conectar(const std::vector<std::vector<std::uint8_t>>& wavs);
    // Plays the requests until Parar (true) or until the server goes away (false).
    bool Servir();

    // Any thread; they return at once.
    void Tocar(Sonido s);
    void Parar();

    // Nanoseconds from the last Tocar to its samples handed to the server (0: none yet).
    std::int64_t UltimaLatenciaNs() const { return latencia_.load(std::memory_order_acquire); }

private:
    bool Esperar(bool (*hecho)(SalidaPulse&));
    void Escribir(int sonido);
    bool Roto() const;

    pa_mainloop* bucle_ = nullptr;
    pa_context* contexto_ = nullptr;
    pa_stream* flujo_ = nullptr;
    std::vector<std::vector<std::int16_t>> pcm_;  // all of one length: a new sound overwrites the whole old one
    int frecuencia_ = 0;
    bool pausado_ = true;
    std::int64_t ultimoSonidoNs_ = 0;

    std::atomic<bool> parar_{false};
    // Written by Tocar, read by the keeper: (generation << 8) | sound.
    std::atomic<std::uint32_t> peticion_{0};
    std::atomic<std::int64_t> instantePeticion_{0};
    std::atomic<std::int64_t> latencia_{0};
    std::uint32_t vista_ = 0;
};
