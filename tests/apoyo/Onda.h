// A WAVE file made in memory for the sound tests: a square wave of about 440 Hz.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

// A WAVE of `muestras` samples (16-bit mono unless told): a square wave of `amplitud` (0: silence).
inline std::vector<std::uint8_t> Onda(std::uint32_t frecuencia, std::uint32_t muestras, std::int16_t amplitud,
                                      std::uint16_t bits = 16, std::uint16_t canales = 1) {
    const std::uint32_t marco = canales * bits / 8u, datos = muestras * marco;
    std::vector<std::uint8_t> w(44 + datos);
    const auto pon32 = [&](std::size_t i, std::uint32_t v) { std::memcpy(&w[i], &v, 4); };
    const auto pon16 = [&](std::size_t i, std::uint16_t v) { std::memcpy(&w[i], &v, 2); };
    std::memcpy(&w[0], "RIFF", 4);
    pon32(4, 36 + datos);
    std::memcpy(&w[8], "WAVEfmt ", 8);
    pon32(16, 16);
    pon16(20, 1);
    pon16(22, canales);
    pon32(24, frecuencia);
    pon32(28, frecuencia * marco);
    pon16(32, static_cast<std::uint16_t>(marco));
    pon16(34, bits);
    std::memcpy(&w[36], "data", 4);
    pon32(40, datos);
    for (std::uint32_t i = 0; i < muestras; ++i) {
        // About 440 Hz whatever the rate.
        const int v = (i * 880 / frecuencia) % 2 ? amplitud : -amplitud;
        for (std::uint16_t c = 0; c < canales; ++c) {
            const std::size_t at = 44 + i * marco + c * bits / 8u;
            if (bits == 8)
                w[at] = static_cast<std::uint8_t>(128 + v / 256);
            else
                pon16(at, static_cast<std::uint16_t>(v));
        }
    }
    return w;
}
