#pragma once
// The table's default rules, options, names, banks and strategies.

#include "engine/table.h"

// Puts the table rules, options, names, banks and strategies to their
// defaults and clears all reports. Leaves Playing, the deck, the scores and
// the display choices (UseDealButton, UseFixedLimitPad, ShowNames, ShowTable,
// KeepExtended, KeepHole, NewDealerSeat, StateFileName) as they are.
void SetDefaults(Table& t);
