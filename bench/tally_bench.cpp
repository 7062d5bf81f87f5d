// Cost of the report tallies per hand: the hole-card class search over the
// default table for every two-card hand, and the end-of-hand tallies of a
// ten-seat showdown.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "reports/classes.h"
#include "reports/tallies.h"

namespace {

// Times one class lookup for each of the 1,326 two-card hands (52 times 51 over 2), each put in
// seat 1's hole cards with the higher rank first.
void BM_MatchClassAllStartingHands(benchmark::State& state) {
    auto pv = std::make_unique<PokerVar>();
    BuildDefaultClasses(*pv);
    std::vector<std::pair<TCardRec, TCardRec>> hands;
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b) {
            // Index a gives rank 2 + a % 13 and suit kHearts + a / 13; for example a = 14 gives
            // rank 3 one suit past kHearts.
            TCardRec x = MakeCard(2 + a % 13, kHearts + a / 13);
            TCardRec y = MakeCard(2 + b % 13, kHearts + b / 13);
            if (y.Rank > x.Rank) std::swap(x, y);
            hands.emplace_back(x, y);
        }
    for (auto _ : state) {
        int sum = 0;
        for (const auto& [hi, lo] : hands) {
            pv->HoleCards[1][1] = hi;
            pv->HoleCards[1][2] = lo;
            sum += MatchClass(*pv, 1, 1);
        }
        // Using the sum keeps the MatchClass calls from being dropped as dead code.
        benchmark::DoNotOptimize(sum);
    }
    // One item is one hand, so the reported rate is lookups per second rather than loop passes.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(hands.size()));
}
BENCHMARK(BM_MatchClassAllStartingHands);

void BM_EndOfHandTalliesTenSeats(benchmark::State& state) {
    auto pv = std::make_unique<PokerVar>();
    BuildDefaultClasses(*pv);
    pv->ExtTally = std::make_unique<TExtTally>();
    pv->HoleTallyAll = std::make_unique<THoleTally>();
    pv->HoleTallyWins = std::make_unique<THoleTally>();
    pv->CardsDealt = 7;
    pv->NumInHand = 10;
    pv->NumWinners = 2;
    pv->Standard.fill(13);
    for (int s : AllSeats()) {
        pv->Playing[s] = pv->InHand[s] = 1;
        pv->Winner[s] = s <= 2;
        // Seat s holds ranks 15 - s and 14 - s, both spades on odd seats; seat 1, for example,
        // holds 14 and 13 of spades.
        pv->HoleCards[s][1] = MakeCard(15 - s, kSpades);
        pv->HoleCards[s][2] = MakeCard(14 - s, s % 2 ? kSpades : kHearts);
        pv->SeatCards[s][7] = MakeCard(2, kClubs);
        // The score's first field is 200 + s + 2, so no two seats tie.
        pv->Score[s] = {static_cast<std::uint16_t>(200 + s + 2), kOnePair};
    }
    for (auto _ : state) {
        TallyHandResults(*pv);
        TallyLastCard(*pv, 7);
        TallyHoleClasses(*pv);
        TallyExtended(*pv);
    }
    // One item is one run of the four tallies on the unchanged showdown.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EndOfHandTalliesTenSeats);

}  // namespace

BENCHMARK_MAIN();
