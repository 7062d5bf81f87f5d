// The topic's "every", "never", "always" and "only" held on four kinds of
// board: each rule (the weak-hand fold, betting with nothing owed, the full
// house before the river, the river's boxes and ranks, Tight's keeps, Tight
// 1's two pairs, Bluff, Reading, Calmness, the grading of small trips and
// the Betting levels' raises) taken at the same spot on a quiet board,
// beside three of a suit, beside three to a straight and on a paired board.

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bench/help_figures/strategy_parts.h"
#include "bench/help_figures/strategy_spot.h"
#include "bench/help_figures/support.h"
#include "game/driver.h"
#include "players/decide.h"
#include "tests/support/fake_ui.h"
#include "tests/support/speedy_table.h"

namespace figures {

namespace {

// The number of samples passed to every LevelRow and Sample call in these figures.
constexpr int kSamples = 2000;

// One spot of a rule on one kind of board.
struct OnBoard {
    const char* kind;  // quiet, three of a suit, three to a straight, paired
    const char* hole;  // in the order dealt
    const char* board;
};

// Builds a row label such as "quiet, Ah 5d on Kc 9s 4d".
std::string Where(const OnBoard& b) {
    return std::string(b.kind) + ", " + b.hole + " on " + b.board;
}

// A weak hand that a rule keeps folds to a full bet with Math 1 to 3 and
// Betting 1 to 3, and is called with Math 0 or Betting 0.
void WeakHandWhateverRules() {
    std::printf(
        "\nAce-five kept by a rule (one card ACE), facing a full bet on the flop (second of 3), "
        "other traits 0: folds in 100 for Betting 0..3:\n");
    const OnBoard boards[] = {
        {"quiet", "Ah 5d", "Kc 9s 4d"},
        {"three of a suit", "As 5d", "Kh 9h 4h"},
        {"three to a straight", "Ah 5d", "Tc 9s 7d"},
        {"paired", "Ah 5d", "Kc 9s 9d"},
    };
    // Gives one row per board and Math level, with Betting varied across the row. The spot is the
    // flop with three players, the second one facing the bet scripted as {3}. OneRule(2, 1, 1, 14)
    // is the rule the heading calls one card ACE.
    for (const OnBoard& b : boards)
        for (int math = 0; math <= 3; ++math)
            LevelRow(
                Where(b) + ", " + Lv("Math", math),
                [&](int betting) {
                    // As the calls in this file pass them, Traits takes Tight first, Bluff second,
                    // Math fourth, Calmness fifth, Reading sixth and Betting last. The third trait
                    // is always 0 here.
                    return After(2, 3, 2, b.hole, b.board, {3},
                                 Traits(0, 0, 0, math, 0, 0, betting), OneRule(2, 1, 1, 14));
                },
                Folds, kSamples);
}

// With nothing to call a player bets whatever it does not mean to drop.
void NothingOwedBets() {
    std::printf(
        "\nFirst to act on the flop, nothing owed (3 players), no stay rule, other traits 0: bets "
        "in 100 for Betting 0..3 (the rest checks):\n");
    const OnBoard boards[] = {
        {"quiet, no pair", "2c 3d", "Kc 9s 5d"},
        {"quiet, top pair", "Kd 6c", "Kc 9s 5d"},
        {"three of a suit, no pair", "2c 3d", "Kh 9h 5h"},
        {"three of a suit, top pair", "Kd 6c", "Kh 9h 5h"},
        {"three to a straight, no pair", "2c 3d", "Tc 9s 7d"},
        {"three to a straight, top pair", "Td 4c", "Tc 9s 7d"},
        {"paired, no pair", "2c 3d", "Kc 9s 9d"},
        {"paired, top pair", "Kd 6c", "Kc 9s 9d"},
    };
    // Every board is crossed with Math 0..1 and Tight 0..3, with Betting varied across the row.
    // BetsOrRaises measures how often the player puts money in, so the rest are checks.
    for (const OnBoard& b : boards)
        for (int math = 0; math <= 1; ++math)
            for (int tight = 0; tight <= 3; ++tight)
                LevelRow(
                    Where(b) + ", " + Lv("Math", math) + ", " + Lv("Tight", tight),
                    [&](int betting) {
                        // The decider is first to act with an empty script, so nothing is owed. No
                        // rules argument is given, in keeping with the heading's "no stay rule".
                        return After(2, 3, 1, b.hole, b.board, {},
                                     Traits(tight, 0, 0, math, 0, 0, betting));
                    },
                    BetsOrRaises, kSamples);
}

// Whole games: does a seat ever leave the hand at a turn where it owed
// nothing?
void NothingOwedNeverFolds() {
    constexpr int kHands = 3000;
    std::printf(
        "\nTurns with nothing owed in %d hands of ten default players (fixed limits of 20, no "
        "blinds), by the board at the turn: turns, and turns after which the seat left the "
        "hand:\n",
        kHands);
    // Uses the same table setup as the bet-amount games, so these counts come from whole hands of
    // ten default players.
    FakeTable ft(45'296'789, 17);
    Table& t = ft.table;
    PokerVar& pv = t.pv;
    SetUpSpeedyAutoDeal(t, false);
    std::map<std::string, std::pair<long, long>> turns;
    // A zero seat marks that no nothing-owed turn is waiting to be checked.
    int pendingSeat = 0;
    std::string pendingKind;
    // Decides whether the seat from the last nothing-owed turn has left the hand. This can only be
    // seen once its decision has been applied, so settle runs at the next decision and again after
    // every hand.
    const auto settle = [&]() {
        if (!pendingSeat) return;
        if (!pv.InHand[pendingSeat]) ++turns[pendingKind].second;
        pendingSeat = 0;
    };
    t.DecisionSource = [&](Table& tt) {
        settle();
        PokerVar& p = tt.pv;
        Money amount;
        const int code = ComputerDecide(tt, amount);
        // A turn counts only when the seat owes exactly nothing; Money() serves as the zero
        // amount.
        if (p.ToCall[p.CurrentSeat] == Money()) {
            pendingSeat = p.CurrentSeat;
            // Before the flop there is no board to classify, so street 1 gets its own label and
            // later streets take BoardLabel.
            pendingKind = p.Street == 1 ? "before the flop" : BoardLabel(p);
            ++turns[pendingKind].first;
        }
        return code;
    };
    for (int h = 0; h < kHands; ++h) {
        PlayHand(t);
        settle();
    }
    // Each label prints the number of nothing-owed turns, then how many of those were followed by
    // the seat leaving the hand.
    for (const auto& [kind, n] : turns)
        std::printf("  %s: %s turns, left the hand %ld\n", kind.c_str(), Thousands(n.first).c_str(),
                    n.second);
}

// Before the river a full house or better stays without a rule.
void FullHouseStays() {
    std::printf(
        "\nA full house or four of a kind before the river, no stay rule: whether the rules keep "
        "it (1), and folds in 100 facing a full bet (second of 3), other traits 0, for Tight 0..3 "
        "(a full house needs a paired board, or trips on it):\n");
    struct Ex {
        const char* kind;
        int street;
        const char* hole;
        const char* board;
    } exs[] = {
        {"paired flop, full house", 2, "9c 9d", "9h 6s 6c"},
        {"trips on the flop, full house", 2, "9c 9d", "6h 6s 6c"},
        {"paired flop, four of a kind", 2, "9c 9d", "9h 9s 4c"},
        {"paired, three of a suit, turn, full house", 3, "9c 9d", "9h 6h 6c 2h"},
        {"paired, three to a straight, turn, full house", 3, "9c 9d", "9h 8c 8d 7s"},
    };
    // First prints whether StayHolds keeps the hand with no rules at all. It then gives rows for
    // Math 0..3 at Betting 0 and 3, with Tight varied across each row, for the same flop or turn
    // spot facing a bet as second of three.
    for (const Ex& e : exs) {
        std::printf("  %s, %s on %s: rules %d\n", e.kind, e.hole, e.board,
                    StayHolds(e.street, e.hole, e.board, NoRules()) ? 1 : 0);
        for (int math = 0; math <= 3; ++math)
            for (int betting : {0, 3})
                LevelRow(
                    std::string("    ") + Lv("Math", math) + ", " + Lv("Betting", betting),
                    [&](int tight) {
                        return After(e.street, 3, 2, e.hole, e.board, {3},
                                     Traits(tight, 0, 0, math, 0, 0, betting));
                    },
                    Folds, kSamples);
    }
}

// On the river only a straight flush stays without a ticked box.
void RiverUntickedCategories() {
    std::printf(
        "\nThe river with every box unticked (ranks TWOS): whether the rules keep the hand (1):\n");
    struct Ex {
        const char* name;
        const char* hole;
        const char* board;
    } exs[] = {
        {"straight flush, three of a suit and three to a straight", "Jh Th", "9h 8h 7h Kc 3d"},
        {"straight flush, paired board", "Jh Th", "9h 8h 7h 7c 2d"},
        {"four of a kind, paired board", "9c 9d", "9h 9s Kc 4d 2h"},
        {"full house, paired board", "9c 9d", "9h 6s 6c Kd 2h"},
        {"flush, three of a suit", "Ah 4h", "Kh 8h 3h 2s Jd"},
        {"straight, three to a straight", "9c 8d", "Tc 7h 6s 2d Kd"},
        {"trips, quiet", "9c 9d", "9h Ks 5c 2d 3h"},
    };
    // Street 4 is the river. With NoRules every box is unticked, and each line prints 1 only if
    // StayHolds still keeps the hand.
    for (const Ex& e : exs)
        std::printf("  %s, %s on %s: %d\n", e.name, e.hole, e.board,
                    StayHolds(4, e.hole, e.board, NoRules()) ? 1 : 0);
}

// A pair (or two pairs) below the river's One Pair (Two Pairs) rank: never
// raised, and with Math 1 to 3 rated a step lower.
void RiverBelowTheRank() {
    std::printf(
        "\nThe river, jacks (a pair, or two pairs on the paired board) facing a full bet (second "
        "of 3), One Pair ticked and Two Pairs unticked, both at TWOS or at ACES, other traits 0:\n");
    const OnBoard boards[] = {
        {"quiet", "Jh Tc", "Ks Jd 8c 3h 2s"},
        {"three of a suit", "Jh Tc", "Ks Jd 8d 3d 2s"},
        {"three to a straight", "Jh 4c", "Ks Jd 9c 3h 2s"},
        {"paired", "Jh Tc", "Ks Jd 8c 8h 2s"},
    };
    for (const OnBoard& b : boards)
        for (int rank : {2, 14}) {
            // Only the two river entries are set, both at the same rank. The one at index 7 gets
            // 255 and the one at index 6 gets 0, which the heading gives as One Pair ticked and
            // Two Pairs unticked. RiverBoxesNothingOwed also ties 255 to "ticked".
            TStayRules rules{};
            rules[4][7] = {255, static_cast<std::uint8_t>(rank)};
            rules[4][6] = {0, static_cast<std::uint8_t>(rank)};
            const std::string at = rank == 2 ? "TWOS" : "ACES";
            // Each Math level gets two rows built from the same spot and rules, one measured by
            // Folds and one by Raises, so a pair below the rank can be checked for both.
            for (int math = 0; math <= 3; ++math) {
                LevelRow(
                    Where(b) + ", " + at + ", " + Lv("Math", math) + ": folds for Betting 0..3",
                    [&](int betting) {
                        return After(4, 3, 2, b.hole, b.board, {3},
                                     Traits(0, 0, 0, math, 0, 0, betting), rules);
                    },
                    Folds, kSamples);
                LevelRow(
                    Where(b) + ", " + at + ", " + Lv("Math", math) + ": raises for Betting 0..3",
                    [&](int betting) {
                        return After(4, 3, 2, b.hole, b.board, {3},
                                     Traits(0, 0, 0, math, 0, 0, betting), rules);
                    },
                    Raises, kSamples);
            }
        }
}

// Top pair is not given up at any Tight; second pair above an unpaired
// board that the player rates playable neither.
void PairsTightKeeps() {
    std::printf(
        "\nPairs facing a full bet on the flop (second of 3, or third after a raise), Betting 0, "
        "no stay rule, other traits 0: folds in 100 for Tight 0..3:\n");
    const OnBoard boards[] = {
        {"quiet, top pair", "Kc 9d", "Ks 6h 2c"},
        {"three of a suit, top pair", "Kc 9d", "Ks 6s 2s"},
        {"three to a straight, top pair", "Ac 9d", "Ad Jh Tc"},
        {"paired, top pair", "Kc 9d", "Ks 6h 6c"},
        {"quiet, second pair", "9c 8d", "Ks 9h 4c"},
        {"three of a suit, second pair", "9c 8d", "Ks 9h 4h"},
        {"three to a straight, second pair", "9c 4d", "Ks Qd 9h"},
        {"paired, a pair of nines beside the board's kings", "9c 8d", "Ks Kd 9h"},
    };
    for (const OnBoard& b : boards)
        for (int math = 0; math <= 3; ++math)
            for (bool raised : {false, true})
                LevelRow(
                    Where(b) + ", " + Lv("Math", math) + (raised ? ", after a raise" : ""),
                    [&](int tight) {
                        // When raised is true the decider is third of three after a bet and a
                        // raise ({3, 4}). Otherwise it is second, facing the single bet.
                        return After(2, 3, raised ? 3 : 2, b.hole, b.board,
                                     raised ? std::vector<int>{3, 4} : std::vector<int>{3},
                                     Traits(tight, 0, 0, math, 0, 0, 0));
                    },
                    Folds, kSamples);
}

// Tight 1 keeping two pairs, kings up, or better on the river.
void TightOneKeepsOnBoards() {
    std::printf(
        "\nThe river, facing a full bet, Math 0, Betting 0, no stay rule, other traits 0: folds in "
        "100 for Tight 0..3, by the raises in the round (none, one, three):\n");
    const OnBoard boards[] = {
        {"quiet, kings up", "Kc 8d", "Kh 8c 3d 2s Jd"},
        {"quiet, jacks up", "Jc 8d", "Kh 8c 3d 2s Jd"},
        {"quiet, trips", "3c 3h", "Kh 8c 3d 2s Jd"},
        {"three of a suit, kings up", "Kc 8d", "Kh 8h 3h 2s Jd"},
        {"three to a straight, kings up", "Kc 8d", "Kh 8c Td 2s Jd"},
        {"three to a straight, jacks up", "Jc 8d", "Kh 8c Td 2s Jd"},
        {"paired, kings up", "Kc 8d", "Kh 8c 3d 3s Jd"},
        {"paired, jacks up", "Jc 8d", "Kh 8c 3d 3s Jd"},
    };
    // Each entry gives the seat that decides, which of its turns is sampled and the script of
    // actions before it.
    struct Raises {
        const char* name;
        int decider, turn;
        std::vector<int> script;
    } raises[] = {
        {"no raise", 2, 1, {3}},
        {"one raise", 3, 1, {3, 4}},
        {"three raises", 2, 2, {3, 4, 4, 4}},
    };
    for (const OnBoard& b : boards)
        for (const Raises& r : raises)
            LevelRow(
                Where(b) + ", " + r.name,
                [&](int tight) {
                    Spot s = After(4, 3, r.decider, b.hole, b.board, r.script,
                                   Traits(tight, 0, 0, 0, 0, 0, 0));
                    // Overrides the turn After chose, so that the decider acts on the turn the
                    // raise pattern needs.
                    s.turn = r.turn;
                    return s;
                },
                Folds, kSamples);
}

// Bluff 0 never bluffs, nobody bluffs before the flop, and Bluff 2 and 3
// keep off boards with trips or a pair of tens or better.
void BluffsOnBoards() {
    std::printf(
        "\nBluffs: a weak hand, Math 1, Betting 1, other traits 0; bets and raises in 100 for "
        "Bluff 0..3:\n");
    struct Ex {
        const char* name;
        int street, players, decider;
        std::vector<int> script;
        const char* hole;
        const char* board;
    } exs[] = {
        {"before the flop, facing a bet, heads-up", 1, 2, 2, {3}, "7c 2d", ""},
        {"before the flop, first to act, heads-up", 1, 2, 1, {}, "7c 2d", ""},
        {"river, first to act, quiet", 4, 2, 1, {}, "7c 3d", "Kc 9d 4h Qs 2d"},
        {"river, first to act, three of a suit", 4, 2, 1, {}, "7c 3d", "Kh 9h 4h Qs 2d"},
        {"river, first to act, three to a straight", 4, 2, 1, {}, "7c 3d", "Kc Qd Jh 5s 2d"},
        {"river, first to act, paired (deuces)", 4, 2, 1, {}, "7c 3d", "Kc 8d 2h 2s Jd"},
        {"river, first to act, paired (tens)", 4, 2, 1, {}, "7c 3d", "Kc 8d Th Ts 2d"},
        {"river, first to act, trips", 4, 2, 1, {}, "7c 3d", "Kc 5d 5h 5s 2d"},
        {"river, facing a bet, heads-up, quiet", 4, 2, 2, {3}, "7c 3d", "Kc 9d 4h Qs 2d"},
        {"river, facing a bet, heads-up, three of a suit", 4, 2, 2, {3}, "7c 3d", "Kh 9h 4h Qs 2d"},
        {"river, facing a bet, heads-up, three to a straight",
         4,
         2,
         2,
         {3},
         "7c 3d",
         "Kc Qd Jh 5s 2d"},
        {"river, facing a bet, heads-up, paired (tens)", 4, 2, 2, {3}, "7c 3d", "Kc 8d Th Ts 2d"},
        {"river, facing a bet, heads-up, trips", 4, 2, 2, {3}, "7c 3d", "Kc 5d 5h 5s 2d"},
    };
    // Before the flop the board string is empty, so the label leaves out " on " and shows only the
    // hole cards.
    for (const Ex& e : exs)
        LevelRow(
            std::string(e.name) + (e.board[0] ? std::string(", ") + e.hole + " on " + e.board
                                              : std::string(", ") + e.hole),
            [&](int bluff) {
                // The weak hand is fixed at Math 1 and Betting 1, and only Bluff varies across the
                // row.
                return After(e.street, e.players, e.decider, e.hole, e.board, e.script,
                             Traits(0, bluff, 0, 1, 0, 0, 1));
            },
            BetsOrRaises, kSamples);
}

// Where Bluff stops: the streets, the raises made, four to a flush.
void BluffLimits() {
    std::printf(
        "\nBluffs by street and by the raises in the round: a weak hand, Math 1, Betting 1, other "
        "traits 0, heads-up; bets and raises in 100 for Bluff 0..3:\n");
    struct Street {
        const char* name;
        int street;
        const char* board;
    } streets[] = {
        {"flop, quiet", 2, "Kc 9d 4h"},
        {"flop, three of a suit", 2, "Kh 9h 4h"},
        {"flop, three to a straight", 2, "Kc Qd Jh"},
        {"flop, paired (deuces)", 2, "Kc 2d 2h"},
        {"turn, quiet", 3, "Kc 9d 4h Qs"},
        {"turn, three of a suit", 3, "Kh 9h 4h Qs"},
        {"turn, three to a straight", 3, "Kc Qd Jh 5s"},
        {"turn, paired (deuces)", 3, "Kc 2d 2h Qs"},
        {"river, four hearts", 4, "Kh 9h 4h 2h Qs"},
        {"river, four to a straight", 4, "Kc Qd Jh Ts 4d"},
    };
    // Each entry gives the decider, its turn and the script before it, heads-up. The checked-to
    // case scripts a single 1 for the first seat.
    struct Turn {
        const char* name;
        int decider, turn;
        std::vector<int> script;
    } turns[] = {
        {"first to act, nothing owed", 1, 1, {}},
        {"last to act, checked to", 2, 1, {1}},
        {"facing a bet", 2, 1, {3}},
    };
    for (const Street& st : streets)
        for (const Turn& tu : turns)
            LevelRow(
                std::string(st.name) + ", 7c 3d on " + st.board + ", " + tu.name,
                [&](int bluff) {
                    Spot s = After(st.street, 2, tu.decider, "7c 3d", st.board, tu.script,
                                   Traits(0, bluff, 0, 1, 0, 0, 1));
                    s.turn = tu.turn;
                    return s;
                },
                BetsOrRaises, kSamples);
    const Street rivers[] = {
        {"river, quiet", 4, "Kc 9d 4h Qs 2d"},
        {"river, three of a suit", 4, "Kh 9h 4h Qs 2d"},
        {"river, three to a straight", 4, "Kc Qd Jh 5s 2d"},
        {"river, paired (deuces)", 4, "Kc 8d 2h 2s Jd"},
    };
    std::printf(
        "  the same facing a bet on the river, heads-up, the raises of the round set at the turn, "
        "the table's maximum of raises 3 and 6:\n");
    // River rows facing a bet are crossed with the table maximum of raises, 3 or 6, and with 0..5
    // raises already made. Counts above the maximum, such as 5 made under a maximum of 3, are
    // sampled as well.
    for (const Street& st : rivers)
        for (int most : {3, 6})
            for (int made = 0; made <= 5; ++made)
                LevelRow(
                    std::string(st.name) + ", 7c 3d on " + st.board + ", maximum " +
                        std::to_string(most) + ", " + std::to_string(made) + " raises made",
                    [&](int bluff) {
                        Spot s = After(st.street, 2, 2, "7c 3d", st.board, {3},
                                       Traits(0, bluff, 0, 1, 0, 0, 1));
                        // Changes the table's maximum of raises in the spot setup, as opposed to
                        // atTurn, which sets the round's count.
                        s.setup = [most](PokerVar& pv) {
                            pv.MaximumRaises = static_cast<std::uint8_t>(most);
                        };
                        s.atTurn = [made](PokerVar& pv) {
                            // The raise count and the RaiseMade flag are set together, so that
                            // zero raises leaves the flag off and any other count turns it on.
                            pv.RaisesThisRound = static_cast<std::uint8_t>(made);
                            pv.RaiseMade = made > 0 ? 1 : 0;
                        };
                        return s;
                    },
                    BetsOrRaises, kSamples);
}

// When a reading player looks at the others' hands.
void ReadingOnBoards() {
    std::printf(
        "\nReading: decisions in 100 that read the others' hands, facing a bet (3 or 4 players), "
        "Kc Qd, Math 1, other traits 0, by the raises in the round; Reading 0..3:\n");
    // Inside this function, this struct hides the file's Where helper, so the row label below is
    // built by hand.
    struct Where {
        const char* name;
        int street;
        const char* board;
    } wheres[] = {
        {"before the flop", 1, ""},
        {"flop, quiet", 2, "Js 7d 2c"},
        {"flop, three of a suit", 2, "Jh 7h 2h"},
        {"flop, three to a straight", 2, "Js Td 8c"},
        {"flop, paired", 2, "Js 7d 7c"},
        {"river, quiet", 4, "Ks 7d 2c 4s Jc"},
        {"river, three to a straight", 4, "Js 7d 2c 4s 9c"},
        {"river, paired", 4, "Ks 7d 7c 4s 2c"},
    };
    struct Raises {
        const char* name;
        int players, decider, turn;
        std::vector<int> script;
    } raises[] = {
        {"no raise", 3, 2, 1, {3}},
        {"one raise", 3, 3, 1, {3, 4}},
        {"two raises", 4, 4, 1, {3, 4, 4}},
        {"three raises", 3, 2, 2, {3, 4, 4, 4}},
    };
    for (const Where& w : wheres)
        for (const Raises& r : raises)
            LevelRow(
                std::string(w.name) + (w.board[0] ? std::string(" ") + w.board : "") + ", " +
                    r.name,
                [&](int reading) {
                    // Rows use Kc Qd at Math 1, with Reading varied across the row. The table size
                    // and decider come from each raise pattern; two raises need a fourth player so
                    // that the decider still acts first.
                    Spot s = After(w.street, r.players, r.decider, "Kc Qd", w.board, r.script,
                                   Traits(0, 0, 0, 1, 0, reading, 0));
                    s.turn = r.turn;
                    return s;
                },
                [](const Tally& t) {
                    // Gives the share of sampled decisions that read the other hands. It returns 0
                    // when nothing was sampled, so it never divides by zero.
                    return t.n ? 100.0 * static_cast<double>(t.read) / static_cast<double>(t.n)
                               : 0.0;
                },
                kSamples);
}

// Calmness 0 and 3 take back no fold, on any board.
void CalmnessOnBoards() {
    std::printf(
        "\nCalmness: a flush draw that Math 0 without rules drops, facing a bet on the flop (second "
        "of 3), start bank 2000, river limit 20; calls in 100 for Calmness 0..3, by the bank:\n");
    const OnBoard boards[] = {
        {"quiet", "Ah 5h", "Kh 9h 2c"},
        {"three of a suit", "Ah 5c", "Kh 9h 4h"},
        {"three to a straight", "Ah 5h", "Kh Qh Jc"},
        {"paired", "Ah 5h", "Kh 9h 9c"},
    };
    for (const OnBoard& b : boards)
        for (int bank : {2000, 1600, 1400, 2400, 2600})
            LevelRow(
                Where(b) + ", bank " + std::to_string(bank),
                [&](int calm) {
                    Spot s = After(2, 3, 2, b.hole, b.board, {3}, Traits(0, 0, 0, 0, calm, 0, 0));
                    // The starting stake is fixed at 2000 and the current one set to the row's
                    // bank, so 1600 means 400 down and 2400 means 400 up when the decision is
                    // made.
                    s.atTurn = [bank](PokerVar& pv) {
                        pv.OrgStakes[pv.CurrentSeat] = Money(2000);
                        pv.Stakes[pv.CurrentSeat] = Money(bank);
                    };
                    return s;
                },
                [](const Tally& t) { return 100.0 - t.drops(); }, kSamples);
}

// Small trips beside three to a flush or a straight, and Betting's limits.
void GradesAndRaisesOnBoards() {
    std::printf("\nSmall trips facing a bet on the flop (second of 3), Betting 0, other traits 0: "
                "decisions in 100 graded in class 3 / class 4, for Math 1..3:\n");
    const OnBoard trips[] = {
        {"quiet", "7c 7d", "7h Ks 2d"},
        {"three of a suit", "7c 7d", "7h 9h 2h"},
        {"three to a straight", "7c 7d", "7h 9s 8d"},
        {"three to a straight", "5c 5d", "5h 6s 7d"},
    };
    for (const OnBoard& b : trips) {
        std::printf("  %s:", Where(b).c_str());
        for (int math = 1; math <= 3; ++math) {
            // Each Math level is sampled directly rather than through LevelRow, because the figure
            // needs the share of decisions graded in class 3 and in class 4, read from
            // Tally::strength.
            const Tally t = Sample(
                After(2, 3, 2, b.hole, b.board, {3}, Traits(0, 0, 0, math, 0, 0, 0)), kSamples);
            std::printf(" %s / %s", Pct(100.0 * static_cast<double>(t.strength[3]) / t.n).c_str(),
                        Pct(100.0 * static_cast<double>(t.strength[4]) / t.n).c_str());
        }
        std::printf("\n");
    }
    std::printf(
        "\nInside straight draws beside three to a straight, facing a full bet (second of 3), "
        "Betting 0, no stay rule, other traits 0: folds in 100 for Tight 0..3:\n");
    // The first two entries are the same cards dealt in the other order. Hole cards are given in
    // the order dealt.
    const OnBoard inside[] = {
        {"three to a straight", "Kc 9d", "Qs Jh 3c"},
        {"three to a straight", "9d Kc", "Qs Jh 3c"},
        {"three to a straight", "Ac Qd", "Kh Js 4c"},
    };
    for (const OnBoard& b : inside)
        for (int math = 1; math <= 3; ++math)
            LevelRow(
                Where(b) + ", " + Lv("Math", math),
                [&](int tight) {
                    return After(2, 3, 2, b.hole, b.board, {3}, Traits(tight, 0, 0, math, 0, 0, 0));
                },
                Folds, kSamples);
    std::printf(
        "\nRaises in 100 facing a bet (second of 3, or third after a raise), no stay rule, other "
        "traits 0, for Math 0..3:\n");
    // Each example sets its street, its Betting level and whether a raise came before. Math is
    // varied across the row.
    struct Ex {
        const char* name;
        int street, betting;
        bool raised;
        const char* hole;
        const char* board;
    } exs[] = {
        {"Betting 0, a set, quiet", 2, 0, false, "9c 9d", "9h Ks 4d"},
        {"Betting 0, a set, three of a suit", 2, 0, false, "9c 9d", "9h Kh 4h"},
        {"Betting 0, a set, three to a straight", 2, 0, false, "9c 9d", "9h Ts Jd"},
        {"Betting 0, a set, paired", 2, 0, false, "9c 9d", "9h Ks Kd"},
        {"Betting 1, a flush draw, quiet", 2, 1, false, "Ah 5h", "Kh 9h 2c"},
        {"Betting 1, a flush draw, three to a straight", 2, 1, false, "Ah 5h", "Kh Qh Jc"},
        {"Betting 1, a flush draw, paired", 2, 1, false, "Ah 5h", "Kh 9h 9c"},
        {"Betting 1, an open straight draw, quiet", 2, 1, false, "9c 8d", "Th 7s 2c"},
        {"Betting 1, an open straight draw, three of a suit", 2, 1, false, "9c 8d", "Th 7h 2h"},
        {"Betting 1, an open straight draw, paired", 2, 1, false, "9c 8d", "Th 7s 7c"},
        {"Betting 1, a set after a raise, quiet", 2, 1, true, "9c 9d", "9h Ks 4d"},
        {"Betting 1, a set after a raise, three of a suit", 2, 1, true, "9c 9d", "9h Kh 4h"},
        {"Betting 1, a set after a raise, three to a straight", 2, 1, true, "9c 9d", "9h Ts Jd"},
        {"Betting 1, a set after a raise, paired", 2, 1, true, "9c 9d", "9h Ks Kd"},
        {"Betting 2, top pair on the river, quiet", 4, 2, false, "Kc 9d", "Ks 6h 2c 3d 7s"},
        {"Betting 2, top pair on the river, three of a suit", 4, 2, false, "Kc 9d",
         "Ks 6s 2s 3d 7h"},
        {"Betting 2, top pair on the river, three to a straight", 4, 2, false, "Kc 9d",
         "Ks Qh Jc 3d 7s"},
        {"Betting 2, top pair on the river, paired", 4, 2, false, "Kc 9d", "Ks 6h 6c 3d 2s"},
        {"Betting 3, top pair on the river, quiet", 4, 3, false, "Kc 9d", "Ks 6h 2c 3d 7s"},
        {"Betting 3, top pair on the river, three of a suit", 4, 3, false, "Kc 9d",
         "Ks 6s 2s 3d 7h"},
        {"Betting 3, top pair on the river, three to a straight", 4, 3, false, "Kc 9d",
         "Ks Qh Jc 3d 7s"},
        {"Betting 3, top pair on the river, paired", 4, 3, false, "Kc 9d", "Ks 6h 6c 3d 2s"},
        {"Betting 2, two pairs on the river, quiet", 4, 2, false, "Kc 6d", "Ks 6h 2c 3d 7s"},
        {"Betting 3, two pairs on the river, quiet", 4, 3, false, "Kc 6d", "Ks 6h 2c 3d 7s"},
    };
    for (const Ex& e : exs)
        LevelRow(
            std::string(e.name) + ", " + e.hole + " on " + e.board,
            [&](int math) {
                // A raised example puts the decider third of three after a bet and a raise.
                // Otherwise it is second, facing only the bet.
                return After(e.street, 3, e.raised ? 3 : 2, e.hole, e.board,
                             e.raised ? std::vector<int>{3, 4} : std::vector<int>{3},
                             Traits(0, 0, 0, math, 0, 0, e.betting));
            },
            Raises, kSamples);
}

// Tight 1 and 2 give a threatened hand up above half the limit, Tight 3
// whatever the call.
void TightByTheCallOnBoards() {
    std::printf(
        "\nTight by the call on threatening boards, without fixed limits (limit 20), a hand a "
        "rule keeps facing a bet on the flop (second of 3), Math 1, Betting 0, other traits 0: "
        "folds in 100 for Tight 0..3:\n");
    struct Ex {
        const char* name;
        const char* hole;
        const char* board;
        // The item, value and rank passed to OneRule give each example the single flop rule its
        // name states.
        int item, value, rank;
    } exs[] = {
        {"paired, 9c 8d on Ks Kd 9h, rule two pairs", "9c 8d", "Ks Kd 9h", 7, 255, 2},
        {"three to a straight, 5c 5d on Kh Qs Jc, rule a pair", "5c 5d", "Kh Qs Jc", 5, 255, 2},
        {"three of a suit, 5c 5d on Kh 9h 2h, rule a pair", "5c 5d", "Kh 9h 2h", 5, 255, 2},
    };
    for (const Ex& e : exs)
        for (int owed : {5, 10, 11, 20})
            LevelRow(
                std::string(e.name) + ", owing " + std::to_string(owed),
                [&](int tight) {
                    // Each board is sampled at Math 1 and Betting 0 under its one rule, with Tight
                    // varied across the row.
                    Spot s = After(2, 3, 2, e.hole, e.board, {3}, Traits(tight, 0, 0, 1, 0, 0, 0),
                                   OneRule(2, e.item, e.value, e.rank));
                    // Turns off fixed limits so that the owed amount can differ from the limit.
                    // The heading gives that limit as 20.
                    s.setup = [](PokerVar& pv) { pv.FixedLimits = 0; };
                    // Overrides what the decider owes at its turn. The values 5, 10, 11 and 20
                    // fall below, at, just above and at twice half the limit.
                    s.atTurn = [owed](PokerVar& pv) { pv.ToCall[pv.CurrentSeat] = Money(owed); };
                    return s;
                },
                Folds, kSamples);
}

// With nothing to call the river's boxes do not matter: One Pair ticked or
// not at the same rank.
void RiverBoxesNothingOwed() {
    std::printf(
        "\nThe river, first to act with nothing owed (3 players), a pair of jacks, One Pair at "
        "TWOS ticked or not, other traits 0 but Betting 1: bets in 100 for Math 0..3:\n");
    const OnBoard boards[] = {
        {"quiet", "Jh Tc", "Ks Jd 8c 3h 2s"},
        {"three of a suit", "Jh Tc", "Ks Jd 8d 3d 2s"},
        {"three to a straight", "Jh 4c", "Ks Jd 9c 3h 2s"},
        {"paired", "Jh Tc", "Ks Jd 8c 8h 2s"},
    };
    for (const OnBoard& b : boards)
        for (int ticked : {255, 0}) {
            // Only the river's entry at index 7 is set, to 255 or 0, always at rank 2. The row
            // label names 255 as ticked, so the two rows differ only in that box.
            TStayRules rules{};
            rules[4][7] = {static_cast<std::uint8_t>(ticked), 2};
            LevelRow(
                Where(b) + (ticked ? ", One Pair ticked" : ", One Pair unticked"),
                [&](int math) {
                    // The decider is first to act with an empty script, so nothing is owed. Math
                    // is varied across the row at Betting 1.
                    return After(4, 3, 1, b.hole, b.board, {}, Traits(0, 0, 0, math, 0, 0, 1),
                                 rules);
                },
                BetsOrRaises, kSamples);
        }
}

// Bluff by the players in the hand after a raise, and Bluff 3 by the pot.
void BluffPlayersAndPot() {
    std::printf(
        "\nBluffs on the river Kc 9d 4h Qs 2d, 7c 3d, Math 1, Betting 1, other traits 0: bets and "
        "raises in 100 for Bluff 0..3:\n");
    LevelRow(
        "3 players, facing a raise (third to act)",
        [](int bluff) {
            // Three players, with the decider third after a bet and a raise, so it faces a raise
            // rather than a single bet.
            return After(4, 3, 3, "7c 3d", "Kc 9d 4h Qs 2d", {3, 4},
                         Traits(0, bluff, 0, 1, 0, 0, 1));
        },
        BetsOrRaises, kSamples);
    for (int pot : {30, 35, 40, 45, 100})
        LevelRow(
            "heads-up, facing a bet of 20, the pot " + std::to_string(pot) + " (the bet in it)",
            [pot](int bluff) {
                Spot s =
                    After(4, 2, 2, "7c 3d", "Kc 9d 4h Qs 2d", {3}, Traits(0, bluff, 0, 1, 0, 0, 1));
                // Overwrites the pot at the decider's turn. As the label says, the 20 bet is
                // counted inside it, so a pot of 30 means 10 was there before the bet.
                s.atTurn = [pot](PokerVar& pv) { pv.Pot = Money(pot); };
                return s;
            },
            BetsOrRaises, kSamples);
}

// Betting 0 raises what its grading puts in the top class, however many
// raises came before.
void BettingZeroTopClass() {
    std::printf(
        "\nBetting 0, a set on the flop facing a bet and raises (the table's maximum of raises 3), "
        "no stay rule, other traits 0: raises in 100 (and decisions graded in the top class) for "
        "Math 1..3:\n");
    const OnBoard boards[] = {
        {"quiet", "9c 9d", "9h Ks 4d"},
        {"three of a suit", "9c 9d", "9h Kh 4h"},
        {"three to a straight", "9c 9d", "9h Ts Jd"},
        {"paired", "9c 9d", "9h Ks Kd"},
    };
    struct Raises {
        const char* name;
        int players, decider;
        std::vector<int> script;
    } raises[] = {
        {"no raise", 3, 2, {3}},
        {"one raise", 3, 3, {3, 4}},
        {"two raises", 4, 4, {3, 4, 4}},
    };
    // Every set on the flop is crossed with three raise patterns. Two raises need four players,
    // with the fourth seat facing a bet and two raises on its first turn.
    for (const OnBoard& b : boards)
        for (const Raises& r : raises) {
            std::printf("  %s, %s:", Where(b).c_str(), r.name);
            for (int math = 1; math <= 3; ++math) {
                const Tally t = Sample(After(2, r.players, r.decider, b.hole, b.board, r.script,
                                             Traits(0, 0, 0, math, 0, 0, 0)),
                                       kSamples);
                // Each Math level prints its share of raises and, in brackets, its share of
                // decisions graded in class 4, which the heading calls the top class.
                std::printf(" %s (%s)", Pct(t.raises()).c_str(),
                            Pct(100.0 * static_cast<double>(t.strength[4]) / t.n).c_str());
            }
            std::printf("\n");
        }
}

}  // namespace

// Prints the section heading, then runs every board figure in a fixed order. Each one prints its
// own heading before its rows.
void PrintRulesOnBoards() {
    std::printf(
        "\nThe rules on quiet and on threatening boards (three of a suit, three to a straight, a "
        "paired board):\n");
    WeakHandWhateverRules();
    NothingOwedBets();
    NothingOwedNeverFolds();
    FullHouseStays();
    RiverUntickedCategories();
    RiverBelowTheRank();
    PairsTightKeeps();
    TightOneKeepsOnBoards();
    BluffsOnBoards();
    BluffLimits();
    ReadingOnBoards();
    CalmnessOnBoards();
    GradesAndRaisesOnBoards();
    TightByTheCallOnBoards();
    RiverBoxesNothingOwed();
    BluffPlayersAndPot();
    BettingZeroTopClass();
}

}  // namespace figures
