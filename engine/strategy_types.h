#pragma once
// A computer player's strategy: seven traits and the stay rules per street.
// Both records are saved raw in the game file, so their byte layouts bind.

#include <cstdint>

#include "engine/onebased.h"

struct TStyleRec {
    std::uint8_t Tight = 0, Bluff = 0, Alert = 0, Math = 0, Calmness = 0, Reading = 0, Betting = 0;
    std::uint8_t Total = 0;  // sum of the seven traits
    friend bool operator==(const TStyleRec&, const TStyleRec&) = default;
};
static_assert(sizeof(TStyleRec) == 8);

// Value: a count, or a check-box flag (255 ticked, 0 not). Rank: 2..14, or
// the number of holes for the inside-straight items.
struct TStayItem {
    std::uint8_t Value = 0;
    std::uint8_t Rank = 0;
    friend bool operator==(const TStayItem&, const TStayItem&) = default;
};

// Four streets of eight items; item i of street s at byte (s-1)*16 + (i-1)*2.
using TStayStreet = OneBased<TStayItem, 8>;
using TStayRules = OneBased<TStayStreet, 4>;
static_assert(sizeof(TStayRules) == 64);
