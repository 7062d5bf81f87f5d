#include "engine/money.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

std::string hex(const Money::Bytes& b) {
    std::string s;
    char buf[4];
    for (auto c : b) {
        std::snprintf(buf, sizeof buf, "%02X ", c);
        s += buf;
    }
    s.pop_back();
    return s;
}

TEST(Money, KnownEncodingsMatchTheFileForm) {
    struct Case {
        double value;
        const char* bytes;
    } cases[] = {
        {0, "00 00 00 00 00 00"},    {1, "81 00 00 00 00 00"},    {0.5, "80 00 00 00 00 00"},
        {-2.5, "82 00 00 00 00 A0"}, {2000, "8B 00 00 00 00 7A"}, {0.01, "7A 71 3D 0A D7 23"},
    };
    for (const auto& c : cases) {
        const Money m(c.value);
        EXPECT_EQ(hex(m.toBytes()), c.bytes) << c.value;
        EXPECT_EQ(Money::fromBytes(m.toBytes()), m) << c.value;
    }
}

TEST(Money, EveryValueSurvivesTheRoundTrip) {
    std::mt19937_64 gen(7);
    std::uniform_real_distribution<double> mag(-30, 30);
    for (int i = 0; i < 20000; ++i) {
        const double v = std::ldexp(1.0 + (gen() % 1000000) / 1e6, static_cast<int>(mag(gen))) *
                         ((gen() & 1) ? -1 : 1);
        const Money m(v);
        ASSERT_EQ(Money::fromBytes(m.toBytes()), m) << v;
        // A stored value is already in the 6-byte form: storing it again changes nothing.
        ASSERT_EQ(Money(m.value()), m) << v;
    }
    // Every byte pattern with a non-zero exponent reads back to itself.
    for (int e = 1; e < 256; e += 7) {
        Money::Bytes b{static_cast<std::uint8_t>(e), 0x12, 0x34, 0x56, 0x78, 0x9A};
        EXPECT_EQ(Money::fromBytes(b).toBytes(), b) << e;
    }
}

TEST(Money, StoringRoundsToFortyBitsTiesAwayFromZero) {
    // 1 + 2^-40 lies exactly halfway between 1 and the next value 1 + 2^-39.
    EXPECT_EQ(Money(1.0L + std::ldexp(1.0L, -40)), Money(1.0L + std::ldexp(1.0L, -39)));
    EXPECT_EQ(Money(-1.0L - std::ldexp(1.0L, -40)), Money(-1.0L - std::ldexp(1.0L, -39)));
    EXPECT_EQ(Money(1.0L + std::ldexp(1.0L, -41)), Money(1));
    // Sums are exact in the usual amounts of the table.
    EXPECT_EQ(Money(0.1) + Money(0.2), Money(0.3));
    EXPECT_EQ(Money(2000) - Money(20) * 3, Money(1940));
}

// A whole number of cents as the value nearest to it, built the way the
// bet texts are read.
Money at(long long cents) { return Money(static_cast<long double>(cents) / 100); }

// Sums and differences of cent amounts are the value nearest to the exact
// result in cents, whatever the amounts: 0.15 - 0.05 is the 0.10 that a bet
// text reads as, and no series of bets and wins drifts off its cents.
TEST(Money, CentAmountsAddInWholeCents) {
    std::mt19937_64 gen(11);
    auto cents = [&] { return static_cast<long long>(gen() % 20000001) - 10000000; };
    for (int i = 0; i < 200000; ++i) {
        const long long a = cents(), b = (i % 7 == 0) ? -a : cents();
        ASSERT_EQ((at(a) + at(b)).toBytes(), at(a + b).toBytes()) << a << " + " << b;
        ASSERT_EQ((at(a) - at(b)).toBytes(), at(a - b).toBytes()) << a << " - " << b;
        ASSERT_FALSE(std::signbit((at(a) - at(a)).value()));
        const int k = static_cast<int>(i % 19) - 9;
        ASSERT_EQ(at(a).plusTimes(at(b), k).toBytes(), at(a + b * k).toBytes())
            << a << " + " << b << " * " << k;
        const Money::Term term(at(b));
        ASSERT_EQ(term.addedTo(at(a)).toBytes(), at(a + b).toBytes()) << a << " + " << b;
        ASSERT_EQ(term.takenFrom(at(a)).toBytes(), at(a - b).toBytes()) << a << " - " << b;
    }
    // Large amounts, around the size up to which the cents of a sum are
    // worked out the short way.
    const long long large[] = {(1LL << 29) - 1, 1LL << 29, (1LL << 29) + 1, 999999999};
    for (long long a : large) {
        for (long long b : {0LL, 1LL, 25LL, -1LL, -(1LL << 29), -a, a}) {
            for (long long sa : {a, -a}) {
                ASSERT_EQ((at(sa) + at(b)).toBytes(), at(sa + b).toBytes()) << sa << " + " << b;
                ASSERT_EQ((at(b) - at(sa)).toBytes(), at(b - sa).toBytes()) << b << " - " << sa;
            }
        }
    }
    EXPECT_EQ(Money(0.15) - Money(0.05), Money(0.10));
    EXPECT_EQ(Money(0.35) - Money(0.05), Money(0.30));
    EXPECT_EQ(Money(0.10) + Money(0.10) + Money(0.10), Money(0.30));

    Money bank(2000);
    long long exact = 200000;
    for (int i = 0; i < 100000; ++i) {
        const long long step = static_cast<long long>(gen() % 20001) - 10000;
        bank = (i % 2) ? bank + at(step) : bank - at(-step);
        exact += step;
    }
    EXPECT_EQ(bank, at(exact));
    // A bank kept a step off its cents (as older files may hold) comes back
    // onto them with the next amount.
    const Money drifted(2227.3499999977648L);
    EXPECT_NE(drifted, Money(2227.35));
    EXPECT_EQ(drifted.cents(), 222735);
    EXPECT_EQ(drifted - Money(20), Money(2207.35));
}

