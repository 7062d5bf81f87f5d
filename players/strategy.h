#pragma once
// Strategy records: the default strategies of the ten seats.

#include "engine/pokervar.h"

// The items of a street's stay rules (TStayStreet). Streets 1 to 3: what
// the seat stays on; item 3 takes its top rank from item 2's Rank, its own
// Rank being the number of holes.
enum : std::uint8_t {
    kStayHighCards = 1,  // Value cards rank Rank or higher
    kStayStraight,       // Value cards to a straight without a gap, topped by Rank or higher
    kStayInside,         // Value cards to a straight with at most Rank holes
    kStayFlush,          // Value cards of one suit, topped by Rank or higher
    kStayPair,           // a pair of Rank or higher that uses a hole card
    kStayKicker,         // a pair; the highest unpaired card a hole card of Rank or higher
    kStayTwoPairs,       // two pairs, the higher of Rank or higher, using a hole card
    kStayTrips           // trips of Rank or higher using a hole card
};

// The river's street in the stay rules: item k is the minimum hand of
// category kStraightFlush - k that keeps a seat in when it owes money.
inline constexpr int kRiverStreet = 4;
enum : std::uint8_t {
    kRiverFours = 1,
    kRiverFullHouse,
    kRiverFlush,
    kRiverStraight,
    kRiverTrips,
    kRiverTwoPairs,
    kRiverPair
};
// The hand category of river item k, and the river item of a category.
constexpr int RiverItemCategory(int item) { return kStraightFlush - item; }
constexpr int RiverItemOf(int category) { return kStraightFlush - category; }

// The ten default players: traits (with their Total) and stay rules.
extern const SeatArray<TStyleRec> DefaultStyles;
extern const SeatArray<TStayRules> DefaultStayRules;

// Styles and StayRules := the default strategies of every seat, byte for
// byte, the Total bytes included.
void SetDefaultStrategies(PokerVar& pv);

// The computer players' start-up work, run once before any window exists:
// the default strategies.
void PlayerUnitInit(PokerVar& pv);
