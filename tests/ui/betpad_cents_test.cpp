// The live player at cent stakes: whatever the binary values of what a seat
// owes were built from (raises added up, blind differences), the pads'
// decision texts are taken as meant: every Call is a call, every Bet/raise,
// "++" and no-limit Max then Raise the raise it names.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/betting.h"
#include "engine/blinds.h"
#include "engine/seats.h"
#include "game/livebet.h"
#include "ui/betpads.h"
#include "ui_support.h"

namespace {

constexpr int kLive = 8;

class CentStakesTest : public ProgramTest {
protected:
    CentStakesTest() : ProgramTest(0) { defaultAnswer = kIdNo; }
    void SetUp() override {
        ProgramTest::SetUp();
        SetUpTable({.dealer = false, .noDelays = true, .deck = false});
        pv().ShowTable = 0;
        pv().DelaysOn = 0;
        pv().MarkerOkay = 0;
        pv().MaximumRaises = pv().MaxRaises2Players = 5;
        pv().FirstRoundFirstRaise = Money();
        pv().CheckRaiseOkay = 1;
        pv().UseFixedLimitPad = 1;
    }

    Table& t() { return program->table(); }
    TYourBet& pad() { return *windows().YourBet; }
    TYourLimitBet& limitPad() { return *windows().YourLimitBet; }

    // A fresh round on the street with seats 2, 5, 7 and 8 in the hand (8 the
    // live player), the round limit and, on the first street, the blinds.
    void newRound(int street, int dealer, bool fixed, Money limit, Money blind1 = Money(),
                  Money blind2 = Money()) {
        PokerVar& p = pv();
        for (int s : AllSeats()) {
            p.Playing[s] = s == 2 || s == 5 || s == 7 || s == kLive;
            p.Stakes[s] = Money(1000);
            p.HandNet[s] = Money();
            p.PlayerRec[s] = {};
            p.AutoPlay[s] = s == kLive ? 0 : 1;
        }
        p.InHand = p.Playing;
        CountPlayers(p);
        p.Pot = Money();
        p.Street = static_cast<std::uint8_t>(street);
        p.Dealer = static_cast<seat_t>(dealer);
        p.FixedLimits = fixed;
        p.BetLimits.limit(street) = limit;
        p.BetLimits.Blind1 = blind1;
        p.BetLimits.Blind2 = blind2;
        p.BlindsOn = blind1 > Money();
        p.DealerPaysOn = 0;
        NewBettingRound(p);
        SetFirstToAct(p);
        SetClosingSeat(p, p.FirstToAct);
        BettingOrder(p, p.FirstToAct, p.OrderFromFirst);
        if (street == 1 && p.BlindsOn) PostBlinds(t());
    }

    // Another seat bets or raises by the round limit, as a computer seat does.
    void raiseBy(int seat) {
        PokerVar& p = pv();
        ApplyAction(t(), seat, p.ToCall[seat] + p.BetLimits.limit(p.Street));
        ASSERT_EQ(p.BetOk, 1);
    }

    // Shows seat 8's pad, presses, and plays the pad's text as the bet
    // logic does. Checks that the text is a call of what the seat owes, or
    // a raise by step.
    void expectDecision(const std::string& what, BetPadBase& shownPad,
                        const std::function<void()>& press, bool raise, Money step) {
        SCOPED_TRACE(what);
        PokerVar& p = pv();
        const Money owed = p.ToCall[kLive];
        const int raises = p.RaisesThisRound;
        const Money putBefore = p.PlayerRec[kLive][p.Street].PutIn;
        const Money otherOwed = p.ToCall[2];
        shown.clear();
        p.CurrentSeat = kLive;
        shownPad.SetPlayer(kLive);
        shownPad.show();
        press();
        ASSERT_TRUE(shown.empty()) << shown.front().text;
        ASSERT_EQ(shownPad.GetExitChar(), kPadDecision);
        TBetStr bet;
        bet.Text = shownPad.GetBetStr();
        p.BetOk = 1;
        p.BetAmount = Money();
        ValidateHumanBet(t(), bet);
        ASSERT_EQ(p.BetOk, 1) << "refused: " << bet.Text.str();
        ApplyAction(t(), kLive, p.BetAmount);
        ASSERT_EQ(p.BetOk, 1) << "refused: " << bet.Text.str();
        const TStreetRec& rec = p.PlayerRec[kLive][p.Street];
        EXPECT_EQ(p.ToCall[kLive], Money());
        if (raise) {
            EXPECT_EQ(rec.Action, kActRaise) << bet.Text.str();
            EXPECT_EQ(p.RaisesThisRound, raises + 1);
            EXPECT_EQ(p.LastRaise, step) << bet.Text.str();
            EXPECT_EQ(rec.PutIn, putBefore + owed + step);
            EXPECT_EQ(p.ToCall[2], otherOwed + step);
        } else {
            EXPECT_EQ(rec.Action, kActCall) << bet.Text.str();
            EXPECT_EQ(p.RaisesThisRound, raises);
            EXPECT_EQ(rec.PutIn, putBefore + owed);
        }
    }

