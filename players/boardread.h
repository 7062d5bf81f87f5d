#pragma once
// Reading the deciding seat's cards against the board: pairing and overpair
// predicates, own draws, strength against the board, the coin flip, the pot
// odds, and whether the board (or an opponent's hand) should make the seat
// give up. All of them work on the last evaluation of the cards dealt.

#include <cstdint>

#include "engine/table.h"

// The k-th highest dealt board card (1..5) has the rank of a hole card.
bool BoardCardPaired(const PokerVar& pv, int seat, int k);
bool TopBoardCardPaired(const PokerVar& pv, int seat);
bool SecondBoardCardPaired(const PokerVar& pv, int seat);
bool ThirdBoardCardPaired(const PokerVar& pv, int seat);
// A pocket pair that no dealt board card tops (a card of the same rank does not).
bool HasOverpair(const PokerVar& pv, int seat);
// Some dealt board card ranks above rank (of the suit, when 3..6).
bool AnyBoardCardAbove(const PokerVar& pv, int rank, int suit);
// The seat's two pairs, or trips, are not made of board cards alone.
bool TwoPairsUseHole(const PokerVar& pv, int seat);
bool TripsUseHole(const PokerVar& pv, int seat);
// n or more cards of one suit with a hole card among the top cards; rank :=
// the highest such hole card.
bool OwnFlushDraw(const PokerVar& pv, int seat, int n, std::uint8_t& rank);
bool OwnFlushDraw(const PokerVar& pv, int seat, int n);
// n or more cards in the best straight window with a hole card among them;
// rank := that hole card's rank.
bool OwnStraightDraw(const PokerVar& pv, int seat, int n, std::uint8_t& rank);
bool OwnStraightDraw(const PokerVar& pv, int seat, int n);
// The seat's made hand is clearly above what the board shows. Reads the
// deciding seat's Math trait and the board's draws. A decision reads it once,
// into StrongHand.
bool StrongVsBoard(const PokerVar& pv, int seat);
// One draw of Random(1000): true in 500 of 1000 cases.
bool CoinFlip(Table& t);
// PotOddsBasis := the deciding seat's pot odds as they stand now.
void PotOdds(PokerVar& pv);
// PotOdds, unless it already ran in this decision.
void PotOddsOnce(PokerVar& pv);
// What the pot may pay over what staying to the river may cost, by the last
// weighed pot odds (0 when it costs nothing). Every sum is kept as a money
// value, as the table keeps its amounts.
Money PotOddsRatio(const PokerVar& pv);
// The deciding seat's own draw is worth chasing. straightNeed and flushNeed
// are the straight and flush needs (the Value of the seat's straight and flush
// stay items, or 4 or 5), own its score and ownCat the lowest score of own's
// category (MakeScore(ScoreCategory(own))), against the score the seat is
// measured against.
bool DrawWorthChasing(const PokerVar& pv, int straightNeed, int flushNeed, int own, int ownCat,
                      int against);
// true when the deciding seat should give up against a hand of score
// against; runs PotOdds after the flop, reads StrongHand. Draws nothing.
bool BoardThreat(PokerVar& pv, int against);
