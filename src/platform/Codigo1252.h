// Windows-1252, the 8-bit code page of every text inside the program.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace cp1252 {

// Unicode code point of each byte. The five bytes that Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same number, so every
// byte survives a round trip through Unicode.
inline constexpr std::array<char16_t, 32> Altos80 = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                     0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char32_t AUnicode(unsigned char c) { return (c >= 0x80 && c <= 0x9F) ? Altos80[c - 0x80] : char32_t{c}; }

// The byte of a code point, or -1 when Windows-1252 cannot hold it.
constexpr int DeUnicode(char32_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<int>(u);
    for (int i = 0; i < 32; ++i)
        if (Altos80[i] == u) return 0x80 + i;
    return -1;
}

// Decodes one UTF-8 sequence at `pos`, advancing it; returns U+FFFD on a malformed one.
constexpr char32_t LeerUtf8(std::string_view s, std::size_t& pos) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char c = b(pos);
    int resto = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (resto < 0 || pos + resto >= s.size() + (resto == 0 ? 1 : 0)) {
        ++pos;
        return U'\uFFFD';
    }
    char32_t u = resto == 0 ? c : (c & (0x3F >> resto));
    for (int i = 1; i <= resto; ++i) {
        if ((b(pos + i) & 0xC0) != 0x80) {
            ++pos;
            return U'\uFFFD';
        }
        u = (u << 6) | (b(pos + i) & 0x3F);
    }
    pos += resto + 1;
    return u;
}

// UTF-8 to Windows-1252; a character that the code page cannot hold becomes "?".
std::string DeUtf8(std::string_view utf8);
// Windows-1252 to UTF-8.
std::string AUtf8(std::string_view texto);

}  // namespace cp1252

// A typed character that Windows-1252 cannot hold: it reaches the rules as this code, above
// every byte, so that it never equals a character of a text.
inline constexpr int TeclaSinCodigo = 256;
