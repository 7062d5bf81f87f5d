// Many random hands under random table rules, driving the betting, blinds,
// fees, rake and side-pot operations directly: after every hand the money
// must be where it belongs, to the cent; split shares and the rake are
// exactly what whole-cent arithmetic gives, and no pot, refund or message
// carries less than a cent.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "engine/betcorrect.h"
#include "engine/betting.h"
#include "engine/blinds.h"
#include "engine/deck.h"
#include "engine/handeval.h"
#include "engine/seats.h"
#include "engine/sidepots.h"
#include "engine/winners.h"
#include "support/fake_ui.h"

namespace {

class MoneyFlow {
public:
    explicit MoneyFlow(std::uint32_t seed) : gen_(seed), ft_(45'296'789, 37) {
        // Shown, so that the refund and pot messages can be read.
        pv.ShowTable = 1;
        pv.AutoDealRunning = 1;
        NewDeck(t);
    }

    // Plays hands until the count is reached, with new table rules and
    // players every so often. Stops at the first broken rule.
    void play(int hands) {
        for (int h = 0; h < hands && !::testing::Test::HasFailure(); ++h) {
            if (h % 25 == 0 || !enoughPlayers()) newTable();
            playHand();
        }
    }

    int sidePotHands = 0, allIns = 0, splits = 0, creditHands = 0;

private:
    std::mt19937 gen_;
    FakeTable ft_;
    Table& t = ft_.table;
    PokerVar& pv = ft_.pv();

    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen_); }
    Money cents(int lo, int hi) { return Money(pick(lo, hi) / 100.0L); }
    bool chance(int percent) { return pick(1, 100) <= percent; }
    bool credit() const { return pv.MarkerOkay != 0; }

    Money banks() const {
        Money total;
        for (int s : AllSeats()) total += pv.Stakes[s];
        return total;
    }

    bool enoughPlayers() {
        if (!credit())
            for (int s : AllSeats())
                if (pv.Playing[s] && pv.Stakes[s] <= Money()) pv.Playing[s] = 0;  // broke players leave
        CountPlayers(pv);
        return pv.NumPlaying >= 2;
    }

    void newTable() {
        do {
            for (int s : AllSeats()) {
                pv.Playing[s] = chance(70) ? 1 : 0;
                pv.Stakes[s] = chance(40) ? cents(1, 1500) : cents(1, 60000);
            }
            CountPlayers(pv);
        } while (pv.NumPlaying < 2);
        pv.MarkerOkay = chance(25) ? 1 : 0;
        for (int street = 1; street <= 4; ++street) pv.BetLimits.limit(street) = cents(50, 5000);
        pv.FixedLimits = chance(50);
        pv.PokerManager = chance(70);
        pv.CheckRaiseOkay = chance(50);
        pv.MaximumRaises = static_cast<std::uint8_t>(pick(1, 5));
        pv.MaxRaises2Players = static_cast<std::uint8_t>(pick(1, 9));
        pv.FirstRoundFirstRaise = chance(30) ? cents(10, 500) : Money();
        pv.BetLimits.Ante = chance(40) ? cents(1, 300) : Money();
        pv.BlindsOn = chance(70);
        pv.BetLimits.Blind1 = chance(80) ? cents(1, 300) : Money();
        pv.BetLimits.Blind2 = chance(80) ? cents(1, 600) : Money();
        pv.BetLimits.Blind3 = chance(25) ? cents(1, 900) : Money();
        pv.DealerPaysOn = chance(30);
        pv.BetLimits.DealerPaysAmount = pv.DealerPaysOn ? cents(1, 200) : Money();
        pv.DealerPays = chance(50);
        pv.BetOrGetOut = chance(20);
        pv.RakePercent = static_cast<std::uint8_t>(chance(60) ? pick(1, 10) : 0);
        pv.MaximumRake = cents(0, 800);
        pv.RakeHalfHour = chance(40) ? cents(1, 300) : Money();
        pv.DealsPerHalfHourLive = static_cast<std::uint8_t>(pick(0, 6));
    }

    void act(int seat) {
        if (IsBroke(pv, seat)) return;
        TStreetRec& rec = pv.PlayerRec[seat][pv.Street];
        if (rec.Action == kActBadBet) rec.Action = kActNone;
        Money amount = pv.BetLimits.limit(pv.Street);
        const int r = pick(1, 100);
        if (r <= 15) {
            // A typed amount: all-ins of any size and refused bets.
            const Money owed = pv.ToCall[seat];
            const Money most = credit() || pv.Stakes[seat] > owed + amount ? owed + amount : pv.Stakes[seat];
            amount = Money(pick(0, static_cast<int>(most.ext() * 150) + 100) / 100.0L);
        } else {
            std::uint8_t kind = kBetRaise;
            if (r <= 30)
                kind = kBetCheckFold;
            else if (r <= 75)
                kind = pv.ToCall[seat] > Money() || chance(50) ? kBetCall : kBetBet;
            CorrectBetAmount(pv, seat, kind, amount);
        }
        ApplyAction(t, seat, amount);
        if (rec.AllIn) ++allIns;
        if (!credit()) {
            ASSERT_GE(pv.Stakes[seat], Money()) << "seat " << seat;
        }
        if (!pv.InHand[seat]) {
            CountPlayers(pv);
            if (!pv.InHand[pv.FirstToAct]) pv.FirstToAct = static_cast<seat_t>(NextInHand(pv, pv.FirstToAct));
            BettingOrder(pv, pv.FirstToAct, pv.OrderFromFirst);
            BettingOrder(pv, pv.LastRaiser, pv.OrderFromRaiser);
        }
    }

    void bettingRound(Money& houseFees) {
        NewBettingRound(pv);
        CountPlayers(pv);
        SetFirstToAct(pv);
        SetClosingSeat(pv, pv.FirstToAct);
        BettingOrder(pv, pv.FirstToAct, pv.OrderFromFirst);
        BettingOrder(pv, pv.LastRaiser, pv.OrderFromRaiser);
        int current = pv.FirstToAct;
        if (pv.Street == 1 && (pv.BlindsOn || pv.DealerPaysOn)) {
            const Money banksBefore = banks(), potBefore = pv.Pot;
            PostBlinds(t);
            houseFees += (banksBefore - banks()) - (pv.Pot - potBefore);
            const int last = pv.BlindSeat3 ? pv.BlindSeat3 : pv.BlindSeat2 ? pv.BlindSeat2 : pv.BlindSeat1;
            if (pv.BlindsOn && last) current = NextSeated(pv, last);
        } else {
            pv.BlindSeat1 = pv.BlindSeat2 = pv.BlindSeat3 = 0;
        }
        for (int turns = 0;; ++turns) {
            ASSERT_LT(turns, 400) << "the round never closed";
            pv.CurrentSeat = static_cast<seat_t>(current);
            act(current);
            if (::testing::Test::HasFatalFailure()) return;
            if (current == pv.ClosingSeat) break;
            current = NextInHand(pv, current);
        }
        if (!credit()) {
            RefundUncalled(t);
            BuildSidePots(pv);
            checkPotRecords("after a round");
        }
    }

    // Every amount in the refund and pot messages is a cent or more.
    void checkMessages() {
        for (const std::string& e : ft_.fake.log) {
            const bool refund = e.rfind("TimedMessage Refund $", 0) == 0;
            const bool pot = e.rfind("TimedMessage Side Pot #", 0) == 0;
            if (!refund && !pot) continue;
            const std::size_t dollar = e.find('$');
            EXPECT_GE(std::strtod(e.c_str() + dollar + 1, nullptr), 0.01) << "hand " << pv.TotalHands << ": " << e;
        }
    }

    void checkPotRecords(const char* when) {
        ASSERT_GE(pv.PotCount, 1) << when;
        ASSERT_LE(pv.PotCount, kMaxPots) << when;
        Money total;
        for (int n = 1; n <= pv.PotCount; ++n) {
            total += pv.Pots[n].Amount;
            // Empty (a main pot nobody has bet into yet, or the rake took)
            // or whole cents.
            const long double cents = pv.Pots[n].Amount.ext() * 100;
            EXPECT_TRUE(cents == 0 || (cents >= 0.99L && std::fabs(cents - std::round(cents)) < 1e-6L))
                << when << ": pot " << n << " holds " << pv.Pots[n].Amount.value();
        }
        EXPECT_EQ(std::llround(total.ext() * 100), std::llround(pv.Pot.ext() * 100)) << when << ": pots " << total.value() << " pot " << pv.Pot.value();
        for (int s : AllSeats()) {
            EXPECT_EQ(pv.Pots[1].Eligible[s], pv.InHand[s]) << when << ": main pot, seat " << s;
            for (int n = 2; n <= pv.PotCount; ++n)
                if (pv.Pots[n].Eligible[s]) {
                    EXPECT_TRUE(pv.InHand[s]) << when << ": pot " << n << " seat " << s;
                }
        }
    }

    bool fewerThanTwoCanBet() const {
        int can = 0;
        for (int s : AllSeats())
            if (pv.InHand[s] && pv.Stakes[s] > Money()) ++can;
        return can < 2;
    }

    // What every seat should win and what nobody is paid, in cents: each
    // pot decided among its own contenders as they stand before the
    // showdown, tied winners sharing its cents cut towards zero.
    void expectedPayout(SeatArray<long long>& won, long long& unpaid) {
        const SeatArray<flag> inHand = pv.InHand;
        auto award = [&](Money amount) {
            const long long cents = std::llround(amount.ext() * 100);
            if (cents <= 0) return;
            EXPECT_GE(pv.NumWinners, 1) << "hand " << pv.TotalHands << ": a pot of " << amount.value() << " has nobody to pay";
            if (pv.NumWinners > 1) ++splits;
            const long long share = pv.NumWinners > 1 ? cents / pv.NumWinners : cents;
            for (int s : AllSeats())
                if (pv.Winner[s]) won[s] += share;
            unpaid += cents - share * pv.NumWinners;
        };
        if (credit()) {
            ClearWinners(pv);
            DetermineWinners(pv);
            award(pv.Pot);
        } else {
            for (int n = pv.PotCount; n >= 1; --n) {
                pv.InHand = pv.Pots[n].Eligible;
                ClearWinners(pv);
                DetermineWinners(pv);
                award(pv.Pots[n].Amount);
            }
        }
        pv.InHand = inHand;
        ClearWinners(pv);
    }

    void playHand() {
        ft_.fake.log.clear();
        const Money before = banks();
        pv.Pots = {};
        pv.PotCount = 1;
        ClearWinners(pv);
        StartHand(t);
        if (credit()) ++creditHands;
        Money houseFees;
        for (;;) {
            bettingRound(houseFees);
            if (::testing::Test::HasFatalFailure()) return;
            if ((pv.NumInHand == 1 && pv.NumPlaying > 1) || pv.CardsDealt == 7) break;
            if (!credit() && fewerThanTwoCanBet()) {
                DealCards(t, 7 - pv.CardsDealt);
                break;
            }
            DealCards(t, pv.CardsDealt == 2 ? 3 : 1);
        }

        Money rake;
        if (pv.RakePercent) {
            const Money potBefore = pv.Pot;
            // The per cent of the raked cents, cut towards zero, at most the
            // maximum.
            const long long raked = std::llround(potBefore.ext() * 100) -
                                    (pv.NumInHand > 1 ? 0 : std::llround(pv.LastRaise.ext() * 100));
            const long long expected = std::min(raked * pv.RakePercent / 100,
                                                std::llround(pv.MaximumRake.ext() * 100));
            TakeRake(t);
            rake = potBefore - pv.Pot;
            EXPECT_EQ(rake, Money(expected / 100.0L)) << "hand " << pv.TotalHands << ": pot " << potBefore.value();
        }
        if (!credit()) {
            checkPotRecords("after the rake");
            if (pv.PotCount > 1) ++sidePotHands;
        }

        EvaluateAllSeats(pv);
        SeatArray<long long> won;
        won.fill(0);
        long long unpaidCents = 0;
        expectedPayout(won, unpaidCents);
        EXPECT_GE(unpaidCents, 0);
        const Money unpaid(unpaidCents / 100.0L);
        SeatArray<Money> banksBefore = pv.Stakes;
        Showdown(t);
        for (int s : AllSeats()) {
            EXPECT_EQ(pv.Stakes[s], banksBefore[s] + Money(won[s] / 100.0L))
                << "seat " << s << " won " << (pv.Stakes[s] - banksBefore[s]).value() << ", expected "
                << won[s] / 100.0;
            if (!credit() && pv.Playing[s]) {
                EXPECT_GE(pv.Stakes[s], Money()) << "seat " << s;
            }
        }

        Money timeFee;
        if (pv.RakeHalfHour != Money()) {
            const bool due = pv.DealsPerHalfHourLive && pv.TotalHands % pv.DealsPerHalfHourLive == 0;
            if (due) timeFee = Money(std::llround(pv.RakeHalfHour.ext() * 100) * pv.NumPlaying / 100.0L);
            const Money banksNow = banks();
            CollectTimeFee(t);
            EXPECT_EQ(banksNow - banks(), timeFee);
        }

        const Money accounted = banks() + rake + houseFees + timeFee + unpaid;
        EXPECT_EQ(accounted, before)
            << "hand " << pv.TotalHands << ": before " << before.value() << ", after " << accounted.value();
        checkMessages();
    }
};

TEST(MoneyFlowProperty, RandomHandsKeepEveryCentAndPayOnlyContenders) {
    for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        MoneyFlow flow(seed);
        flow.play(1000);
        // The runs must reach the cases that matter.
        EXPECT_GT(flow.sidePotHands, 100);
        EXPECT_GT(flow.allIns, 50);
        EXPECT_GT(flow.splits, 5);
        EXPECT_GT(flow.creditHands, 50);
        if (::testing::Test::HasFailure()) break;
    }
}

}  // namespace
