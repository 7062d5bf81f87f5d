/*
 * Exercises the board-reading helpers one at a time: StrongVsBoard and the pair and overpair
 * tests, PotOdds and the ratio it stores, BoardThreat, DrawWorthChasing and CoinFlip. Each case
 * deals the decider and one or more opponents into a Scene, sets the decider's traits, and calls
 * the helper with the Scene's state and seat. Expected values pin exact Money rounding, threshold
 * ratios and the share of coin flips that come up true.
 */
#include <gtest/gtest.h>

#include "players/boardread.h"
#include "scene.h"

using scene::Scene;
using scene::Traits;

namespace {

TEST(PlayersBoardRead, BeforeTheFlopNoBoardCardCounts) {
    // Pocket pairs: overpair always, strong exactly from rank Math + 9.
    for (int math = 0; math <= 3; ++math) {
        for (int rank = 2; rank <= 14; ++rank) {
            Scene sc;
            // Maps rank 2 to 14 onto the characters 2 through A, so rank 10 is T and 14 is A.
            const std::string r(1, "23456789TJQKA"[rank - 2]);
            sc.hole(2, r + "h " + r + "s").hole(5, "7c 2d").board("");
            sc.decider(2, Traits(1, 1, 1, math, 1, 1, 1));
            EXPECT_TRUE(HasOverpair(sc.pv, 2));
            EXPECT_FALSE(AnyBoardCardAbove(sc.pv, 2, 0));
            EXPECT_FALSE(TopBoardCardPaired(sc.pv, 2));
            EXPECT_FALSE(SecondBoardCardPaired(sc.pv, 2));
            EXPECT_FALSE(ThirdBoardCardPaired(sc.pv, 2));
            EXPECT_EQ(StrongVsBoard(sc.pv, 2), rank >= math + 9) << rank << " math " << math;
        }
    }
}

struct StrongCase {
    const char* hole;
    const char* board;
    bool strong;
};

TEST(PlayersBoardRead, StrongVsBoard) {
    const StrongCase cases[] = {
        {"Jh Js", "Th 7c 3d", true},      // overpair on a dry flop
        {"Jh Js", "Kh 7c 3d", false},     // a board card tops the pair
        {"Jh Js", "Th 9h 8d", false},     // board draws to a straight and a flush
        {"Kh 2h", "9h 7h 3h Qc", true},   // flush, first hole card a king
        {"2h Kh", "9h 7h 3h Qc", false},  // the king dealt second does not count
        {"Ah 2c", "9h 7h 3h Qh", true},
        {"9c 8d", "7h 6s 5c Kd", false},  // straight topped by a board king
        {"9c 8d", "7h 6s 5c 2d", true},
        {"7c 2d", "7h 7s 7d Kd", true},  // fours
        {"Ac Kd", "7h 6s 2c", false},    // high card never
        {"3c 2d", "Kh Ks 7d", false},    // does not beat the board
    };
    for (const auto& c : cases) {
        Scene sc;
        sc.hole(4, c.hole).hole(8, "4c 4d").board(c.board);
        sc.decider(4, Traits(1, 1, 1, 1, 1, 1, 1));
        EXPECT_EQ(StrongVsBoard(sc.pv, 4), c.strong) << c.hole << " on " << c.board;
    }
}

TEST(PlayersBoardRead, PotOdds) {
    Scene sc;
    sc.hole(1, "Ac Kd").hole(2, "7c 2d").hole(3, "9c 9d").hole(4, "5c 6d").board("Qs 9h 4d");
    sc.decider(2, Traits(1, 1, 1, 1, 1, 1, 1));
    sc.pv.Pot = 10;
    // Two players act after the seat in an opened pot; nothing owed.
    sc.pv.PotOpen = 1;
    sc.pv.OrderFromFirst[2] = 1;
    PotOdds(sc.pv);
    // Worked: (10 + 4 + 24) / 10 = 3.8.
    EXPECT_EQ(PotOddsRatio(sc.pv), Money(10 + 2 * 2 + 2 * 4 * 3) / Money(2 + 4 + 4));

    // Something owed: at most three callers on this street, all of them later.
    sc.hole(5, "3c 3d").hole(6, "8h 8d").board("Qs 9h 4d");
    // Seat 1 now decides and owes 3, with seats 5 and 6 also dealt; the expected ratio works out
    // to 59 / 11.
    sc.decider(1, Traits(1, 1, 1, 1, 1, 1, 1)).owe(3);
    sc.pv.Pot = 10;
    PotOdds(sc.pv);
    EXPECT_EQ(PotOddsRatio(sc.pv), Money(10 + 3 * 3 + 4 * 5 + 4 * 5) / Money(3 + 4 + 4));

    // Amounts a money value cannot hold exactly are rounded at every sum.
    sc.pv.Pot = 1234.567;
    sc.pv.ToCall[1] = 0.1;
    PotOdds(sc.pv);
    const Money owed = 0.1;
    const Money cost = owed + Money(4) + Money(4);
    // The expected value repeats the rounding order: the pot plus three times the owed 0.1 is
    // rounded first, the two 20s are added as Money, and the quotient by the cost of 8.1 is
    // rounded again.
    const Money expected =
        Money(Money(1234.567).ext() + owed.ext() * 3) + Money(4 * 5) + Money(4 * 5);
    EXPECT_EQ(PotOddsRatio(sc.pv), Money(expected.ext() / cost.ext()));

    sc.pv.ToCall[1] = 0;
    sc.pv.BetLimits = TBetLimits{};
    PotOdds(sc.pv);
    // With nothing owed and default bet limits the stored ratio is a default Money.
    EXPECT_EQ(PotOddsRatio(sc.pv), Money());
}

struct ThreatCase {
    const char* name;
    const char* hole;
    const char* board;
    int tight;
    int against;  // 0: the board's own score
    bool threat;
};

TEST(PlayersBoardRead, BoardThreat) {
    const ThreatCase cases[] = {
        {"Tight0Preflop", "Ac Ad", "", 0, 0, true},
        {"AceFourFlushVsFlush", "Ah 2c", "Kh 9h 4h 7s", 1, 613, false},
        {"QueenFourFlushVsKingFlush", "Qh 2c", "Kh 9h 4h 7s", 1, 613, true},
        {"AnyFourFlushVsNineFlush", "5h 2c", "Kh 9h 4h 7s", 3, 609, false},
        {"NoFlushDrawVsFlush", "5c 2c", "Kh 9h 4h 7s", 1, 609, true},
        {"BoardsOwnFullHouse", "2c 3d", "Kh Kd Kc 7s 7h", 2, 0, false},
        {"BetterFullHouse", "2c 3d", "Kh Kd Kc 7s 7h", 2, 714, true},
        {"Tight0AfterTheFlop", "Jc 2d", "Ks 8h 5d", 0, 213, true},
        {"TopPairVsPair", "Kc 2d", "Ks 8h 5d", 0, 213, false},
    };
    for (const auto& c : cases) {
        Scene sc;
        sc.hole(1, c.hole).hole(6, "4c 4d").board(c.board);
        sc.decider(1, Traits(c.tight, 1, 1, 2, 1, 1, 1));
        sc.w.StrengthClass = 1;
        // Against 0 takes the board's own score, so the board's own full house is no threat while
        // a score of 714 is.
        const int against = c.against ? c.against : sc.pv.BoardScore.Score;
        EXPECT_EQ(BoardThreat(sc.pv, against), c.threat) << c.name;
    }
}

TEST(PlayersBoardRead, RiverDrawNeedsPotOddsOfTwo) {
    Scene sc;
    sc.hole(1, "Ah 2c").hole(6, "4c 4d").board("Kh 9h 4h 7s 3h");
    sc.decider(1, Traits(3, 1, 1, 2, 1, 1, 1));
    sc.pv.ClosingSeat = 6;
    const int own = sc.pv.Score[1].Score;
    sc.potOdds(2.0);
    // On the river a ratio of exactly 2.0 makes the draw worth chasing and 1.99 does not.
    EXPECT_TRUE(DrawWorthChasing(sc.pv, 5, 5, own, 600, 700));
    sc.potOdds(1.99);
    EXPECT_FALSE(DrawWorthChasing(sc.pv, 5, 5, own, 600, 700));
}

TEST(PlayersBoardRead, MadeHandAddsOutsToAFlushDraw) {
    // Flop odds against 9 outs are 1.857; a pocket pair adds 2 outs (11: 1.381),
    // another pair 5 (14: 0.961).
    struct Case {
        const char* hole;
        const char* board;
        double ratio;
        bool worth;
    } cases[] = {
        {"9h 9d", "Qh 7h 2h", 1.5, true}, {"9h 9d", "Qh 7h 2h", 1.3, false},
        {"9h 8h", "Qh 7h 9c", 1.0, true}, {"9h 8h", "Qh 7h 9c", 0.9, false},
        {"3h 2c", "Qh 7h 9h", 1.9, true}, {"3h 2c", "Qh 7h 9h", 1.8, false},
    };
    // Each pair of cases brackets the odds in the comment above: 1.5 and 1.3 around 1.381, 1.0 and
    // 0.9 around 0.961, 1.9 and 1.8 around 1.857.
    for (const auto& c : cases) {
        Scene sc;
        sc.hole(1, c.hole).hole(6, "4c 4d").board(c.board);
        sc.decider(1, Traits(3, 1, 1, 2, 1, 1, 1));
        sc.potOdds(c.ratio);
        const int own = sc.pv.Score[1].Score;
        // The lower bound rounds the hand's own score down to the hundred, e.g. 213 to 200, and
        // the upper bound is the board's score.
        EXPECT_EQ(DrawWorthChasing(sc.pv, 4, 4, own, own / 100 * 100, sc.pv.BoardScore.Score),
                  c.worth)
            << c.hole << " on " << c.board << " at " << c.ratio;
    }
}

TEST(PlayersBoardRead, CoinFlipIsHalfOfAThousand) {
    Scene sc;
    int heads = 0;
    for (int v = 0; v < 1000; ++v) {
        sc.nextDraw(1000, v);
        heads += CoinFlip(sc.table());
    }
    // Exactly half of the 1000 primed values come up true, and 499 is among them.
    EXPECT_EQ(heads, 500);
    sc.nextDraw(1000, 499);
    EXPECT_TRUE(CoinFlip(sc.table()));
}

}  // namespace
