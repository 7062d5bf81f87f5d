// Many random hands under random table rules, played by the hand driver's
// steps with random decisions and live players typing any amount: after
// every hand the money must be where it belongs, to the cent; split shares
// and the rake are exactly what whole-cent arithmetic gives, no pot, refund
// or message carries less than a cent, and in money play no seat wins from
// another more than it matched.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "engine/betting.h"
#include "engine/blinds.h"
#include "engine/deck.h"
#include "engine/seats.h"
#include "engine/sidepots.h"
#include "engine/winners.h"
#include "game/driver.h"
#include "support/fair_share.h"
#include "support/fake_ui.h"

namespace {

// An amount in whole cents, read independently of the engine.
long long centsOf(Money m) { return std::llround(m.ext() * 100); }

class MoneyFlow {
public:
    explicit MoneyFlow(std::uint32_t seed) : gen_(seed), ft_(45'296'789, 37) {
        // Shown, so that the refund and pot messages can be read.
        pv.ShowTable = 1;
        pv.AutoDealRunning = 1;
        NewDeck(t);
        t.ui.noLimitPad = t.ui.limitPad = &typist_;
        t.DecisionSource = [this](Table&) { return decide(); };
    }

    // Plays hands until the count is reached, with new table rules and
    // players every so often. Stops at the first broken rule.
    void play(int hands) {
        for (int h = 0; h < hands && !::testing::Test::HasFailure(); ++h) {
            if (h % 25 == 0 || !enoughPlayers()) newTable();
            playHand();
        }
    }

    // liveSeats counts the live players dealt in, hand by hand.
    int sidePotHands = 0, allIns = 0, splits = 0, creditHands = 0, liveSeats = 0;

private:
    // A live player who checks or folds, calls, raises by the limit, types
    // "++", or types any amount up to half again the most the round allows:
    // all-ins of any size and bets the rules refuse.
    class Typist final : public IBetPad {
    public:
        explicit Typist(MoneyFlow& f) : f_(f) {}
        void SetPlayer(int seat) override { seat_ = seat; }
        void ShowModal() override {}
        std::string GetBetStr() override {
            const PokerVar& state = f_.pv;
            const Money owed = state.ToCall[seat_];
            const Money limit = state.BetLimits.limit(state.Street);
            const Money most = f_.credit() || state.Stakes[seat_] > owed + limit
                                   ? owed + limit
                                   : state.Stakes[seat_];
            switch (f_.pick(1, 5)) {
                case 1: return "0";
                case 2: return MoneyText(owed, 2);
                case 3: return MoneyText(owed + limit, 2);
                case 4: return "++";
                default:
                    return MoneyText(
                        Money(f_.pick(0, static_cast<int>(most.ext() * 150) + 100) / 100.0L), 2);
            }
        }
        int GetExitChar() override { return kPadDecision; }

    private:
        MoneyFlow& f_;
        int seat_ = 0;
    };

