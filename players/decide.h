#pragma once
// The computer player's decision: what a computer-played seat does at its
// turn.

#include <cstdint>

#include "engine/money.h"
#include "engine/table.h"

// Decides for the seat in t.pv.CurrentSeat. Needs every seat and the board
// evaluated for the cards dealt so far (as at the start of a betting round).
// Returns the action code:
//   1 drop (check when nothing is owed, else fold),
//   2 stay with a call due (call),
//   3 stay with nothing owed (bet the round limit),
//   4 bet or raise (the round limit over what is owed).
// amount receives the amount the engine itself arrived at (what the seat
// would put in, the call included); the hand driver does not use it.
// Draws from t's generator; writes only the decision's working variables,
// BluffLoop and amount.
std::uint8_t ComputerDecide(Table& t, Money& amount);
