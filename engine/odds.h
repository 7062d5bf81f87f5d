#pragma once
// Chance of hitting one of a number of helping cards ("outs") with the cards
// still to come to the seat's seven, and the odds against it.

#include <cstdint>

#include "engine/pokervar.h"

// Probability 0..1 that one of outs cards comes among the cards still to be
// dealt (from CardsDealt up to seven); 0 on the river. Returned as the
// 6-byte real the table keeps.
double ChanceToHit(const PokerVar& pv, std::uint8_t outs);
// Odds against it, (1 - p) / p, with p the chance cut to tenths of a per cent
// and rounded to a whole per cent (a tiny p when that gives 0).
double OddsAgainst(const PokerVar& pv, std::uint8_t outs);