    std::mt19937 gen_;
    FakeTable ft_;
    Table& t = ft_.table;
    PokerVar& pv = ft_.pv();
    Typist typist_{*this};

    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen_); }
    Money cents(int lo, int hi) { return Money(pick(lo, hi) / 100.0L); }
    bool chance(int percent) { return pick(1, 100) <= percent; }
    bool credit() const { return pv.MarkerOkay != 0; }

    Money banks() const {
        Money total;
        for (int s : AllSeats()) total += pv.Stakes[s];
        return total;
    }

    // The banks and the pot, summed without rounding.
    long double onTable() const {
        long double total = pv.Pot.ext();
        for (int s : AllSeats()) total += pv.Stakes[s].ext();
        return total;
    }

    bool enoughPlayers() {
        if (!credit())
            for (int s : AllSeats())
                if (pv.Playing[s] && pv.Stakes[s] <= Money())
                    pv.Playing[s] = 0;  // broke players leave
        CountPlayers(pv);
        return pv.NumPlaying >= 2;
    }

    void newTable() {
        do {
            for (int s : AllSeats()) {
                pv.Playing[s] = chance(70) ? 1 : 0;
                pv.AutoPlay[s] = chance(85) ? 1 : 0;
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

    // A computer seat's decision: checks and folds, calls (or bets when
    // nothing is owed) and raises at random. No bank at the table may be
    // below zero in money play.
    int decide() {
        if (!credit()) {
            for (int s : AllSeats()) {
                if (pv.Playing[s]) {
                    EXPECT_GE(pv.Stakes[s], Money()) << "seat " << s;
                }
            }
        }
        const int r = pick(1, 85);
        if (r <= 15) return kDecideDrop;
        if (r <= 60)
            return pv.ToCall[pv.CurrentSeat] > Money() || chance(50) ? kDecideCall : kDecideStay;
        return kDecideRaise;
    }

    // What the dealer's fee takes out of the table when the house keeps it:
    // all of it on credit, at most the dealer's bank in money play.
    Money houseFee() const {
        if (!pv.DealerPaysOn || !pv.DealerPays) return Money();
        return credit() ? pv.BetLimits.DealerPaysAmount
                        : MinNonNeg(pv.BetLimits.DealerPaysAmount, pv.Stakes[pv.Dealer]);
    }

    // Every amount in the refund and pot messages is a cent or more.
    void checkMessages() {
        for (const std::string& e : ft_.fake.log) {
            const bool refund = e.rfind("TimedMessage Refund $", 0) == 0;
            const bool pot = e.rfind("TimedMessage Side Pot #", 0) == 0;
            if (!refund && !pot) continue;
            const std::size_t dollar = e.find('$');
            EXPECT_GE(std::strtod(e.c_str() + dollar + 1, nullptr), 0.01)
                << "hand " << pv.TotalHands << ": " << e;
        }
    }

    void checkPotRecords(const char* when) {
        ASSERT_GE(pv.PotCount, 1) << when;
        ASSERT_LE(pv.PotCount, kMaxPots) << when;
        Money total;
        for (int n = 1; n <= pv.PotCount; ++n) {
            total += pv.Pots[n].Amount;
            // Empty (a main pot nobody has bet into, or the rake took) or
            // whole cents.
            const long double cents = pv.Pots[n].Amount.ext() * 100;
            EXPECT_TRUE(cents == 0 ||
                        (cents >= 0.99L && std::fabs(cents - std::round(cents)) < 1e-6L))
                << when << ": pot " << n << " holds " << pv.Pots[n].Amount.value();
        }
        EXPECT_EQ(centsOf(total), centsOf(pv.Pot))
            << when << ": pots " << total.value() << " pot " << pv.Pot.value();
        // Every contender is in the hand, and the pots nest: a pot's
        // contenders contend for every pot below it.
        for (int s : AllSeats())
            for (int n = 1; n <= pv.PotCount; ++n)
                if (pv.Pots[n].Eligible[s]) {
                    EXPECT_TRUE(pv.InHand[s]) << when << ": pot " << n << " seat " << s;
                    if (n > 1) {
                        EXPECT_TRUE(pv.Pots[n - 1].Eligible[s]) << when << ": pot " << n;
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
            const long long cents = centsOf(amount);
            if (cents <= 0) return;
            EXPECT_GE(pv.NumWinners, 1) << "hand " << pv.TotalHands << ": a pot of "
                                        << amount.value() << " has nobody to pay";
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
        BeginHand(t);
        FairShare rule;
        rule.AtHandStart(pv);
        if (credit()) ++creditHands;
        for (int seat : AllSeats())
            if (pv.Playing[seat] && !pv.AutoPlay[seat]) ++liveSeats;
        const Money houseFees = houseFee();
        const long double tableBefore = onTable();
        HandLoop(t);
        for (int seat : AllSeats())
            for (const TStreetRec& rec : pv.PlayerRec[seat])
                if (rec.AllIn) ++allIns;

        // What left the table in the betting rounds beyond the house's fee
        // is the rake: the per cent of the raked pot's cents, cut towards
        // zero, at most the maximum.
        const Money rake =
            Money(centsOf(Money(tableBefore - onTable() - houseFees.ext())) / 100.0L);
        const long long raked =
            centsOf(pv.Pot) + centsOf(rake) - (pv.NumInHand > 1 ? 0 : centsOf(pv.LastRaise));
        const long long expected =
            pv.RakePercent ? std::min(raked * pv.RakePercent / 100, centsOf(pv.MaximumRake)) : 0;
        EXPECT_EQ(rake, Money(expected / 100.0L))
            << "hand " << pv.TotalHands << ": pot " << (pv.Pot + rake).value();
        if (!credit()) {
            checkPotRecords("after the rake");
            if (pv.PotCount > 1) ++sidePotHands;
        }

        SeatArray<long long> won;
        won.fill(0);
        long long unpaidCents = 0;
        expectedPayout(won, unpaidCents);
        EXPECT_GE(unpaidCents, 0);
        const Money unpaid(unpaidCents / 100.0L);
        SeatArray<Money> banksBefore = pv.Stakes;
        rule.BeforeShowdown(pv);
        Showdown(t);
        if (!credit()) {
            EXPECT_EQ(rule.AfterShowdown(pv), "") << "hand " << pv.TotalHands;
        }
        EndOfHandTallies(t);
        for (int s : AllSeats()) {
            EXPECT_EQ(pv.Stakes[s], banksBefore[s] + Money(won[s] / 100.0L))
                << "seat " << s << " won " << (pv.Stakes[s] - banksBefore[s]).value()
                << ", expected " << won[s] / 100.0;
            if (!credit() && pv.Playing[s]) {
                EXPECT_GE(pv.Stakes[s], Money()) << "seat " << s;
            }
        }

        Money timeFee;
        if (pv.RakeHalfHour != Money()) {
            const bool due =
                pv.DealsPerHalfHourLive && pv.TotalHands % pv.DealsPerHalfHourLive == 0;
            if (due) timeFee = Money(centsOf(pv.RakeHalfHour) * pv.NumPlaying / 100.0L);
            const Money banksNow = banks();
            CollectTimeFee(t);
            EXPECT_EQ(banksNow - banks(), timeFee);
        }

        const Money accounted = banks() + rake + houseFees + timeFee + unpaid;
        EXPECT_EQ(accounted, before) << "hand " << pv.TotalHands << ": before " << before.value()
                                     << ", after " << accounted.value();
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
        EXPECT_GT(flow.liveSeats, 50);
        if (::testing::Test::HasFailure()) break;
    }
}

}  // namespace
