/*
 * Drives the betting engine through the fixture's table. ApplyAction turns an amount into a check,
 * fold, call, open, raise or refused bet, and moves money between bank, hand net, pot and street
 * record. RefundUncalled and UnmatchedStakes hand back stakes that no seat still in the hand
 * matched. Tests seat players with seat, put money in with putIn, then read pv and rec. The log in
 * ft.fake is cleared before acting, so its SimpleBeep and TimedMessage counts belong to one case.
 */
#include "engine/betting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/blinds.h"
#include "engine/sidepots.h"
#include "money_fixture.h"

namespace {

struct BettingTest : MoneyTableTest, ::testing::Test {};

TEST_F(BettingTest, ApplyActionTurnsAnAmountIntoTheRightAction) {
    // Seat 1 acts against seats 2 and 3 with 500 each. In "raise", a bank of 500 owing 20 asks 60:
    // it ends at 440, the others owe 40 and LastRaise is 40. In "all-in raise", 150 owing 100 pays
    // all 150, so the others owe 50. In "bad bet", asking 60 of 100 owed moves nothing.
    struct Case {
        const char* name;
        flag credit;
        double bank, owed, amount;
        flag potOpen;
        std::uint8_t action;
        double bankAfter;
        bool allIn, betOk, inHand;
        double othersOwe;  // what seats 2 and 3 owe afterwards
        int raises;
        double lastRaise;  // 7 = untouched
    } cases[] = {
        {"check", 0, 100, 0, 0, 0, kActCheck, 100, false, true, true, 0, 0, 7},
        {"negative checks", 0, 100, 0, -5, 0, kActCheck, 100, false, true, true, 0, 0, 7},
        {"fold facing a bet", 0, 100, 20, 0, 1, kActFold, 100, false, true, false, 0, 0, 7},
        {"short all-in call", 0, 40, 100, 40, 1, kActCall, 0, true, true, true, 0, 0, 7},
        {"all-in call asked for more", 0, 40, 100, 500, 1, kActCall, 0, true, true, true, 0, 0, 7},
        {"bank exactly owed", 0, 100, 100, 100, 1, kActCall, 0, true, true, true, 0, 0, 7},
        {"all-in raise", 0, 150, 100, 500, 1, kActRaise, 0, true, true, true, 50, 1, 50},
        {"bad bet", 0, 500, 100, 60, 1, kActBadBet, 500, false, false, true, 0, 0, 7},
        {"call", 0, 500, 100, 100, 1, kActCall, 400, false, true, true, 0, 0, 7},
        {"opening bet", 0, 500, 0, 30, 0, kActOpen, 470, false, true, true, 30, 0, 30},
        {"raise", 0, 500, 20, 60, 1, kActRaise, 440, false, true, true, 40, 1, 40},
        {"credit bet beyond bank", 1, 10, 0, 50, 0, kActOpen, -40, false, true, true, 50, 0, 50},
        {"credit call beyond bank", 1, 10, 30, 30, 1, kActCall, -20, false, true, true, 0, 0, 7},
        {"credit bad bet", 1, 10, 30, 20, 1, kActBadBet, 10, false, false, true, 0, 0, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seat({{1, c.bank}, {2, 500}, {3, 500}});
        ft.fake.log.clear();
        pv.Street = 2;
        pv.MarkerOkay = c.credit;
        pv.PotOpen = c.potOpen;
        pv.Pot = Money(100);
        pv.ToCall[1] = Money(c.owed);
        // LastRaise starts at 7 in every case, so a row expecting 7 shows the action left it
        // alone.
        pv.LastRaise = Money(7);
        pv.RaisesThisRound = 0;
        pv.MaximumRaises = 0;  // an all-in raise ignores the raise cap

        ApplyAction(t, 1, Money(c.amount));

        // Paid comes from the bank difference, so a fold, check or refused bet pays nothing and
        // the pot stays at 100.
        const Money paid = Money(c.bank) - Money(c.bankAfter);
        EXPECT_EQ(rec(1).Action, c.action);
        EXPECT_EQ(pv.Stakes[1], Money(c.bankAfter));
        EXPECT_EQ(pv.HandNet[1], -paid);
        EXPECT_EQ(pv.Pot, Money(100) + paid);
        EXPECT_EQ(rec(1).PutIn, paid);
        EXPECT_EQ(rec(1).AllIn, c.allIn ? 1 : 0);
        EXPECT_EQ(pv.BetOk, c.betOk ? 1 : 0);
        EXPECT_EQ(pv.InHand[1], c.inHand ? 1 : 0);
        EXPECT_EQ(pv.ToCall[2], Money(c.othersOwe));
        EXPECT_EQ(pv.ToCall[3], Money(c.othersOwe));
        EXPECT_EQ(pv.RaisesThisRound, c.raises);
        EXPECT_EQ(pv.LastRaise, Money(c.lastRaise));
        // A refused bet counts no action and is the only kind that beeps.
        EXPECT_EQ(rec(1).ActionCount, c.betOk ? 1 : 0);
        EXPECT_EQ(ft.fake.calls("SimpleBeep").size(), c.betOk ? 0u : 1u);
        // Only money put in settles the debt.
        EXPECT_EQ(pv.ToCall[1], c.betOk && c.inHand ? Money() : Money(c.owed));
        if (c.action == kActOpen) {
            EXPECT_EQ(pv.PotOpen, 1);
            EXPECT_EQ(pv.FirstToAct, 1);
            EXPECT_EQ(pv.RaiseMade, 0);
        }
        if (c.action == kActRaise) {
            EXPECT_EQ(pv.LastRaiser, 1);
            EXPECT_EQ(pv.ClosingSeat, 3);
        }
    }
}

// A zero amount folds only with bet or get out on, blinds off, on street 1 and with a second seat
// in the hand; turning off any one of these leaves a check.
TEST_F(BettingTest, BetOrGetOutFoldsACheckOnlyInAFirstRoundWithoutBlinds) {
    struct Case {
        flag betOrGetOut, blindsOn;
        int street, inHand;
        std::uint8_t action;
    } cases[] = {
        {1, 0, 1, 2, kActFold},  {1, 1, 1, 2, kActCheck}, {1, 0, 2, 2, kActCheck},
        {1, 0, 1, 1, kActCheck}, {0, 0, 1, 2, kActCheck},
    };
    for (const Case& c : cases) {
        if (c.inHand == 2)
            seat({{1, 100}, {2, 100}});
        else
            seat({{1, 100}});
        pv.Street = static_cast<std::uint8_t>(c.street);
        pv.BetOrGetOut = c.betOrGetOut;
        pv.BlindsOn = c.blindsOn;
        ApplyAction(t, 1, Money());
        EXPECT_EQ(rec(1).Action, c.action) << c.betOrGetOut << c.blindsOn << c.street << c.inHand;
        EXPECT_EQ(pv.NumInHand, c.action == kActFold ? c.inHand - 1 : c.inHand);
    }
}

TEST_F(BettingTest, TheLastSeatInTheHandNeverFoldsThePotAway) {
    // Seat 2 bet and was folded by "bet or get out"; seat 3 folds to it, and
    // seat 1, alone in the hand, still owes the folded bet: it checks.
    seat({{1, 100}, {2, 100}, {3, 100}});
    pv.BetOrGetOut = 1;
    putIn(2, 2);
    pv.ToCall[1] = pv.ToCall[3] = Money(2);
    ApplyAction(t, 2, Money());
    ApplyAction(t, 3, Money());
    EXPECT_EQ(pv.PlayerRec[2][1].Action, kActFold);
    EXPECT_EQ(pv.PlayerRec[3][1].Action, kActFold);
    // Alone in the hand, seat 1's zero amount checks: it stays in, and its bank of 100 is
    // untouched though it owes 2.
    ApplyAction(t, 1, Money());
    EXPECT_EQ(rec(1).Action, kActCheck);
    EXPECT_EQ(pv.InHand[1], 1);
    EXPECT_EQ(pv.NumInHand, 1);
    EXPECT_EQ(pv.Stakes[1], Money(100));
}

// Only a check-raise by another seat still in the hand counts, on this
// street, whichever seats hold it (the first and the last seat included).
TEST_F(BettingTest, OtherCheckRaisedCountsOnlyOthersStillInTheHand) {
    struct Case {
        const char* name;
        int raiser, asking;
        bool raiserFolded, earlierStreet;
        bool expected;
    } cases[] = {
        {"another seat", 1, 10, false, false, true},
        {"the last seat", 10, 1, false, false, true},
        {"the seat itself", 4, 4, false, false, false},
        {"folded since", 7, 2, true, false, false},
        {"on an earlier street", 3, 5, false, true, false},
    };
    for (const Case& c : cases) {
        seat({{1, 100}, {2, 100}, {3, 100}, {4, 100}, {5, 100}, {7, 100}, {10, 100}});
        pv.Street = 2;
        // When earlierStreet is set, the flag goes on the street 1 record while pv.Street is 2,
        // which is why it must not count.
        pv.PlayerRec[c.raiser][c.earlierStreet ? 1 : 2].CheckRaised = 1;
        if (c.raiserFolded) pv.InHand[c.raiser] = 0;
        EXPECT_EQ(OtherCheckRaised(pv, c.asking), c.expected) << c.name;
        // Clears the raiser's records so the flag does not carry into the next case.
        pv.PlayerRec[c.raiser] = {};
    }
}

TEST_F(BettingTest, StreetRecordsKeepTheCheckRaiseHistory) {
    seat({{1, 500}, {2, 500}, {3, 500}});
    pv.Street = 2;
    pv.Dealer = 3;
    NewBettingRound(pv);
    SetFirstToAct(pv);
    SetClosingSeat(pv, pv.FirstToAct);
    BettingOrder(pv, pv.FirstToAct, pv.OrderFromFirst);

    // With dealer 3, seat 1 acts first. The pot grows to 140 before seat 3's last call, so it
    // records 40 owed at a pot of 140, and the pot ends at 180. Seat 2's opening bet makes it the
    // first to act.
    ApplyAction(t, 1, Money());    // check
    ApplyAction(t, 2, Money(20));  // opens
    ApplyAction(t, 3, Money(20));  // calls before any raise
    ApplyAction(t, 1, Money(60));  // check-raise to 40 more
    ApplyAction(t, 2, Money(40));  // calls the raise
    ApplyAction(t, 3, Money(40));

    EXPECT_EQ(rec(1).CheckRaised, 1);
    EXPECT_EQ(rec(1).ActedIntoRaise, 0);  // no raise had been made when it raised
    EXPECT_EQ(rec(1).BetOrRaised, 1);
    EXPECT_EQ(rec(2).Action, kActCall);
    EXPECT_EQ(rec(2).OtherCheckRaised, 1);
    EXPECT_EQ(rec(2).RaisesCalled, 1);
    EXPECT_EQ(rec(2).RaisesFaced, 0);
    EXPECT_EQ(rec(2).ActionCount, 2);
    EXPECT_EQ(rec(3).CallsNoRaise, 1);
    EXPECT_EQ(rec(3).OtherCheckRaised, 1);
    EXPECT_EQ(rec(3).OwedAtAct, Money(40));
    EXPECT_EQ(rec(3).PotAtAct, Money(140));
    EXPECT_EQ(pv.Pot, Money(180));
    EXPECT_EQ(pv.FirstToAct, 2);
    EXPECT_EQ(pv.LastRaiser, 1);
    EXPECT_EQ(pv.ClosingSeat, 3);
    for (int s : {1, 2, 3}) EXPECT_EQ(pv.ToCall[s], Money()) << s;

    // A seat that checks and calls may raise later; it acted into the raise.
    seat({{1, 500}, {2, 500}, {3, 500}});
    pv.PotOpen = 1;
    pv.RaiseMade = 1;
    pv.ToCall[1] = Money(10);
    rec(1).Action = kActCheck;
    ApplyAction(t, 1, Money(30));
    EXPECT_EQ(rec(1).ActedIntoRaise, 1);
    EXPECT_EQ(rec(1).CheckRaised, 1);
}

// The refund weighs what each seat has at stake in the whole hand, folded
// seats' money included; it comes out of this round's bets first.
TEST_F(BettingTest, RefundGivesBackWhatNoOtherSeatMatched) {
    // earlier is money from past streets (HandPutIn), putIns is this round's bets, and
    // refundFromEarlier is the part of refund taken from earlier money. In "a folded seat's money
    // was matched too", seat 1's 100 is matched by folded seat 3's 90, so 10 comes back. In "a bet
    // and the ante under it", seat 1 gets back 2 from this round plus 0.7 of its ante of 1 over
    // seat 2's 0.3, which is 2.7.
    struct Case {
        const char* name;
        std::vector<std::pair<int, double>> earlier, putIns;  // HandPutIn, this round
        std::vector<int> folded;
        int top;
        double refund, refundFromEarlier;
    } cases[] = {
        {"bet called short", {}, {{1, 100}, {2, 40}}, {}, 1, 60, 0},
        {"raise over a short call", {}, {{1, 50}, {2, 120}, {3, 80}}, {}, 2, 40, 0},
        {"a folded seat's money was matched too", {}, {{1, 100}, {2, 40}, {3, 90}}, {3}, 1, 10, 0},
        {"a folded blind above a short all-in", {}, {{1, 10}, {2, 5}, {3, 0.01}}, {2}, 1, 5, 0},
        {"matched bet", {}, {{1, 100}, {2, 100}}, {}, 0, 0, 0},
        {"two blinds of the same size", {}, {{3, 2}, {5, 2}, {7, 1}}, {}, 0, 0, 0},
        {"the larger blind", {}, {{3, 1}, {5, 2}}, {}, 5, 1, 0},
        {"a blind nobody called", {}, {{2, 5}}, {}, 2, 5, 0},
        {"everyone folded to the bettor", {}, {{1, 100}, {2, 20}}, {2, 3, 5, 7}, 0, 0, 0},
        {"an ante above a short one", {{1, 1}, {2, 0.3}}, {}, {}, 1, 0.7, 0.7},
        {"a bet and the ante under it", {{1, 1}, {2, 0.3}}, {{1, 2}}, {}, 1, 2.7, 0.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seat({{1, 500}, {2, 500}, {3, 500}, {5, 500}, {7, 500}});
        ft.fake.log.clear();
        pv.Street = 2;
        // Writes earlier money straight into bank, hand net, pot and HandPutIn, leaving this
        // round's street record at zero.
        for (auto [s, a] : c.earlier) {
            pv.Stakes[s] -= Money(a);
            pv.HandNet[s] -= Money(a);
            pv.Pot += Money(a);
            pv.HandPutIn[s] = Money(a);
        }
        for (auto [s, a] : c.putIns) putIn(s, a);
        for (int s : c.folded) fold(s);
        const Money pot = pv.Pot;
        const SeatArray<Money> banks = pv.Stakes, nets = pv.HandNet, earlier = pv.HandPutIn;
        SeatArray<Money> round;
        for (int s : AllSeats()) round[s] = rec(s).PutIn;

        // UnmatchedStakes is read before RefundUncalled runs, so both must agree on the seat and
        // the amount.
        for (int s : AllSeats())
            EXPECT_EQ(UnmatchedStakes(pv)[s], s == c.top ? Money(c.refund) : Money()) << s;
        RefundUncalled(t);

        const Money refund(c.refund), fromEarlier(c.refundFromEarlier);
        for (int s : AllSeats()) {
            const bool back = s == c.top;
            EXPECT_EQ(pv.Stakes[s], banks[s] + (back ? refund : Money())) << s;
            EXPECT_EQ(pv.HandNet[s], nets[s] + (back ? refund : Money())) << s;
            // Only the part of the refund above fromEarlier comes off this round's record; the
            // rest comes off HandPutIn.
            EXPECT_EQ(rec(s).PutIn, round[s] - (back ? refund - fromEarlier : Money())) << s;
            EXPECT_EQ(pv.HandPutIn[s], earlier[s] - (back ? fromEarlier : Money())) << s;
        }
        EXPECT_EQ(pv.Pot, pot - refund);
        EXPECT_EQ(ft.fake.calls("TimedMessage").size(), c.refund > 0 ? 1u : 0u);
    }
}

// Two seats fold under "bet or get out" after antes that the seats still
// in the hand, all in for less, never reached: nobody can win that money,
// so each gets back what lies above every stake still in the hand.
TEST_F(BettingTest, RefundGivesFoldedSeatsWhatNobodyInTheHandReached) {
    // With antes of 2, seats 1 and 9 pay 2, seat 10 pays its 1, and seats 2 and 3 pay their 0.3, a
    // pot of 5.6. Once seats 1 and 9 fold, the highest stake left in the hand is seat 10's 1. Each
    // folded seat gets 1 back and the pot falls to 3.6.
    seat({{1, 100}, {2, 0.3}, {3, 0.3}, {9, 100}, {10, 1}});
    pv.BetLimits.Ante = Money(2);
    CollectAntes(t);
    fold(1);
    fold(9);
    RefundUncalled(t);
    for (int s : {1, 9}) {
        EXPECT_EQ(pv.HandPutIn[s], Money(1)) << s;
        EXPECT_EQ(pv.Stakes[s], Money(99)) << s;
    }
    EXPECT_EQ(pv.Pot, Money(3.6));
    EXPECT_EQ(ft.fake.calls("TimedMessage").size(), 2u);
    BuildSidePots(pv);
    EXPECT_EQ(pv.PotCount, 2);
    EXPECT_EQ(pv.Pots[1].Amount, Money(1.5));  // 0.30 of each of the five
    EXPECT_EQ(pv.Pots[2].Amount, Money(2.1));  // seat 10's alone
}

// A dealer's fee paid into the pot counts towards what the dealer owes but
// is nobody's stake: it is never refunded.
TEST_F(BettingTest, RefundLeavesTheDealersFeeInThePot) {
    // Seat 3 puts in 10, including the fee of 1 held as DeadMoney, so its stake is 9; seat 5
    // matched 2, leaving 7 unmatched. After the refund, seat 3's round record is 3, its money in
    // the hand is 2 without the fee, and its bank is 500 - 10 + 7 = 497.
    seat({{3, 500}, {5, 500}});
    pv.Dealer = 3;
    putIn(3, 1);
    pv.DeadMoney = Money(1);
    putIn(3, 9);
    putIn(5, 2);
    EXPECT_EQ(UnmatchedStakes(pv)[3], Money(7));
    RefundUncalled(t);
    EXPECT_EQ(rec(3).PutIn, Money(3));
    EXPECT_EQ(MoneyInHand(pv, 3), Money(2));
    EXPECT_EQ(pv.Stakes[3], Money(497));
}

// Seat 6 holds only the call amount, so its call is all in for less, and seat 4 gets back the bet
// minus the call: 100 - 40 gives $60 without cents, and 10 - 2.5 gives $7.50.
TEST_F(BettingTest, RefundMessageWritesWholeAmountsWithoutCents) {
    struct Case {
        double bet, call;
        const char* message;
    } cases[] = {
        {100, 40, "TimedMessage Refund $60 to Player # 4 1500"},
        {10, 2.5, "TimedMessage Refund $7.50 to Player # 4 1500"},
        {30, 4.5, "TimedMessage Refund $25.50 to Player # 4 1500"},
    };
    for (const Case& c : cases) {
        seat({{4, 500}, {6, c.call}, {8, 500}});
        ft.fake.log.clear();
        pv.Street = 2;
        pv.Dealer = 3;
        pv.DelayForMessages = 1500;
        NewBettingRound(pv);
        SetFirstToAct(pv);
        ApplyAction(t, 4, Money(c.bet));
        ApplyAction(t, 6, Money(c.bet));  // all in for less
        ApplyAction(t, 8, Money());       // folds
        RefundUncalled(t);
        EXPECT_EQ(ft.fake.calls("TimedMessage"), std::vector<std::string>{c.message});
        EXPECT_EQ(rec(4).PutIn, Money(c.call));
        EXPECT_EQ(pv.Pot, Money(c.call) + Money(c.call));
    }
}

// In money play, a bank of zero or less is broke and marks the seat's street action as all in. In
// credit play, no bank in these rows is broke, and the record stays as it was.
TEST_F(BettingTest, IsBrokeMarksAnEmptyBankOnlyInMoneyPlay) {
    struct Case {
        flag credit;
        double bank;
        bool broke;
    } cases[] = {{0, 0, true}, {0, -3, true}, {0, 0.01, false}, {1, 0, false}, {1, -40, false}};
    for (const Case& c : cases) {
        seat({{2, c.bank}, {3, 50}});
        pv.MarkerOkay = c.credit;
        TStreetRec expected = rec(2);
        if (c.broke) expected.Action = kActAllIn;
        EXPECT_EQ(IsBroke(pv, 2), c.broke) << c.credit << " " << c.bank;
        EXPECT_EQ(rec(2), expected);
    }
}

// A negative amount on either side makes MinNonNeg give zero; NonNeg clamps a negative amount to
// zero; MaxReal takes the larger amount even when both are negative.
TEST_F(BettingTest, MoneyHelpersNeverGoBelowZero) {
    EXPECT_EQ(MinNonNeg(Money(5), Money(3)), Money(3));
    EXPECT_EQ(MinNonNeg(Money(-5), Money(3)), Money());
    EXPECT_EQ(MinNonNeg(Money(2), Money(-1)), Money());
    EXPECT_EQ(MaxReal(Money(-1), Money(-2)), Money(-1));
    EXPECT_EQ(NonNeg(Money(-0.01)), Money());
    EXPECT_EQ(NonNeg(Money(0.01)), Money(0.01));
}

}  // namespace
