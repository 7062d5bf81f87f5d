#pragma once
// Report tables. The extended and hole-card tables are plain 32-bit counters
// whose in-memory layout equals the file layout; the last-card records carry
// money and are turned into their 32-byte file form by the file code.

#include <cstdint>

#include "engine/money.h"
#include "engine/onebased.h"

// One seat / category / half of the last-card table.
struct TLastCardRec {
    std::int32_t Had = 0, Won = 0, Lost = 0, Folded = 0, FoldedWin = 0;
    Money MoneyWon;
    Money MoneyLost;
    friend bool operator==(const TLastCardRec&, const TLastCardRec&) = default;
};
// [seat 1..10][category 1..9][half 0..1]
using TLastCardTable = SeatArray<OneBased<std::array<TLastCardRec, 2>, 9>>;

using TSeatCounts = SeatArray<std::int32_t>;
using TSeatCategoryCounts = SeatArray<OneBased<std::int32_t, 9>>;

// The extended table: 923 counters, 3692 bytes, stored raw.
struct TExtTally {
    TSeatCounts Wins;
    TSeatCounts NonWins;
    std::int32_t Deals = 0;
    std::int32_t Reserved[2] = {0, 0};
    TSeatCategoryCounts Win5, Res5, Win6, Res6, Win7, Res7;
    SeatArray<OneBased<OneBased<std::int32_t, 4>, 9>> Tied;  // [seat][category][winners slot 1..4]
};
static_assert(sizeof(TExtTally) == 3692, "the extended table is stored raw");

constexpr int kHoleClasses = 169;
// A hole-card class table: [class 1..169][seat 1..10][category 1..9].
using THoleTally = OneBased<TSeatCategoryCounts, kHoleClasses>;
static_assert(sizeof(THoleTally) == 60840, "a hole-card table is stored raw");
