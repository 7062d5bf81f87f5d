// AutoDeal speed: hands per second with ten computer players, the table
// hidden and every tally on, on one core.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "engine/deck.h"
#include "engine/seats.h"
#include "game/defaults.h"
#include "game/driver.h"
#include "reports/tallies.h"
#include "tests/support/fake_ui.h"
#include "tests/support/speedy_table.h"

namespace {

// A speedy AutoDeal table: default rules and strategies, ten computer
// players, no pauses, the extended and hole-card tables kept.
struct AutoDealTable {
    FakeTable ft{45'296'789, 17};

    AutoDealTable() { SetUpSpeedyAutoDeal(ft.table, true); }

    void Play() {
        PlayHand(ft.table);
        ft.fake.log.clear();
    }
};

void BM_AutoDealHand(benchmark::State& state) {
    AutoDealTable table;
    for (auto _ : state) table.Play();
    state.SetItemsProcessed(state.iterations());
    state.counters["hands_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // Which tallies ran: the extended table and the hole-card tables.
    const PokerVar& pv = table.ft.pv();
    state.counters["extended"] = pv.ExtendedAvailable;
    state.counters["hole_classes"] = pv.ExtTallyOn[0];
}
BENCHMARK(BM_AutoDealHand)->Unit(benchmark::kMicrosecond);

// A whole AutoDeal run of 10,000 hands from a fresh table.
void BM_AutoDeal10000(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto table = std::make_unique<AutoDealTable>();
        state.ResumeTiming();
        for (int i = 0; i < 10'000; ++i) table->Play();
        benchmark::DoNotOptimize(table->ft.pv().TotalHands);
    }
    state.SetItemsProcessed(state.iterations() * 10'000);
}
BENCHMARK(BM_AutoDeal10000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
