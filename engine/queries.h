#pragma once
// Read-only questions about a seat's cards, the board and the seat's last
// evaluation. Ranks are 2..14 with 0 for none; a suit outside 3..6 means any
// suit. A card with OnBoard = 0 is a hole card.

#include <bit>
#include <cstdint>

#include "engine/pokervar.h"

// Both hole cards (SeatCards 1 and 2) rank above rank.
inline bool BothHoleCardsAbove(const PokerVar& pv, int seat, int rank) {
    return pv.SeatCards[seat][1].Rank > rank && pv.SeatCards[seat][2].Rank > rank;
}
// The seat to act faces a raise it has not answered on this street: RaiseMade
// and its Action is below OPEN, or it is a FOLD as its only action.
bool FirstFacingBet(const PokerVar& pv);
// Hole card 1 or 2 has the rank (and the suit, when 3..6).
bool HasHoleCard(const PokerVar& pv, int seat, int rank, int suit);
// A dealt board card has the rank (and the suit, when 3..6); false before the flop.
bool BoardHasCard(const PokerVar& pv, int rank, int suit);
// The seat's score is above BoardScore.
inline bool BeatsBoard(const PokerVar& pv, int seat) {
    return pv.Score[seat].Score > pv.BoardScore.Score;
}
// Highest dealt board card above rank (of the suit, when 3..6); 0 when none.
std::uint8_t FirstBoardCardAbove(const PokerVar& pv, int rank, int suit);
// Rank of the seat's saved hole cards when they pair, else 0.
inline std::uint8_t PocketPairRank(const PokerVar& pv, int seat) {
    const THoleCards& h = pv.HoleCards[seat];
    return h[1].Rank == h[2].Rank ? h[1].Rank : 0;
}
// The pocket pair's rank when no dealt board card ranks above it, else 0.
inline std::uint8_t OverpairRank(const PokerVar& pv, int seat) {
    const std::uint8_t p = PocketPairRank(pv, seat);
    return p != 0 && FirstBoardCardAbove(pv, p, 0) == 0 ? p : 0;
}
// Highest dealt board card above the seat's one pair (any board card when it
// has no one pair); 0 when none.
inline std::uint8_t OvercardToPair(const PokerVar& pv, int seat) {
    return FirstBoardCardAbove(pv, pv.SeatEval[seat].PairCards()[1].Rank, 0);
}
// The combination's rank when a hole card is part of it, else 0.
std::uint8_t HolePairRank(const PokerVar& pv, int seat);
std::uint8_t HoleTwoPairsRank(const PokerVar& pv, int seat);
std::uint8_t HoleTripsRank(const PokerVar& pv, int seat);
std::uint8_t HoleFoursRank(const PokerVar& pv, int seat);
// Rank of the first hole card among the full house's five cards (triple
// first); 0 when none or no full house.
std::uint8_t HoleFullHouseRank(const PokerVar& pv, int seat);
// Hole cards among the first count cards of a window's card list at the
// positions at; rank := the first one's, in a wheel the first one that is
// not the ace (a lone ace gives 14).
inline int HoleCardsInWindow(const THandEvalRec& e, std::uint8_t at, int count, int top,
                             std::uint8_t& rank) {
    const unsigned holes = e.HoleCardsAt(at, count);
    const unsigned next = holes & (holes - 1);
    // Position 7 holds no card: rank 0 when there is no hole card.
    const std::uint8_t first = e.CardAt(std::countr_zero(holes | 0x80u)).Rank;
    const bool wheelAce = top <= 5 && first == kAce && next != 0;
    rank = wheelAce ? e.CardAt(std::countr_zero(next)).Rank : first;
    return std::popcount(holes);
}
// HoleCardsInFlush(...) != 0 and HoleCardsInStraight(...) != 0: the yes-or-no
// draw checks read only the cards' board marks, not the rank.
inline bool HoleCardInFlush(const PokerVar& pv, int seat, int m) {
    const THandEvalRec& e = pv.SeatEval[seat];
    return e.FlushCount() >= m && e.HoleCardsAt(e.FlushAt(), e.FlushCount()) != 0;
}
inline bool HoleCardInStraight(const PokerVar& pv, int seat, int m) {
    const THandEvalRec& e = pv.SeatEval[seat];
    return e.StraightCount() >= m && e.HoleCardsAt(e.StraightAt(), e.StraightCount()) != 0;
}
// Hole cards among the top cards of the flush suit when FlushCount >= m,
// else 0; rank := the highest of them (0 when none).
inline int HoleCardsInFlush(const PokerVar& pv, int seat, int m, std::uint8_t& rank) {
    const THandEvalRec& e = pv.SeatEval[seat];
    const int count = e.FlushCount() < m ? 0 : e.FlushCount();
    // A flush has no wheel (a top of 14 never takes the wheel's rule).
    return HoleCardsInWindow(e, e.FlushAt(), count, kAce, rank);
}
// Hole cards in the best straight window when StraightCount >= m, else 0;
// rank as HoleCardsInWindow gives it (0 when none).
inline int HoleCardsInStraight(const PokerVar& pv, int seat, int m, std::uint8_t& rank) {
    const THandEvalRec& e = pv.SeatEval[seat];
    const int count = e.StraightCount() < m ? 0 : e.StraightCount();
    return HoleCardsInWindow(e, e.StraightAt(), count, e.StraightTop(), rank);
}
// As HoleCardsInStraight on the straight-flush window.
inline int HoleCardsInStrFlush(const PokerVar& pv, int seat, int m, std::uint8_t& rank) {
    const THandEvalRec& e = pv.SeatEval[seat];
    const int count = e.StrFlushCount() < m ? 0 : e.StrFlushCount();
    return HoleCardsInWindow(e, e.StrFlushAt(), count, e.StrFlushTop(), rank);
}
// The seat's made hand (by its category) uses a hole card; high card always does.
bool HandUsesHoleCard(const PokerVar& pv, int seat);
// How many of the first n cards have the rank.
int CountRank(const TCardRec* cards, int n, int rank);
template <std::size_t N>
int CountRank(const OneBased<TCardRec, N>& cards, int n, int rank) {
    return CountRank(cards.items.data(), n < static_cast<int>(N) ? n : static_cast<int>(N), rank);
}
// The highest rank that occurs once among the seat's CardsDealt sorted cards; 0 when none.
std::uint8_t HighestUnpairedRank(const PokerVar& pv, int seat);
