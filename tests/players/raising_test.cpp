/*
 * Unit tests for how the computer player chooses between betting and raising, where it caps
 * raises, and how it sizes bets, each built on a Scene with fixed hole cards, board and traits. A
 * Scene starts with fixed limits of 2, 2, 4 and 4 and allows at most three raises. Where the
 * outcome hangs on a random draw, the test forces the generator's next Random(k) to each value
 * from 0 to k-1 in turn through nextDraw, then counts or lists the outcomes. An expected count out
 * of 100 draws therefore reads as a percentage.
 */
#include <gtest/gtest.h>

#include "players/betsize.h"
#include "players/raising.h"
#include "scene.h"

using scene::Scene;
using scene::Traits;

namespace {

// With Betting 0 in the traits, BetOrRaise keeps a decision of 1 or 2 unchanged. It sets the
// amount to what is owed, or to 2 when nothing is owed, and draws nothing: the generator's seed
// must be the same before and after.
TEST(PlayersRaising, BettingZeroKeepsItsDecision) {
    for (int decision = 1; decision <= 2; ++decision) {
        for (int owed : {0, 3}) {
            Scene sc;
            sc.hole(1, "7c 2d").hole(6, "4c 3d").board("Ks Qh 9d");
            sc.decider(1, Traits(1, 1, 1, 1, 1, 1, 0)).owe(owed);
            sc.pv.Decision = static_cast<std::uint8_t>(decision);
            const auto seed = sc.table().rng.seed();
            BetOrRaise(sc.table());
            EXPECT_EQ(sc.pv.Decision, decision);
            EXPECT_EQ(sc.w.EngineBetAmount, Money(owed ? owed : 2));
            EXPECT_EQ(sc.table().rng.seed(), seed);
        }
    }
}

// For each mix of Betting, Math and player count, this sweeps the first Random(100) over all 100
// values and counts the hands that end early.
TEST(PlayersRaising, CheapDrawEndsEarlyByBettingAndMath) {
    struct Case {
        int betting, math, players, early;
    } cases[] = {
        {1, 3, 2, 95}, {1, 0, 2, 80}, {2, 1, 2, 75}, {3, 1, 5, 60}, {3, 1, 2, 100},
    };
    // Hole cards for the extra players, who sit from seat 6 on; the five-player case uses all
    // four.
    const char* others[] = {"4c 3d", "Jc Jd", "9s 8s", "5c 5d"};
    for (const auto& c : cases) {
        int early = 0;
        for (int v = 0; v < 100; ++v) {
            Scene sc;
            sc.hole(1, "Ah 2h");
            for (int i = 1; i < c.players; ++i) sc.hole(5 + i, others[i - 1]);
            sc.board("Kh 7h 3c");
            sc.decider(1, Traits(1, 1, 0, c.math, 1, 1, c.betting));
            sc.w.StrengthClass = 2;  // a playable draw
            sc.w.ReadVerdict = 1;
            sc.pv.Decision = 1;
            sc.nextDraw(100, v);
            BetOrRaise(sc.table());
            // Ending early means staying at Decision 1 while EngineBetAmount is still zero.
            if (sc.pv.Decision == 1 && sc.w.EngineBetAmount == Money()) ++early;
        }
        EXPECT_EQ(early, c.early) << "betting " << c.betting << " math " << c.math;
    }
}

// Seat 6 decides, starting from Decision 1; seat 1's cards only fill out the hand. A drop shows as
// Decision 0, and then nothing may be bet.
TEST(PlayersRaising, WeakHandsDrop) {
    struct Case {
        const char* hole;
        const char* board;
        int betting, strength, owed, verdict;
        bool drops;
    } cases[] = {
        {"7c 2d", "Ks Qh 9d", 1, 1, 0, 1, true},   // nothing owed
        {"Qc 2d", "Ks Qh 9d", 2, 2, 0, 1, true},   // a pair, not a draw
        {"Jc Jd", "Th 7c 3d", 2, 2, 0, 1, false},  // strong against the board
        {"Jc Jd", "Th 7c 3d", 1, 2, 0, 1, true},
        {"7c 2d", "Ks Qh 9d", 2, 2, 0, 3, false},  // read as ahead of everybody
        {"7c 2d", "Ks Qh 9d", 2, 3, 0, 1, false},
        {"7c 2d", "Ks Qh 9d", 2, 1, 3, 1, true},  // class 1, more than a limit owed
    };
    for (const auto& c : cases) {
        Scene sc;
        sc.hole(1, "4c 3d").hole(6, c.hole).board(c.board);
        sc.decider(6, Traits(1, 1, 0, 1, 1, 1, c.betting)).owe(c.owed);
        sc.w.StrengthClass = static_cast<std::uint8_t>(c.strength);
        sc.w.ReadVerdict = static_cast<std::uint8_t>(c.verdict);
        sc.pv.Decision = 1;
        BetOrRaise(sc.table());
        EXPECT_EQ(sc.pv.Decision == 0, c.drops)
            << c.hole << " betting " << c.betting << " class " << c.strength;
        if (c.drops) {
            EXPECT_EQ(sc.w.EngineBetAmount, Money());
        }
    }
}

// Counts raises (Decision 2) over all 100 values of the first draw: 30 on the flop, 55 on the
// turn, and none once a raise has already been made this round.
TEST(PlayersRaising, BettingOneRaisesAKingHighFlushByTheDraw) {
    struct Case {
        const char* board;
        bool raised;
        int raises;
    } cases[] = {
        {"Kh 7h 3h", false, 30},
        {"Kh 7h 3h 9c", false, 55},
        {"Kh 7h 3h", true, 0},
    };
    for (const auto& c : cases) {
        int raises = 0;
        for (int v = 0; v < 100; ++v) {
            Scene sc;
            sc.hole(1, "Qh 2h").hole(6, "4c 3d").board(c.board);
            sc.pv.RaiseMade = c.raised;
            sc.decider(1, Traits(1, 1, 0, 1, 1, 1, 1));
            sc.w.StrengthClass = 3;
            sc.w.ReadVerdict = 1;
            sc.pv.Decision = 1;
            sc.nextDraw(100, v);
            BetOrRaise(sc.table());
            raises += sc.pv.Decision == 2;
        }
        EXPECT_EQ(raises, c.raises) << c.board;
    }
}

// StopRaising is given a raise (Decision 2) with up to five raises allowed. Each case sets
// RaisesThisRound against the cap that RaiseLimit and Betting give; with three players the
// decision falls back to a stay.
TEST(PlayersRaising, StopRaisingAtTheCap) {
    struct Case {
        int players, betting, raises;
        int decision;
    } cases[] = {
        {3, 3, 5, 1},  // three or more players: at most a stay
        {2, 2, 5, 2},  // heads-up and strong: raises <= RaiseLimit (4) + Betting - 1
        {2, 1, 5, 1},
        {2, 1, 4, 2},  // below the cap nothing changes
    };
    for (const auto& c : cases) {
        Scene sc;
        sc.hole(1, "Kc Kd").hole(6, "4c 3d");
        // A third player joins at seat 8 only in the three-player case; every other case is
        // heads-up.
        if (c.players == 3) sc.hole(8, "9c 9d");
        sc.board("Ks 8h 2d");
        sc.pv.MaximumRaises = 5;
        sc.pv.RaisesThisRound = static_cast<std::uint8_t>(c.raises);
        sc.decider(1, Traits(1, 1, 0, 1, 1, 1, c.betting));
        // Pins RaiseLimit at 4 so that each case's raise count can be read against it.
        ASSERT_EQ(RaiseLimit(sc.pv), 4);
        sc.pv.Decision = 2;
        StopRaising(sc.pv);
        EXPECT_EQ(sc.pv.Decision, c.decision) << c.players << " " << c.betting << " " << c.raises;
    }
}

// RaiseLimit with two hole hearts on a board of three hearts. The limit moves with the hole
// heart's rank against the board's top heart and with Math: under the ace with Math 1, a queen or
// jack gives 6 and a ten gives 4.
TEST(PlayersRaising, FlushRaiseLimitOnAThreeSuitedBoard) {
    struct Case {
        const char* hole;
        const char* board;
        int math, limit;
    } cases[] = {
        {"Qh 5h", "Ah 7h 3h 9c", 1, 6}, {"Jh 5h", "Ah 7h 3h 9c", 1, 6},
        {"Th 5h", "Ah 7h 3h 9c", 1, 4}, {"Kh 5h", "Qh 7h 3h 9c", 3, 6},
        {"Jh 5h", "Qh 7h 3h 9c", 3, 2},
    };
    for (const auto& c : cases) {
        Scene sc;
        sc.hole(1, c.hole).hole(6, "4c 3d").board(c.board);
        sc.decider(1, Traits(1, 1, 0, c.math, 1, 1, 2));
        EXPECT_EQ(RaiseLimit(sc.pv), c.limit) << c.hole << " on " << c.board;
    }
}

// A bluff with strength class 4 stays a raise. With 3 owed, a Betting 1 player puts in 6 and a
// Betting 2 player 5; with nothing owed, either one bets the Scene's limit of 2.
TEST(PlayersRaising, BluffAmount) {
    struct Case {
        int betting, alert;
        int owed;
        int amount;
    } cases[] = {{1, 0, 3, 6}, {2, 0, 3, 5}, {2, 0, 0, 2}, {1, 0, 0, 2}};
    for (const auto& c : cases) {
        Scene sc;
        sc.hole(1, "7c 2d").hole(6, "4c 3d").board("Ks Qh 9d");
        sc.decider(1, Traits(1, 1, c.alert, 1, 1, 1, c.betting)).owe(c.owed);
        sc.w.Bluffing = 1;
        sc.w.StrengthClass = 4;
        sc.pv.Decision = 2;
        BetOrRaise(sc.table());
        EXPECT_EQ(sc.pv.Decision, 2);
        EXPECT_EQ(sc.w.EngineBetAmount, Money(c.amount)) << c.betting << " owed " << c.owed;
    }
}

// The opening bet for each value of the first draw (0..k-1).
std::vector<int> OpeningBets(double limit, int strength, int betting, const char* board, int k,
                             std::vector<int>* expectedRiver = nullptr) {
    std::vector<int> bets;
    for (int v = 0; v < k; ++v) {
        Scene sc;
        // Each pass builds a fresh no-limit Scene with all four limits equal to limit, so the
        // street being played does not change the cap.
        sc.pv.FixedLimits = 0;
        sc.pv.BetLimits.Limit1 = sc.pv.BetLimits.Limit2 = sc.pv.BetLimits.Limit3 =
            sc.pv.BetLimits.Limit4 = limit;
        sc.hole(1, "7c 2d").hole(6, "4c 3d").board(board);
        sc.decider(1, Traits(1, 1, 0, 1, 1, 1, betting));
        sc.w.StrengthClass = static_cast<std::uint8_t>(strength);
        // Forces the first Random(k) to v, so bets[v] is the size chosen for that draw.
        sc.nextDraw(static_cast<std::uint32_t>(k), static_cast<std::uint32_t>(v));
        // When asked, this predicts the draws that follow, working on a copy: it skips the forced
        // Random(k), then takes a Draw(2) outcome plus one and a coin that lands when Draw(1000)+1
        // is at most 500. The entry is that outcome if the coin lands and 0 otherwise. Using a
        // copy leaves the Scene's generator exactly as SizeBet will find it.
        if (expectedRiver) {
            RandomGenerator copy = sc.table().rng;
            copy.Draw(static_cast<std::uint32_t>(k));
            const int r2 = static_cast<int>(copy.Draw(2)) + 1;
            const bool coin = copy.Draw(1000) + 1 < 501;
            expectedRiver->push_back(coin ? r2 : 0);  // limit 1: f 0.75 (+0.25 or 0.5)
        }
        SizeBet(sc.table());
        // The amount is truncated to a whole number for the comparison.
        bets.push_back(static_cast<int>(sc.w.EngineBetAmount.value()));
    }
    return bets;
}

TEST(PlayersBetSize, OpeningBets) {
    // At a limit of 8 with k = 4, the four draws give 3 through 6, on the flop and on the turn
    // alike.
    EXPECT_EQ(OpeningBets(8, 3, 2, "Ks Qh 9d", 4), (std::vector<int>{3, 4, 5, 6}));
    EXPECT_EQ(OpeningBets(8, 3, 3, "Ks Qh 9d 5s", 4), (std::vector<int>{3, 4, 5, 6}));
    // A limit of 1 with a single draw opens the flop with nothing.
    EXPECT_EQ(OpeningBets(1, 1, 1, "Ks Qh 9d", 1), (std::vector<int>{0}));
    // A limit of 20: steps of 1/20, a Betting 1 player's quarter off.
    EXPECT_EQ(OpeningBets(20, 1, 1, "Ks Qh 9d", 10),
              (std::vector<int>{0, 0, 0, 0, 0, 1, 2, 3, 4, 5}));
    // Limits 10 and 11 both give ten steps, 5 gives four.
    EXPECT_EQ(OpeningBets(10, 2, 2, "Ks Qh 9d", 5), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(OpeningBets(11, 2, 2, "Ks Qh 9d", 5), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(OpeningBets(5, 2, 2, "Ks Qh 9d", 2), (std::vector<int>{1, 2}));
    // Never above the limit, at least 1 when something is bet.
    EXPECT_EQ(OpeningBets(4, 4, 3, "Ks Qh 9d 5s 2c", 2), (std::vector<int>{4, 4}));
    // A limit of 0.5 opens with nothing, even at strength class 4.
    EXPECT_EQ(OpeningBets(0.5, 4, 2, "Ks Qh 9d", 1), (std::vector<int>{0}));
}

TEST(PlayersBetSize, RiverCoinLiftsALimitOfOne) {
    for (int seed = 0; seed < 40; ++seed) {
        std::vector<int> expected;
        auto bets = OpeningBets(1, 1, 1, "Ks Qh 9d 5s 2c", 1, &expected);
        // Any nonzero predicted entry counts as 1, since the bet cannot exceed the limit of 1.
        for (int& e : expected) e = e ? 1 : 0;
        EXPECT_EQ(bets, expected);
    }
}

// With the Scene's fixed limits, SizeBet opens the flop at 2. Then, with 3 owed and a raise
// decided, AmountAfterDecision gives 5: the amount owed plus one limit.
TEST(PlayersBetSize, FixedLimitsAndDoubledOpenings) {
    Scene sc;
    sc.hole(1, "7c 2d").hole(6, "4c 3d").board("Ks Qh 9d");
    sc.decider(1, Traits(1, 1, 0, 1, 1, 1, 2));
    SizeBet(sc.table());
    EXPECT_EQ(sc.w.EngineBetAmount, Money(2));
    sc.pv.ToCall[1] = 3;
    sc.pv.Decision = 2;
    sc.w.StrengthClass = 4;
    AmountAfterDecision(sc.table(), true, false);
    EXPECT_EQ(sc.w.EngineBetAmount, Money(5));

    // In no-limit play with Limit2 set to 8, each of the four values of the first Random(4) gives
    // 8 for a raise at strength class 4.
    for (int v = 0; v < 4; ++v) {
        Scene s2;
        s2.pv.FixedLimits = 0;
        s2.pv.BetLimits.Limit2 = 8;
        s2.hole(1, "7c 2d").hole(6, "4c 3d").board("Ks Qh 9d");
        s2.decider(1, Traits(1, 1, 0, 1, 1, 1, 2));
        s2.w.StrengthClass = 4;
        s2.pv.Decision = 2;
        s2.nextDraw(4, v);
        AmountAfterDecision(s2.table(), true, false);
        EXPECT_EQ(s2.w.EngineBetAmount, Money(8));
    }
}

}  // namespace
