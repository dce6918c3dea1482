// Playing straight to the desktop's sound server over its PulseAudio protocol (which PipeWire
// desktops serve too): the server mixes, so a sound costs the program one write and no thread
// of its own. The program speaks the few requests of one playback stream itself, on its local
// socket: no client library, and none of the codecs such a library loads with it.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Reproductor.h"

// A RIFF WAVE file (PCM, 8 or 16 bits, any number of channels) as mono 16-bit samples at
// `frecuencia`; empty when it is no such file.
std::vector<std::int16_t> DecodificarWav(const std::vector<std::uint8_t>& wav, int frecuencia);

// The local socket of the PulseAudio-protocol server the environment points at: PULSE_SERVER
// when it names one ("unix:/ruta" or "/ruta", the first such of its list), else the server's
// socket in XDG_RUNTIME_DIR when it is there. Empty when there is none (a server reached over
// the network is left to SDL).
std::string SocketPulse();
inline bool HayServidorPulse() { return !SocketPulse().empty(); }

struct iovec;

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
    bool Enviar(iovec* partes, std::size_t n, bool credenciales = false);
    bool Enviar(const std::vector<std::uint8_t>& paquete, bool credenciales = false);
    bool Pedir(const std::vector<std::uint8_t>& orden, std::vector<std::uint8_t>& respuesta, std::int64_t limiteNs,
               bool credenciales = false);
    bool Leer(int esperaMs);
    bool Escribir(int sonido);
    bool Pausar(bool pausa);

    int socket_ = -1;
    int aviso_ = -1;  // an eventfd: Tocar and Parar wake the keeper through it
    std::uint32_t etiqueta_ = 0;
    std::uint32_t canal_ = 0xFFFFFFFF;     // the stream's, once made
    std::vector<std::uint8_t> recibido_;   // bytes read that are not yet a whole packet
    std::vector<std::uint8_t> respuesta_;  // the reply Pedir waits for, once it came
    std::uint32_t esperada_ = 0;           // that reply's tag
    bool respondida_ = false;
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
