/*
 * Checks the start values a new PokerVar holds and the fixed name tables, then that SetDefaults
 * resets banks, seat flags, bet limits and house rules on a fake table. It leaves which seats
 * play, the deal-button choice and the state file name as the caller set them.
 */
#include "game/defaults.h"

#include <gtest/gtest.h>

#include "support/fake_ui.h"

namespace {

TEST(TableState, StartValues) {
    PokerVar pv;
    EXPECT_EQ(pv.DeckCount, 52);
    EXPECT_EQ(pv.DeckCountSaved, 52);
    EXPECT_EQ(pv.Dealer, 10);
    EXPECT_EQ(pv.NewDealerSeat, 10);
    EXPECT_EQ(pv.ShowTable, 1);
    EXPECT_EQ(pv.StateFileName, "DuRiRarivo.PKR");
    EXPECT_EQ(pv.ExtMode, 3);
    EXPECT_EQ(pv.Stakes[5], Money());
    // The third LastCardTables entry points into the same PokerVar, while the first stays null.
    EXPECT_EQ(pv.LastCardTables[2], &pv.LastCardTally);
    EXPECT_EQ(pv.LastCardTables[0], nullptr);
    EXPECT_STREQ(ActionNames[10], "BAD BET");
    EXPECT_STREQ(CategoryNames[9], "Str Flush");
    EXPECT_STREQ(WinsRowLabels[2], "           6");
    EXPECT_STREQ(RankName(14), "Ace");
    EXPECT_TRUE(IsKindSymbol('~'));
    EXPECT_FALSE(IsKindSymbol('B'));
}

TEST(TableState, SetDefaults) {
    FakeTable ft;
    PokerVar& pv = ft.pv();
    // All seats play except seat 3, so InHand can be checked to follow Playing seat by seat.
    pv.Playing.fill(1);
    pv.Playing[3] = 0;
    pv.UseDealButton = 0;
    pv.StateFileName = "mine.PKR";
    // Set beforehand to show SetDefaults clears it to zero rather than keeping it.
    pv.BetLimits.Blind1 = Money(5);
    SetDefaults(ft.table);

    for (int s : AllSeats()) {
        EXPECT_EQ(pv.Stakes[s], Money(2000));
        EXPECT_EQ(pv.OrgStakes[s], Money(2000));
        // Seat 8 is the only seat expected to be left to a live player.
        EXPECT_EQ(pv.AutoPlay[s], s == 8 ? 0 : 1);
        EXPECT_EQ(pv.InHand[s], s == 3 ? 0 : 1);
        EXPECT_EQ(pv.PlayerName[s], DefaultNames[s]);
        EXPECT_EQ(pv.Standard[s], 13);
    }
    EXPECT_EQ(pv.Playing[3], 0);  // left as the caller set it
    EXPECT_EQ(pv.BetLimits.limit(1), Money(20));
    EXPECT_EQ(pv.BetLimits.limit(4), Money(20));
    EXPECT_EQ(pv.BetLimits.Ante, Money(0.5));
    EXPECT_EQ(pv.BetLimits.Blind1, Money());
    EXPECT_EQ(pv.FixedLimits, 1);
    EXPECT_EQ(pv.MarkerOkay, 1);
    EXPECT_EQ(pv.TotalHands, 0);
    EXPECT_EQ(pv.MaximumRake, Money(2.5));
    EXPECT_EQ(pv.RakePercent, 5);
    EXPECT_EQ(pv.DelayForMessages, 1500);
    EXPECT_EQ(pv.NumberToAutodeal, 10000);
    EXPECT_EQ(pv.Reserved5, 1);
    EXPECT_EQ(pv.PermanentBuck, 1);
    // Display choices are not defaults.
    EXPECT_EQ(pv.UseDealButton, 0);
    EXPECT_EQ(pv.StateFileName, "mine.PKR");
}

}  // namespace
