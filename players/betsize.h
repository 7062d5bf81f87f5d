#pragma once
// How much the computer player puts in once its decision stands. The amount
// always includes what the seat owes.

#include "engine/table.h"

// EngineBetAmount := what is owed, or the round limit when nothing is owed.
void CallOrLimitAmount(PokerVar& pv);
// EngineBetAmount := an opening bet: the round limit with fixed limits,
// otherwise a random whole number of steps of 1/n of the limit (n about the
// limit, held to 1..20), at most half of it, lifted for strong hands, cut to
// whole money units, at least 1 when positive and at most the limit. Draws twice (three
// times for a Betting 1 player on the river).
void SizeBet(Table& t);
// The amount of a bluff.
void BluffAmount(PokerVar& pv);
// The amount after the decision. alert: the alert Betting 2 or 3 branch;
// measured: its raise was a measured one.
void AmountAfterDecision(Table& t, bool alert, bool measured);
