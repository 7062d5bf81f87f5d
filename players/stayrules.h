#pragma once
// The stay rules: whether the deciding seat's strategy says to stay on the
// current street, and the drawing test of the raising logic.

#include <cstdint>

#include "engine/pokervar.h"

// Value of item (1..8) of the current street of the deciding seat's stay
// rules, a ticked box (255) read as 2.
std::uint8_t GetStayRule(const PokerVar& pv, int item);
// The deciding seat's straight window has at least count cards, at most
// holes gaps, a top of rank or more, and a hole card among its cards.
bool StraightRuleHolds(const PokerVar& pv, int count, int holes, int rank);
// On the river with a call due: clears StayFlag[CurrentSeat] unless a ticked
// minimum-hand item of the seat's own category is reached.
void RiverBetRules(PokerVar& pv);
// StayFlag[CurrentSeat] := 1 when a stay rule of the street holds (always
// when nothing is owed), else 0.
void StayRulesSatisfied(PokerVar& pv);
// score < MakeScore(kOnePair, 10 + Math), StrengthClass >= 2 and the river
// not yet out.
inline bool StayingOnDraw(const PokerVar& pv, int score) {
    const auto& w = pv.ComputerWork;
    return score < MakeScore(kOnePair, 10 + w.Math) && w.StrengthClass >= 2 && pv.Street >= 1 &&
           pv.Street <= 3;
}
