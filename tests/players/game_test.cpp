// Whole games between computer players, without a user: a golden signature
// of a seeded run with the default strategies and table rules, and long runs
// in money play and in credit play that keep the money invariants.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <unordered_set>

#include "engine/deck.h"
#include "engine/seats.h"
#include "game/defaults.h"
#include "game/driver.h"
#include "players/decide.h"
#include "support/autodeal_fingerprint.h"
#include "support/fake_ui.h"
#include "support/speedy_table.h"

namespace {

// Ten computer players at the default table, the table hidden as in a
// speedy AutoDeal. Counts every decision code and every recorded action.
class ComputerGame {
public:
    explicit ComputerGame(std::uint32_t clockStart, std::uint32_t clockStep,
                          std::uint32_t readsPerStep = 1)
        : ft_(clockStart, clockStep, readsPerStep) {
        SetUpSpeedyAutoDeal(ft_.table, false);
        ft_.table.DecisionSource = [this](Table& t) {
            Money amount;
            const int code = ComputerDecide(t, amount);
            ++decisionCodes.at(static_cast<std::size_t>(code));
            return code;
        };
    }

    PokerVar& pv() { return ft_.pv(); }

    // Plays one hand; false when none could be played.
    bool Play() {
        PokerVar& p = pv();
        const auto handsBefore = p.TotalHands;
        before_ = p.Stakes;
        PlayHand(ft_.table);
        ft_.fake.log.clear();
        ft_.fake.pauses.clear();
        if (p.TotalHands == handsBefore) return false;
        for (int s : AllSeats())
            for (int street = 1; street <= 4; ++street) {
                const auto action = p.PlayerRec[s][street].Action;
                if (action < actionCodes.size()) ++actionCodes[action];
            }
        return true;
    }

    // Money moved by the last hand, all seats together (the house's take is
    // what it lost).
    long double LastHandNet() const {
        long double net = 0;
        for (int s : AllSeats()) net += ft_.table.pv.Stakes[s].ext() - before_[s].ext();
        return net;
    }

    // The move of one bank in the last hand.
    long double LastMove(int seat) const {
        return ft_.table.pv.Stakes[seat].ext() - before_[seat].ext();
    }

    std::array<long, 5> decisionCodes{};
    std::array<long, 11> actionCodes{};

private:
    FakeTable ft_;
    SeatArray<Money> before_;
};

std::string Banks(const PokerVar& pv) {
    std::string out;
    for (int s : AllSeats()) out += MoneyText(pv.Stakes[s], 2) + (s < kSeats ? " " : "");
    return out;
}

template <std::size_t N>
std::string Counts(const std::array<long, N>& counts, std::size_t first) {
    std::string out;
    for (std::size_t i = first; i < N; ++i)
        out += std::to_string(counts[i]) + (i + 1 < N ? " " : "");
    return out;
}

TEST(PlayersGame, GoldenSignature) {
    ComputerGame game(45'296'789, 17);
    constexpr int kHands = 3000;
    for (int i = 0; i < kHands; ++i) ASSERT_TRUE(game.Play()) << "hand " << i;
    EXPECT_EQ(game.pv().TotalHands, kHands);
    EXPECT_EQ(Banks(game.pv()),
              "16806.56 619.36 -603.82 13506.76 5983.21 10570.56 978.84 7524.26 -17081.78 "
              "-25801.05");
    // Decision codes 1..4: drop, call, bet, raise.
    EXPECT_EQ(Counts(game.decisionCodes, 1), "31615 35428 7774 7794");
    // Recorded actions NONE .. BAD BET of every seat and street.
    EXPECT_EQ(Counts(game.actionCodes, 0), "52329 1597 0 0 0 6907 30843 3987 24337 0 0");
}

// Every hand of a longer run, draw for draw: banks and street records after
// each hand, the user-interface calls, and at the end the counters, the report
// tables and the deck. (bench/autodeal_profile prints the same fingerprint
// for any number of hands.)
TEST(PlayersGame, AutoDealFingerprint) {
    const AutoDealFingerprint fp = FingerprintAutoDeal(20'000);
    EXPECT_EQ(fp.hands, 20'000);
    EXPECT_EQ(
        fp.Text(),
        "7eaf77b62c883f55 3f655ae0dcfb8eb9 f8ff6ee7bfbe5ab7 04ce3b22e02d018e 07fdce03f429c0c3 "
        "519758ed58fba11f");
}

// Money play and credit play: no hand creates money, only the rake and the
// cents cut from split pots leave the table, every bank's move is booked in
// the hand's result, and without credit no bank goes below zero.
void RunInvariants(int marker, std::uint32_t clockStart, int hands) {
    ComputerGame game(clockStart, 23);
    PokerVar& pv = game.pv();
    pv.MarkerOkay = static_cast<flag>(marker);
    const long double mostLost = pv.MaximumRake.ext() + 0.09L * kMaxPots;
    int played = 0;
    for (int i = 0; i < hands; ++i) {
        if (!game.Play()) break;
        ++played;
        const long double net = game.LastHandNet();
        ASSERT_LE(net, 1e-9L) << "money created in hand " << i;
        ASSERT_GE(net, -mostLost - 1e-9L) << "money lost in hand " << i;
        ASSERT_EQ(pv.HandActive, 0);
        ASSERT_EQ(pv.RoundActive, 0);
        for (int s : AllSeats()) {
            ASSERT_NEAR(static_cast<double>(game.LastMove(s)), pv.HandNet[s].value(), 1e-6)
                << "seat " << s << " hand " << i;
            if (!marker && pv.Playing[s]) {
                ASSERT_GE(pv.Stakes[s], Money()) << "seat " << s;
            }
        }
    }
    EXPECT_GT(played, hands / 2);
    // Every kind of decision shows up in a long game.
    for (int code = 1; code <= 4; ++code) EXPECT_GT(game.decisionCodes.at(code), 0) << code;
}

// Hands started within one millisecond (a fast AutoDeal) do not repeat one
// another: with the clock held for 200 hands at a time, none of 100,000
// hands deals every seat the very hole cards of an earlier hand.
TEST(PlayersGame, FastAutoDealRepeatsNoDeal) {
    ComputerGame game(45'296'789, 1, 200);
    PokerVar& pv = game.pv();
    pv.MarkerOkay = 1;  // on credit nobody leaves the table
    std::unordered_set<std::string> deals;
    deals.reserve(100'000);
    for (int i = 0; i < 100'000; ++i) {
        ASSERT_TRUE(game.Play()) << "hand " << i;
        std::string deal;
        for (int s : AllSeats())
            for (int c = 1; c <= 2; ++c) {
                deal += static_cast<char>(pv.SeatCards[s][c].Rank);
                deal += static_cast<char>(pv.SeatCards[s][c].Suit);
            }
        ASSERT_TRUE(deals.insert(deal).second) << "hand " << i << " repeats an earlier deal";
    }
}

TEST(PlayersGame, MoneyPlayKeepsTheMoney) { RunInvariants(0, 1'000, 3000); }

TEST(PlayersGame, CreditPlayKeepsTheMoney) { RunInvariants(1, 7'654'321, 3000); }

}  // namespace
