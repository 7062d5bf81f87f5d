#pragma once
// A speedy AutoDeal table for whole-game tests and benchmarks: default rules
// and strategies, ten computer players, the table hidden, no pauses.

#include "engine/deck.h"
#include "engine/seats.h"
#include "game/defaults.h"
#include "reports/tallies.h"

// With keepTables the extended and hole-card tables are obtained and every
// tally is on.
inline void SetUpSpeedyAutoDeal(Table& t, bool keepTables) {
    PokerVar& pv = t.pv;
    SetDefaults(t);
    pv.Playing.fill(1);
    pv.InHand.fill(1);
    pv.AutoPlay.fill(1);
    pv.ShowTable = 0;
    pv.AutoDealRunning = 1;
    pv.SpeedyAutodeal = 1;
    pv.DelayForBet = pv.DelayForCard = pv.DelayForPayoffs = pv.DelayForMessages = 0;
    if (keepTables) {
        pv.KeepExtended = pv.KeepHole = 1;
        pv.ExtendedAvailable = AllocExtTable(t) ? 1 : 0;
        const bool hole = AllocHoleTables(t);
        pv.ExtTallyOn = {static_cast<flag>(hole), 1, 1, 1};
    }
    CountPlayers(pv);
    NewDeck(t);
}
