/*
 * Checks ComputerDecide, BlindRule and TrapStay against a Scene with seats, stay rules and traits
 * set by hand. ComputerDecide returns an action code from 1 to 4 and writes an amount; as the
 * random sweep asserts, Decision 2 yields 4, Decision 0 yields 1, and Decision 1 yields 2 when
 * something is owed and 3 when not. Where chance matters the next draw is primed and results are
 * counted over all primed values; elsewhere the tests check that the generator seed did not move.
 * The two sweeps add the amount caps and show that random trait and stay-rule bytes still give a
 * code in range.
 */
#include <gtest/gtest.h>

#include <random>

#include "players/decide.h"
#include "players/strategy.h"
#include "scene.h"

using scene::Scene;
using scene::Traits;

namespace {

// A player whose only guide is its stay rules: no trait acts, nothing is drawn.
const TStyleRec kRulesOnly = Traits(0, 0, 0, 0, 0, 0, 0);

// Seat 6 decides against seat 1: 7c 2d with a stay value of 0 bets 2 when nothing is owed, Qc Kd
// with 2 calls the 1 owed, 7c 2d with 2 folds for 0, and Ac Kd with Math 2 raises; none of them
// draws.
TEST(PlayersDecide, ActionCodes) {
    struct Case {
        const char* name;
        const char* hole;
        int owed;
        int stayValue;  // street-1 high-card rule: v cards of a queen or better
        TStyleRec traits;
        int action;
        int amount;
    } cases[] = {
        {"StayNothingOwedBets", "7c 2d", 0, 0, kRulesOnly, 3, 2},
        {"StayWithCallDueCalls", "Qc Kd", 1, 2, kRulesOnly, 2, 1},
        {"DropWithCallDueFolds", "7c 2d", 1, 2, kRulesOnly, 1, 0},
        {"TopGroupRaises", "Ac Kd", 1, 0, Traits(0, 0, 0, 2, 0, 0, 0), 4, 1},
    };
    for (const auto& c : cases) {
        Scene sc;
        sc.hole(1, "4c 3d").hole(6, c.hole).board("");
        sc.pv.StayRules[6] = TStayRules{};
        // The stay value goes in the first field of the street-1 rule at index 1; the rest of the
        // rules were cleared on the line above.
        sc.pv.StayRules[6][1][1] = {static_cast<std::uint8_t>(c.stayValue), 12};
        sc.pv.Styles[6] = c.traits;
        sc.pv.CurrentSeat = 6;
        sc.pv.ToCall[6] = c.owed;
        const auto seed = sc.table().rng.seed();
        // Preset to 99 so a path that leaves the amount unwritten fails the check.
        Money amount = 99;
        EXPECT_EQ(ComputerDecide(sc.table(), amount), c.action) << c.name;
        EXPECT_EQ(amount, Money(c.amount)) << c.name;
        EXPECT_EQ(sc.table().rng.seed(), seed) << c.name;
    }
}

TEST(PlayersDecide, BoardSummaries) {
    Scene sc;
    sc.hole(1, "4c 3d").hole(6, "7c 2d").board("");
    // Summary fields start at 9 so the checks show they are rewritten, not left over.
    sc.w.BoardFlushCount = sc.w.BoardFlushScore = sc.w.BoardFlushSuit = 9;
    sc.w.BoardStraightCount = sc.w.BoardStraightScore = sc.w.BoardStraightEnds = 9;
    sc.pv.CurrentSeat = 6;
    Money amount;
    ComputerDecide(sc.table(), amount);
    EXPECT_EQ(sc.w.BoardFlushScore, 0);
    EXPECT_EQ(sc.w.BoardFlushCount, 0);
    EXPECT_EQ(sc.w.BoardFlushSuit, 0);
    EXPECT_EQ(sc.w.BoardStraightScore, 0);
    EXPECT_EQ(sc.w.BoardStraightCount, 0);
    EXPECT_EQ(sc.w.BoardStraightEnds, 0);
    EXPECT_EQ(sc.w.BetUnit, Money(1));

    // With FixedLimits 0 the bet unit on this flop comes out as 0.5 instead of 1.
    sc.pv.FixedLimits = 0;
    sc.board("Qs Jh 9s");
    sc.pv.CurrentSeat = 6;
    ComputerDecide(sc.table(), amount);
    EXPECT_EQ(sc.w.BoardFlushScore, 612);
    // Two spades on Qs Jh 9s give a flush count of 2 with suit kSpades, and all three cards count
    // toward the straight summary.
    EXPECT_EQ(sc.w.BoardFlushCount, 2);
    EXPECT_EQ(sc.w.BoardFlushSuit, kSpades);
    EXPECT_EQ(sc.w.BoardStraightScore, 512);
    EXPECT_EQ(sc.w.BoardStraightCount, 3);
    EXPECT_EQ(sc.w.BoardStraightEnds, 1);
    EXPECT_EQ(sc.w.BetUnit, Money(0.5));
}

TEST(PlayersDecide, BlindRule) {
    struct Case {
        int betting, math, strength, decisionIn, owed;
        int changed;  // of 1000 draws
        int decisionOut;
    } cases[] = {
        {1, 1, 3, 2, 1, 949, 1},  {3, 1, 4, 2, 0, 949, 0}, {1, 3, 1, 1, 0, 949, 0},
        {0, 3, 4, 2, 1, 0, 2},    {2, 2, 4, 2, 1, 249, 1}, {2, 3, 3, 2, 0, 699, 0},
        {2, 3, 2, 2, 1, 1000, 1}, {3, 3, 3, 2, 1, 799, 1}, {3, 3, 4, 2, 1, 0, 2},
    };
    // Each case primes all 1000 draw values for seat 2, a blind, and counts how many change
    // Decision; every change must land on decisionOut. For example betting 1, Math 1 and class 3
    // with 1 owed moves 949 of 1000 from Decision 2 to 1, betting 0 never changes it, and betting
    // 2, Math 3 and class 2 always does.
    for (const auto& c : cases) {
        int changed = 0;
        for (int v = 0; v < 1000; ++v) {
            Scene sc;
            sc.hole(1, "4c 3d").hole(2, "7c 2d").hole(3, "9c 9d").board("");
            sc.pv.BlindsOn = 1;
            sc.pv.BlindSeat1 = 1;
            sc.pv.BlindSeat2 = 2;
            sc.decider(2, Traits(1, 1, 1, c.math, 1, 1, c.betting)).owe(c.owed);
            sc.w.StrengthClass = static_cast<std::uint8_t>(c.strength);
            sc.pv.Decision = static_cast<std::uint8_t>(c.decisionIn);
            sc.nextDraw(1000, v);
            BlindRule(sc.table());
            if (sc.pv.Decision != c.decisionIn) {
                ++changed;
                EXPECT_EQ(sc.pv.Decision, c.decisionOut);
            }
        }
        EXPECT_EQ(changed, c.changed)
            << "betting " << c.betting << " math " << c.math << " class " << c.strength;
    }
    // Not a blind, or after a raise: no draw.
    Scene sc;
    sc.hole(1, "4c 3d").hole(2, "7c 2d").hole(3, "9c 9d").board("");
    sc.pv.BlindsOn = 1;
    sc.pv.BlindSeat1 = 1;
    sc.decider(3, Traits(1, 1, 1, 1, 1, 1, 1));
    sc.pv.Decision = 1;
    // Seat 3 is not a blind, and seat 1 then faces a raise already made this round; in both calls
    // the seed is unchanged, so no draw was taken.
    const auto seed = sc.table().rng.seed();
    BlindRule(sc.table());
    sc.pv.CurrentSeat = 1;
    sc.pv.RaisesThisRound = 1;
    BlindRule(sc.table());
    EXPECT_EQ(sc.table().rng.seed(), seed);
}

// With Reading 3, empty stay rules and two raises made, a draw primed at 99 of 100 gives
// ReadVerdict 3 and a raise code even though 4 is owed.
TEST(PlayersDecide, RiverReadAheadOfEverybodyBets) {
    Scene sc;
    sc.hole(1, "Ac 8c").hole(6, "7h 6h").board("Ks 8h 5d 2c 3s");
    sc.pv.RaiseMade = 1;
    sc.pv.RaisesThisRound = 2;
    sc.pv.StayRules[1] = TStayRules{};
    sc.pv.Styles[1] = Traits(0, 0, 0, 0, 0, 3, 0);
    sc.pv.CurrentSeat = 1;
    sc.pv.ToCall[1] = 4;
    sc.nextDraw(100, 99);
    Money amount;
    EXPECT_EQ(ComputerDecide(sc.table(), amount), 4);
    EXPECT_EQ(sc.w.ReadVerdict, 3);
}

// TrapStay turns Decision 0 into 1 for kings up on the river with Reading 2, for the turn with the
// stay flag set, and for trips after two raises; Tight 2, Reading 3, queens up, two pairs after
// one raise and trips after three raises leave it at 0.
TEST(PlayersDecide, TrapStay) {
    struct Case {
        int tight, reading;
        const char* hole;
        bool onTurn;
        int stayFlag, raiseMade, raises;
        int decision;
    } cases[] = {
        {1, 2, "Kc 8d", false, 0, 0, 0, 1},  // kings up on the river
        {1, 3, "Kc 8d", false, 0, 0, 0, 0},  // Reading 3 never traps
        {2, 1, "Kc 8d", false, 0, 0, 0, 0},
        {1, 1, "Kc 8d", true, 0, 0, 0, 0},  // the turn needs the stay rules
        {1, 1, "Kc 8d", true, 1, 0, 0, 1},
        {1, 1, "Kc 8d", false, 0, 1, 1, 0},  // two pairs after a raise
        {1, 1, "8c 8s", false, 0, 1, 2, 1},  // trips after two raises
        {1, 1, "8c 8s", false, 0, 1, 3, 0},
        {1, 1, "Qc 8d", false, 0, 0, 0, 0},  // queens up: below kings up
    };
    for (const auto& c : cases) {
        Scene sc;
        sc.hole(1, c.hole).hole(6, "4c 3d").board("Ks 8h 5d 2c 9s");
        sc.pv.RaiseMade = static_cast<std::uint8_t>(c.raiseMade);
        sc.pv.RaisesThisRound = static_cast<std::uint8_t>(c.raises);
        sc.decider(1, Traits(c.tight, 1, 1, 1, 1, c.reading, 1));
        sc.w.StayFlag[1] = static_cast<std::uint8_t>(c.stayFlag);
        sc.pv.Decision = 0;
        TrapStay(sc.pv, c.onTurn);
        EXPECT_EQ(sc.pv.Decision, c.decision)
            << c.hole << " tight " << c.tight << " reading " << c.reading << " raises " << c.raises;
    }
}

// Random deals, traits and betting states: the decision always yields a
// code that matches its Decision, and the amount keeps to the caps.
TEST(PlayersDecide, CodesAndCapsOnRandomSituations) {
    std::mt19937 gen(7);
    std::vector<std::string> deck = cardtext::DeckTexts();
    std::uniform_int_distribution<int> trait(0, 3), coin(0, 1), small(0, 5);
    for (int round = 0; round < 4000; ++round) {
        std::shuffle(deck.begin(), deck.end(), gen);
        Scene sc;
        const int players = 2 + round % 4;
        // Players sit at odd seats 1, 3, 5 and so on, each dealt the next two deck cards.
        for (int i = 0; i < players; ++i) sc.hole(1 + 2 * i, deck[2 * i] + " " + deck[2 * i + 1]);
        const std::string board = cardtext::StreetBoard(deck, round, 20);
        sc.pv.FixedLimits = static_cast<std::uint8_t>(coin(gen));
        sc.board(board);
        SetDefaultStrategies(sc.pv);
        const int seat = 1 + 2 * (round % players);
        sc.pv.Styles[seat] = Traits(trait(gen), trait(gen), trait(gen), trait(gen), trait(gen),
                                    trait(gen), trait(gen));
        sc.pv.CurrentSeat = static_cast<std::uint8_t>(seat);
        sc.pv.ToCall[seat] = coin(gen) ? Money(small(gen)) : Money();
        sc.pv.Pot = small(gen) * 7;
        sc.pv.RaisesThisRound = static_cast<std::uint8_t>(small(gen) % 4);
        sc.pv.RaiseMade = sc.pv.RaisesThisRound > 0;
        sc.pv.PotOpen = static_cast<std::uint8_t>(sc.pv.RaiseMade || coin(gen));
        sc.pv.BlindsOn = 1;
        sc.pv.BlindSeat1 = 1;
        sc.pv.Stakes[seat] = 100 * small(gen);
        sc.pv.OrgStakes[seat] = 200;
        // Seeding from the round keeps every failing round reproducible.
        sc.table().rng.setSeed(static_cast<std::uint32_t>(round * 7919));

        Money amount;
        const int code = ComputerDecide(sc.table(), amount);
        const Money owed = sc.pv.ToCall[seat];
        const int expected = sc.pv.Decision == 2   ? 4
                             : sc.pv.Decision != 1 ? 1
                             : owed != Money()     ? 2
                                                   : 3;
        ASSERT_EQ(code, expected) << round;
        ASSERT_LE(sc.pv.Decision, 2) << round;
        ASSERT_GE(sc.w.StrengthClass, 1) << round;
        ASSERT_LE(sc.w.StrengthClass, 4) << round;
        // The amount never goes below zero or above what is owed plus the street's bet limit.
        ASSERT_LE(amount, owed + sc.pv.BetLimits.limit(sc.pv.Street)) << round;
        ASSERT_GE(amount, Money()) << round;
        // Once raises reach MaximumRaises with more than two players in hand, the amount may not
        // exceed the call.
        if (sc.pv.RaisesThisRound >= sc.pv.MaximumRaises && sc.pv.NumInHand > 2) {
            ASSERT_LE(amount, owed) << round;
        }
    }
}

// A damaged state file can bring any trait and stay-rule byte: the decision
// still answers with a code and reads nothing beyond the seat's records.
TEST(PlayersDecide, DamagedStrategiesStillDecide) {
    std::mt19937 gen(99);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<std::string> deck = cardtext::DeckTexts();
    for (int round = 0; round < 2000; ++round) {
        std::shuffle(deck.begin(), deck.end(), gen);
        Scene sc;
        sc.hole(2, deck[0] + " " + deck[1]).hole(5, deck[2] + " " + deck[3]);
        const std::string board = cardtext::StreetBoard(deck, round, 10);
        sc.board(board);
        // Every byte of seat 2's style and stay rules is overwritten at random; the only check is
        // that the code stays within 1 to 4.
        auto* style = reinterpret_cast<std::uint8_t*>(&sc.pv.Styles[2]);
        for (std::size_t i = 0; i < sizeof(TStyleRec); ++i)
            style[i] = static_cast<std::uint8_t>(byte(gen));
        auto* rules = reinterpret_cast<std::uint8_t*>(&sc.pv.StayRules[2]);
        for (std::size_t i = 0; i < sizeof(TStayRules); ++i)
            rules[i] = static_cast<std::uint8_t>(byte(gen));
        sc.pv.CurrentSeat = 2;
        sc.pv.ToCall[2] = round % 3 ? Money(2) : Money();
        sc.pv.RaisesThisRound = static_cast<std::uint8_t>(round % 5);
        sc.pv.RaiseMade = sc.pv.RaisesThisRound > 0;
        Money amount;
        const int code = ComputerDecide(sc.table(), amount);
        ASSERT_GE(code, 1) << round;
        ASSERT_LE(code, 4) << round;
    }
}

}  // namespace
