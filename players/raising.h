#pragma once
// The last step of a computer player's decision: stay, raise or, after
// all, drop, by its Betting trait, alertness, strength, position and the
// raises already made; then the amount.

#include <cstdint>

#include "engine/table.h"

// Needs Decision 1 or 2; leaves the final Decision and EngineBetAmount.
void BetOrRaise(Table& t);
// How many raises in the round the deciding seat goes along with; a raise
// is possible only while it exceeds RaisesThisRound (may be 0 or negative).
std::int32_t RaiseLimit(const PokerVar& pv);
// The hand justifies a raise. Draws nothing.
bool WantsToRaise(const PokerVar& pv);
// At the table's raise cap: cuts a raise back to a stay, except heads-up
// within the seat's own limits.
void StopRaising(PokerVar& pv);