// Values that are not whole cents (the extremes of the range, a third of a
// cent) add, subtract and add multiples as the extended-precision result
// stored.
TEST(Money, OtherSumsRoundLikeAnyStore) {
    std::mt19937_64 gen(11);
    auto value = [&](int kind) -> Money {
        for (;;) {
            Money v;
            if (kind == 0) {  // any 40-bit value of a moderate size
                v = Money(std::ldexp(static_cast<long double>((gen() >> 24) | (1ull << 39)),
                                     static_cast<int>(gen() % 80) - 60) *
                          ((gen() & 1) ? -1 : 1));
            } else {  // near the smallest and the largest magnitudes
                v = Money(
                    std::ldexp(static_cast<long double>((gen() >> 24) | (1ull << 39)),
                               ((gen() & 1) ? -129 : 124) - 39 + static_cast<int>(gen() % 4)) *
                    ((gen() & 1) ? -1 : 1));
            }
            const long double h = v.ext() * 100;
            if (std::fabs(h) > 1e12L || std::fabs(h - std::round(h)) > 1e-3L) return v;
        }
    };
    for (int i = 0; i < 200000; ++i) {
        const Money a = value(static_cast<int>(i % 2));
        const Money b = (i % 7 == 0) ? -a : value(static_cast<int>(i / 2 % 2));
        ASSERT_EQ((a + b).toBytes(), Money(a.ext() + b.ext()).toBytes())
            << a.value() << " + " << b.value();
        ASSERT_EQ((a - b).toBytes(), Money(a.ext() - b.ext()).toBytes())
            << a.value() << " - " << b.value();
        ASSERT_FALSE(std::signbit((a - a).value()));
        const int k = static_cast<int>(i % 19) - 9;
        ASSERT_EQ(a.plusTimes(b, k).toBytes(), Money(a.ext() + b.ext() * k).toBytes())
            << a.value() << " + " << b.value() << " * " << k;
        ASSERT_EQ(Money::Term(b).addedTo(a).toBytes(), (a + b).toBytes());
        ASSERT_EQ(Money::Term(b).takenFrom(a).toBytes(), (a - b).toBytes());
    }
    const Money third = Money(1) / Money(300);
    EXPECT_EQ(third + Money(2), Money(third.ext() + 2));
}

// fromCents gives the 6-byte value nearest to the cents (checked in exact
// integers), and cents() reads it back; cents() rounds halves away from
// zero.
TEST(Money, WholeCentsBothWays) {
    std::mt19937_64 gen(5);
    for (int i = 0; i < 300000; ++i) {
        const long long c = static_cast<long long>(gen() % 200000000001ull) - 100000000000ll;
        const Money m = Money::fromCents(c);
        ASSERT_EQ(m.cents(), c);
        if (c == 0) continue;
        int e = 0;
        const long double f = std::frexp(std::fabs(m.ext()), &e);
        const auto sig = static_cast<__int128>(std::ldexp(f, 40));  // m = sig * 2^(e - 40)
        const int k = 40 - e;
        ASSERT_GT(k, 0);
        __int128 off =
            sig * 100 - static_cast<__int128>(c < 0 ? -c : c) * (static_cast<__int128>(1) << k);
        if (off < 0) off = -off;
        ASSERT_LE(off, 50) << c;  // within half a step of the form
    }
    EXPECT_EQ(Money(0.125).cents(), 13);
    EXPECT_EQ(Money(-0.125).cents(), -13);
    EXPECT_EQ(Money(0.004).cents(), 0);
    EXPECT_EQ(Money::fromCents(10), Money(0.10));
}

TEST(Money, OutOfRangeValuesSaturateOrVanish) {
    EXPECT_EQ(Money(1e300).toBytes()[0], 255);
    EXPECT_EQ(Money(1e-300), Money());
    EXPECT_EQ(Money(std::nan("")), Money());
}

TEST(Money, TruncCentsCutsTowardsZero) {
    EXPECT_EQ(Money(12.349).truncCents(), Money(12.34));
    EXPECT_EQ(Money(-12.349).truncCents(), Money(-12.34));
    EXPECT_EQ(Money(0.29).truncCents(), Money(0.29));
    EXPECT_EQ((Money(100) / Money(3)).truncCents(), Money(33.33));
}

TEST(Money, TextRoundsHalvesAwayFromZero) {
    struct Case {
        long double value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {20, 2, "20.00"},     {-7.5L, 2, "-7.50"},
        {2000, 0, "2000"},    {-0.001L, 2, "0.00"},
        {1998.5L, 0, "1999"}, {2000.5L, 0, "2001"},
        {2001.5L, 0, "2002"}, {-2000.5L, 0, "-2001"},
        {0.125L, 2, "0.13"},  {-0.125L, 2, "-0.13"},
        {0.375L, 2, "0.38"},  {0.5L, 0, "1"},
        {0.25L, 1, "0.3"},    {123456789.99L, 2, "123456789.99"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MoneyText(Money(c.value), c.decimals), c.text) << static_cast<double>(c.value);
        EXPECT_EQ(FixedText(c.value, c.decimals), c.text) << static_cast<double>(c.value);
    }
    EXPECT_EQ(FormatMoney(Money(1998.5)), "1998.50");
    EXPECT_EQ(FormatMoney(Money(0.125)), "0.13");
    EXPECT_EQ(FormatMoney(Money(60)), "60");
}

}  // namespace