    // Every decision seat 8 can take on the pad of the game, each from the
    // same situation; a raise is by the round limit.
    void pressEverything(const std::string& what, bool fixed, Money limit,
                         const std::function<void()>& situation) {
        if (fixed) {
            situation();
            expectDecision(
                what + ", Call", limitPad(), [&] { limitPad().CheckCall(); }, false, limit);
            situation();
            expectDecision(
                what + ", Bet/raise", limitPad(), [&] { limitPad().BetRaise(); }, true, limit);
            situation();
            expectDecision(
                what + ", ++", limitPad(),
                [&] {
                    limitPad().PlusRightClick(false);
                    limitPad().PlusRightClick(false);
                    limitPad().PlusClick();
                },
                true, limit);
        } else {
            situation();
            expectDecision(
                what + ", Call", pad(), [&] { pad().CheckCall(); }, false, limit);
            situation();
            expectDecision(
                what + ", Max then Raise", pad(),
                [&] {
                    pad().MaxClick();
                    pad().BetRaise();
                },
                true, limit);
        }
    }
};

// Limits 0.05 to 3.00 by 0.05 on the flop: a bet and 0 to 2 raises before
// the live seat, on the fixed-limit pad and on the no-limit pad.
TEST_F(CentStakesTest, EveryLimitAndRaiseCountIsTakenAsMeant) {
    for (bool fixed : {true, false}) {
        for (int cents = 5; cents <= 300; cents += 5) {
            const Money limit(cents / 100.0L);
            for (int raises = 0; raises <= 2; ++raises) {
                const std::string what = std::string(fixed ? "fixed" : "no") + " limit " +
                                         MoneyText(limit, 2) + ", " + std::to_string(raises) +
                                         " raises";
                pressEverything(what, fixed, limit, [&] {
                    newRound(2, 8, fixed, limit);
                    raiseBy(2);
                    if (raises >= 1) raiseBy(5);
                    if (raises >= 2) raiseBy(7);
                });
                if (::testing::Test::HasFailure()) return;
            }
        }
    }
}

// Common blind structures, the limit the big blind: the live seat as the
// small blind, the big blind (facing raises) and a seat without a blind.
TEST_F(CentStakesTest, EveryBlindStructureIsTakenAsMeant) {
    const int blinds[][2] = {{1, 2}, {5, 10}, {5, 15}, {5, 35}, {15, 30}, {25, 50}, {30, 60}};
    struct Role {
        const char* name;
        int dealer;
        int raisers[2];  // seats that raise before the live seat, in turn
        int fewest, most;
    };
    // Seats 2, 5, 7, 8: blind #1 sits after the dealer, blind #2 after it.
    const Role roles[] = {
        {"no blind", 8, {7, 0}, 0, 1},
        {"small blind", 7, {5, 7}, 0, 2},
        {"big blind", 5, {2, 5}, 1, 2},
    };
    for (bool fixed : {true, false}) {
        for (const auto& b : blinds) {
            const Money small(b[0] / 100.0L), big(b[1] / 100.0L);
            for (const Role& role : roles) {
                for (int raises = role.fewest; raises <= role.most; ++raises) {
                    const std::string what = std::string(fixed ? "fixed" : "no") +
                                             " limit, blinds " + MoneyText(small, 2) + "/" +
                                             MoneyText(big, 2) + ", " + role.name + ", " +
                                             std::to_string(raises) + " raises";
                    pressEverything(what, fixed, big, [&] {
                        newRound(1, role.dealer, fixed, big, small, big);
                        for (int r = 0; r < raises; ++r) raiseBy(role.raisers[r]);
                    });
                    if (::testing::Test::HasFailure()) return;
                }
            }
        }
    }
}

}  // namespace
