#pragma once
// Money: every amount of the table is the 6-byte real of the game files.
// A Money value always holds a number that the 6-byte form represents
// exactly; arithmetic is done in extended precision and rounded back to
// that form (nearest, ties away from zero) when the result is stored.

#include <array>
#include <bit>
#include <cstdint>
#include <string>

class Money {
public:
    using Bytes = std::array<std::uint8_t, 6>;

    constexpr Money() = default;
    // Rounds v to the nearest 6-byte value (ties away from zero). Values
    // beyond the largest magnitude saturate; tiny ones become 0.
    Money(long double v);  // NOLINT: implicit by design, amounts are numbers
    Money(double v) : Money(static_cast<long double>(v)) {}
    Money(int v) : Money(static_cast<long double>(v)) {}

    double value() const { return v_; }
    long double ext() const { return v_; }
    explicit operator double() const { return v_; }

    // Exact conversion to and from the file form: byte 0 the exponent biased
    // by 129 (0 = zero), bytes 1..5 a 39-bit fraction, little-endian, with
    // the sign in the top bit of byte 5.
    Bytes toBytes() const;
    static Money fromBytes(const Bytes& b);
    static Money fromBytes(const std::uint8_t* b);

    // Cut towards zero to whole cents (split-pot shares and the rake).
    Money truncCents() const;

    friend Money operator+(Money a, Money b) { return sum(a.v_, b.v_); }
    friend Money operator-(Money a, Money b) { return sum(a.v_, -b.v_); }
    friend Money operator*(Money a, Money b) { return Money(a.ext() * b.ext()); }
    friend Money operator/(Money a, Money b) { return Money(a.ext() / b.ext()); }
    Money operator-() const { return Money(-ext()); }
    Money& operator+=(Money o) { return *this = *this + o; }
    Money& operator-=(Money o) { return *this = *this - o; }
    // this + m * k rounded once, as the extended-precision sum would be;
    // k is a count (|k| < 8192), so the product itself is exact.
    Money plusTimes(Money m, int k) const { return sum(v_, m.v_ * k); }

    friend bool operator==(Money a, Money b) { return a.v_ == b.v_; }
    friend auto operator<=>(Money a, Money b) { return a.v_ <=> b.v_; }

private:
    // a + b rounded to the 6-byte form. Most sums of table amounts are
    // exact and already in that form: they are taken as they are, without
    // the extended-precision rounding, which gives the same value for them.
    static Money sum(double a, double b) {
        const double s = a + b;
        const double bv = s - a;  // the rounding error of s is (a - (s - bv)) + (b - bv)
        if ((a - (s - bv)) + (b - bv) == 0.0) {
            const std::uint64_t bits = std::bit_cast<std::uint64_t>(s);
            const int exponent = static_cast<int>((bits >> 52) & 0x7FF) - 1023;
            // 40 significant bits at most, and an exponent the form holds
            if ((bits & 0x1FFF) == 0 && exponent >= -128 && exponent <= 126) {
                Money m;
                m.v_ = s;
                return m;
            }
            if (s == 0.0) return Money();
        }
        return Money(static_cast<long double>(a) + static_cast<long double>(b));
    }

    double v_ = 0.0;  // any 40-bit significand fits a double exactly
};

// Fixed-point text with the given number of decimals, a leading minus when
// negative, no separators ("20.00", "-7.50", "2000" with 0 decimals).
std::string MoneyText(Money m, int decimals);

// The table's money in messages: whole amounts of 10 or more without
// decimals, everything else (negative amounts included) with two.
std::string FormatMoney(Money amount);
