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

int main() {
    const std::array<TCardRec, 52> deck = cardtext::FullDeck();
    std::array<long long, 10> counts{};
    TCardRec hand[7], sorted[7];
    THandScore score;
    THandEvalRec rec;
    const auto start = std::chrono::steady_clock::now();
    for (int a = 0; a < 46; ++a) {
        hand[0] = deck[a];
        for (int b = a + 1; b < 47; ++b) {
            hand[1] = deck[b];
            for (int c = b + 1; c < 48; ++c) {
                hand[2] = deck[c];
                hand[2].OnBoard = 1;
                for (int d = c + 1; d < 49; ++d) {
                    hand[3] = deck[d];
                    hand[3].OnBoard = 1;
                    for (int e = d + 1; e < 50; ++e) {
                        hand[4] = deck[e];
                        hand[4].OnBoard = 1;
                        for (int f = e + 1; f < 51; ++f) {
                            hand[5] = deck[f];
                            hand[5].OnBoard = 1;
                            for (int g = f + 1; g < 52; ++g) {
                                hand[6] = deck[g];
                                hand[6].OnBoard = 1;
                                EvaluateHand(hand, sorted, score, 7, rec);
                                ++counts[score.Score / 100];
                            }
                        }
                    }
                }
            }
        }
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    static constexpr std::array<long long, 10> kKnown{0,       23294460, 58627800, 31433400, 6461620,
                                                      6180020, 4047644,  3473184,  224848,   41584};
    static constexpr const char* kNames[] = {"none",     "high card",  "one pair", "two pairs", "trips",
                                             "straight", "flush",      "full house", "fours",   "straight flush"};
    long long total = 0;
    for (int k = 1; k <= 9; ++k) {
        std::printf("%-15s %10lld\n", kNames[k], counts[static_cast<std::size_t>(k)]);
        total += counts[static_cast<std::size_t>(k)];
    }
    std::printf("total           %10lld in %.1f s, %.1f M/s\n", total, took.count(), total / took.count() / 1e6);
    const bool known = counts == kKnown;
    std::printf("%s\n", known ? "the known distribution" : "NOT the known distribution");
    return known ? 0 : 1;
}
