/*
 * Tests the engine's blind, dealer's fee, ante, rake and time-fee routines on a seated money
 * table. Each test seats players through the fixture, sets limits and flags on pv, calls one
 * routine through the table t, and then checks stakes, the pot, what each seat still owes in
 * ToCall and the first-round records in PlayerRec[seat][1]. postBlinds follows the order a round
 * start uses: dealer, blind sizes, a new betting round and first to act are all set before
 * PostBlinds runs. Most tests walk a table of cases and seat the players again at the top of each
 * case.
 */
#include "engine/blinds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/betting.h"
#include "money_fixture.h"

namespace {

struct BlindsTest : MoneyTableTest, ::testing::Test {
    // Dealer and first to act as the round start sets them, then the blinds.
    void postBlinds(int dealer, double b1, double b2, double b3 = 0) {
        pv.Dealer = static_cast<seat_t>(dealer);
        pv.BetLimits.Blind1 = Money(b1);
        pv.BetLimits.Blind2 = Money(b2);
        pv.BetLimits.Blind3 = Money(b3);
        // The betting round is opened and first to act is chosen before any blind is taken, in the
        // order a hand start uses.
        NewBettingRound(pv);
        SetFirstToAct(pv);
        PostBlinds(t);
    }
};

TEST_F(BlindsTest, BlindsFollowTheButtonAndSetWhatEveryoneOwes) {
    seat({{1, 100},
          {2, 100},
          {3, 100},
          {4, 100},
          {5, 100},
          {6, 100},
          {7, 100},
          {8, 100},
          {9, 100},
          {10, 100}});
    // The button on seat 10 wraps to seat 1 for blind #1. Seat 1 owes 2 - 1 = 1, seat 2 owes
    // nothing, and every other seat owes the full 2.
    postBlinds(10, 1, 2);
    EXPECT_EQ(pv.BlindSeat1, 1);
    EXPECT_EQ(pv.BlindSeat2, 2);
    EXPECT_EQ(pv.BlindSeat3, 0);
    EXPECT_EQ(pv.ToCall[1], Money(1));
    EXPECT_EQ(pv.ToCall[2], Money());
    for (int s = 3; s <= 10; ++s) EXPECT_EQ(pv.ToCall[s], Money(2)) << s;
    EXPECT_EQ(pv.PotOpen, 1);
    EXPECT_EQ(pv.Pot, Money(3));
    // The blind counts as one action in the first round and comes off the seat's net for the hand.
    EXPECT_EQ(pv.PlayerRec[2][1].Action, kActBlind);
    EXPECT_EQ(pv.PlayerRec[2][1].ActionCount, 1);
    EXPECT_EQ(pv.HandNet[2], Money(-2));

    // Heads-up: blind #2 is the other player, and there is no blind #3.
    seat({{4, 100}, {8, 100}});
    // With two players the dealer, seat 8, posts blind #2. A pot of 3 shows that the 4 of blind #3
    // is never taken.
    postBlinds(8, 1, 2, 4);
    EXPECT_EQ(pv.BlindSeat1, 4);
    EXPECT_EQ(pv.BlindSeat2, 8);
    EXPECT_EQ(pv.BlindSeat3, 0);
    EXPECT_EQ(pv.Pot, Money(3));

    // Three blinds: the earlier blinds owe the difference to the largest.
    seat({{1, 100}, {2, 100}, {3, 100}, {4, 100}});
    // Blinds of 1, 2 and 4 on seats 1, 2 and 3. Seat 1 owes 4 - 1 = 3, seat 2 owes 4 - 2 = 2, and
    // seat 4 owes the full 4.
    postBlinds(4, 1, 2, 4);
    EXPECT_EQ(pv.BlindSeat3, 3);
    EXPECT_EQ(pv.ToCall[1], Money(3));
    EXPECT_EQ(pv.ToCall[2], Money(2));
    EXPECT_EQ(pv.ToCall[3], Money());
    EXPECT_EQ(pv.ToCall[4], Money(4));

    // Blind #3 without blind #2 is the first seat from seat 1; it owes
    // nothing on top of its own blind, blind #1 owes the difference.
    seat({{1, 100}, {2, 100}, {3, 100}, {4, 100}});
    // Blind #1 of 0.5 lands on seat 3, left of the button. Blind #3 wraps to seat 1. Seat 3 owes 2
    // - 0.5 = 1.5.
    postBlinds(2, 0.5, 0, 2);
    EXPECT_EQ(pv.BlindSeat1, 3);
    EXPECT_EQ(pv.BlindSeat2, 0);
    EXPECT_EQ(pv.BlindSeat3, 1);
    EXPECT_EQ(pv.ToCall[1], Money());
    EXPECT_EQ(pv.ToCall[2], Money(2));
    EXPECT_EQ(pv.ToCall[3], Money(1.5));
    EXPECT_EQ(pv.ToCall[4], Money(2));
}

// The amount to call is the largest blind actually posted, not the nominal one. In the first case
// seat 2 posts 1.5, so the others owe 1.5 and seat 1 owes 0.5. A seat that pays its whole bank,
// even exactly 2, is all-in.
TEST_F(BlindsTest, ShortBlindsPayWhatTheyHave) {
    struct Case {
        const char* name;
        double bank1, bank2;
        double paid1, paid2;
        bool allIn1, allIn2;
        double owes1, othersOwe;
    } cases[] = {
        {"short blind #2", 100, 1.5, 1, 1.5, false, true, 0.5, 1.5},
        {"blind #2 shorter than blind #1", 100, 0.5, 1, 0.5, false, true, 0, 1},
        {"short blind #1", 0.25, 100, 0.25, 2, true, false, 1.75, 2},
        {"blind #2 with exactly its blind", 100, 2, 1, 2, false, true, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seat({{1, c.bank1}, {2, c.bank2}, {3, 100}, {4, 100}});
        postBlinds(4, 1, 2);
        EXPECT_EQ(pv.PlayerRec[1][1].PutIn, Money(c.paid1));
        EXPECT_EQ(pv.PlayerRec[2][1].PutIn, Money(c.paid2));
        EXPECT_EQ(pv.Stakes[2], Money(c.bank2) - Money(c.paid2));
        EXPECT_EQ(pv.PlayerRec[1][1].AllIn, c.allIn1 ? 1 : 0);
        EXPECT_EQ(pv.PlayerRec[2][1].AllIn, c.allIn2 ? 1 : 0);
        EXPECT_EQ(pv.ToCall[1], Money(c.owes1));
        EXPECT_EQ(pv.ToCall[3], Money(c.othersOwe));
        EXPECT_EQ(pv.Pot, Money(c.paid1) + Money(c.paid2));
    }

    // On credit the blind is taken in full.
    seat({{1, 0.5}, {2, 100}, {3, 100}});
    // MarkerOkay lets a stake go below zero. A bank of 0.5 pays the full 1 and ends at -0.5
    // without being all-in.
    pv.MarkerOkay = 1;
    postBlinds(3, 1, 2);
    EXPECT_EQ(pv.Stakes[1], Money(-0.5));
    EXPECT_EQ(pv.PlayerRec[1][1].AllIn, 0);
}

// The dealer always loses 1 from the stake, and the fee is not counted as an action. Paid into the
// pot, it reduces what the dealer owes (2 - 1 = 1) and makes the pot 4. Paid to the house, the pot
// stays 3 and the dealer owes the full 2. With no blinds the pot holds the fee but is not opened.
TEST_F(BlindsTest, DealersFeeGoesToThePotOrToTheHouse) {
    struct Case {
        flag toHouse;
        double blind1, blind2;
        double dealerOwes, pot;
        flag potOpen;
    } cases[] = {
        {0, 1, 2, 1, 4, 1},
        {1, 1, 2, 2, 3, 1},
        {0, 0, 0, 0, 1, 0},
        {1, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        seat({{1, 100}, {2, 100}, {3, 100}, {4, 100}});
        pv.DealerPaysOn = 1;
        pv.DealerPays = c.toHouse;
        pv.BetLimits.DealerPaysAmount = Money(1);
        postBlinds(4, c.blind1, c.blind2);
        const TStreetRec& dealer = pv.PlayerRec[4][1];
        EXPECT_EQ(pv.Stakes[4], Money(99));
        EXPECT_EQ(pv.HandNet[4], Money(-1));
        EXPECT_EQ(dealer.Action, kActBlind);
        EXPECT_EQ(dealer.ActionCount, 0);
        EXPECT_EQ(dealer.PutIn, c.toHouse ? Money() : Money(1));
        EXPECT_EQ(pv.ToCall[4], Money(c.dealerOwes)) << int(c.toHouse) << c.blind1;
        EXPECT_EQ(pv.Pot, Money(c.pot));
        EXPECT_EQ(pv.PotOpen, c.potOpen);
    }
}

// In money play an ante is the seat's first stake in the hand; the pot
// records take it with the first round's money.
TEST_F(BlindsTest, AntesComeFromEveryPlayerAsTheirStakes) {
    // Seat 1 has only 0.3 against a 0.5 ante, so it pays all it has and is all-in. The ante shows
    // in HandPutIn but not in the first-round PutIn. The pot is 0.3 + 0.5 + 0.5 = 1.3, and each of
    // the three seats is refreshed once.
    seat({{1, 0.3}, {2, 10}, {4, 10}});
    pv.BetLimits.Ante = Money(0.5);
    CollectAntes(t);
    EXPECT_EQ(pv.Stakes[1], Money());
    EXPECT_EQ(pv.HandNet[1], Money(-0.3));
    EXPECT_EQ(pv.PlayerRec[1][1].AllIn, 1);
    EXPECT_EQ(pv.PlayerRec[2][1].AllIn, 0);
    EXPECT_EQ(pv.PlayerRec[1][1].PutIn, Money());
    EXPECT_EQ(pv.Stakes[2], Money(9.5));
    EXPECT_EQ(pv.Pot, Money(0.3) + Money(0.5) + Money(0.5));
    EXPECT_EQ(pv.HandPutIn[1], Money(0.3));
    EXPECT_EQ(pv.HandPutIn[4], Money(0.5));
    EXPECT_EQ(ft.fake.calls("RefreshSeat").size(), 3u);

    // On credit the ante is taken in full and the pot records stay unused.
    seat({{1, 0.3}, {2, 10}});
    // On credit the stake goes to 0.3 - 0.5 = -0.2. The pot still collects 1, but neither
    // HandPutIn nor the pot record changes.
    pv.MarkerOkay = 1;
    CollectAntes(t);
    EXPECT_EQ(pv.Stakes[1], Money(0.3) - Money(0.5));
    EXPECT_EQ(pv.PlayerRec[1][1].AllIn, 0);
    EXPECT_EQ(pv.Pot, Money(1));
    EXPECT_EQ(pv.HandPutIn[1], Money());
    EXPECT_EQ(pv.Pots[1].Amount, Money());
}

// The rake is truncated, not rounded. For example, 5 per cent of 30.99 is 1.5495, which becomes
// 1.54. A maximum of 0 takes no rake. A pot of 21.099999999999998 still counts as 2110 cents and
// gives 2.11.
TEST_F(BlindsTest, RakeIsCutToCentsAndCapped) {
    struct Case {
        int percent;
        double maximum, pot;
        int inHand;
        double lastRaise, rake;
    } cases[] = {
        {5, 2.5, 30, 2, 0, 1.5},
        {5, 2.5, 80, 2, 0, 2.5},
        {5, 2.5, 30.99, 2, 0, 1.54},
        {5, 0, 80, 2, 0, 0},
        {5, 10, 120, 1, 20, 5},  // the last, uncalled bet is not raked
        {5, 10, 120, 2, 20, 6},
        {10, 100, 0.29, 2, 0, 0.02},
        {3, 100, 0.3, 2, 0, 0},
        // Exact per cents of the pot's cents, also of a pot held a step off
        // its cents.
        {10, 100, 21.10, 2, 0, 2.11},
        {5, 100, 2.60, 2, 0, 0.13},
        {10, 100, 21.099999999999998, 2, 0, 2.11},
        {7, 100, 999.99, 2, 0, 69.99},
    };
    for (const Case& c : cases) {
        // With one player left, the last raise is uncalled and is taken off before raking: 5 per
        // cent of 100 is 5, against 6 on the whole 120.
        if (c.inHand == 1)
            seat({{1, 10}});
        else
            seat({{1, 10}, {2, 10}});
        pv.RakePercent = static_cast<std::uint8_t>(c.percent);
        pv.MaximumRake = Money(c.maximum);
        pv.Pot = Money(c.pot);
        pv.LastRaise = Money(c.lastRaise);
        pv.Pots[1].Amount = Money(c.pot);
        TakeRake(t);
        EXPECT_EQ(pv.Pot, Money(c.pot) - Money(c.rake)) << c.percent << " " << c.pot;
        // With a single pot record, the record follows the pot.
        EXPECT_EQ(pv.Pots[1].Amount, pv.Pot);
    }
}

// The rake leaves the pots in proportion to their amounts, each share cut
// to cents; the cents the cutting leaves come from the largest pot.
TEST_F(BlindsTest, RakeLeavesThePotRecordsInProportion) {
    // Example from the second case: 5 per cent of 40 is 2, capped at 1.5. The shares of pots 1, 29
    // and 10 truncate to 0.03, 1.08 and 0.37, which sum to 1.48. The 2 cents still owed come from
    // the 29 pot, leaving 27.90. In the last case every share truncates to 0, so the one cent
    // comes from pot 2, the first of the two 30s.
    struct Case {
        double maximum;
        std::vector<double> before, after;
    } cases[] = {
        {10, {40, 20}, {38, 19}},
        {1.5, {1, 29, 10}, {0.97, 27.90, 9.63}},
        {10, {0, 0.5, 39.5}, {0, 0.48, 37.52}},
        {2.5, {16, 24, 36}, {15.48, 23.22, 34.80}},
        {10, {0.01, 0.01, 0.01}, {0.01, 0.01, 0.01}},  // 5 per cent of 0.03 is no cent
        {10, {10, 10, 10.01}, {9.51, 9.51, 9.49}},
        {0.01, {10, 30, 30}, {10, 29.99, 30}},  // the lowest of the largest pots
    };
    for (const Case& c : cases) {
        seat({{1, 10}, {2, 10}, {3, 10}});
        pv.RakePercent = 5;
        pv.MaximumRake = Money(c.maximum);
        pv.PotCount = static_cast<std::uint8_t>(c.before.size());
        Money total;
        for (int i = 0; i < std::ssize(c.before); ++i) {
            pv.Pots[i + 1].Amount = Money(c.before[i]);
            total += Money(c.before[i]);
        }
        pv.Pot = total;
        TakeRake(t);
        Money left;
        for (int i = 0; i < std::ssize(c.after); ++i) {
            EXPECT_EQ(pv.Pots[i + 1].Amount, Money(c.after[i])) << c.before[i] << " pot " << i + 1;
            left += pv.Pots[i + 1].Amount;
        }
        // After the rake, the pot records still add up to the pot, to the cent.
        EXPECT_EQ(left.cents(), pv.Pot.cents());
    }
}

// The fee is due when TotalHands is a multiple of DealsPerHalfHourLive. For example, 30/15 and 7/1
// are due, 16/15 is not. A zero count is never due. Seat 1, with 1 in its stake, drops to -0.5.
TEST_F(BlindsTest, TimeFeeIsDueEveryFewHandsEvenBelowZero) {
    struct Case {
        int totalHands, deals;
        bool due;
    } cases[] = {{15, 15, true},  {30, 15, true}, {16, 15, false},
                 {14, 15, false}, {7, 1, true},   {15, 0, false}};
    for (const Case& c : cases) {
        seat({{1, 1}, {3, 50}, {5, 20}});
        fold(5);  // a player out of the hand pays too
        // Clearing the log keeps the fold's calls out of the AlertMessage check below.
        ft.fake.log.clear();
        // Seat 7 has money but is not playing, so its stake is untouched.
        pv.Playing[7] = 0;
        pv.Stakes[7] = Money(30);
        pv.RakeHalfHour = Money(1.5);
        pv.TotalHands = c.totalHands;
        pv.DealsPerHalfHourLive = static_cast<std::uint8_t>(c.deals);
        CollectTimeFee(t);
        const Money fee = c.due ? Money(1.5) : Money();
        EXPECT_EQ(pv.Stakes[1], Money(1) - fee) << c.totalHands << "/" << c.deals;
        EXPECT_EQ(pv.Stakes[3], Money(50) - fee);
        EXPECT_EQ(pv.Stakes[5], Money(20) - fee);
        EXPECT_EQ(pv.HandNet[3], -fee);
        EXPECT_EQ(pv.Stakes[7], Money(30));
        // The notice text is compared exactly and must appear once, only when the fee is due.
        const std::vector<std::string> notice{"AlertMessage Time to collect 1.50 / \xBD hr"};
        EXPECT_EQ(ft.fake.calls("AlertMessage"), c.due ? notice : std::vector<std::string>{});
    }
}

}  // namespace
