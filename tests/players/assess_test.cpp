/*
 * Checks how AssessStrength and GradeHoleCards set StrengthClass, HoleGroup and Decision for a
 * deciding seat, by dealing cards into a Scene and reading those fields back. Cases step through
 * the Math trait levels, pre-flop hole groups, made hands on paired or suited boards, pot-odds
 * thresholds for draws and the alertness draw. A random sweep at the end keeps the class within 1
 * to 4 and Decision at most 2.
 */
#include <gtest/gtest.h>

#include <random>

#include "players/assess.h"
#include "players/boardread.h"
#include "players/stayrules.h"
#include "scene.h"

using scene::Scene;
using scene::Traits;

namespace {

// Seat 1 decides against seat 6; Alert 0 keeps the assessment free of the
// alertness draw.
struct Assessed {
    int strength;
    int group;
    int decision;
    // Set when the generator seed differs after the call, which the tests read as at least one
    // draw taken.
    bool drew;
};

// The opponent always holds 4c 3d, StayFlag is written from the argument and Decision is cleared,
// so one Scene can go through Assess again without the last call's decision leaking in.
Assessed Assess(Scene& sc, const char* hole, const char* board, const TStyleRec& traits,
                int stayFlag = 0) {
    sc.hole(1, hole).hole(6, "4c 3d").board(board);
    sc.decider(1, traits);
    sc.w.StayFlag[1] = static_cast<std::uint8_t>(stayFlag);
    sc.pv.Decision = 0;
    const auto seed = sc.table().rng.seed();
    AssessStrength(sc.table());
    return {sc.w.StrengthClass, sc.w.HoleGroup, sc.pv.Decision, sc.table().rng.seed() != seed};
}

// With Math 0 even aces follow only the stay flag on every street: class 3 when it is set and 1
// when not, with Decision left at 0 and no draw.
TEST(PlayersAssess, MathZeroFollowsTheStayRulesOnly) {
    const char* boards[] = {"", "Ks 8h 5d", "Ks 8h 5d 2c", "Ks 8h 5d 2c 9s"};
    for (const char* board : boards) {
        for (int stay = 0; stay <= 1; ++stay) {
            Scene sc;
            auto a = Assess(sc, "Ac Ad", board, Traits(1, 1, 1, 0, 1, 1, 1), stay);
            EXPECT_EQ(a.strength, stay ? 3 : 1) << board;
            EXPECT_EQ(a.decision, 0) << board;
            EXPECT_FALSE(a.drew);
        }
    }
}

struct GroupCase {
    const char* hole;
    int group;  // 0: none
};

TEST(PlayersAssess, HoleCardGroups) {
    const GroupCase cases[] = {
        {"Qh Qs", 12}, {"Ah Kc", 12}, {"Ah Jh", 12}, {"Kh Qh", 12}, {"9h 9s", 34}, {"Kh Jc", 34},
        {"8h 7h", 34}, {"Qh Jc", 34}, {"Th Jc", 56}, {"6h 6s", 56}, {"Ah 9h", 56}, {"Th 9c", 56},
        {"Th 8h", 56}, {"Jh 9h", 56}, {"7c 6d", 78}, {"Kh 9c", 78}, {"2h 2s", 78}, {"Ah 3c", 78},
        {"9h 2h", 78}, {"8h 3c", 0},  {"Kh 8c", 0},  {"Jh 9c", 0},
    };
    // Expected class by group / 10: group 12 reads slot 1 for class 4, 34 reads slot 3 for class
    // 3, and 56 reads slot 5 for class 2; the zero slots are never read and group 78 is not
    // checked.
    const int classes[] = {0, 4, 0, 3, 0, 2};
    for (const auto& c : cases) {
        Scene sc;
        sc.hole(1, c.hole).hole(6, "4c 3d").board("");
        sc.decider(1, Traits(1, 1, 1, 1, 1, 1, 1));
        sc.w.StrengthClass = 1;
        sc.w.HoleGroup = 0;
        const bool in = GradeHoleCards(sc.pv);
        EXPECT_EQ(in, c.group != 0) << c.hole;
        EXPECT_EQ(sc.w.HoleGroup, c.group) << c.hole;
        if (c.group && c.group < 78) {
            EXPECT_EQ(sc.w.StrengthClass, classes[c.group / 10]) << c.hole;
        }
    }
}

TEST(PlayersAssess, TopGroupBetsAndNoGroupPlaysByTheStayRules) {
    Scene sc;
    auto a = Assess(sc, "Ah Kc", "", Traits(1, 1, 0, 2, 1, 1, 1));
    EXPECT_EQ(a.strength, 4);
    EXPECT_EQ(a.decision, 2);
    // With no group the stay flag decides: flag 1 gives class 2 and Decision 1, flag 0 gives class
    // 1 and Decision 0.
    a = Assess(sc, "8h 3c", "", Traits(1, 1, 0, 2, 1, 1, 1), 1);
    EXPECT_EQ(a.strength, 2);
    EXPECT_EQ(a.decision, 1);
    a = Assess(sc, "8h 3c", "", Traits(1, 1, 0, 2, 1, 1, 1), 0);
    EXPECT_EQ(a.strength, 1);
    EXPECT_EQ(a.decision, 0);
}

struct GradeCase {
    const char* name;
    const char* hole;
    const char* board;
    int strength;
};

// A flush drops from class 4 to 2 when the board holds two pairs, a straight drops from 4 to 3 on
// a paired board, and a board pair with no hole card rates 1; none of these takes a draw.
TEST(PlayersAssess, MadeHandsAgainstTheBoard) {
    const GradeCase cases[] = {
        {"BoardPairWithoutHoleCard", "2c 3d", "Kh Kd 7c", 1},
        {"FlushOnUnpairedBoard", "9h Ah", "Kh Qd 7h 4c 2h", 4},
        {"FlushOnTwoPairedBoard", "9h Ah", "Kh Kd 7h 7c 2h", 2},
        {"StraightOnUnpairedBoard", "9c 8d", "Kh 7s 6c 5d 2h", 4},
        {"StraightOnPairedBoard", "9c 8d", "Kh 7s 6c 5d 5h", 3},
    };
    for (const auto& c : cases) {
        Scene sc;
        auto a = Assess(sc, c.hole, c.board, Traits(0, 1, 0, 2, 1, 1, 1));
        EXPECT_EQ(a.strength, c.strength) << c.name;
        EXPECT_FALSE(a.drew) << c.name;
    }
}

TEST(PlayersAssess, MathThreeDrawNeedsPotOdds) {
    struct Case {
        const char* board;
        int pot;
        int strength;
    } cases[] = {
        // Heads-up, nothing owed: ratio (Pot + cost) / cost, cost 10 on the flop, 8 on the turn.
        {"Kh 7h 3c", 15, 2},
        {"Kh 7h 3c", 14, 1},
        {"Kh 7h 3c 9d", 32, 2},
        {"Kh 7h 3c 9d", 31, 1},
    };
    // Worked from the ratio: on the flop pot 15 gives 25 / 10 = 2.5 and class 2, while pot 14
    // gives 2.4 and class 1; on the turn 40 / 8 = 5.0 passes and 39 / 8 = 4.875 does not.
    for (const auto& c : cases) {
        Scene sc;
        sc.pv.Pot = c.pot;
        auto a = Assess(sc, "Ah 2h", c.board, Traits(0, 1, 0, 3, 1, 1, 1));
        EXPECT_EQ(a.strength, c.strength) << c.board << " pot " << c.pot;
    }
}

TEST(PlayersAssess, LowTripsOnASuitedBoard) {
    // Math 2: trips of jacks or lower always lose a class, with no draw.
    {
        Scene sc;
        auto a = Assess(sc, "Tc Td", "Th 7h 2h", Traits(1, 1, 0, 2, 1, 1, 1));
        EXPECT_EQ(a.strength, 2);
        EXPECT_FALSE(a.drew);
    }
    // Math 1: only when one of up to two coin flips comes up true.
    int lost = 0;
    for (int v = 0; v < 1000; v += 7) {
        Scene sc;
        sc.nextDraw(1000, v);
        // The copy is taken after the draw is primed, so it replays the draws AssessStrength will
        // make and predicts both flips.
        RandomGenerator copy = sc.table().rng;
        const bool first = copy.Draw(1000) + 1 < 501;
        const bool second = !first && copy.Draw(1000) + 1 < 501;
        auto a = Assess(sc, "Tc Td", "Th 7h 2h", Traits(1, 1, 0, 1, 1, 1, 1));
        EXPECT_EQ(a.strength, first || second ? 3 : 4) << v;
        EXPECT_EQ(sc.table().rng.seed(), copy.seed());  // the second flip only after a false first
        lost += first || second;
    }
    EXPECT_GT(lost, 0);
}

TEST(PlayersAssess, MissedAlertnessKeepsThePotOdds) {
    Scene sc;
    sc.hole(1, "Ah 2h").hole(6, "4c 3d").board("Kh 7h 3c");
    sc.decider(1, Traits(1, 1, 1, 2, 1, 1, 1));
    sc.potOdds(123);
    ASSERT_EQ(PotOddsRatio(sc.pv), Money(123));
    sc.nextDraw(1000, 0);  // the alertness test misses
    AssessStrength(sc.table());
    EXPECT_EQ(sc.w.AlertNoticed, 0);
    EXPECT_EQ(PotOddsRatio(sc.pv), Money(123));
    sc.nextDraw(1000, 999);
    AssessStrength(sc.table());
    EXPECT_EQ(sc.w.AlertNoticed, 1);
    EXPECT_NE(PotOddsRatio(sc.pv), Money(123));
}

TEST(PlayersAssess, ClassStaysWithinOneToFourOnRandomDeals) {
    std::mt19937 gen(20261214);
    std::vector<std::string> deck = cardtext::DeckTexts();
    for (int round = 0; round < 3000; ++round) {
        std::shuffle(deck.begin(), deck.end(), gen);
        const std::string board = cardtext::StreetBoard(deck, round, 4);
        std::uniform_int_distribution<int> trait(0, 3);
        Scene sc;
        sc.hole(2, deck[0] + " " + deck[1]).hole(9, deck[2] + " " + deck[3]).board(board);
        sc.pv.Pot = round % 37;
        sc.pv.RaiseMade = round % 3 == 0;
        sc.pv.RaisesThisRound = static_cast<std::uint8_t>(round % 4);
        sc.decider(2, Traits(trait(gen), trait(gen), trait(gen), trait(gen), trait(gen), trait(gen),
                             trait(gen)))
            .owe(round % 2 ? 2 : 0);
        // Seeding from the round number makes any failing round replay the same draws.
        sc.table().rng.setSeed(static_cast<std::uint32_t>(round));
        StayRulesSatisfied(sc.pv);
        sc.pv.Decision = 0;
        AssessStrength(sc.table());
        ASSERT_GE(sc.w.StrengthClass, 1) << round;
        ASSERT_LE(sc.w.StrengthClass, 4) << round;
        ASSERT_LE(sc.pv.Decision, 2) << round;
    }
}

}  // namespace
