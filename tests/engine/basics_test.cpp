// Counted strings, the random generator and the clock.

#include <gtest/gtest.h>

#include "engine/random.h"
#include "engine/shortstring.h"

namespace {

TEST(ShortString, KeepsAtMostItsCapacityAndRoundTripsRaw) {
    const ShortString<5> s("Straight");
    EXPECT_EQ(s.length(), 5u);
    EXPECT_EQ(s.str(), "Strai");
    std::uint8_t raw[6];
    s.toRaw(raw);
    EXPECT_EQ(raw[0], 5);
    EXPECT_EQ(ShortString<5>::fromRaw(raw), s);
    // A damaged length byte never reaches past the characters.
    raw[0] = 200;
    EXPECT_EQ(ShortString<5>::fromRaw(raw).length(), 5u);
    // Suit bytes are plain bytes.
    const ShortString<7> card("A\x06");
    EXPECT_EQ(card.at(2), '\x06');
}

TEST(Random, FollowsTheTableGenerator) {
    // seed := seed * 134775813 + 1; the draw is the high half of n * seed.
    RandomGenerator r;
    r.setSeed(0);
    EXPECT_EQ(r.Draw(100), 0u);  // seed 1
    EXPECT_EQ(r.seed(), 1u);
    EXPECT_EQ(r.Draw(0x80000000u), 67387907u);  // seed 134775814
    EXPECT_EQ(r.seed(), 134775814u);
    for (std::uint32_t n : {1u, 2u, 52u, 1000u}) EXPECT_LT(r.Draw(n), n);
}

TEST(Random, SeedsFromTheTimeOfDay) {
    SteppingClock clock(((12 * 60 + 34) * 60 + 56) * 1000 + 789, 1000);
    RandomGenerator r;
    r.SeedFromClock(clock);
    EXPECT_EQ(r.seed(), 45296789u);
    r.SeedFromClock(clock);
    EXPECT_EQ(r.seed(), 45297789u);
    // A clock that reads as at the last seeding leaves the generator running
    // on; a seed set by hand makes the next reading seed again.
    SteppingClock still(45'296'789);
    r.SeedFromClock(still);
    EXPECT_EQ(r.seed(), 45296789u);
    r.Draw(10);
    const std::uint32_t runOn = r.seed();
    r.SeedFromClock(still);
    EXPECT_EQ(r.seed(), runOn);
    r.setSeed(45296789u);
    r.Draw(10);
    r.SeedFromClock(still);
    EXPECT_EQ(r.seed(), 45296789u);
    // A clock held for two readings at a time.
    SteppingClock held(1000, 5, 2);
    EXPECT_EQ(held.Now().millisecond, 0);
    EXPECT_EQ(held.Now().millisecond, 0);
    EXPECT_EQ(held.Now().millisecond, 5);
    // The clock wraps at midnight.
    SteppingClock late(86'399'999, 1);
    late.Now();
    EXPECT_EQ(late.Now().hour, 0);
}

}  // namespace
