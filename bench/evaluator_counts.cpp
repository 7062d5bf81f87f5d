// Every seven-card hand once through the evaluator: prints how many fall in
// each category and whether that is the known distribution (a check that a
// faster evaluator still scores every hand the same way), and the rate.
//
//   evaluator_counts

#include <array>
#include <chrono>
#include <cstdio>

#include "engine/handeval.h"
#include "tests/support/card_text.h"

namespace {

struct Enumeration {
    std::array<TCardRec, 52> deck = cardtext::FullDeck();
    std::array<long long, 10> counts{};
    TCardRec hand[7], sorted[7];
    THandScore score;
    THandEvalRec rec;

    // Every way to fill hand[k..6] with cards from deck[from..] in deck order;
    // hand[0..1] are the hole cards, the others board cards.
    void Fill(int k, int from) {
        if (k == 7) {
            EvaluateHand(hand, sorted, score, 7, rec);
            ++counts[static_cast<std::size_t>(score.Score / 100)];
            return;
        }
        for (int c = from; c <= 52 - (7 - k); ++c) {
            hand[k] = deck[static_cast<std::size_t>(c)];
            hand[k].OnBoard = k >= 2;
            Fill(k + 1, c + 1);
        }
    }
};

}  // namespace

int main() {
    Enumeration all;
    const auto start = std::chrono::steady_clock::now();
    all.Fill(0, 0);
    const std::array<long long, 10>& counts = all.counts;
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    static constexpr std::array<long long, 10> kKnown{
        0, 23294460, 58627800, 31433400, 6461620, 6180020, 4047644, 3473184, 224848, 41584};
    static constexpr const char* kNames[] = {"none",  "high card",     "one pair", "two pairs",
                                             "trips", "straight",      "flush",    "full house",
                                             "fours", "straight flush"};
    long long total = 0;
    for (int k = 1; k <= 9; ++k) {
        std::printf("%-15s %10lld\n", kNames[k], counts[static_cast<std::size_t>(k)]);
        total += counts[static_cast<std::size_t>(k)];
    }
    std::printf("total           %10lld in %.1f s, %.1f M/s\n", total, took.count(),
                total / took.count() / 1e6);
    const bool known = counts == kKnown;
    std::printf("%s\n", known ? "the known distribution" : "NOT the known distribution");
    return known ? 0 : 1;
}
