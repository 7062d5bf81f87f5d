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
// Draws from t's generator; writes only the decision's working variables
// (pv.ComputerWork, pv.Decision), BluffLoop and amount.
std::uint8_t ComputerDecide(Table& t, Money& amount);

// Loads BetUnit, the board summaries, the deciding seat's traits,
// UsesHoleCard and StrongHand into the working variables: the first step of
// every decision. Draws nothing.
void PrepareDecision(PokerVar& pv);
// The decision proper: leaves pv.Decision (0 drop, 1 stay, 2 bet or raise)
// and the capped EngineBetAmount. Needs PrepareDecision run for the seat.
void CoreDecision(Table& t);
// The street routines run by CoreDecision for Street 1..4.
void DecidePreflop(Table& t);
void DecideFlop(Table& t);
void DecideTurn(Table& t);
void DecideRiver(Table& t);
// A blind in an unraised first round that wants to play mostly just
// completes or checks. Draws once when it applies.
void BlindRule(Table& t);
// A tight player with a hidden strong hand stays instead of dropping.
// onTurn: the stay rules must hold as well.
void TrapStay(PokerVar& pv, bool onTurn);
