#include "common/Degradado.h"

std::vector<ColorBGR> ColoresDegradado(int n, ColorBGR desde, ColorBGR hasta) {
    std::vector<ColorBGR> r;
    if (n <= 0) return r;
    r.reserve(static_cast<std::size_t>(n));
    const auto comp = [](ColorBGR c, int desplazamiento) {
        // Blue is the value shifted by 16 without a mask, as the colours are plain RGB.
        return desplazamiento == 16 ? static_cast<int>(c >> 16) : static_cast<int>((c >> desplazamiento) & 0xFF);
    };
    for (int i = 0; i < n; ++i) {
        const int k = n - 1 - i;
        ColorBGR color = 0;
        for (int d : {0, 8, 16}) {
            const long long v =
                static_cast<long long>(comp(desde, d)) * k / n + static_cast<long long>(comp(hasta, d)) * i / n;
            color |= (static_cast<ColorBGR>(v) & 0xFF) << d;
        }
        r.push_back(color);
    }
    return r;
}
