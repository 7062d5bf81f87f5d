#include <gtest/gtest.h>

#include "players/stayrules.h"
#include "scene.h"

using scene::Scene;

namespace {

struct Rule {
    int street, item, value, rank;
};

struct StayCase {
    const char* name;
    const char* hole;
    const char* board;
    int owed;
    std::vector<Rule> rules;
    int flag;
};

void PrintTo(const StayCase& c, std::ostream* os) { *os << c.name; }

int StayFlagFor(const StayCase& c) {
    Scene sc;
    sc.hole(3, c.hole).hole(7, "2c 3d").board(c.board);
    sc.pv.StayRules[3] = TStayRules{};
    for (const Rule& r : c.rules)
        sc.pv.StayRules[3][r.street][r.item] =
            TStayItem{static_cast<std::uint8_t>(r.value), static_cast<std::uint8_t>(r.rank)};
    sc.decider(3, scene::Traits(1, 1, 1, 1, 1, 1, 1)).owe(c.owed);
    sc.w.StayFlag[3] = 7;  // whatever the last decision left
    StayRulesSatisfied(sc.pv);
    return sc.w.StayFlag[3];
}

class StayRulesTable : public ::testing::TestWithParam<StayCase> {};

TEST_P(StayRulesTable, Flag) { EXPECT_EQ(StayFlagFor(GetParam()), GetParam().flag); }

const StayCase kStayCases[] = {
    // Nothing owed: the seat stays whatever its rules, the river included.
    {"NothingOwedPreflop", "7c 2d", "", 0, {}, 1},
    {"NothingOwedRiver", "7c 2d", "Ks Qh 9d 4s 3h", 0, {}, 1},
    {"CallDueNoRules", "7c 2d", "", 2, {}, 0},
    // High cards: the v-th card must reach the rank; a ticked box counts 2.
    {"HighCardsKingJack", "Kc Jd", "", 2, {{1, 1, 2, 11}}, 1},
    {"HighCardsJackTen", "Jc Td", "", 2, {{1, 1, 2, 11}}, 0},
    {"HighCardsTickedIsTwo", "Kc Jd", "", 2, {{1, 1, 255, 11}}, 1},
    {"HighCardsTickedJackTen", "Jc Td", "", 2, {{1, 1, 255, 11}}, 0},
    // A count beyond the seat's cards cannot be met (only a damaged file holds one).
    {"HighCardsCountBeyondCards", "Kc Jd", "", 2, {{1, 1, 3, 0}}, 0},
    {"HighCardsCountFarBeyond", "Kc Jd", "Qs 9h 4d", 2, {{2, 1, 200, 0}}, 0},
    // Straight items: the inside item takes its top rank from the straight item.
    {"TwoCardStraight", "9c 8d", "", 2, {{1, 2, 255, 9}}, 1},
    {"TwoCardStraightTooLow", "9c 8d", "", 2, {{1, 2, 255, 10}}, 0},
    {"InsideUsesStraightRankWhileOff", "9c 7d", "", 2, {{1, 2, 0, 9}, {1, 3, 255, 1}}, 1},
    {"InsideStraightRankTooHigh", "9c 7d", "", 2, {{1, 2, 0, 10}, {1, 3, 255, 1}}, 0},
    {"InsideTooManyHoles", "9c 6d", "", 2, {{1, 2, 0, 2}, {1, 3, 255, 1}}, 0},
    {"StraightNeedsHoleCard", "2c 3d", "Ks Qh Jd", 2, {{2, 2, 3, 11}}, 0},
    {"StraightWithHoleCard", "Tc 3d", "Ks Qh Jd", 2, {{2, 2, 4, 11}}, 1},
    // Flush: count, top rank and a hole card among the suit's cards.
    {"TwoCardFlush", "Kh 4h", "", 2, {{1, 4, 255, 10}}, 1},
    {"TwoCardFlushTooLow", "9h 4h", "", 2, {{1, 4, 255, 10}}, 0},
    {"FlushOfBoardCardsOnly", "2c 3d", "Ah Kh Qh", 2, {{2, 4, 3, 10}}, 0},
    {"FourFlushWithHoleCard", "2h 3d", "Ah Kh Qh", 2, {{2, 4, 4, 10}}, 1},
    // Pairs need a hole card; a pair on the board alone does not count.
    {"PocketPair", "5c 5d", "", 2, {{1, 5, 255, 2}}, 1},
    {"PairRankTooLow", "5c 5d", "", 2, {{1, 5, 255, 6}}, 0},
    {"BoardPairOnly", "Ac 3d", "8h 8d Kc", 2, {{2, 5, 255, 2}}, 0},
    {"HolePairsBoard", "Kh 3d", "8h 8d Kc", 2, {{2, 7, 255, 8}}, 1},
    {"TwoPairsOfBoardOnly", "Ac 3d", "8h 8d Kc Ks", 2, {{3, 7, 255, 2}}, 0},
    {"TripsWithHoleCard", "8c 3d", "8h 8d Kc", 2, {{2, 8, 255, 8}}, 1},
    {"TripsBelowRank", "8c 3d", "8h 8d Kc", 2, {{2, 8, 255, 9}}, 0},
    // Kicker: the highest unpaired rank is a hole card no board card tops.
    {"KickerHoleAce", "Ac 8d", "8h 5d 2c", 2, {{2, 6, 255, 14}}, 1},
    {"KickerOnBoard", "9c 8d", "8h Kd 2c", 2, {{2, 6, 255, 9}}, 0},
    {"KickerNoPair", "Ac Qd", "8h 5d 2c", 2, {{2, 6, 255, 2}}, 0},
    // A full house or better with a call due stays before the river.
    {"FullHouseBeforeRiver", "8c 8d", "8h Kd Kc", 2, {}, 1},
    // River: only a ticked item of the seat's own category helps.
    {"RiverKingsOnePairQueen", "Kc 7d", "Ks 9h 5d 3c 2s", 2, {{4, 7, 255, 12}}, 1},
    {"RiverKingsOnePairAce", "Kc 7d", "Ks 9h 5d 3c 2s", 2, {{4, 7, 255, 14}}, 0},
    {"RiverKingsTwoPairsItem", "Kc 7d", "Ks 9h 5d 3c 2s", 2, {{4, 6, 255, 2}}, 0},
    {"RiverCountIsNotTicked", "Kc 7d", "Ks 9h 5d 3c 2s", 2, {{4, 7, 2, 2}}, 0},
    {"RiverFullHouseNoItem", "8c 8d", "8h Kd Kc 2s 3h", 2, {}, 0},
    {"RiverFullHouseItemAtTrips", "8c 8d", "8h Kd Kc 2s 3h", 2, {{4, 2, 255, 8}}, 1},
    {"RiverFullHouseItemAbove", "8c 8d", "8h Kd Kc 2s 3h", 2, {{4, 2, 255, 9}}, 0},
    {"RiverStraightFlush", "9h 8h", "7h 6h 5h Kc 2s", 2, {}, 1},
};

INSTANTIATE_TEST_SUITE_P(PlayersStayRules, StayRulesTable, ::testing::ValuesIn(kStayCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(PlayersStayRules, TickedBoxReadsAsTwo) {
    Scene sc;
    sc.hole(1, "Ac Kd").board("");
    sc.pv.StayRules[1][1][4] = {255, 2};
    sc.pv.StayRules[1][1][1] = {1, 2};
    sc.decider(1, scene::Traits(1, 1, 1, 1, 1, 1, 1));
    EXPECT_EQ(GetStayRule(sc.pv, 4), 2);
    EXPECT_EQ(GetStayRule(sc.pv, 1), 1);
    EXPECT_EQ(GetStayRule(sc.pv, 5), 0);
}

TEST(PlayersStayRules, StayingOnDraw) {
    Scene sc;
    sc.hole(1, "Ac Kd").board("Qs 9h 4d");
    sc.decider(1, scene::Traits(1, 1, 1, 2, 1, 1, 1));
    sc.w.StrengthClass = 2;
    EXPECT_TRUE(StayingOnDraw(sc.pv, 211));
    EXPECT_FALSE(StayingOnDraw(sc.pv, 212));  // 210 + Math
    sc.w.StrengthClass = 1;
    EXPECT_FALSE(StayingOnDraw(sc.pv, 114));
    sc.w.StrengthClass = 2;
    sc.pv.Street = 4;
    EXPECT_FALSE(StayingOnDraw(sc.pv, 114));
}

}  // namespace
