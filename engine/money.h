#pragma once
// Money: every amount of the table is the 6-byte real of the game files.
// A Money value always holds a number that the 6-byte form represents
// exactly; arithmetic is done in extended precision and rounded back to
// that form (nearest, ties away from zero) when the result is stored.
//
// The table's amounts are whole cents, which binary reals hold only
// approximately. A cent amount is kept as the 6-byte value nearest to it,
// and sums and differences of cent amounts are worked on the cents
// themselves, so that 0.15 - 0.05 is the very same value as 0.10 however
// the amounts were built, and no series of bets and wins drifts away from
// its cents.

#include <array>
#include <bit>
#include <cmath>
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

    // Cut towards zero to whole cents.
    Money truncCents() const;

    // The amount in whole cents: the nearest cent, halves away from zero;
    // beyond 2^61 cents either way, 2^61 (so that two of them add safely).
    long long cents() const {
        const double h = v_ * 100.0;  // exact: 40 significant bits times 7
        // Below 2^52, h has at most 47 significant bits, so h plus a half
        // away from zero is exact (or, for a tiny h, still short of a whole
        // unit), and cutting it towards zero rounds h as asked. Above, h is
        // whole already.
        if (std::fabs(h) < 0x1p52) return static_cast<long long>(h + std::copysign(0.5, h));
        if (!(std::fabs(h) < 0x1p61)) return h > 0 ? (1LL << 61) : h < 0 ? -(1LL << 61) : 0;
        return static_cast<long long>(h);
    }
    // The 6-byte value nearest to the given number of cents.
    static Money fromCents(long long cents);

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

    // An amount that goes into several sums in a row, as a bet leaves the
    // bank and the hand's net and joins the street's stake and the pot: what
    // the exact paths of a sum ask of it is worked out once.
    class Term {
    public:
        explicit Term(Money m)
            : v_(m.v_), quarters_(smallQuarters(m.v_)), exactCents_(exactCents(m.v_, cents_)) {}
        // x + m, and x - m.
        Money addedTo(Money x) const {
            return sum(x.v_, v_, quarters_, [this](double& c) {
                c = cents_;
                return exactCents_;
            });
        }
        Money takenFrom(Money x) const {
            return sum(x.v_, -v_, quarters_, [this](double& c) {
                c = -cents_;
                return exactCents_;
            });
        }

    private:
        double v_;
        double cents_ = 0;
        bool quarters_;
        bool exactCents_;
    };

    friend bool operator==(Money a, Money b) { return a.v_ == b.v_; }
    friend auto operator<=>(Money a, Money b) { return a.v_ <=> b.v_; }
    // Spelled out: each is one comparison of the doubles, where the three-way
    // answer of <=> costs a test for every one of its outcomes.
    friend bool operator<(Money a, Money b) { return a.v_ < b.v_; }
    friend bool operator<=(Money a, Money b) { return a.v_ <= b.v_; }
    friend bool operator>(Money a, Money b) { return a.v_ > b.v_; }
    friend bool operator>=(Money a, Money b) { return a.v_ >= b.v_; }

private:
    // a + b: for two cent amounts the cent value nearest to their exact sum
    // of cents, for any other pair the sum rounded to the 6-byte form. Most
    // sums of table amounts are of whole quarters (0.25) below 2^36: their
    // sum is exact and within the form, the same value either way, and is
    // taken as it is. Most others are of banks and bets in whole cents, each
    // the very value nearest to its cents: their sum is the value nearest to
    // the cents added. b comes with what these two paths ask of it: whether
    // it is whole quarters, and bCents(c), true when it is the value nearest
    // to the c cents it gives (asked only when needed).
    template <class CentsOf>
    static Money sum(double a, double b, bool bQuarters, CentsOf bCents) {
        if (bQuarters && smallQuarters(a)) {
            Money m;
            m.v_ = a + b;
            return m;
        }
        double aCents, cents;
        if (exactCents(a, aCents) && bCents(cents)) return centsValue(aCents + cents);
        return sumOther(a, b);
    }
    static Money sum(double a, double b) {
        return sum(a, b, smallQuarters(b), [b](double& c) { return exactCents(b, c); });
    }
    [[gnu::cold]] static Money sumOther(double a, double b);

    // 40 significant bits at most, and an exponent the form holds.
    static bool fitsForm(double s) {
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(s);
        const int exponent = static_cast<int>((bits >> 52) & 0x7FF) - 1023;
        return (bits & 0x1FFF) == 0 && exponent >= -128 && exponent <= 126;
    }

    // x is a whole number of quarters below 2^36 in magnitude. (Two of them
    // add exactly, within 40 bits.) Added to 1.5 * 2^50, whose last bit is
    // worth a quarter, x is rounded to whole quarters; taken off again, only
    // whole quarters come back unchanged.
    static bool smallQuarters(double x) {
        constexpr double kQuarterGrid = 0x1.8p50;
        return (x + kQuarterGrid) - kQuarterGrid == x && std::fabs(x) < 0x1p36;
    }

    // x is the value nearest to a whole number of cents below 2^29 in
    // magnitude, which is left in cents (a whole number in a double). Such a
    // value lies within 2^-39 of its size from its cents, well inside the
    // room that sumOther grants a cent amount, so both ways of adding agree;
    // two such cent counts add exactly. (Older files may hold amounts a step
    // or two off their cents: they fail the test and take the long way.)
    static bool exactCents(double x, double& cents) {
        constexpr double kWholeGrid = 0x1.8p52;         // its last bit is worth one
        cents = (x * 100.0 + kWholeGrid) - kWholeGrid;  // x * 100 is exact for an x of the form
        return std::fabs(cents) < 0x1p29 && std::bit_cast<std::uint64_t>(centsValue(cents).v_) ==
                                                std::bit_cast<std::uint64_t>(x);
    }

    // The 6-byte value nearest to a whole number of cents below 2^40 in
    // magnitude (see fromCents).
    static Money centsValue(double cents) {
        // The double's 53 significant bits cut to 40, ties away from zero:
        // half of the last kept bit added to the magnitude, then the rest
        // dropped (a carry moves into the exponent as it should).
        const double q = cents * 0.01;
        Money m;
        m.v_ = std::bit_cast<double>((std::bit_cast<std::uint64_t>(q) + 0x1000) &
                                     ~std::uint64_t{0x1FFF});
        return m;
    }

    double v_ = 0.0;  // any 40-bit significand fits a double exactly
};

// Fixed-point text of v with the given number of decimals (0..9), halves
// rounded away from zero, a leading minus when negative but never "-0.00",
// no separators ("20.00", "-7.50", 0.125 as "0.13", 1998.5 as "1999" with
// 0 decimals). Every amount the program shows is written by this rule.
std::string FixedText(long double v, int decimals);

// The amount as FixedText writes it.
std::string MoneyText(Money m, int decimals);

// The table's money in messages: whole amounts of 10 or more without
// decimals, everything else (negative amounts included) with two.
std::string FormatMoney(Money amount);
