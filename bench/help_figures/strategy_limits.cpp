// Where the levels' rules stop: draws beside a threatening board, inside
// draws by the order the hole cards came in, two pairs on a paired flop,
// the unpaired hands Betting 2 raises, Tight at half the limit, Tight 1's
// keeping of kings up, Math 3's pot thresholds, Betting 1's strong made
// hands, and the default players' traits.

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bench/help_figures/strategy_parts.h"
#include "bench/help_figures/strategy_spot.h"
#include "game/defaults.h"
#include "tests/support/fake_ui.h"

namespace figures {

namespace {

// Decisions sampled for each row of the figures here, except the Math 3 pot search, which takes
// 200 at each pot it tries.
constexpr int kSamples = 4000;

// One hand to show: its printed label, the decider's two hole cards and the board, each a
// space-separated card list such as "9c 8d".
struct Case {
    const char* name;
    const char* hole;  // in the order dealt
    const char* board;
};

// Each draw is shown once on a quiet board and again beside a threat: three of a suit, three to a
// straight, or a pair. A threat row's folds can then be set against the quiet row of the same
// draw. Every draw runs at both pots and at Math 1 to 3.
void DrawsBesideThreats() {
    std::printf(
        "\nDraws on the flop beside a threat, facing a full bet (second of 3; pot 81.50 after the "
        "bet, or 400), Betting 0, no stay rule, other traits 0: folds in 100 for Tight 0..3:\n");
    const Case draws[] = {
        {"open straight draw 9c 8d on Th 7s 2c (quiet)", "9c 8d", "Th 7s 2c"},
        {"open straight draw 9c 8d on Th 7h 2h (three hearts)", "9c 8d", "Th 7h 2h"},
        {"open straight draw 9c 8d on Th 7s 7c (paired)", "9c 8d", "Th 7s 7c"},
        {"flush draw Qh 5h on Kh 9h 2c (quiet)", "Qh 5h", "Kh 9h 2c"},
        {"flush draw 4h 2h on Jh Th 9c (three to a straight)", "4h 2h", "Jh Th 9c"},
        {"flush draw Qh 5h on Kh 9h 9c (paired)", "Qh 5h", "Kh 9h 9c"},
    };
    for (const Case& d : draws)
        for (int pot : {0, 400})
            for (int math = 1; math <= 3; ++math)
                LevelRow(
                    std::string(d.name) + ", pot " + (pot ? "400" : "81.50") + ", " +
                        Lv("Math", math),
                    [&](int tight) {
                        // After's first three arguments are the street (2, the flop), the players
                        // (3) and the deciding seat (2). The script {3} has seat 1 bet before seat
                        // 2 decides. Traits takes Tight first and Math fourth, the order
                        // DefaultPlayers prints.
                        Spot s = After(2, 3, 2, d.hole, d.board, {3},
                                       Traits(tight, 0, 0, math, 0, 0, 0));
                        // A pot of 0 leaves the spot's own pot, the 81.50 the header names;
                        // otherwise the hook sets the pot to 400 at the decider's turn. The hook
                        // holds its own copy of pot, so the value stays with the returned Spot
                        // after the loop moves on.
                        if (pot) s.atTurn = [pot](PokerVar& pv) { pv.Pot = Money(pot); };
                        return s;
                    },
                    Folds, kSamples);
}

// Each inside draw appears twice with its hole cards swapped. Any gap between the two rows of such
// a pair therefore comes from the order the cards were dealt, not from the cards. The three-hearts
// and paired rows add a threat to the same draw.
void InsideDrawsByOrder() {
    std::printf(
        "\nInside straight draws on the flop, the hole cards in the order dealt, facing a full bet "
        "(second of 3), Betting 0, no stay rule, other traits 0: folds in 100 for Tight 0..3:\n");
    const Case draws[] = {
        {"5c 4d on Kc 7h 3s (a board card above both)", "5c 4d", "Kc 7h 3s"},
        {"4d 5c on Kc 7h 3s", "4d 5c", "Kc 7h 3s"},
        {"9c 7d on 8s 5h 2c (the 8 above the 7)", "9c 7d", "8s 5h 2c"},
        {"7d 9c on 8s 5h 2c", "7d 9c", "8s 5h 2c"},
        {"Jc 9d on 8s 7h 2c (both above the board)", "Jc 9d", "8s 7h 2c"},
        {"9d Jc on 8s 7h 2c", "9d Jc", "8s 7h 2c"},
        {"Jc 9d on 8h 7h 2h (both above, three hearts)", "Jc 9d", "8h 7h 2h"},
        {"Jc 9d on 8s 7h 7c (both above, paired)", "Jc 9d", "8s 7h 7c"},
        {"9c 7d on 8h 5h 2h (three hearts)", "9c 7d", "8h 5h 2h"},
        {"7d 9c on 8h 5h 2h", "7d 9c", "8h 5h 2h"},
    };
    for (const Case& d : draws)
        for (int math = 1; math <= 3; ++math)
            LevelRow(
                std::string(d.name) + ", " + Lv("Math", math),
                [&](int tight) {
                    return After(2, 3, 2, d.hole, d.board, {3}, Traits(tight, 0, 0, math, 0, 0, 0));
                },
                Folds, kSamples);
}

// Unlike the other figures, this one fixes Tight at 0 and prints one line per hand and Math level
// through Line, not a row across Tight 0 to 3.
void TwoPairsOnAPairedFlop() {
    std::printf(
        "\nTwo pairs on a paired flop facing a bet (second of 3), Betting 0, no stay rule, other "
        "traits 0, Tight 0:\n");
    const Case hands[] = {
        {"top pair beside the board's pair, Kc 9d on Kh 5s 5d", "Kc 9d", "Kh 5s 5d"},
        {"top pair beside the board's pair, 9c Ad on 9h 5s 5d", "9c Ad", "9h 5s 5d"},
        {"overpair beside the board's pair, Qc Qd on 9h 5s 5d", "Qc Qd", "9h 5s 5d"},
        {"pocket pair between, 9c 9d on Kh 5s 5d", "9c 9d", "Kh 5s 5d"},
        {"pocket pair under the board's pair, 7c 7d on Kh 9s 9d", "7c 7d", "Kh 9s 9d"},
        {"pair under the board's pair, 4c Ad on 9h 9s 4d", "4c Ad", "9h 9s 4d"},
        {"pair under the board's pair, 2c Ad on Kh 2s Kd", "2c Ad", "Kh 2s Kd"},
    };
    for (const Case& h : hands)
        for (int math = 1; math <= 3; ++math)
            Line(std::string(h.name) + ", " + Lv("Math", math),
                 After(2, 3, 2, h.hole, h.board, {3}, Traits(0, 0, 0, math, 0, 0, 0)), kSamples);
}

// Builds each spot directly rather than through After, with no board set. Only the number of
// players changes along a printed line, so a line shows how the raise rate moves from heads-up to
// seven in the hand.
void BettingUnpaired() {
    std::printf(
        "\nBetting 2 and 3 before the flop, facing a bet (second to act), other traits 0, no stay "
        "rule: raises in 100 by players in the hand 2..7:\n");
    // Each entry pairs the printed shorthand with the cards dealt: an s hand has both cards in
    // hearts, and an o hand puts the second card in diamonds.
    const char* hands[][2] = {
        {"AKo", "Ah Kd"}, {"AKs", "Ah Kh"}, {"AQo", "Ah Qd"}, {"AQs", "Ah Qh"}, {"AJo", "Ah Jd"},
        {"AJs", "Ah Jh"}, {"ATo", "Ah Td"}, {"ATs", "Ah Th"}, {"A9s", "Ah 9h"}, {"KQo", "Kh Qd"},
        {"KQs", "Kh Qh"}, {"KJo", "Kh Jd"}, {"KTo", "Kh Td"}, {"KTs", "Kh Th"}, {"QJo", "Qh Jd"},
        {"QTs", "Qh Th"}, {"JTs", "Jh Th"}, {"JTo", "Jh Td"}, {"T9s", "Th 9h"}, {"98s", "9h 8h"},
        {"87s", "8h 7h"}, {"76s", "7h 6h"}};
    for (int betting = 2; betting <= 3; ++betting)
        for (int math = 1; math <= 3; ++math)
            for (const auto& h : hands) {
                std::printf("  Betting %d, Math %d, %s:", betting, math, h[0]);
                for (int players = 2; players <= 7; ++players) {
                    Spot s;
                    s.players = players;
                    // Seat 1 bets in the first round (script 1 is {3}) and seat 2 decides, so the
                    // decider faces one bet and no raise at every player count.
                    s.decider = 2;
                    s.hole[2] = h[1];
                    s.script[1] = {3};
                    s.traits = Traits(0, 0, 0, math, 0, 0, betting);
                    // With ownRules set and the rules left empty, no stay rule holds, which is the
                    // header's "no stay rule".
                    s.ownRules = true;
                    std::printf(" %s", Pct(Sample(s, kSamples).raises()).c_str());
                }
                std::printf("\n");
            }
}

void TightAtHalfTheLimit() {
    std::printf(
        "\nTight by the call, without fixed limits (limit 20), three in the hand, Betting 0, "
        "other traits 0: folds in 100 for Tight 0..3:\n");
    // Pairs a row label with a maker that builds the spot for a given Tight level, so the
    // owed-amount loop below can rebuild each spot once per Tight level.
    struct Where {
        const char* name;
        std::function<Spot(int tight)> make;
    };
    // Before the flop with three players: seat 1 bets and seat 2 raises (script {3, 4}) before
    // seat 3 decides. hole and math are captured by value so the returned maker stays usable after
    // this lambda returns.
    auto preflop = [](const char* hole, int math) {
        return [hole, math](int tight) {
            Spot s;
            s.players = 3;
            s.decider = 3;
            s.hole[3] = hole;
            s.script[1] = {3, 4};
            s.traits = Traits(tight, 0, 0, math, 0, 0, 0);
            s.ownRules = true;
            // Clears FixedLimits for every spot of this figure, before the flop and on it alike;
            // this is the header's "without fixed limits".
            s.setup = [](PokerVar& pv) { pv.FixedLimits = 0; };
            return s;
        };
    };
    // A stay rule keeps the hand, so only Tight gives it up.
    auto flop = [](const char* hole, const char* board, int item, int value, int rank) {
        // Captures all five arguments by value because the maker is kept in wheres and called
        // later. OneRule's first argument, 2, puts the single rule on the flop, the same street
        // After is given.
        return [=](int tight) {
            Spot s = After(2, 3, 2, hole, board, {3}, Traits(tight, 0, 0, 1, 0, 0, 0),
                           OneRule(2, item, value, rank));
            s.setup = [](PokerVar& pv) { pv.FixedLimits = 0; };
            return s;
        };
    };
    // As the labels say, item 5 with value 255 and rank 2 is the rule "a pair", and item 1 with
    // value 1 and rank 14 is "one card ACE".
    const Where wheres[] = {
        {"before the flop, ten-nine (Th 9d) after a bet and a raise, Math 1", preflop("Th 9d", 1)},
        {"before the flop, suited ace-five (Ah 5h) after a bet and a raise, Math 1",
         preflop("Ah 5h", 1)},
        {"on the flop, 5c 5d on Kh 9s 2c, facing a bet, rule a pair, Math 1",
         flop("5c 5d", "Kh 9s 2c", 5, 255, 2)},
        {"on the flop, Ac Kd on 9h 6h 2h, facing a bet, rule one card ACE, Math 1",
         flop("Ac Kd", "9h 6h 2h", 1, 1, 14)},
    };
    for (const Where& w : wheres)
        for (int owed : {5, 10, 11, 20}) {
            LevelRow(
                std::string(w.name) + ", owing " + std::to_string(owed),
                [&](int tight) {
                    // A fresh Spot is made for each Tight level. The hook then overrides what the
                    // deciding seat owes at its turn, replacing the amount the script's bets left.
                    Spot s = w.make(tight);
                    s.atTurn = [owed](PokerVar& pv) { pv.ToCall[pv.CurrentSeat] = Money(owed); };
                    return s;
                },
                Folds, kSamples);
        }
}

void TightOneKeeps() {
    std::printf(
        "\nTight 1 keeping two pairs or better: three hearts on the board, facing a full bet, "
        "Betting 0, other traits 0: folds in 100 for Tight 0..3, by the raises in the round "
        "(none, one, three):\n");
    const Case hands[] = {
        {"kings up Kc 8d", "Kc 8d", "Kh 8h 3h 2s Jd"},
        {"jacks up Jc 8d", "Jc 8d", "Kh 8h 3h 2s Jd"},
        {"trips 3c 3d", "3c 3d", "Kh 8h 3h 2s Jd"},
    };
    // Each setting names the seat that decides and which of its turns in the round is measured.
    // For three raises with three players: seat 1 bets, seat 2 raises, seat 3 raises and seat 1
    // raises again, so seat 2 decides on its second turn (turn 2) facing three raises.
    struct Raises {
        const char* name;
        int players, decider, turn;
        std::vector<int> script;
    } raises[] = {
        {"no raise", 3, 2, 1, {3}},
        {"one raise", 3, 3, 1, {3, 4}},
        {"three raises", 3, 2, 2, {3, 4, 4, 4}},
    };
    // Runs the turn (street 3) and the river (street 4), with and without a two-pairs stay rule,
    // at Math 0 and 1. Every hand meets every raise setting.
    for (int street : {3, 4})
        for (bool rule : {false, true})
            for (int math = 0; math <= 1; ++math)
                for (const Case& h : hands)
                    for (const Raises& r : raises) {
                        const std::string label = std::string(street == 3 ? "turn" : "river") +
                                                  ", " + (rule ? "a two-pairs rule" : "no rule") +
                                                  ", " + Lv("Math", math) + ", " + h.name + ", " +
                                                  r.name;
                        LevelRow(
                            label,
                            [&](int tight) {
                                // The two-pairs rule uses item 6 on the river and item 7 on the
                                // turn; both carry value 255 and rank 2.
                                Spot s = After(street, r.players, r.decider, h.hole, h.board,
                                               r.script, Traits(tight, 0, 0, math, 0, 0, 0),
                                               rule ? OneRule(street, street == 4 ? 6 : 7, 255, 2)
                                                    : NoRules());
                                // Selects which of the decider's turns in the round is measured;
                                // the three-raises setting needs turn 2.
                                s.turn = r.turn;
                                return s;
                            },
                            Folds, kSamples);
                    }
}

// For each draw and Tight level, finds the smallest pot at which the decider's drops() falls below
// 50. Each pot tried gets 200 decisions. If no pot from 40 to 1000 qualifies, -1 is printed.
void MathThreePot() {
    std::printf(
        "\nMath 3 and the pot: heads-up, limits 20, facing a bet of 20, Betting 0, other traits "
        "0: the smallest pot (the bet in it, steps of 5, up to 1000) it calls, by Tight 0..3:\n");
    const struct {
        const char* name;
        int street;
        const char* hole;
        const char* board;
    } draws[] = {
        {"flop, nut flush draw Ah 5h on Kh 9h 2c", 2, "Ah 5h", "Kh 9h 2c"},
        {"flop, open straight draw 9c 8d on Th 7s 2c", 2, "9c 8d", "Th 7s 2c"},
        {"turn, nut flush draw Ah 5h on Kh 9h 2c 4s", 3, "Ah 5h", "Kh 9h 2c 4s"},
        {"turn, open straight draw 9c 8d on Th 7s 2c 4d", 3, "9c 8d", "Th 7s 2c 4d"},
    };
    for (const auto& d : draws) {
        std::printf("  %s:", d.name);
        for (int tight = 0; tight <= 3; ++tight) {
            int first = -1;
            // The loop stops at the first qualifying pot, because first is then no longer
            // negative. Pots climb 40, 45, 50 and so on, so at most 193 pots are sampled per Tight
            // level.
            for (int pot = 40; pot <= 1000 && first < 0; pot += 5) {
                // Heads-up, seat 2 decides after seat 1's bet; Math stays at 3 and only Tight and
                // the pot vary.
                Spot s =
                    After(d.street, 2, 2, d.hole, d.board, {3}, Traits(tight, 0, 0, 3, 0, 0, 0));
                s.atTurn = [pot](PokerVar& pv) { pv.Pot = Money(pot); };
                if (Sample(s, 200).drops() < 50) first = pot;
            }
            std::printf(" %d", first);
        }
        std::printf("\n");
    }
}

// Betting 1 is the seventh Traits argument. Alongside the raise rate, each cell prints how often
// the decision graded the hand in class 4.
void BettingOneStrongHands() {
    std::printf(
        "\nBetting 1, facing a bet with no raise yet (second of 3), other traits 0, no stay rule: "
        "raises in 100 (and decisions in 100 that graded the hand in the top class) for Math "
        "1..3:\n");
    const struct {
        const char* name;
        int street;
        const char* hole;
        const char* board;
    } hands[] = {
        {"flop, trips of tens Tc Td on Ts 6h 2c", 2, "Tc Td", "Ts 6h 2c"},
        {"flop, trips of jacks Jc Jd on Js 6h 2c", 2, "Jc Jd", "Js 6h 2c"},
        {"turn, trips of tens Tc Td on Ts 6h 2c 3d", 3, "Tc Td", "Ts 6h 2c 3d"},
        {"turn, trips of jacks Jc Jd on Js 6h 2c 3d", 3, "Jc Jd", "Js 6h 2c 3d"},
        {"turn, jack-high straight 9c 8d on Tc 7h 2s Js", 3, "9c 8d", "Tc 7h 2s Js"},
        {"turn, queen-high straight Qc 9d on Jh Ts 8c 2d", 3, "Qc 9d", "Jh Ts 8c 2d"},
        {"flop, queen-high flush Qh 4h on 9h 6h 2h", 2, "Qh 4h", "9h 6h 2h"},
        {"flop, king-high flush Kh 4h on 9h 6h 2h", 2, "Kh 4h", "9h 6h 2h"},
        {"flop, full house 9c 9d on 9h 6s 6c", 2, "9c 9d", "9h 6s 6c"},
        {"river, trips of tens Tc Td on Ts 6h 2c 3d 8s", 4, "Tc Td", "Ts 6h 2c 3d 8s"},
        {"river, trips of jacks Jc Jd on Js 6h 2c 3d 8s", 4, "Jc Jd", "Js 6h 2c 3d 8s"},
    };
    for (const auto& h : hands) {
        std::printf("  %s:", h.name);
        for (int math = 1; math <= 3; ++math) {
            // Each hand is sampled once per Math level, with the decider second of three and
            // facing seat 1's bet on the hand's street.
            const Tally t =
                Sample(After(h.street, 3, 2, h.hole, h.board, {3}, Traits(0, 0, 0, math, 0, 0, 1)),
                       kSamples);
            // strength[4] counts the decisions graded in the top class; multiplied by 100 and
            // divided by n, it becomes a figure in 100, like the raise rate.
            std::printf(" %s (%s)", Pct(t.raises()).c_str(),
                        Pct(100.0 * static_cast<double>(t.strength[4]) / t.n).c_str());
        }
        std::printf("\n");
    }
}

// Fills a fake table with the program's defaults, then prints the seven traits of seats 1 to 10 in
// the order named by the header.
void DefaultPlayers() {
    std::printf(
        "\nThe default players' traits (Tight, Bluff, Alert, Math, Calmness, Reading, Betting):\n");
    FakeTable ft;
    SetDefaults(ft.table);
    // Styles is read from index 1, one entry per seat up to seat 10.
    for (int s = 1; s <= 10; ++s) {
        const TStyleRec& st = ft.table.pv.Styles[s];
        std::printf("  seat %d: %d %d %d %d %d %d %d\n", s, st.Tight, st.Bluff, st.Alert, st.Math,
                    st.Calmness, st.Reading, st.Betting);
    }
}

}  // namespace

// Prints the sections in a fixed order to standard output, each under its own header line.
void PrintLevelLimits() {
    DrawsBesideThreats();
    InsideDrawsByOrder();
    TwoPairsOnAPairedFlop();
    BettingUnpaired();
    TightAtHalfTheLimit();
    TightOneKeeps();
    MathThreePot();
    BettingOneStrongHands();
    DefaultPlayers();
}

}  // namespace figures
