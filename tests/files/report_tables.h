#pragma once
// Report tables for saved-game tests, as start-up would obtain them.

#include <memory>

#include "engine/pokervar.h"

// The extended table when extended, both hole-card tables when holeTables;
// the flags that record them follow.
inline void GiveReportTables(PokerVar& pv, bool extended, bool holeTables) {
    pv.ExtTally = extended ? std::make_unique<TExtTally>() : nullptr;
    pv.ExtendedAvailable = extended ? 1 : 0;
    pv.HoleTallyWins = holeTables ? std::make_unique<THoleTally>() : nullptr;
    pv.HoleTallyAll = holeTables ? std::make_unique<THoleTally>() : nullptr;
    pv.ExtTallyOn[0] = holeTables ? 1 : 0;
}
