#include "engine/money.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {

constexpr int kBias = 129;
constexpr int kFractionBits = 39;  // stored bits; a leading 1 is implied

// Largest value of the form: exponent byte 255, all fraction bits set.
double maxMagnitudeDouble() {
    static const double kMax =
        std::ldexp(static_cast<double>((1ULL << 40) - 1), 255 - kBias - kFractionBits);
    return kMax;
}

// x is a cent amount: within a few thousand 6-byte steps of a whole number
// of cents (values read from older files may lie a step or two off), and
// not so large that the form no longer tells cents apart.
[[gnu::always_inline]] inline bool centAmount(double x, long long& cents) {
    const double h = x * 100.0;  // exact: 40 significant bits times 7
    if (!(h > -0x1p40 && h < 0x1p40)) return false;
    // The nearest whole number: added to 1.5 * 2^52, whose last bit is worth
    // one, and taken off again. (A half, which it may round either way, is
    // never within the room of a cent amount.)
    constexpr double kWholeGrid = 0x1.8p52;
    const double whole = (h + kWholeGrid) - kWholeGrid;
    cents = static_cast<long long>(whole);
    const double room = std::min(std::fabs(h) * 0x1p-28, 0x1p-10);
    return std::fabs(h - whole) <= room;
}

}  // namespace

Money Money::sumOther(double a, double b) {
    long long ca = 0, cb = 0;
    if (centAmount(a, ca) && centAmount(b, cb)) return fromCents(ca + cb);
    const double s = a + b;
    const double bv = s - a;
    if ((a - (s - bv)) + (b - bv) == 0.0) {
        if (fitsForm(s)) {
            Money m;
            m.v_ = s;
            return m;
        }
        if (s == 0.0) return Money();
    }
    return Money(static_cast<long double>(a) + static_cast<long double>(b));
}

Money::Money(long double v) {
    // Works on the bits of the x87 extended value: a 64-bit significand with
    // an explicit leading 1. Rounding keeps its top 40 bits, ties away from
    // zero, which is exact (no second rounding through double). Every table
    // amount passes through here, so it avoids the slow library calls.
    static_assert(std::numeric_limits<long double>::digits == 64, "x87 extended precision");
    std::uint64_t mant = 0;
    std::uint16_t signExp = 0;
    std::memcpy(&mant, &v, sizeof mant);
    std::memcpy(&signExp, reinterpret_cast<const char*>(&v) + sizeof mant, sizeof signExp);
    const bool neg = (signExp & 0x8000) != 0;
    const int biased = signExp & 0x7fff;
    if (biased == 0 || (mant >> 63) == 0) {  // zero, denormal or unnormal: far below any amount
        v_ = 0.0;
        return;
    }
    if (biased == 0x7fff) {  // infinity saturates, NaN is no amount
        if ((mant << 1) != 0) {
            v_ = 0.0;
            return;
        }
        v_ = neg ? -maxMagnitudeDouble() : maxMagnitudeDouble();
        return;
    }
    int x = biased - 16383;  // value = 1.f * 2^x
    std::uint64_t sig = mant >> 24;
    if (mant & (1ULL << 23)) ++sig;  // the first dropped bit decides: ties go away from zero
    if (sig == (1ULL << 40)) {
        sig >>= 1;
        ++x;
    }
    if (x + kBias < 1) {
        v_ = 0.0;
        return;
    }
    if (x + kBias > 255) {
        v_ = neg ? -maxMagnitudeDouble() : maxMagnitudeDouble();
        return;
    }
    const std::uint64_t bits = (neg ? 1ULL << 63 : 0) |
                               (static_cast<std::uint64_t>(x + 1023) << 52) |
                               ((sig - (1ULL << kFractionBits)) << 13);
    std::memcpy(&v_, &bits, sizeof v_);
}

Money::Bytes Money::toBytes() const {
    Bytes b{};
    if (v_ == 0.0) return b;
    // Every stored value is a normal double whose significand ends in 13
    // zero bits: its exponent and top 39 fraction bits are the form's.
    const auto bits = std::bit_cast<std::uint64_t>(v_);
    const int x = static_cast<int>((bits >> 52) & 0x7FF) - 1023;  // value = 1.f * 2^x
    const std::uint64_t frac = (bits & ((1ULL << 52) - 1)) >> (52 - kFractionBits);
    b[0] = static_cast<std::uint8_t>(x + kBias);
    for (int i = 0; i < 5; ++i) b[1 + i] = static_cast<std::uint8_t>(frac >> (8 * i));
    if (v_ < 0) b[5] |= 0x80;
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

Money Money::fromCents(long long cents) {
    // Below 2^40 cents, c / 100 has at most 36 bits before the binary point
    // and after it the digits of a multiple of 1/25, which repeat with a
    // period of 20 and hold no run of more than four equal digits. So a
    // value that is no whole quarter lies at least 2^-45 of its size from
    // any halfway point of the 6-byte form, and c times the double nearest
    // to 0.01 (two roundings: within 2^-51 of its size) rounds to the same
    // nearest 6-byte value as the exact quotient. A whole quarter comes out
    // within two units of the double's last bit and rounds back to itself.
    // The product spares the division's long wait. Beyond 2^40 cents the
    // quotient goes through extended precision.
    if (cents > -(1LL << 40) && cents < (1LL << 40)) return centsValue(static_cast<double>(cents));
    return Money(static_cast<long double>(cents) / 100.0L);
}

std::string FormatMoney(Money amount) {
    const bool whole = amount >= Money(10) && std::trunc(amount.ext()) == amount.ext();
    return MoneyText(amount, whole ? 0 : 2);
}

std::string MoneyText(Money m, int decimals) { return FixedText(m.ext(), decimals); }

std::string FixedText(long double v, int decimals) {
    decimals = std::clamp(decimals, 0, 9);
    long double scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const long double units = std::round(v * scale);  // halves away from zero
    if (!(std::fabs(units) < 1e18L)) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "%.*Lf", decimals, units / scale);
        return buf;
    }
    const auto whole = static_cast<long long>(units);
    std::string digits = std::to_string(whole < 0 ? -whole : whole);
    if (decimals > 0) {
        if (digits.size() <= static_cast<std::size_t>(decimals))
            digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
        digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, '.');
    }
    return whole < 0 ? "-" + digits : digits;
}
