#pragma once
// Code page 1252, the encoding of the texts inside the game files and of the
// table's texts; file names are never converted through it.

#include <array>

namespace codepage1252 {

// The characters of bytes 0x80..0x9F; 0 marks the five unused codes.
inline constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The character of byte b; an unused code stands for itself.
constexpr char32_t CharOf(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F && kHigh[b - 0x80] != 0) return kHigh[b - 0x80];
    return b;
}

// The byte of character c; '?' when the code page has none.
constexpr char ByteOf(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (unsigned k = 0; k < kHigh.size(); ++k)
        if (kHigh[k] != 0 && kHigh[k] == c) return static_cast<char>(0x80 + k);
    return '?';
}

}  // namespace codepage1252
