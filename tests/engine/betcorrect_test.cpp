/*
 * Checks CorrectBetAmount against a table of betting states, then MaxOtherBank against a few
 * seatings. Each row reseats the table through the fixture's seat and fold and sets the betting
 * rules on pv. Seat 1 then asks for an amount, and the test compares what the call leaves in it.
 * The rows cover the raise caps for many and for two players, refused check-raises, the first
 * raise of round 1, the cut to the other seats' banks and the fixed-limit floor.
 */
#include "engine/betcorrect.h"

#include <gtest/gtest.h>

#include "money_fixture.h"

namespace {

struct BetCorrectTest : MoneyTableTest, ::testing::Test {};

TEST_F(BetCorrectTest, CorrectionFollowsKindLimitsCapsAndBanks) {
    // One row per rule: owed is what seat 1 must call, and maxRaises and max2 default to caps of 3
    // and 5, so only the last two rows set them. In "first raise of round 1" the raise becomes 2
    // owed plus firstRaise 5, which is 7; a later raise that round is 2 plus the limit 20, which
    // is 22.
    struct Case {
        const char* name;
        std::uint8_t kind;
        double amount, owed, limit;
        int street, raises, inHand;
        flag fixed, manager, credit, checkRaiseOk;
        std::uint8_t lastAction;
        double firstRaise, otherBank;
        double expected;
        int maxRaises = 3, max2 = 5;
    } cases[] = {
        {"raise cap reached, four players", kBetRaise, 20, 20, 20, 2, 3, 4, 1, 1, 0, 1, kActNone, 0,
         500, 20},
        {"two players under their own cap", kBetRaise, 20, 20, 20, 2, 3, 2, 1, 1, 0, 1, kActNone, 0,
         500, 40},
        {"two players at their cap", kBetRaise, 20, 20, 20, 2, 5, 2, 1, 1, 0, 1, kActNone, 0, 500,
         20},
        {"checked, no check-raise", kBetRaise, 20, 20, 20, 2, 0, 4, 1, 1, 0, 0, kActCheck, 0, 500,
         20},
        {"called, no check-raise", kBetRaise, 20, 20, 20, 2, 1, 4, 1, 1, 0, 0, kActCall, 0, 500,
         40},
        {"checked, bet refused", kBetBet, 20, 0, 20, 2, 0, 4, 1, 1, 0, 0, kActCheck, 0, 500, 0},
        {"first raise of round 1", kBetRaise, 20, 2, 20, 1, 0, 4, 1, 1, 0, 1, kActNone, 5, 500, 7},
        {"later raise of round 1", kBetRaise, 20, 2, 20, 1, 1, 4, 1, 1, 0, 1, kActNone, 5, 500, 22},
        {"first bet without blinds", kBetBet, 20, 0, 20, 1, 0, 4, 1, 1, 0, 1, kActNone, 5, 500, 5},
        {"bet cut to the other banks", kBetBet, 100, 0, 100, 3, 0, 3, 0, 1, 0, 1, kActNone, 0, 35,
         35},
        {"raise cut to the other banks", kBetRaise, 100, 10, 100, 3, 0, 3, 0, 1, 0, 1, kActNone, 0,
         35, 45},
        {"no cut on credit", kBetRaise, 100, 10, 100, 3, 0, 3, 0, 1, 1, 1, kActNone, 0, 35, 110},
        {"no cut with fixed limits", kBetRaise, 100, 10, 100, 3, 0, 3, 1, 1, 0, 1, kActNone, 0, 35,
         110},
        {"fixed bet below owed", kBetBet, 5, 30, 20, 3, 0, 3, 1, 1, 0, 1, kActNone, 0, 500, 30},
        {"manager raises small raise", kBetRaise, -50, 10, 100, 3, 0, 3, 0, 1, 0, 1, kActNone, 0,
         500, 10},
        {"no manager keeps small bet", kBetBet, 3, 10, 100, 3, 0, 3, 0, 0, 0, 1, kActNone, 0, 500,
         3},
        {"bet capped by the limit", kBetBet, 250, 0, 100, 3, 0, 3, 0, 0, 0, 1, kActNone, 0, 500,
         100},
        {"check or fold", kBetCheckFold, 20, 20, 20, 2, 0, 3, 1, 1, 0, 1, kActNone, 0, 500, 0},
        {"fold", kBetFold, 20, 0, 20, 2, 0, 3, 1, 1, 0, 1, kActNone, 0, 500, 0},
        {"call", kBetCall, 20, 35, 20, 2, 9, 3, 0, 0, 0, 0, kActCheck, 0, 1, 35},
        {"one seat left may raise", kBetRaise, 20, 0, 20, 2, 9, 1, 1, 1, 0, 1, kActNone, 0, 0, 20},
        {"other kind takes only the caps", 7, 90, 10, 20, 2, 9, 3, 1, 1, 0, 1, kActNone, 0, 500,
         10},
        // A cap of 0 leaves no opening bet either: the bet becomes a check.
        {"cap 0 refuses the opening bet, four players", kBetBet, 20, 0, 20, 2, 0, 4, 1, 1, 0, 1,
         kActNone, 0, 500, 0, 0, 5},
        {"cap 0 refuses the opening bet, two players", kBetBet, 20, 0, 20, 2, 0, 2, 0, 1, 0, 1,
         kActNone, 0, 500, 0, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Seat 2 holds otherBank and seat 3 half of it, so in the cut rows the largest other bank
        // is 35: a bet of 100 is cut to 35, and a raise owing 10 is cut to 45.
        seat({{1, 1000}, {2, c.otherBank}, {3, c.otherBank / 2}, {4, 1}});
        // Folds every seat past inHand, so seats 1 to inHand stay in; with inHand 2 the two-player
        // cap max2 applies instead of maxRaises.
        for (int s = c.inHand + 1; s <= 4; ++s) fold(s);
        pv.Street = static_cast<std::uint8_t>(c.street);
        pv.BetLimits.limit(c.street) = Money(c.limit);
        pv.ToCall[1] = Money(c.owed);
        pv.RaisesThisRound = static_cast<std::uint8_t>(c.raises);
        pv.MaximumRaises = static_cast<std::uint8_t>(c.maxRaises);
        pv.MaxRaises2Players = static_cast<std::uint8_t>(c.max2);
        pv.FixedLimits = c.fixed;
        pv.PokerManager = c.manager;
        pv.MarkerOkay = c.credit;
        pv.CheckRaiseOkay = c.checkRaiseOk;
        pv.FirstRoundFirstRaise = Money(c.firstRaise);
        rec(1).Action = c.lastAction;
        Money amount(c.amount);
        CorrectBetAmount(pv, 1, c.kind, amount);
        EXPECT_EQ(amount, Money(c.expected));
    }
}

// Seat 7 folds, so its 70 is left out and seat 1 sees 40, while seat 2 sees seat 1's 900. With
// only a bank of -10 beside it, seat 1 gets zero money.
TEST_F(BetCorrectTest, MaxOtherBankLooksOnlyAtOthersInTheHand) {
    seat({{1, 900}, {2, 40}, {5, -10}, {7, 70}});
    fold(7);
    EXPECT_EQ(MaxOtherBank(pv, 1), Money(40));
    EXPECT_EQ(MaxOtherBank(pv, 2), Money(900));
    seat({{1, 900}, {5, -10}});
    EXPECT_EQ(MaxOtherBank(pv, 1), Money());
}

}  // namespace
