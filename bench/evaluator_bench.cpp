// Seven-card hand evaluations per second on one core.

#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <vector>

#include "engine/handeval.h"

namespace {

std::vector<std::array<TCardRec, 7>> RandomHands(std::size_t count) {
    std::mt19937 rng(12345);
    std::array<TCardRec, 52> deck;
    for (int i = 0; i < 52; ++i)
        deck[static_cast<std::size_t>(i)] = MakeCard(2 + i % 13, kHearts + i / 13);
    std::vector<std::array<TCardRec, 7>> hands(count);
    for (auto& h : hands) {
        for (int i = 0; i < 7; ++i) {
            std::uniform_int_distribution<int> pick(i, 51);
            std::swap(deck[static_cast<std::size_t>(i)], deck[static_cast<std::size_t>(pick(rng))]);
            h[static_cast<std::size_t>(i)] = deck[static_cast<std::size_t>(i)];
            h[static_cast<std::size_t>(i)].OnBoard = i >= 2;
        }
    }
    return hands;
}

// Seven-card evaluations of random hands; with ReadAll every field of the
// record is read after each one, so the flush fields and the card lists,
// which are made when read, are all made.
template <bool ReadAll>
void EvaluateSevenCards(benchmark::State& state) {
    const auto hands = RandomHands(1 << 16);
    TCardRec sorted[7];
    THandScore score;
    THandEvalRec rec;
    std::size_t i = 0;
    for (auto _ : state) {
        EvaluateHand(hands[i].data(), sorted, score, 7, rec);
        benchmark::DoNotOptimize(score);
        if constexpr (ReadAll) {
            const THandEvalFields fields = rec.Fields();
            benchmark::DoNotOptimize(fields);
        } else {
            benchmark::DoNotOptimize(rec);
        }
        i = (i + 1) & (hands.size() - 1);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    state.SetLabel(ReadAll ? "items/s = seven-card evaluations per second, every field read"
                           : "items/s = seven-card evaluations per second");
}
void BM_EvaluateSevenCards(benchmark::State& state) { EvaluateSevenCards<false>(state); }
BENCHMARK(BM_EvaluateSevenCards);
void BM_EvaluateSevenCardsReadAll(benchmark::State& state) { EvaluateSevenCards<true>(state); }
BENCHMARK(BM_EvaluateSevenCardsReadAll);

// A whole table at the river: ten seats and the board, as each betting
// round does it.
void BM_EvaluateAllTenSeats(benchmark::State& state) {
    const auto hands = RandomHands(1 << 12);
    PokerVar pv;
    pv.CardsDealt = 7;
    std::size_t i = 0;
    for (auto _ : state) {
        for (int s : AllSeats()) {
            pv.InHand[s] = 1;
            for (int k = 1; k <= 7; ++k) pv.SeatCards[s][k] = hands[i][k - 1];
            i = (i + 1) & (hands.size() - 1);
        }
        for (int k = 1; k <= 5; ++k) pv.Board[k] = pv.SeatCards[1][k + 2];
        EvaluateBoard(pv);
        EvaluateAllSeats(pv);
        benchmark::DoNotOptimize(pv.Score);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 10);
}
BENCHMARK(BM_EvaluateAllTenSeats);

}  // namespace

BENCHMARK_MAIN();
