#pragma once
// Showdown winners: the best score wins, equal scores go to the tie-break of
// their category, which compares the best five cards.

#include <cstdint>

#include "engine/pokervar.h"

// Every Winner flag := 0, LeaderSeat := 0, NumWinners := 0.
void ClearWinners(PokerVar& pv);
// Among the seats with InHand set (all evaluated), flags in Winner the seats
// holding the best hand, sets LeaderSeat (the first of them in seat order
// unless a tie-break made a later seat the leader), LeaderScore and
// NumWinners. With no seat in the hand the old flags stay and are counted.
void DetermineWinners(PokerVar& pv);

// Tie-breaks for two evaluated seats with the same score: a (the leader) when
// a's hand is better, b when b's is, 0 for a tie.
std::uint8_t TieBreakHighCard(const PokerVar& pv, int a, int b);
std::uint8_t TieBreakPair(const PokerVar& pv, int a, int b);
std::uint8_t TieBreakTwoPairs(const PokerVar& pv, int a, int b);
std::uint8_t TieBreakTrips(const PokerVar& pv, int a, int b);
std::uint8_t TieBreakStraight(const PokerVar& pv, int a, int b);
std::uint8_t TieBreakFlush(const PokerVar& pv, int a, int b);
std::uint8_t TieBreakFullHouse(const PokerVar& pv, int a, int b);
std::uint8_t TieBreakFours(const PokerVar& pv, int a, int b);

// Highest rank among the Board slots that is neither h nor l; 0 when none.
std::uint8_t HighestOtherBoardRank(const PokerVar& pv, int h, int l);
