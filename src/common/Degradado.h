// Two-colour linear gradients, computed as 0xBBGGRR integers.
#pragma once

#include <cstdint>
#include <vector>

using ColorBGR = std::uint32_t;

// The colour of each of the `n` one-pixel bands from `desde` to `hasta`. The weights are
// k/n and i/n, so neither end quite reaches its colour.
std::vector<ColorBGR> ColoresDegradado(int n, ColorBGR desde, ColorBGR hasta);
