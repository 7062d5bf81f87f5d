#pragma once
// Counted strings with a fixed maximum, as the game files store them: a
// length byte, then up to N bytes. They hold bytes (code page 1252, suits as
// the bytes 3..6), never Unicode; the user interface converts at its edge.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

template <std::size_t N>
class ShortString {
    static_assert(N >= 1 && N <= 255, "a counted string holds at most 255 bytes");

public:
    constexpr ShortString() = default;
    // Keeps the first N bytes of s.
    constexpr ShortString(std::string_view s) { assign(s); }  // NOLINT: texts convert freely
    constexpr ShortString(const char* s) : ShortString(std::string_view(s)) {}
    constexpr ShortString(const std::string& s) : ShortString(std::string_view(s)) {}

    constexpr void assign(std::string_view s) {
        len_ = static_cast<std::uint8_t>(std::min(s.size(), N));
        for (std::size_t i = 0; i < N; ++i)
            chars_[i] = i < len_ ? static_cast<std::uint8_t>(s[i]) : 0;
    }
    constexpr std::size_t length() const { return len_; }
    constexpr bool empty() const { return len_ == 0; }
    static constexpr std::size_t capacity() { return N; }

    // Character i, 1-based as in the length-byte layout (1 <= i <= length()).
    constexpr char at(std::size_t i) const { return static_cast<char>(chars_[i - 1]); }
    std::string str() const {
        return std::string(reinterpret_cast<const char*>(chars_.data()), len_);
    }
    std::string_view view() const {
        return std::string_view(reinterpret_cast<const char*>(chars_.data()), len_);
    }
    operator std::string() const { return str(); }  // NOLINT

    // The raw file form: N + 1 bytes, the length byte first. Bytes beyond the
    // length are kept as stored, since the files keep them.
    void toRaw(std::uint8_t* out) const {
        out[0] = len_;
        std::copy(chars_.begin(), chars_.end(), out + 1);
    }
    // Reads the raw form; a length byte above N is cut to N.
    static ShortString fromRaw(const std::uint8_t* in) {
        ShortString s;
        s.len_ = std::min<std::uint8_t>(in[0], static_cast<std::uint8_t>(N));
        std::copy(in + 1, in + 1 + N, s.chars_.begin());
        return s;
    }
    // The stored length byte as it stands, for writers that keep it.
    constexpr std::uint8_t lengthByte() const { return len_; }

    friend bool operator==(const ShortString& a, const ShortString& b) {
        return a.view() == b.view();
    }
    friend bool operator==(const ShortString& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const ShortString& a, const char* b) {
        return a.view() == std::string_view(b);
    }

private:
    std::uint8_t len_ = 0;
    std::array<std::uint8_t, N> chars_{};
};
