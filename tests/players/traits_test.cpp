/*
 * Runs each trait routine of the computer players on a built Scene: hole cards, a board and the
 * deciding seat's Traits, often with the next random draw forced to a chosen value. Results are
 * read back from the work fields in sc.w and from pv.Decision. DrawsSince compares the generator
 * before and after each call, so a test checks both the outcome and how many draws the routine
 * used. RiverCaution is the one routine called with pv and a seat, and it returns its answer.
 */
#include <gtest/gtest.h>

#include "players/traits.h"
#include "scene.h"

using scene::Scene;
using scene::Traits;

namespace {

// How many draws the generator made since copy was taken (up to 8).
int DrawsSince(const RandomGenerator& copy, const RandomGenerator& now) {
    // Steps a copy of the earlier generator one Draw(1) at a time until its seed equals the
    // current one, checking nine states. A result of 0 means no draw was made, and -1 means no
    // match within eight draws.
    RandomGenerator g = copy;
    for (int i = 0; i <= 8; ++i) {
        if (g.seed() == now.seed()) return i;
        g.Draw(1);
    }
    return -1;
}

TEST(PlayersTraits, AlertCheck) {
    // Expected misses out of 1000 draw values for each alert level. Levels 0 and 3 take no draw
    // and never miss, level 1 misses values 0 to 249, and level 2 misses 120 values.
    const int misses[] = {0, 250, 120, 0};
    for (int alert = 0; alert <= 3; ++alert) {
        int missed = 0;
        for (int v = 0; v < 1000; ++v) {
            Scene sc;
            sc.hole(1, "Ac Kd").hole(6, "4c 3d").board("Qs 9h 4d");
            sc.decider(1, Traits(1, 1, alert, 1, 1, 1, 1));
            // Forcing every one of the 1000 values of the next draw in turn makes the miss count
            // exact rather than sampled.
            sc.nextDraw(1000, v);
            const RandomGenerator before = sc.table().rng;
            AlertCheck(sc.table());
            missed += sc.w.AlertNoticed == 0;
            EXPECT_EQ(DrawsSince(before, sc.table().rng), alert == 1 || alert == 2 ? 1 : 0);
            // This is the level-1 boundary: value 249 is the last miss and 250 the first notice.
            if (alert == 1 && (v == 249 || v == 250)) {
                EXPECT_EQ(sc.w.AlertNoticed, v == 250 ? 1 : 0);
            }
        }
        EXPECT_EQ(missed, misses[alert]) << "alert " << alert;
    }
}

// With the flop limit of 2, tightness 1 stays owing 1.0 but folds at 1.01. Tightness 2 stays at
// 1.0 and folds at 2.0, tightness 3 folds owing only 0.5, and tightness 0 stays even owing the
// whole limit.
TEST(PlayersTraits, TightFoldAsksOnlyAboveHalfTheLimit) {
    struct Case {
        int tight;
        double owed;
        int decision;
    } cases[] = {
        {1, 1.0, 1}, {1, 1.01, 0}, {2, 1.0, 1}, {2, 2.0, 0}, {3, 0.5, 0}, {0, 2.0, 1},
    };
    for (const auto& c : cases) {
        Scene sc;  // flop limit 2
        sc.hole(1, "7c 2d").hole(6, "4c 3d").board("Ks Qh 9d");
        sc.pv.StayRules[1] = TStayRules{};
        sc.decider(1, Traits(c.tight, 1, 0, 1, 1, 1, 1)).owe(c.owed);
        // Strength class 1, verdict 1 and decision 1 form a stay that the routine may turn into a
        // fold (0).
        sc.w.StrengthClass = 1;
        sc.w.ReadVerdict = 1;
        sc.pv.Decision = 1;
        TightFold(sc.table());
        EXPECT_EQ(sc.pv.Decision, c.decision) << "tight " << c.tight << " owed " << c.owed;
    }
}

// With no board, no reading level changes the verdict or the decision or takes a draw. With a flop
// only reading 0 is run, because the check below skips every higher level.
TEST(PlayersTraits, ReadOpponentsNeedsAFlopAndReading) {
    for (const char* board : {"", "Ks Qh 9d"}) {
        for (int reading = 0; reading <= 3; ++reading) {
            if (*board && reading > 0) continue;
            Scene sc;
            sc.hole(1, "7c 2d").hole(6, "Kc Kd").board(board);
            sc.decider(1, Traits(1, 1, 1, 1, 1, reading, 1));
            const RandomGenerator before = sc.table().rng;
            sc.pv.Decision = 1;
            ReadOpponents(sc.table());
            EXPECT_EQ(sc.w.ReadVerdict, 1);
            EXPECT_EQ(sc.pv.Decision, 1);
            EXPECT_EQ(DrawsSince(before, sc.table().rng), 0);
        }
    }
}

// Reading 3 after a raise on the turn: forced values 0 to 9 (r from 1 to 10) end the read after
// one draw, and every higher value takes a second draw.
TEST(PlayersTraits, ReadingThreeAfterARaiseGoesOnAboveTen) {
    for (int r = 1; r <= 100; ++r) {
        Scene sc;
        sc.hole(1, "7c 2d").hole(6, "4c 3d").board("Ks Qh 9d 5c");
        sc.pv.RaiseMade = 1;
        sc.decider(1, Traits(1, 1, 0, 1, 1, 3, 1));
        sc.nextDraw(100, r - 1);
        const RandomGenerator before = sc.table().rng;
        ReadOpponents(sc.table());
        EXPECT_EQ(DrawsSince(before, sc.table().rng), r <= 10 ? 1 : 2) << r;
    }
}

// Seat 1 holds Ac 8c against the seat-6 opponent; the strength class is set before the read and
// checked after it.
struct ReadCase {
    const char* name;
    const char* opponent;
    const char* board;
    int strengthBefore;
    int verdict;
    int decision;
    int strengthAfter;
};

TEST(PlayersTraits, ReadOpponentsVerdicts) {
    // Reading 3 with two raises always looks once the first draw passes.
    const ReadCase cases[] = {
        {"RiverOpponentAheadFolds", "Kc Kd", "Ks 8h 5d 2c 3s", 2, 255, 0, 2},
        {"NobodyAheadStays", "7h 6h", "Ks 8h 5d 2c 3s", 2, 3, 1, 3},
        {"NobodyAheadClassCapped", "7h 6h", "Ks 8h 5d 2c 3s", 4, 3, 1, 4},
        {"SamePairIsNotAhead", "Ah 8d", "As 8h 5d 2c 3s", 2, 3, 1, 3},
        {"TurnOpponentAheadNoThreat", "Qc Qd", "Ks 8h 5d 2c", 2, 2, 0, 1},
    };
    // An opponent ahead on the river gives verdict 255 and a fold. With nobody ahead the verdict
    // is 3, the player stays, and class 2 rises to 3 while class 4 stays at 4. An equal two pair
    // does not count as ahead, and an opponent ahead on the turn gives verdict 2, a fold and class
    // 1.
    for (const auto& c : cases) {
        Scene sc;
        sc.hole(1, "Ac 8c").hole(6, c.opponent).board(c.board);
        sc.pv.RaiseMade = 1;
        sc.pv.RaisesThisRound = 2;
        sc.decider(1, Traits(1, 1, 0, 1, 1, 3, 1));
        sc.w.StrengthClass = static_cast<std::uint8_t>(c.strengthBefore);
        sc.w.HoleGroup = 0;
        sc.pv.Decision = 0;
        // Value 99 is the highest of 100, so the first draw always passes.
        sc.nextDraw(100, 99);
        ReadOpponents(sc.table());
        EXPECT_EQ(sc.w.ReadVerdict, c.verdict) << c.name;
        EXPECT_EQ(sc.pv.Decision, c.decision) << c.name;
        EXPECT_EQ(sc.w.StrengthClass, c.strengthAfter) << c.name;
    }
}

// The bank starts at 2000, so 2500 is a win, 800 is 40%, 500 is 25% and 3500 is 175%. Every
// reconsider must set decision 1 and class 2.
TEST(PlayersTraits, ReconsiderAfterSwingsOfTheBank) {
    struct Case {
        int calmness;
        int bank;
        int reconsidered;  // of the 100 values of the draw; -1: no draw at all
    } cases[] = {
        {2, 2500, -1},  // winning: a calm player does not look
        {2, 800, -1},   // below 45% only: not a very big loss
        {2, 500, 70},   // below 30%
        {1, 1900, -1},  // no swing
        {1, 800, 70},   // big swing
        {1, 3500, 90},  // very big win
        {0, 500, -1},  {3, 500, -1},
    };
    for (const auto& c : cases) {
        int count = 0;
        for (int v = 0; v < 100; ++v) {
            Scene sc;
            sc.pv.BetLimits.Limit4 = 100;
            sc.hole(1, "Kc Td").hole(6, "4c 3d").board("");
            sc.pv.OrgStakes[1] = 2000;
            sc.pv.Stakes[1] = c.bank;
            sc.decider(1, Traits(1, 1, 1, 1, c.calmness, 1, 1));
            sc.w.StrengthClass = 1;
            sc.pv.Decision = 0;
            sc.nextDraw(100, v);
            const RandomGenerator before = sc.table().rng;
            Reconsider(sc.table());
            if (c.reconsidered < 0) {
                EXPECT_EQ(DrawsSince(before, sc.table().rng), 0) << c.calmness << " " << c.bank;
            }
            if (sc.w.Reconsidered) {
                ++count;
                EXPECT_EQ(sc.pv.Decision, 1);
                EXPECT_EQ(sc.w.StrengthClass, 2);
            }
        }
        EXPECT_EQ(count, c.reconsidered < 0 ? 0 : c.reconsidered) << c.calmness << " " << c.bank;
    }
}

// The decider sits in the last of the seats used, and every bluff must set decision 2 and class 4.
TEST(PlayersTraits, TryBluff) {
    struct Case {
        const char* name;
        int bluff;
        int players;
        const char* board;
        int bluffs;  // of the 100 values of the first draw
    } cases[] = {
        {"Bluff1HeadsUp", 1, 2, "Ks 8h 5d", 30},
        {"Bluff1FourPlayers", 1, 4, "Ks 8h 5d", 0},
        {"Bluff1IgnoresTripsOnBoard", 1, 2, "7h 7d 7c", 30},
        {"Bluff3NeverIntoTrips", 3, 2, "7h 7d 7c", 0},
        {"Bluff3TwoSuitedBoard", 3, 2, "Ks 8s 5d", 10},
    };
    const char* holes[] = {"Ac 2d", "4c 3d", "Jc Jd", "Th 9h"};
    for (const auto& c : cases) {
        int count = 0;
        for (int v = 0; v < 100; ++v) {
            Scene sc;
            const int seats[] = {1, 6, 8, 9};
            for (int i = 0; i < c.players; ++i) sc.hole(seats[i], holes[i]);
            sc.board(c.board);
            sc.decider(seats[c.players - 1], Traits(1, c.bluff, 1, 1, 1, 1, 1));
            sc.w.StrengthClass = 2;
            sc.pv.Decision = 0;
            sc.nextDraw(100, v);
            TryBluff(sc.table());
            if (sc.w.Bluffing) {
                ++count;
                EXPECT_EQ(sc.pv.Decision, 2);
                EXPECT_EQ(sc.w.StrengthClass, 4);
            }
        }
        EXPECT_EQ(count, c.bluffs) << c.name;
    }
}

TEST(PlayersTraits, RiverCaution) {
    struct Case {
        const char* board;
        int tight, math, reading;
        int pairRule;
        bool caution;
    } cases[] = {
        {"Ks 8s 5s 2c 3d", 2, 2, 1, 2, true},   // three suited, sum 5
        {"Ks 8s 5s 2c 3d", 1, 2, 1, 2, false},  // sum 4 needs four suited
        {"Ks 8h 5s 2c 3d", 1, 1, 1, 2, false},
        {"Ks 8h 5s 2c 3d", 1, 1, 1, 14, false},  // a pair of aces reaches the rule
        {"Ks 8h 5s 5c 3d", 1, 3, 1, 2, true},    // paired board with Math 3
        {"Ks 8h 5s 5c 3d", 1, 2, 1, 2, false},   // two pairs: the item-6 rank counts
    };
    for (const auto& c : cases) {
        Scene sc;
        sc.hole(1, "Ac Ad").hole(6, "4c 3c").board(c.board);
        sc.pv.StayRules[1][4][7].Rank = static_cast<std::uint8_t>(c.pairRule);
        sc.pv.StayRules[1][4][6].Rank = 2;
        sc.decider(1, Traits(c.tight, 1, 1, c.math, 1, c.reading, 1));
        EXPECT_EQ(RiverCaution(sc.pv, 1), c.caution) << c.board << " t" << c.tight;
    }
    Scene sc;
    sc.hole(1, "Ac Ad").hole(6, "4c 3c").board("Ks 8h 5s 2c 3d");
    sc.pv.StayRules[1][4][7].Rank = 14;
    sc.decider(1, Traits(1, 1, 1, 1, 1, 1, 1));
    // A score is its category times 100 plus a rank part, so 213 is category 2 with rank 13, below
    // the rule's 14.
    sc.pv.Score[1].Score = 213;  // a pair below the rule's rank
    EXPECT_TRUE(RiverCaution(sc.pv, 1));
}

}  // namespace
