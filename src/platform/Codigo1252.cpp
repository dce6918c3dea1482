/*
 * Converts whole strings between UTF-8 and Windows-1252, one character at a time, through the
 * header's code point functions.
 */
#include "platform/Codigo1252.h"

namespace cp1252 {

std::string DeUtf8(std::string_view utf8) {
    std::string r;
    r.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        // LeerUtf8 always advances pos, so the loop ends; a malformed byte gives U+FFFD, hence
        // "?".
        int c = DeUnicode(LeerUtf8(utf8, pos));
        r.push_back(c < 0 ? '?' : static_cast<char>(c));
    }
    return r;
}

std::string AUtf8(std::string_view texto) {
    std::string r;
    r.reserve(texto.size() + texto.size() / 8);
    for (char ch : texto) {
        char32_t u = AUnicode(static_cast<unsigned char>(ch));
        if (u < 0x80) {
            r.push_back(static_cast<char>(u));
        } else if (u < 0x800) {
            r.push_back(static_cast<char>(0xC0 | (u >> 6)));
            r.push_back(static_cast<char>(0x80 | (u & 0x3F)));
        } else {
            // Three bytes are enough, as no byte maps above U+FFFF: 0x80 is U+20AC and gives E2 82
            // AC.
            r.push_back(static_cast<char>(0xE0 | (u >> 12)));
            r.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
            r.push_back(static_cast<char>(0x80 | (u & 0x3F)));
        }
    }
    return r;
}

}  // namespace cp1252
