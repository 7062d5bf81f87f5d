// Which starting hands each Betting and Math level plays, and how.

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>

#include "bench/help_figures/strategy_parts.h"
#include "bench/help_figures/strategy_spot.h"

namespace figures {

namespace {

constexpr int kSamples = 400;

// The seat that decides after `before` turns of the script, 4 players.
// A stay rule that keeps every starting hand: two cards of TWO or higher.
TStayRules KeepEveryHand() {
    TStayRules r{};
    r[1][1] = {2, 2};
    return r;
}

Spot PreflopSpot(int betting, int math, const std::vector<int>& before, int players = 4) {
    Spot s;
    s.players = players;
    s.decider = static_cast<int>(before.size()) + 1;
    s.street = 1;
    s.script[1] = before;
    s.traits = Traits(0, 0, 0, math, 0, 0, betting);
    s.ownRules = true;  // no stay rule holds: the grading alone decides
    return s;
}

// Prints the hands grouped by what the decision did with them.
void PrintTable(const char* title, const std::vector<int>& before, bool nothingOwed,
                bool keepAll = false, int mathFrom = 0, int mathTo = 3) {
    std::printf("\n%s\n", title);
    for (int betting = 0; betting <= 3; ++betting) {
        for (int math = mathFrom; math <= mathTo; ++math) {
            // (fold, call, raise) in whole per cents -> hands
            std::map<std::tuple<int, int, int>, std::string, std::greater<>> groups;
            std::map<std::tuple<int, int, int>, int, std::greater<>> counts;
            for (const StartingHand& h : StartingHands()) {
                Spot s = PreflopSpot(betting, math, before);
                if (keepAll) s.rules = KeepEveryHand();
                s.hole[static_cast<std::size_t>(s.decider)] = h.cards;
                const Tally t = Sample(s, kSamples);
                if (!t.reached) {
                    std::printf("  (spot not reached)\n");
                    return;
                }
                const int raise =
                    static_cast<int>(std::lround(nothingOwed ? t.pct(3) + t.pct(4) : t.pct(4)));
                const int call = nothingOwed ? 0 : static_cast<int>(std::lround(t.pct(2)));
                const int fold = static_cast<int>(std::lround(t.pct(1)));
                const auto key = std::make_tuple(raise, call, fold);
                groups[key] += (groups[key].empty() ? "" : " ") + h.name;
                ++counts[key];
            }
            std::printf("  Betting %d, Math %d:\n", betting, math);
            // The largest group is named as the rest.
            auto largest = counts.begin();
            for (auto it = counts.begin(); it != counts.end(); ++it)
                if (it->second > largest->second) largest = it;
            for (const auto& [key, names] : groups) {
                const auto [raise, call, fold] = key;
                std::string list = names;
                if (key == largest->first)
                    list = counts.size() == 1 ? "every hand" : "the other hands";
                if (nothingOwed)
                    std::printf("    bet %d check %d (%d kinds): %s\n", raise, fold, counts[key],
                                list.c_str());
                else
                    std::printf("    raise %d call %d fold %d (%d kinds): %s\n", raise, call, fold,
                                counts[key], list.c_str());
            }
        }
    }
}

// Raises in 100 of a few hands facing a bet, second to act, by the number of
// players in the hand.
void PrintPlayersInHand() {
    std::printf("\nRaises in 100 facing a bet (second to act), by players in the hand 2..7:\n");
    const char* hands[][2] = {{"AKo", "Ah Kd"}, {"AKs", "Ah Kh"}, {"QQ", "Qh Qs"}, {"JJ", "Jh Js"}};
    for (int betting = 0; betting <= 3; ++betting)
        for (int math = 1; math <= 3; ++math)
            for (const auto& h : hands) {
                std::printf("  Betting %d, Math %d, %s:", betting, math, h[0]);
                for (int players = 2; players <= 7; ++players) {
                    Spot s = PreflopSpot(betting, math, {3}, players);
                    s.hole[2] = h[1];
                    std::printf(" %s", Pct(Sample(s, 20000).raises()).c_str());
                }
                std::printf("\n");
            }
}

}  // namespace

void PrintStartingHands() {
    std::printf("\nStarting hands, the other traits 0, no stay rule on, default table (limits 20, "
                "4 players, no blinds), %d decisions each:\n",
                kSamples);
    PrintTable("First to act, nothing owed:", {}, true);
    PrintTable("Facing a bet, no raise yet (second to act):", {3}, false);
    PrintTable("Facing a raise (third to act):", {3, 4}, false);
    PrintTable("Facing two raises (fourth to act):", {3, 4, 4}, false);
    PrintTable("Math 0 with a stay rule that keeps every hand, facing a bet:", {3}, false, true, 0,
               0);
    PrintTable("Math 0 with a stay rule that keeps every hand, facing a raise:", {3, 4}, false,
               true, 0, 0);
    PrintPlayersInHand();
}

}  // namespace figures
