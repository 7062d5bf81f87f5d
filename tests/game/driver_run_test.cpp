// A long seeded run of hands under random table rules and random decisions,
// with quits and "Stop?": money is never created, every loss goes to the
// house, no hand leaves its run flags set, and in money play no seat wins
// from another more than it matched.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "engine/seats.h"
#include "game/defaults.h"
#include "game/driver.h"
#include "support/fair_share.h"
#include "support/fake_ui.h"

namespace {

class RandomRun {
public:
    explicit RandomRun(std::uint32_t seed) : gen_(seed) {
        // Drop, stay or raise at random, coded as the computer player codes
        // a stay: a call when something is owed, else a bet.
        ft_.table.DecisionSource = [this](Table& t) {
            const int choice = Pick(3);
            if (choice == 0) return int{kDecideDrop};
            if (choice == 2) return int{kDecideRaise};
            return t.pv.ToCall[t.pv.CurrentSeat] > Money() ? int{kDecideCall} : int{kDecideStay};
        };
    }

    // Deals one hand under fresh random rules; checks the money after it.
    void PlayOne() {
        PokerVar& pv = ft_.pv();
        RandomRules(pv);
        RandomSeats(pv);
        ScriptLiveAnswers(pv);
        ft_.fake.log.clear();
        ft_.fake.pauses.clear();

        SeatArray<Money> before = pv.Stakes;
        FairShare rule;
        if (!PlayHandWeighed(ft_.table, rule)) return;  // nobody left to play
        if (!pv.MarkerOkay && rule.Contested()) {
            // Only a quit or "Stop?" ends a hand of two or more before the river.
            const bool cutShort = pv.CardsDealt < 7;
            ++weighed;
            weighedCutShort += cutShort ? 1 : 0;
            EXPECT_EQ(rule.AfterShowdown(pv), "")
                << "hand " << pv.TotalHands << (cutShort ? ", cut short" : "");
        }
        EXPECT_EQ(pv.HandActive, 0);
        EXPECT_EQ(pv.RoundActive, 0);
        ++played;

        EXPECT_GE(pv.CardsDealt, 2);
        EXPECT_LE(pv.CardsDealt, 7);
        long double net = 0;
        for (int s : AllSeats()) {
            // Every move of a bank is booked in the hand's result.
            EXPECT_NEAR(static_cast<double>(pv.Stakes[s].ext() - before[s].ext()),
                        pv.HandNet[s].value(), 1e-6)
                << "seat " << s;
            net += pv.HandNet[s].ext();
            if (!pv.MarkerOkay && pv.RakeHalfHour == Money()) {
                EXPECT_GE(pv.Stakes[s], Money()) << "seat " << s;
            }
        }
        EXPECT_LE(static_cast<double>(net), 1e-6) << "money created";
        EXPECT_GE(static_cast<double>(net), -static_cast<double>(HouseTake(pv)) - 1e-6)
            << "money lost";
        // Somebody is always left to take the pot.
        CountPlayers(pv);
        EXPECT_GE(pv.NumInHand, 1);
        if (!pv.MarkerOkay) {
            EXPECT_GE(pv.PotCount, 1);
            EXPECT_LE(pv.PotCount, kMaxPots);
            CheckPotRecords(pv);
        }
    }

    // Hands played; money-play showdowns of two or more seats weighed by
    // the rule of who may win what, and those of them cut short by a quit
    // or "Stop?".
    int played = 0, weighed = 0, weighedCutShort = 0;

private:
    int Pick(int n) { return static_cast<int>(gen_() % static_cast<std::uint32_t>(n)); }
    bool Coin(int percent = 50) { return Pick(100) < percent; }
    template <typename T, std::size_t N>
    T OneOf(const T (&values)[N]) {
        return values[Pick(static_cast<int>(N))];
    }

    void RandomRules(PokerVar& pv) {
        static constexpr double kLimits[] = {0.5, 1, 2.5, 10, 20};
        static constexpr double kForced[] = {0, 0, 0.5, 1, 2};
        TBetLimits& bl = pv.BetLimits;
        bl.Limit1 = OneOf(kLimits);
        bl.Limit2 = OneOf(kLimits);
        bl.Limit3 = OneOf(kLimits);
        bl.Limit4 = OneOf(kLimits);
        bl.Ante = OneOf(kForced);
        bl.Blind1 = OneOf(kForced);
        bl.Blind2 = OneOf(kForced);
        bl.Blind3 = OneOf(kForced);
        pv.BlindsOn = Coin();
        pv.LiveBlinds = Coin();
        pv.DealerPaysOn = Coin(20);
        bl.DealerPaysAmount = pv.DealerPaysOn ? Money(1) : Money();
        pv.DealerPays = Coin();
        pv.FirstRoundFirstRaise = Coin(30) ? Money(5) : Money();
        pv.FixedLimits = Coin();
        pv.MarkerOkay = Coin(30);
        pv.PokerManager = Coin();
        pv.CheckRaiseOkay = Coin();
        pv.BetOrGetOut = Coin(20);
        pv.MaximumRaises = static_cast<std::uint8_t>(1 + Pick(4));
        pv.MaxRaises2Players = static_cast<std::uint8_t>(1 + Pick(5));
        pv.RakePercent = static_cast<std::uint8_t>(OneOf({0, 5, 10}));
        pv.MaximumRake = OneOf({0.0, 2.5, 10.0});
        pv.RakeHalfHour = Coin(20) ? Money(1.5) : Money();
        pv.DealsPerHalfHourLive = static_cast<std::uint8_t>(Pick(4));
        pv.Autodeal1Player = Coin();
        pv.AutoDealRunning = Coin();
        pv.ShowTable = Coin(70);
        pv.UseFixedLimitPad = Coin();
        pv.RushThruPlay = Coin();
        pv.RefreshInfoOnAction = Coin();
        pv.DelayForBet = static_cast<std::uint16_t>(OneOf({0, 0, 100}));
        pv.DelayForCard = static_cast<std::uint16_t>(OneOf({0, 50}));
        pv.DelayForPayoffs = static_cast<std::uint16_t>(OneOf({0, 0, 300}));
        ft_.fake.escPolls.clear();
        ft_.fake.enterPolls.clear();
        ft_.fake.yesNoAnswers.clear();
        for (int i = 0; i < 40; ++i) {
            ft_.fake.escPolls.push_back(Coin(3));
            ft_.fake.enterPolls.push_back(Coin(5));
            ft_.fake.yesNoAnswers.push_back(Coin() ? kIdYes : kIdNo);
        }
    }

