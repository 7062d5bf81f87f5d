// The help's examples of topic 105, each taken many times at its spot.

#include <cstdio>
#include <string>

#include "bench/help_figures/strategy_parts.h"
#include "bench/help_figures/strategy_spot.h"
#include "players/stayrules.h"
#include "players/traits.h"
#include "tests/support/fake_ui.h"

namespace figures {

namespace {

constexpr int kMany = 20000;

// Prints how one weak hand fares when a flop stay rule keeps it (OneRule(2, 1, 1, 14)): first a
// Math by Betting grid, then Alert, then the amount owed and the raise count with fixed limits
// off, then a scripted two-raise line. The Traits arguments run Tight, Bluff, Alert, Math,
// Calmness, Reading, Betting, as the loops in this file that vary a single trait show.
void WeakHandFold() {
    std::printf(
        "\nA weak hand kept by a rule (A5 on Kc 9s 4d, one card of ACE or higher), facing a "
        "full bet on the flop, 3 players, other traits 0:\n");
    // Math is the outer loop, so the 16 lines come in four groups of four Betting levels, each
    // group at one Math level.
    for (int math = 0; math <= 3; ++math)
        for (int betting = 0; betting <= 3; ++betting)
            Line(Lv("Math", math) + ", " + Lv("Betting", betting),
                 After(2, 3, 2, "Ah 5d", "Kc 9s 4d", {3}, Traits(0, 0, 0, math, 0, 0, betting),
                       OneRule(2, 1, 1, 14)));
    std::printf("  The same, Math 1, Betting 1, Alert 0..3:\n");
    // Alert is the third Traits argument; Math and Betting stay at 1, so only Alert differs
    // between these four lines.
    for (int alert = 0; alert <= 3; ++alert)
        Line("  " + Lv("Alert", alert),
             After(2, 3, 2, "Ah 5d", "Kc 9s 4d", {3}, Traits(0, 0, alert, 1, 0, 0, 1),
                   OneRule(2, 1, 1, 14)));
    std::printf("  The same without fixed limits (limit 20), Math 1, Betting 1, by the call:\n");
    // Each pass builds a fresh Spot, so the hooks set in one pass never reach the next.
    for (int owed : {5, 10, 11, 20}) {
        Spot s = After(2, 3, 2, "Ah 5d", "Kc 9s 4d", {3}, Traits(0, 0, 0, 1, 0, 0, 1),
                       OneRule(2, 1, 1, 14));
        // setup switches fixed limits off; atTurn then overwrites ToCall for whichever seat is
        // CurrentSeat when the hook runs, so the owed amount comes from the loop and not from the
        // script.
        s.setup = [](PokerVar& pv) { pv.FixedLimits = 0; };
        // owed is captured by value, so each Spot keeps its own amount.
        s.atTurn = [owed](PokerVar& pv) { pv.ToCall[pv.CurrentSeat] = Money(owed); };
        Line("  owing " + std::to_string(owed), s);
    }
    std::printf(
        "  The same owing 5 of a limit of 20 (small raises, as a live player may make them), "
        "by the raises made in the round:\n");
    for (int raises = 0; raises <= 2; ++raises) {
        Spot s = After(2, 3, 2, "Ah 5d", "Kc 9s 4d", {3}, Traits(0, 0, 0, 1, 0, 0, 1),
                       OneRule(2, 1, 1, 14));
        s.setup = [](PokerVar& pv) { pv.FixedLimits = 0; };
        // The amount owed stays at 5 on every line, so only the raise count changes between lines.
        s.atTurn = [raises](PokerVar& pv) {
            pv.ToCall[pv.CurrentSeat] = Money(5);
            pv.RaisesThisRound = static_cast<std::uint8_t>(raises);
            // RaiseMade is 1 whenever RaisesThisRound is above zero, so the two fields never
            // disagree: 0 raises gives 0 and 0, 2 raises gives 2 and 1.
            pv.RaiseMade = raises > 0 ? 1 : 0;
        };
        Line("  " + std::to_string(raises) + " raises", s);
    }
    std::printf("  Fixed limits, Math 1, Betting 1, after two raises on the flop (owing 40):\n");
    // Four players with decider 4 leave room for the three scripted actions before the decision;
    // there is no atTurn hook, so the amount owed is whatever that script leaves.
    Line("  two raises", After(2, 4, 4, "Ah 5d", "Kc 9s 4d", {3, 4, 4}, Traits(0, 0, 0, 1, 0, 0, 1),
                               OneRule(2, 1, 1, 14)));
}

// Calls AlertCheck directly on a FakeTable, 200000 times for each Alert level, and counts the
// calls after which AlertNoticed is zero. For example, 50000 misses give Pct(100.0 * 50000 /
// 200000), that is 25.
void AlertRates() {
    std::printf("\nAlert: misses in 100 of 200,000 looks (the program's own alertness test):\n");
    FakeTable ft;
    Table& t = ft.table;
    for (int alert = 0; alert <= 3; ++alert) {
        // The table is reused across levels; only Alert and the seed are reset between them.
        t.pv.ComputerWork.Alert = static_cast<std::uint8_t>(alert);
        // Reseeding before each level gives every Alert level the same random stream, so the
        // levels differ only by Alert.
        t.rng.setSeed(12345);
        long missed = 0;
        const long n = 200000;
        for (long i = 0; i < n; ++i) {
            AlertCheck(t);
            // A miss is counted whenever the flag is zero after the call.
            if (!t.pv.ComputerWork.AlertNoticed) ++missed;
        }
        std::printf("  Alert %d: %s\n", alert, Pct(100.0 * missed / n).c_str());
    }
}

// Prints the river One Pair rule (item 7, value 255) set at rank 2 or rank 14 against a pair of
// jacks, first by Betting at Math 1, then both ranks at Math 0, Betting 1.
void RiverPairRank() {
    std::printf("\nRiver, a pair of jacks (Jh Tc) on Ks Jd 8c 3h 2s facing a full bet, One Pair "
                "ticked at TWOS or at ACES, Math 1, other traits 0, 3 players:\n");
    // The label knows only these two ranks: any other value added to the list would be printed as
    // ACES.
    for (int rank : {2, 14})
        for (int betting = 0; betting <= 3; ++betting)
            Line(std::string("One Pair ") + (rank == 2 ? "TWOS" : "ACES") + ", " +
                     Lv("Betting", betting),
                 After(4, 3, 2, "Jh Tc", "Ks Jd 8c 3h 2s", {3}, Traits(0, 0, 0, 1, 0, 0, betting),
                       OneRule(4, 7, 255, rank)));
    std::printf("  Math 0, the same:\n");
    for (int rank : {2, 14})
        Line(std::string("  One Pair ") + (rank == 2 ? "TWOS" : "ACES") + ", Betting 1",
             After(4, 3, 2, "Jh Tc", "Ks Jd 8c 3h 2s", {3}, Traits(0, 0, 0, 0, 0, 0, 1),
                   OneRule(4, 7, 255, rank)));
}

// For each Bluff level, prints four kinds of line: first to act with an empty script, last to act
// after {1, 1}, and by player count 2 to 4 both facing a bet and last to act.
void Bluffs() {
    std::printf("\nBluff: a weak hand (7c 3d) on the river, Math 1, Betting 1, other traits 0, the "
                "other seats the default players; bets and raises are bluffs:\n");
    for (int bluff = 0; bluff <= 3; ++bluff) {
        // An empty script means no seat acts before the decider, and the decider is seat 1.
        Line(Lv("Bluff", bluff) + ", first to act, dry river Kc 8d 2h 2s Jd, nothing owed, 3 "
                                  "players",
             After(4, 3, 1, "7c 3d", "Kc 8d 2h 2s Jd", {}, Traits(0, bluff, 0, 1, 0, 0, 1)));
        Line(Lv("Bluff", bluff) +
                 ", last to act, river with three hearts Kh 8h 2h 5s Jd, checked to, 3 players",
             After(4, 3, 3, "7c 3d", "Kh 8h 2h 5s Jd", {1, 1}, Traits(0, bluff, 0, 1, 0, 0, 1)));
        // The decider is seat 2 after the single scripted 3, at 2, 3 and 4 players.
        for (int players = 2; players <= 4; ++players)
            Line(Lv("Bluff", bluff) + ", facing a bet (second to act), dry river, " +
                     std::to_string(players) + " players",
                 After(4, players, 2, "7c 3d", "Kc 8d 2h 2s Jd", {3},
                       Traits(0, bluff, 0, 1, 0, 0, 1)));
        // The decider is the last seat, and every earlier seat gets the same action 1 as the {1,
        // 1} line: 4 players give decider 4 and script {1, 1, 1}.
        for (int players = 2; players <= 4; ++players)
            Line(Lv("Bluff", bluff) + ", last to act, three hearts, checked to, " +
                     std::to_string(players) + " players",
                 After(4, players, players, "7c 3d", "Kh 8h 2h 5s Jd",
                       std::vector<int>(static_cast<std::size_t>(players - 1), 1),
                       Traits(0, bluff, 0, 1, 0, 0, 1)));
    }
}

// Builds each Spot field by field instead of through After: street 1, the decider's hole cards,
// and a street-1 script with a decider and a turn value. Each cell samples 2000 times and prints
// the fold share, or "-" when the tally's reached flag is false. That makes 6 hands times 7
// sequences times 4 Tight levels, 168 cells.
void TightBeforeTheFlop() {
    std::printf("\nTight before the flop, three in the hand, Math 1, Betting 0, other traits 0 "
                "(folds in 100):\n");
    // Each row gives the decider seat, the Spot's turn value and the street-1 script; its name
    // gives the raises and amount owed the row is laid out for.
    struct Seq {
        const char* name;
        int decider, turn;
        std::vector<int> script;
    } seqs[] = {
        {"facing a bet, owing 20", 2, 1, {3}},         {"1 raise, owing 20", 2, 2, {3, 2, 4}},
        {"1 raise, owing 40", 3, 1, {3, 4}},           {"2 raises, owing 20", 3, 2, {3, 4, 2, 4}},
        {"2 raises, owing 40", 1, 2, {3, 4, 4}},       {"3 raises, owing 20", 3, 2, {3, 4, 4, 4}},
        {"3 raises, owing 40", 2, 2, {3, 2, 4, 4, 4}},
    };
    // The first string is only the printed label; only the second reaches the Spot.
    const char* hands[][2] = {{"T9o", "Th 9d"}, {"76o", "7h 6d"}, {"KJo", "Kh Jd"},
                              {"99", "9h 9d"},  {"A5s", "Ah 5h"}, {"55", "5h 5d"}};
    for (const auto& h : hands)
        for (const Seq& q : seqs) {
            std::printf("  %s, %s: Tight 0..3:", h[0], q.name);
            for (int tight = 0; tight <= 3; ++tight) {
                Spot s;
                s.players = 3;
                s.decider = q.decider;
                s.turn = q.turn;
                // hole is indexed by seat, so only the decider's cards are set here; the other
                // seats keep the Spot defaults.
                s.hole[static_cast<std::size_t>(q.decider)] = h[1];
                s.street = 1;
                s.script[1] = q.script;
                s.traits = Traits(tight, 0, 0, 1, 0, 0, 0);
                s.ownRules = true;
                // Tight is the first Traits argument; Math is 1 and everything else is 0.
                const Tally t = Sample(s, 2000);
                std::printf(" %s", t.reached ? Pct(t.drops()).c_str() : "-");
            }
            std::printf("\n");
        }
}

// Seat 1 is given a flush against the decider's kings up at seat 2, with no stay rules passed, and
// the fold share is printed by Reading and Tight, first on the river (street 4), then on the turn
// (street 3).
void ReadingAgainstAFlush() {
    std::printf(
        "\nReading: kings up (Kc 8d) on the river Kh 8h 3h 2s Jd, the first seat holds a flush "
        "(Ah 4h) and bets, 3 players, Math 1, Betting 0, other traits 0, no stay rule (folds in "
        "100):\n");
    for (int reading = 0; reading <= 3; ++reading) {
        std::printf("  Reading %d, Tight 0..3:", reading);
        for (int tight = 0; tight <= 3; ++tight) {
            Spot s = After(4, 3, 2, "Kc 8d", "Kh 8h 3h 2s Jd", {3},
                           Traits(tight, 0, 0, 1, 0, reading, 0));
            // Set after After returns, so it replaces whatever After put in seat 1.
            s.hole[1] = "Ah 4h";
            std::printf(" %s", Pct(Sample(s, kMany).drops()).c_str());
        }
        std::printf("\n");
    }
    std::printf(
        "  The same on the turn (Kh 8h 3h 2s), the flush made; Reading 0..3, Tight 0..3:\n");
    for (int reading = 0; reading <= 3; ++reading) {
        std::printf("  Reading %d:", reading);
        for (int tight = 0; tight <= 3; ++tight) {
            // The board string still holds all five cards; only the street argument differs from
            // the river table above.
            Spot s = After(3, 3, 2, "Kc 8d", "Kh 8h 3h 2s Jd", {3},
                           Traits(tight, 0, 0, 1, 0, reading, 0));
            s.hole[1] = "Ah 4h";
            std::printf(" %s", Pct(Sample(s, kMany).drops()).c_str());
        }
        std::printf("\n");
    }
}

// Prints the fold share for each example at Tight 0 to 3, 4000 samples each. A flop stay rule is
// built only for rows whose rulesItem is nonzero; all other rows use NoRules.
void TightThreats() {
    std::printf(
        "\nTight after the flop: folds in 100 facing a full bet (second of 3), other traits 0, "
        "no stay rule unless named; Tight 0..3:\n");
    struct Ex {
        const char* name;
        const char* hole;
        const char* board;
        int math, betting;
        std::vector<int> script;
        // When rulesItem is 0, rulesValue and rulesRank are ignored.
        int rulesItem, rulesValue, rulesRank;
    } exs[] = {
        {"top pair Jd 4c on Jh 8h 7h, Math 1", "Jd 4c", "Jh 8h 7h", 1, 0, {3}, 0, 0, 0},
        {"top pair Jd 4c on Jh 8h 7h, Math 2", "Jd 4c", "Jh 8h 7h", 2, 0, {3}, 0, 0, 0},
        {"top pair Jd 4c on Jh 8h 7h, Math 3", "Jd 4c", "Jh 8h 7h", 3, 0, {3}, 0, 0, 0},
        {"top pair Jd 4c on Jh 8h 7h, Math 1, after a raise",
         "Jd 4c",
         "Jh 8h 7h",
         1,
         0,
         {3, 4},
         0,
         0,
         0},
        {"AcKd on 9h 6h 2h, Math 1", "Ac Kd", "9h 6h 2h", 1, 0, {3}, 0, 0, 0},
        {"AcKd on 9h 6h 2h, Math 2", "Ac Kd", "9h 6h 2h", 2, 0, {3}, 0, 0, 0},
        {"AcKd on 9h 6h 2h, Math 3", "Ac Kd", "9h 6h 2h", 3, 0, {3}, 0, 0, 0},
        {"AcKd on 9h 6h 2h, Math 0, rule: one card ACE", "Ac Kd", "9h 6h 2h", 0, 0, {3}, 1, 1, 14},
        {"AcKd on 9h 6h 2h, Math 0, rule: one card ACE, after a raise",
         "Ac Kd",
         "9h 6h 2h",
         0,
         0,
         {3, 4},
         1,
         1,
         14},
        {"AcKd on 9s 6d 2c (quiet), Math 1", "Ac Kd", "9s 6d 2c", 1, 0, {3}, 0, 0, 0},
        {"QcTd on Ks 7d 2c (no pair, no draw), Math 1", "Qc Td", "Ks 7d 2c", 1, 0, {3}, 0, 0, 0},
        {"QcTd on Ks 7d 2c, Math 0, rule: one card QUEEN",
         "Qc Td",
         "Ks 7d 2c",
         0,
         0,
         {3},
         1,
         1,
         12},
        {"second pair 9c 8d on Ks 9h 4c, Math 1", "9c 8d", "Ks 9h 4c", 1, 0, {3}, 0, 0, 0},
        {"pair 9c 8d on Ks Kd 9h (paired board), Math 1", "9c 8d", "Ks Kd 9h", 1, 0, {3}, 0, 0, 0},
        {"top pair Ac 9d on As Ts 5s, Math 1", "Ac 9d", "As Ts 5s", 1, 0, {3}, 0, 0, 0},
        {"top pair Ac 9d on Ad Jh Tc, Math 1", "Ac 9d", "Ad Jh Tc", 1, 0, {3}, 0, 0, 0},
    };
    for (const Ex& e : exs) {
        std::printf("  %s:", e.name);
        for (int tight = 0; tight <= 3; ++tight) {
            TStayRules rules =
                e.rulesItem ? OneRule(2, e.rulesItem, e.rulesValue, e.rulesRank) : NoRules();
            // The decider is seat 2 for a one-action script and seat 3 otherwise, so with {3, 4}
            // the decider sits after both scripted actions.
            Spot s = After(2, 3, e.script.size() == 1 ? 2 : 3, e.hole, e.board, e.script,
                           Traits(tight, 0, 0, e.math, 0, 0, e.betting), rules);
            std::printf(" %s", Pct(Sample(s, 4000).drops()).c_str());
        }
        std::printf("\n");
    }
}

// Four sections: raise rates for top pair of kings at 200000 samples, strength-class shares for
// small trips, fold rates for three draws at two table sizes and pots, and a pot scan for the nut
// flush draw at Math 3.
void MathFigures() {
    std::printf(
        "\nTop pair of kings (Kc Qd) on Kh 9h 8s facing a bet (second of 3), Betting 1, other "
        "traits 0, raises in 100 of 200,000:\n");
    for (int math = 0; math <= 3; ++math) {
        // 200000 samples per Math level here, ten times kMany.
        const Tally t = Sample(
            After(2, 3, 2, "Kc Qd", "Kh 9h 8s", {3}, Traits(0, 0, 0, math, 0, 0, 1)), 200000);
        std::printf("  Math %d: %s\n", math, Pct(t.raises()).c_str());
    }
    std::printf(
        "\nSmall trips (7c 7d) on 7h 9h 2h facing a bet (second of 3), Betting 0, other traits "
        "0: strength classes 3 and 4 in 100 (4 raises):\n");
    for (int math = 1; math <= 3; ++math) {
        const Tally t =
            Sample(After(2, 3, 2, "7c 7d", "7h 9h 2h", {3}, Traits(0, 0, 0, math, 0, 0, 0)), kMany);
        // strength[3] and strength[4] are divided by t.n, the sample count, so each class is a
        // share of all samples, not of raises.
        std::printf("  Math %d: class 3 %s, class 4 %s, raise %s\n", math,
                    Pct(100.0 * t.strength[3] / t.n).c_str(),
                    Pct(100.0 * t.strength[4] / t.n).c_str(), Pct(t.raises()).c_str());
    }
    std::printf(
        "\nDraws on the flop facing a full bet (second of 3, pot 81.50 after the bet, or 400), "
        "Betting 0, no stay rule, other traits 0: folds in 100 for Tight 0..3:\n");
    struct Draw {
        const char* name;
        const char* hole;
        const char* board;
    } draws[] = {{"flush draw Qh 5h on Kh 9h 2c", "Qh 5h", "Kh 9h 2c"},
                 {"open straight draw 9c 8d on Th 7s 2c", "9c 8d", "Th 7s 2c"},
                 {"inside straight draw 5c 4d on Kc 7h 3s", "5c 4d", "Kc 7h 3s"}};
    // Two players, with the decider at seat 2; atTurn forces the pot to 40 in place of what the
    // script leaves.
    std::printf("  heads-up, pot 40 after the bet:\n");
    for (const Draw& d : draws)
        for (int math = 0; math <= 3; ++math) {
            std::printf("  %s, heads-up, pot 40, Math %d:", d.name, math);
            for (int tight = 0; tight <= 3; ++tight) {
                Spot s = After(2, 2, 2, d.hole, d.board, {3}, Traits(tight, 0, 0, math, 0, 0, 0));
                s.atTurn = [](PokerVar& pv) { pv.Pot = Money(40); };
                std::printf(" %s", Pct(Sample(s, 4000).drops()).c_str());
            }
            std::printf("\n");
        }
    std::printf("  three players:\n");
    for (const Draw& d : draws)
        for (int pot : {0, 400})
            for (int math = 0; math <= 3; ++math) {
                std::printf("  %s, pot %s, Math %d:", d.name, pot ? "400" : "81.50", math);
                for (int tight = 0; tight <= 3; ++tight) {
                    Spot s =
                        After(2, 3, 2, d.hole, d.board, {3}, Traits(tight, 0, 0, math, 0, 0, 0));
                    if (pot) s.atTurn = [pot](PokerVar& pv) { pv.Pot = Money(pot); };
                    std::printf(" %s", Pct(Sample(s, 4000).drops()).c_str());
                }
                std::printf("\n");
            }
    std::printf(
        "\nMath 3 and the pot: the nut flush draw Ah 5h on Kh 9h 2c, heads-up, limits 20, "
        "facing a bet of 20 on the flop, Betting 0, other traits 0: the smallest pot (the bet "
        "in it, steps of 5) it calls, by Tight 0..3:\n");
    // Scans pots from 40 to 400 in steps of 5, at most 73 pots, and stops at the first whose fold
    // share is under 50 in 200 samples; first stays -1 when no pot in that range gets there.
    for (int tight = 0; tight <= 3; ++tight) {
        int first = -1;
        // The loop condition checks first, so the scan ends as soon as a pot is found.
        for (int pot = 40; pot <= 400 && first < 0; pot += 5) {
            Spot s = After(2, 2, 2, "Ah 5h", "Kh 9h 2c", {3}, Traits(tight, 0, 0, 3, 0, 0, 0));
            s.atTurn = [pot](PokerVar& pv) { pv.Pot = Money(pot); };
            if (Sample(s, 200).drops() < 50) first = pot;
        }
        std::printf("  Tight %d: %d\n", tight, first);
    }
}

// Holds the decider's starting stake at 2000 and sets its current stake to each listed bank,
// printing 100 minus the fold share for each, at Calmness 0 to 3. A second table raises Limit4 to
// 100 and repeats a subset of banks at Calmness 1 and 2.
void CalmnessRates() {
    std::printf(
        "\nCalmness: a flush draw (Ah 5h on Kh 9h 2c) that Math 0 without rules drops, facing "
        "a bet (second of 3), start bank 2000, river limit 20; calls in 100 by the bank:\n");
    const int banks[] = {2000, 1601, 1600, 1400, 2400, 2600, 910, 890, 610, 590, 3390, 3410};
    for (int calm = 0; calm <= 3; ++calm) {
        std::printf("  Calmness %d:", calm);
        for (int bank : banks) {
            Spot s = After(2, 3, 2, "Ah 5h", "Kh 9h 2c", {3}, Traits(0, 0, 0, 0, calm, 0, 0));
            s.atTurn = [bank](PokerVar& pv) {
                // Both stakes are set at the decider's turn, for CurrentSeat, so the bank in place
                // at the decision is the loop value.
                pv.OrgStakes[pv.CurrentSeat] = Money(2000);
                pv.Stakes[pv.CurrentSeat] = Money(bank);
            };
            // Printed as bank:share, with the share computed as 100 minus drops().
            std::printf(" %d:%s", bank, Pct(100 - Sample(s, 4000).drops()).c_str());
        }
        std::printf("\n");
    }
    std::printf("  river limit 100 (20 limits = 2000), Calmness 1 and 2, by the bank:\n");
    const int banks100[] = {910, 890, 610, 590, 3390, 3410};
    for (int calm = 1; calm <= 2; ++calm) {
        std::printf("  Calmness %d:", calm);
        for (int bank : banks100) {
            Spot s = After(2, 3, 2, "Ah 5h", "Kh 9h 2c", {3}, Traits(0, 0, 0, 0, calm, 0, 0));
            // Limit4 is changed in setup, before the hand, unlike the stakes, which atTurn sets.
            s.setup = [](PokerVar& pv) { pv.BetLimits.Limit4 = Money(100); };
            s.atTurn = [bank](PokerVar& pv) {
                pv.OrgStakes[pv.CurrentSeat] = Money(2000);
                pv.Stakes[pv.CurrentSeat] = Money(bank);
            };
            std::printf(" %d:%s", bank, Pct(100 - Sample(s, 4000).drops()).c_str());
        }
        std::printf("\n");
    }
}

// Prints the share of samples, t.read over t.n, whose decision read the others' hands, for five
// positions on a three-heart board and then on a board without them, by Reading 0 to 3.
void ReadingRates() {
    std::printf(
        "\nReading: decisions in 100 that read the others' hands, a board with three hearts, "
        "3 players, facing a bet, Alert 0, other traits 0 but Math 1:\n");
    struct Where {
        const char* name;
        int street, decider;
        std::vector<int> script;
    } wheres[] = {{"flop, no raise", 2, 2, {3}},
                  {"flop, after a raise", 2, 3, {3, 4}},
                  {"turn", 3, 2, {3}},
                  {"river", 4, 2, {3}},
                  {"turn, nothing owed, first to act", 3, 1, {}}};
    for (const Where& w : wheres) {
        std::printf("  %s, Reading 0..3:", w.name);
        for (int reading = 0; reading <= 3; ++reading) {
            // The board string always has five cards; the row's street decides how far the hand
            // has gone.
            Spot s = After(w.street, 3, w.decider, "Kc Qd", "Jh 7h 2h 4s 9c", w.script,
                           Traits(0, 0, 0, 1, 0, reading, 0));
            const Tally t = Sample(s, kMany);
            std::printf(" %s", Pct(100.0 * t.read / t.n).c_str());
        }
        std::printf("\n");
    }
    std::printf("  the same on a quiet board (Js 7d 2c 4s 9c), Reading 0..3:\n");
    for (const Where& w : wheres) {
        std::printf("  %s:", w.name);
        for (int reading = 0; reading <= 3; ++reading) {
            Spot s = After(w.street, 3, w.decider, "Kc Qd", "Js 7d 2c 4s 9c", w.script,
                           Traits(0, 0, 0, 1, 0, reading, 0));
            const Tally t = Sample(s, kMany);
            std::printf(" %s", Pct(100.0 * t.read / t.n).c_str());
        }
        std::printf("\n");
    }
}

// Prints raise shares for top pair on the river with a One Pair rule at ranks 2, 10 and 14, then
// for top pair of kings on the turn and on the flop with no rule passed, each for Math 1 to 3 at
// Betting 1.
void BettingOneOnTheRiver() {
    std::printf(
        "\nBetting 1, top pair on the river facing a bet (second of 3), other traits 0, raises "
        "in 100 for Math 1..3:\n");
    // Each row gives the label, the hole cards and the five-card board.
    const char* spots[][3] = {{"tens", "Tc 9d", "Ts 6h 2c 3d 7s"},
                              {"eights", "8c 4d", "8s 6h 2c 3d 7s"},
                              {"kings", "Kc 9d", "Ks 6h 2c 3d 7s"}};
    for (const auto& sp : spots)
        for (int rank : {2, 10, 14}) {
            std::printf("  top pair of %s (%s on %s), One Pair ticked at rank %d:", sp[0], sp[1],
                        sp[2], rank);
            for (int math = 1; math <= 3; ++math)
                std::printf(" %s", Pct(Sample(After(4, 3, 2, sp[1], sp[2], {3},
                                                    Traits(0, 0, 0, math, 0, 0, 1),
                                                    OneRule(4, 7, 255, rank)),
                                              kMany)
                                           .raises())
                                       .c_str());
            std::printf("\n");
        }
    std::printf("  top pair of kings on the turn (Kc 9d on Ks 6h 2c 3d), facing a bet:");
    for (int math = 1; math <= 3; ++math)
        std::printf(" %s", Pct(Sample(After(3, 3, 2, "Kc 9d", "Ks 6h 2c 3d 7s", {3},
                                            Traits(0, 0, 0, math, 0, 0, 1)),
                                      kMany)
                                   .raises())
                               .c_str());
    std::printf("\n  top pair of kings on the flop (Kc 9d on Ks 6h 2c), facing a bet:");
    for (int math = 1; math <= 3; ++math)
        std::printf(" %s", Pct(Sample(After(2, 3, 2, "Kc 9d", "Ks 6h 2c 3d 7s", {3},
                                            Traits(0, 0, 0, math, 0, 0, 1)),
                                      kMany)
                                   .raises())
                               .c_str());
    std::printf("\n");
}

// Six players with street-1 scripts, the decider set per row: 5 positions times 2 Betting levels
// times 4 hands times 3 Math levels gives 120 cells, each sampled kMany times.
void BigPairsAfterRaises() {
    std::printf(
        "\nBig pairs before the flop, Betting 2 and 3, other traits 0, 6 players: raises in 100 "
        "for Math 1..3:\n");
    struct Where {
        const char* name;
        int decider;
        std::vector<int> script;
    } wheres[] = {{"facing a bet, second to act", 2, {3}},
                  {"facing a raise, right after the raiser", 3, {3, 4}},
                  {"facing a raise, two seats after the raiser", 4, {3, 4, 2}},
                  {"facing two raises, right after the raiser", 4, {3, 4, 4}},
                  {"facing two raises, two seats after the raiser", 5, {3, 4, 4, 2}}};
    const char* hands[][2] = {{"AA", "Ah As"}, {"KK", "Kh Ks"}, {"QQ", "Qh Qs"}, {"AKo", "Ah Kd"}};
    for (const Where& w : wheres)
        for (int betting = 2; betting <= 3; ++betting)
            for (const auto& h : hands) {
                std::printf("  %s, Betting %d, %s:", w.name, betting, h[0]);
                for (int math = 1; math <= 3; ++math) {
                    Spot s;
                    s.players = 6;
                    s.decider = w.decider;
                    s.hole[static_cast<std::size_t>(w.decider)] = h[1];
                    // Only script[1] is filled, so the decider faces the preflop actions the row
                    // lists.
                    s.script[1] = w.script;
                    s.traits = Traits(0, 0, 0, math, 0, 0, betting);
                    s.ownRules = true;
                    std::printf(" %s", Pct(Sample(s, kMany).raises()).c_str());
                }
                std::printf("\n");
            }
}

// Whether the decider's stay rules hold at a spot, facing a bet.
bool StayHolds(int street, const std::string& hole, const std::string& board,
               const TStayRules& rules) {
    // All traits are 0 and the decider is seat 2 after a single 3, so only the rules passed in
    // change the answer.
    Spot s = After(street, 3, 2, hole, board, {3}, Traits(0, 0, 0, 0, 0, 0, 0), rules);
    // The preflop case also writes {3} straight into script[1], the slot the field-by-field
    // preflop spots above fill.
    if (street == 1) s.script[1] = {3};
    bool holds = false;
    // holds is captured by reference so the hook's answer outlives the lambda; if Sample never
    // runs the hook, the function returns false.
    s.atTurn = [&](PokerVar& pv) {
        // Called before the flag is read, so StayFlag for the current seat reflects this spot's
        // rules.
        StayRulesSatisfied(pv);
        holds = pv.ComputerWork.StayFlag[pv.CurrentSeat] != 0;
    };
    // Called with a count of 0 and its Tally discarded; only the hook's side effect is used.
    Sample(s, 0);
    return holds;
}

// Builds a rule table for each example from its {item, value, rank} triples at the example's
// street and prints 1 or 0 from StayHolds. Preflop rows pass an empty board string.
void StayRuleExamples() {
    std::printf("\nStay rule examples, facing a bet (1 the rule keeps the hand):\n");
    struct Ex {
        const char* name;
        int street;
        const char* hole;
        const char* board;
        std::vector<std::array<int, 3>> items;  // item, value, rank
    } exs[] = {
        {"High Card(s) 2 JACK, king-jack", 1, "Kh Jd", "", {{1, 2, 11}}},
        {"High Card(s) 2 JACK, jack-ten", 1, "Jh Td", "", {{1, 2, 11}}},
        {"2-card Straight JACK, queen-jack", 1, "Qh Jd", "", {{2, 255, 11}}},
        {"2-card Straight JACK, ace-king", 1, "Ah Kd", "", {{2, 255, 11}}},
        {"2-card Straight JACK, ten-nine", 1, "Th 9d", "", {{2, 255, 11}}},
        {"Inside Straight 1 hole (straight rank JACK, unticked), queen-ten",
         1,
         "Qh Td",
         "",
         {{2, 0, 11}, {3, 255, 1}}},
        {"Inside Straight 1 hole, queen-nine", 1, "Qh 9d", "", {{2, 0, 11}, {3, 255, 1}}},
        {"Inside Straight 2 holes, queen-nine", 1, "Qh 9d", "", {{2, 0, 11}, {3, 255, 2}}},
        {"flop High Card(s) 4 TEN, ace-king on Q-J-2", 2, "Ah Kd", "Qs Jc 2d", {{1, 4, 10}}},
        {"flop High Card(s) 4 TEN, ace-king on Q-7-2", 2, "Ah Kd", "Qs 7c 2d", {{1, 4, 10}}},
        {"flop Cards to a Straight 4 EIGHT, 8-7 on 6-5-K", 2, "8h 7d", "6s 5c Kd", {{2, 4, 8}}},
        {"flop To Inside Straight 4, 1 hole (EIGHT), 9-8 on 6-5-K",
         2,
         "9h 8d",
         "6s 5c Kd",
         {{2, 0, 8}, {3, 4, 1}}},
        {"flop A pair with a ACE overcard, ace-seven on 7-4-2",
         2,
         "Ah 7d",
         "7s 4c 2d",
         {{6, 255, 14}}},
        {"flop A pair with a ACE overcard, king-seven on 7-4-2",
         2,
         "Kh 7d",
         "7s 4c 2d",
         {{6, 255, 14}}},
        {"river One Pair QUEENS, a pair of kings", 4, "Kh 9d", "Ks 8c 5d 3h 2s", {{7, 255, 12}}},
        {"river One Pair QUEENS, a pair of jacks", 4, "Jh 9d", "Js 8c 5d 3h 2s", {{7, 255, 12}}},
        {"river Two Pairs TWOS only, a pair of kings", 4, "Kh 9d", "Ks 8c 5d 3h 2s", {{6, 255, 2}}},
    };
    for (const Ex& e : exs) {
        // Value-initialised, so every item the example does not name stays zero.
        TStayRules rules{};
        for (const auto& it : e.items)
            rules[e.street][it[0]] = {static_cast<std::uint8_t>(it[1]),
                                      static_cast<std::uint8_t>(it[2])};
        std::printf("  %s: %d\n", e.name, StayHolds(e.street, e.hole, e.board, rules) ? 1 : 0);
    }
}

}  // namespace

// Runs every section once in fixed order, beginning with the stay-rule examples; each section
// prints its own heading line, and none reads another's results.
void PrintExamples() {
    StayRuleExamples();
    WeakHandFold();
    AlertRates();
    RiverPairRank();
    Bluffs();
    TightBeforeTheFlop();
    ReadingAgainstAFlush();
    TightThreats();
    MathFigures();
    CalmnessRates();
    ReadingRates();
    BettingOneOnTheRiver();
    BigPairsAfterRaises();
}

}  // namespace figures
