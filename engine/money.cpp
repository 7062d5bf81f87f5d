#include "engine/money.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr int kBias = 129;
constexpr int kFractionBits = 39;  // stored bits; a leading 1 is implied

// Largest value of the form: exponent byte 255, all fraction bits set.
long double maxMagnitude() {
    return std::ldexp(static_cast<long double>((1ULL << 40) - 1), 255 - kBias - kFractionBits);
}

}  // namespace

Money::Money(long double v) {
    if (v == 0.0L || std::isnan(v)) {
        v_ = 0.0;
        return;
    }
    const bool neg = v < 0;
    long double a = neg ? -v : v;
    if (std::isinf(a) || a >= maxMagnitude()) {
        a = maxMagnitude();
    } else {
        int e = 0;
        long double m = std::frexp(a, &e);            // a = m * 2^e, m in [0.5, 1)
        long double sig = std::round(std::ldexp(m, 40));  // 40-bit significand, ties away
        if (sig >= std::ldexp(1.0L, 40)) {
            sig = std::ldexp(1.0L, 39);
            ++e;
        }
        // The exponent byte is e + 128; below 1 the number is too small.
        if (e + 128 < 1) {
            v_ = 0.0;
            return;
        }
        a = std::ldexp(sig, e - 40);
        if (a > maxMagnitude()) a = maxMagnitude();
    }
    v_ = static_cast<double>(neg ? -a : a);
}

Money::Bytes Money::toBytes() const {
    Bytes b{};
    if (v_ == 0.0) return b;
    const bool neg = v_ < 0;
    int e = 0;
    const long double m = std::frexp(std::fabs(static_cast<long double>(v_)), &e);
    const auto sig = static_cast<std::uint64_t>(std::ldexp(m, 40));  // exact by construction
    const std::uint64_t frac = sig - (1ULL << kFractionBits);
    b[0] = static_cast<std::uint8_t>(e + 128);
    for (int i = 0; i < 5; ++i) b[1 + i] = static_cast<std::uint8_t>(frac >> (8 * i));
    if (neg) b[5] |= 0x80;
    return b;
}

Money Money::fromBytes(const Bytes& b) { return fromBytes(b.data()); }

Money Money::fromBytes(const std::uint8_t* b) {
    if (b[0] == 0) return Money();
    std::uint64_t frac = 0;
    for (int i = 0; i < 5; ++i) frac |= static_cast<std::uint64_t>(b[1 + i]) << (8 * i);
    const bool neg = (frac >> kFractionBits) & 1;
    frac &= (1ULL << kFractionBits) - 1;
    const std::uint64_t sig = frac | (1ULL << kFractionBits);
    const long double a = std::ldexp(static_cast<long double>(sig), b[0] - kBias - kFractionBits);
    Money m;
    m.v_ = static_cast<double>(neg ? -a : a);
    return m;
}

Money Money::truncCents() const {
    // The stored value is binary, so 0.29 is 0.28999...; nudge by a tiny
    // relative amount before cutting so that such values keep their cents.
    const long double cents = ext() * 100.0L;
    const long double nudge = std::fabs(cents) * 1e-12L;
    const long double cut = std::trunc(cents + (cents < 0 ? -nudge : nudge));
    return Money(cut / 100.0L);
}

std::string MoneyText(Money m, int decimals) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.*Lf", decimals, m.ext());
    std::string s(buf);
    if (s.size() > 1 && s[0] == '-' && s.find_first_not_of("0.", 1) == std::string::npos)
        s.erase(0, 1);  // no "-0.00"
    return s;
}