    void RandomSeats(PokerVar& pv) {
        static constexpr double kBanks[] = {0.3, 1, 4, 15, 60, 300};
        for (int s : AllSeats()) {
            pv.Playing[s] = Coin(60) ? 1 : 0;
            pv.AutoPlay[s] = Coin(90) ? 1 : 0;
            pv.Stakes[s] = Money(OneOf(kBanks) * (pv.MarkerOkay && Coin(20) ? -1 : 1));
        }
    }

    // Enough answers for any hand: the pads answer at random, a plain
    // check or fold comes often, and now and then the player quits.
    void ScriptLiveAnswers(PokerVar&) {
        static const char* const kTexts[] = {"0",    "0",     "+",     "++",    "1.00",
                                             "5.00", "10.00", "20.00", "45.50", "junk"};
        for (FakeUi::Pad* pad : {&ft_.fake.noLimitPad, &ft_.fake.limitPad}) {
            pad->script.clear();
            for (int i = 0; i < 400; ++i) {
                const int exit = Coin(2) ? kPadQuit : Coin(3) ? kPadClosed : kPadDecision;
                pad->script.emplace_back(OneOf(kTexts), exit);
            }
        }
    }

    // The pot records of a money-play hand hold the whole pot after the
    // rake, nothing lies beyond PotCount, and every record with money has a
    // contender still in the hand, so all of it was paid to somebody.
    void CheckPotRecords(const PokerVar& pv) {
        long double held = 0;
        for (int i = 1; i <= kMaxPots; ++i) {
            const TPotRec& pot = pv.Pots[i];
            held += pot.Amount.ext();
            if (i > pv.PotCount) {
                EXPECT_EQ(pot.Amount, Money()) << "pot " << i << " beyond PotCount";
                continue;
            }
            bool contested = false;
            for (int s : AllSeats()) contested = contested || (pot.Eligible[s] && pv.InHand[s]);
            EXPECT_TRUE(contested || pot.Amount == Money()) << "pot " << i << " paid to nobody";
        }
        EXPECT_NEAR(static_cast<double>(held), pv.Pot.value(), 0.005)
            << "pot records against the pot";
    }

    // The most that may leave the table in one hand: the rake, a dealer's
    // fee paid to the house, the time fee and the cents a split leaves over.
    Money HouseTake(const PokerVar& pv) {
        long double take = 0;
        if (pv.RakePercent) take += pv.MaximumRake.ext();
        if (pv.DealerPaysOn && pv.DealerPays) take += pv.BetLimits.DealerPaysAmount.ext();
        if (pv.RakeHalfHour != Money()) take += pv.RakeHalfHour.ext() * kSeats;
        take += 0.01L * kSeats * kMaxPots;
        return Money(take);
    }

    std::mt19937 gen_;
    FakeTable ft_;
};

TEST(DriverRun, ThousandsOfRandomHandsKeepTheMoney) {
    RandomRun run(20261214);
    for (int i = 0; i < 20000; ++i) {
        run.PlayOne();
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "first failure in hand " << i;
            break;
        }
    }
    EXPECT_GT(run.played, 19000);
    // The run must reach the cases that matter.
    EXPECT_GT(run.weighed, 12000);
    EXPECT_GT(run.weighedCutShort, 1000);
}

TEST(DriverRun, TheComputerPlayersDecideWhenNothingIsScripted) {
    FakeTable ft;
    PokerVar& pv = ft.pv();
    pv.Playing.fill(1);
    SetDefaults(ft.table);
    pv.AutoPlay.fill(1);
    pv.AutoDealRunning = 1;
    pv.ShowTable = 0;
    int bets = 0;  // opening bets and raises: only a deciding engine makes them
    for (int hand = 0; hand < 300; ++hand) {
        Money before;
        for (int s : AllSeats()) before += pv.Stakes[s];
        PlayHand(ft.table);
        Money after;
        for (int s : AllSeats()) {
            after += pv.Stakes[s];
            for (int street = 1; street <= 4; ++street) {
                const std::uint8_t act = pv.PlayerRec[s][street].Action;
                bets += act == kActOpen || act == kActRaise;
            }
        }
        ASSERT_EQ(pv.HandActive, 0);
        ASSERT_EQ(pv.RoundActive, 0);
        // Credit play: the whole pot less the rake goes back to the table.
        EXPECT_LE(after, before);
        EXPECT_GE(after.ext(), before.ext() - pv.MaximumRake.ext() - 0.1L);
    }
    EXPECT_EQ(pv.TotalHands, 300);
    EXPECT_GT(bets, 0);
}

}  // namespace
