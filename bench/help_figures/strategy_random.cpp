// Figures over random deals: what a level does with each kind of hand on
// each kind of board, and the Tight examples with a stay rule that holds.

#include <cstdio>
#include <functional>
#include <map>
#include <string>

#include "bench/help_figures/strategy_parts.h"
#include "bench/help_figures/strategy_spot.h"

namespace figures {

namespace {

// Accumulates one key's results. sum adds the tallies of every reached deal whose decision got
// that key, and deals counts those deals so that thin rows can be skipped.
struct Row {
    Tally sum;
    long deals = 0;
};

// The hand's kind without its rank: "top pair K" -> "top pair".
std::string Kind(const std::string& label) {
    std::string out;
    std::size_t i = 0;
    while (i < label.size()) {
        const std::size_t sp = label.find(' ', i);
        // When no space remains, substr with npos takes the rest of the label.
        const std::string word = label.substr(i, sp == std::string::npos ? sp : sp - i);
        // Drops any word that is a single rank character, so "two pairs K 9" becomes "two pairs".
        // Other words, including a lone "+", are kept.
        if (!(word.size() == 1 && std::string("23456789TJQKA").find(word) != std::string::npos))
            out += (out.empty() ? "" : " ") + word;
        if (sp == std::string::npos) break;
        i = sp + 1;
    }
    return out;
}

// Deals random cards to 3 players; on the street seat 1 bets and seat 2
// decides, samples times a deal. Rows by key.
std::map<std::string, Row> Classify(int street, const TStyleRec& traits, const TStayRules& rules,
                                    int deals, int samples,
                                    const std::function<std::string(const PokerVar&)>& key) {
    std::map<std::string, Row> rows;
    // Every deal is its own spot with the same traits and rules; only the seeds differ.
    for (int d = 0; d < deals; ++d) {
        Spot s;
        s.players = 3;
        s.decider = 2;
        s.street = street;
        s.script[1] = {3};
        // Seat 1 bets before the flop and again on the measured street, so seat 2 faces one bet
        // there. When street is 1, this line just rewrites the same script.
        s.script[static_cast<std::size_t>(street)] = {3};
        s.traits = traits;
        s.ownRules = true;
        s.rules = rules;
        // The clock and the sample seed both come from d (1,000,000 + 1013·d and 7919·d). Each
        // deal therefore gets its own values, and a rerun repeats them.
        s.clock = 1'000'000u + static_cast<std::uint32_t>(d) * 1013u;
        std::string k;
        // The hook records the key from the table at the decider's turn. k lives until this
        // iteration ends, so capturing it by reference holds for the Sample call.
        s.atTurn = [&](PokerVar& pv) { k = key(pv); };
        const Tally t = Sample(s, samples, static_cast<std::uint32_t>(d) * 7919u);
        // A deal whose spot was never reached adds nothing, not even to the deal count.
        if (!t.reached) continue;
        Row& r = rows[k];
        ++r.deals;
        // Only the four action codes and n are added. PrintRows reads code 1 as fold, 2 as call
        // and 4 as raise; the strength counts are not summed.
        for (int c = 1; c <= 4; ++c)
            r.sum.code[static_cast<std::size_t>(c)] += t.code[static_cast<std::size_t>(c)];
        r.sum.n += t.n;
    }
    return rows;
}

// Prints one line per key in the map's sorted order, skipping keys seen in fewer than minDeals
// deals. The rates come from the summed tally, so every decision of every deal weighs the same.
void PrintRows(const std::map<std::string, Row>& rows, long minDeals) {
    for (const auto& [k, r] : rows) {
        if (r.deals < minDeals) continue;
        std::printf("    %s (%ld deals): raise %s, call %s, fold %s\n", k.c_str(), r.deals,
                    Pct(r.sum.pct(4)).c_str(), Pct(r.sum.pct(2)).c_str(),
                    Pct(r.sum.pct(1)).c_str());
    }
}

void BettingZeroOnTheFlop() {
    std::printf("\nBetting 0 facing a bet on the flop (second of 3), other traits 0, no stay rule, "
                "30,000 random deals: raises in 100 by hand and board:\n");
    for (int math = 1; math <= 3; ++math) {
        std::printf("  Math %d:\n", math);
        // The key is the hand's kind without ranks plus the board's label, so each row gathers
        // hands of every rank. Only rows of at least 100 deals are printed.
        const auto rows = Classify(
            2, Traits(0, 0, 0, math, 0, 0, 0), TStayRules{}, 30000, 10, [](const PokerVar& pv) {
                return Kind(HandLabel(pv, pv.CurrentSeat)) + " / " + BoardLabel(pv);
            });
        PrintRows(rows, 100);
    }
}

void BettingOnePairs() {
    std::printf(
        "\nBetting 1 facing a bet (second of 3, no raise yet), other traits 0, 30,000 random "
        "deals a street: raises in 100 of the pairs and two pairs that use a hole card:\n");
    const auto pairsOnly = [](const PokerVar& pv) {
        const std::string label = HandLabel(pv, pv.CurrentSeat);
        // rfind(prefix, 0) == 0 tests whether the label starts with that prefix. The label is then
        // cut at " +", or kept whole when it has none.
        if (label.rfind("top pair", 0) == 0 || label.rfind("overpair", 0) == 0 ||
            label.rfind("second pair", 0) == 0 || label.rfind("lower pair", 0) == 0 ||
            label.rfind("two pairs", 0) == 0)
            return label.substr(0, label.find(" +"));
        return std::string("other");
    };
    for (int street = 2; street <= 4; ++street)
        for (int math = 1; math <= 3; ++math)
            for (int onePairRank : street == 4 ? std::vector<int>{2, 14} : std::vector<int>{2}) {
                TStayRules rules{};
                // Only the river's item 7, One Pair, is set, with value 255 and the chosen rank.
                rules[4][7] = {255, static_cast<std::uint8_t>(onePairRank)};
                if (street == 4)
                    std::printf("  %s, Math %d, One Pair ticked at %s:\n", "river", math,
                                onePairRank == 2 ? "TWOS" : "ACES");
                else
                    std::printf("  %s, Math %d:\n", street == 2 ? "flop" : "turn", math);
                auto rows =
                    Classify(street, Traits(0, 0, 0, math, 0, 0, 1), rules, 30000, 10, pairsOnly);
                // Hands outside the pair families are gathered under "other" and removed before
                // printing; the remaining rows print once they reach 30 deals.
                rows.erase("other");
                PrintRows(rows, 30);
            }
}

void TightWithRules() {
    std::printf(
        "\nTight with a stay rule that holds: folds in 100 facing a full bet on the flop, "
        "Betting 0, other traits 0; Tight 0..3, by raises before the decision (0, 1, 2):\n");
    struct Ex {
        const char* name;
        const char* hole;
        const char* board;
        int item, value, rank;
    } exs[] = {
        {"AcKd on 9h 6h 2h, rule one card ACE", "Ac Kd", "9h 6h 2h", 1, 1, 14},
        {"KdAc (dealt the other way) on 9h 6h 2h, rule one card ACE", "Kd Ac", "9h 6h 2h", 1, 1,
         14},
        {"top pair Jd 4c on Jh 8h 7h, rule a pair", "Jd 4c", "Jh 8h 7h", 5, 255, 2},
        {"top pair Ac 9d on As Ts 5s, rule a pair", "Ac 9d", "As Ts 5s", 5, 255, 2},
        {"second pair 9c 8d on Ks 9h 4c, rule a pair", "9c 8d", "Ks 9h 4c", 5, 255, 2},
        {"underpair 5c 5d on Kh 9s 2c, rule a pair", "5c 5d", "Kh 9s 2c", 5, 255, 2},
        {"9c 8d on Ks Kd 9h (two pairs, the board paired), rule two pairs", "9c 8d", "Ks Kd 9h", 7,
         255, 2},
        {"Jc 3d on Ks Qd 8c (below the board), rule three cards EIGHT", "Jc 3d", "Ks Qd 8c", 1, 3,
         8},
        {"Qc Td on Ks 7d 2c (no pair, no draw), rule one card QUEEN", "Qc Td", "Ks 7d 2c", 1, 1,
         12},
        {"Ah 5h flush draw on Kh 9h 2c, rule four to a flush", "Ah 5h", "Kh 9h 2c", 4, 4, 2},
        {"9c 8d open straight draw on Th 7s 2c, rule four to a straight", "9c 8d", "Th 7s 2c", 2, 4,
         2},
    };
    // Three raise settings: seat 2 faces seat 1's bet; seat 3 faces a bet and a raise; and with
    // four players, seat 4 faces a bet and two raises.
    struct Raises {
        int players, decider;
        std::vector<int> script;
    } raises[] = {{3, 2, {3}}, {3, 3, {3, 4}}, {4, 4, {3, 4, 4}}};
    for (const Ex& e : exs)
        for (int math = 0; math <= 1; ++math) {
            std::printf("  %s, Math %d:", e.name, math);
            for (const Raises& r : raises) {
                std::printf(" |");
                for (int tight = 0; tight <= 3; ++tight) {
                    Spot s;
                    s.players = r.players;
                    s.decider = r.decider;
                    s.hole[static_cast<std::size_t>(r.decider)] = e.hole;
                    s.board = e.board;
                    s.street = 2;
                    s.script[1] = {3};
                    s.script[2] = r.script;
                    s.traits = Traits(tight, 0, 0, math, 0, 0, 0);
                    s.ownRules = true;
                    s.rules = TStayRules{};
                    // Only the flop's entry at the example's item is set, with its value and rank,
                    // so each spot holds exactly one stay rule.
                    s.rules[2][e.item] = {static_cast<std::uint8_t>(e.value),
                                          static_cast<std::uint8_t>(e.rank)};
                    // Each cell is 2000 decisions. A printed line holds one Math level's results
                    // as three groups split by "|", each group giving Tight 0 to 3.
                    std::printf(" %s", Pct(Sample(s, 2000).drops()).c_str());
                }
            }
            std::printf("\n");
        }
}

}  // namespace

// Runs the three sections in order.
void PrintRandomDeals() {
    BettingZeroOnTheFlop();
    BettingOnePairs();
    TightWithRules();
}

}  // namespace figures
