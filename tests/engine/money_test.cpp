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
        {0, "00 00 00 00 00 00"},       {1, "81 00 00 00 00 00"},
        {0.5, "80 00 00 00 00 00"},     {-2.5, "82 00 00 00 00 A0"},
        {2000, "8B 00 00 00 00 7A"},    {0.01, "7A 71 3D 0A D7 23"},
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

// Sums, differences and sums of multiples equal the extended-precision
// result stored: cent amounts, values of every size down to the ends of the
// range, values that cancel and sums that need rounding.
TEST(Money, SumsAndDifferencesRoundLikeAnyStore) {
    std::mt19937_64 gen(11);
    auto value = [&](int kind) -> Money {
        switch (kind) {
            case 0:  // cents
                return Money(static_cast<long double>(static_cast<std::int64_t>(gen() % 2000001) - 1000000) / 100);
            case 1:  // any 40-bit value of a moderate size
                return Money(std::ldexp(static_cast<long double>((gen() >> 24) | (1ull << 39)), static_cast<int>(gen() % 80) - 60) *
                             ((gen() & 1) ? -1 : 1));
            default:  // near the smallest and the largest magnitudes
                return Money(std::ldexp(static_cast<long double>((gen() >> 24) | (1ull << 39)),
                                        ((gen() & 1) ? -129 : 124) - 39 + static_cast<int>(gen() % 4)) *
                             ((gen() & 1) ? -1 : 1));
        }
    };
    for (int i = 0; i < 200000; ++i) {
        const Money a = value(static_cast<int>(i % 3));
        const Money b = (i % 7 == 0) ? -a : value(static_cast<int>(i / 3 % 3));
        ASSERT_EQ((a + b).toBytes(), Money(a.ext() + b.ext()).toBytes()) << a.value() << " + " << b.value();
        ASSERT_EQ((a - b).toBytes(), Money(a.ext() - b.ext()).toBytes()) << a.value() << " - " << b.value();
        ASSERT_FALSE(std::signbit((a - a).value()));
        const int k = static_cast<int>(i % 19) - 9;
        ASSERT_EQ(a.plusTimes(b, k).toBytes(), Money(a.ext() + b.ext() * k).toBytes())
            << a.value() << " + " << b.value() << " * " << k;
    }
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

TEST(Money, Text) {
    EXPECT_EQ(MoneyText(Money(20), 2), "20.00");
    EXPECT_EQ(MoneyText(Money(-7.5), 2), "-7.50");
    EXPECT_EQ(MoneyText(Money(2000), 0), "2000");
    EXPECT_EQ(MoneyText(Money(-0.001), 2), "0.00");
}

}  // namespace
