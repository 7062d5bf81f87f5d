#pragma once
// Grading the deciding seat's hand into a strength class 1..4 (weak,
// playable, strong, very strong) from its cards, the board, its draws and
// its Math and Alert traits.

#include "engine/table.h"

// Sets StrengthClass and HoleGroup; after the flop also PotOddsBasis. With
// Math 1 or more a class of 2 lifts a drop to a stay and a class of 4 makes
// a bet or raise.
void AssessStrength(Table& t);
// Pre-flop hole-card groups 12, 34, 56 and 78, tried in this order: true
// when the seat's cards belong to one, which then sets HoleGroup and
// StrengthClass (in group 78 by the seat's Math and position).
bool GradeHoleCards(PokerVar& pv);
