#include "engine/odds.h"

#include <gtest/gtest.h>

namespace {

struct OddsCase {
    int cardsDealt;
    int outs;
    double chance;
    double odds;
};

const OddsCase kOdds[] = {
    {5, 9, 0.3497, 1.857},         // flush draw on the flop: p 0.35
    {6, 9, 0.1957, 4.00},          // on the turn: p 0.20
    {2, 2, 0.1918, 4.263},         // before the flop: p 0.19
    {5, 4, 0.1647, 5.25},          // p 0.16
    {5, 30, 0.8742, 0.13 / 0.87},  // shown as 0.87 and 0.15
    {7, 9, 0.0, 999999.0},         // nothing more to come
    {7, 0, 0.0, 999999.0},        {5, 0, 0.0, 999999.0},
};

TEST(OddsOfHitting, ChanceAndOdds) {
    for (const OddsCase& oc : kOdds) {
        SCOPED_TRACE(std::to_string(oc.cardsDealt) + " cards, " + std::to_string(oc.outs) +
                     " outs");
        PokerVar pv;
        pv.CardsDealt = static_cast<std::uint8_t>(oc.cardsDealt);
        EXPECT_NEAR(ChanceToHit(pv, static_cast<std::uint8_t>(oc.outs)), oc.chance, 0.00005);
        EXPECT_NEAR(OddsAgainst(pv, static_cast<std::uint8_t>(oc.outs)), oc.odds, oc.odds * 1e-4);
    }
}

// The chance is rounded to a whole per cent before the odds: 0.3497 and 0.35
// give the same odds, and a half per cent rounds up.
TEST(OddsOfHitting, PercentRounding) {
    PokerVar pv;
    pv.CardsDealt = 6;
    // 1 out on the turn: 1/46 = 2.17 % -> 2 %.
    EXPECT_NEAR(OddsAgainst(pv, 1), 0.98 / 0.02, 1e-9);
    // 23 outs on the turn: exactly 50 %.
    EXPECT_DOUBLE_EQ(ChanceToHit(pv, 23), 0.5);
    EXPECT_NEAR(OddsAgainst(pv, 23), 1.0, 1e-9);
}

}  // namespace
