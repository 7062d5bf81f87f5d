#pragma once
// Reading the deciding seat's cards against the board: pairing and overpair
// predicates, own draws, strength against the board, the coin flip, the pot
// odds, and whether the board (or an opponent's hand) should make the seat
// give up. All of them work on the last evaluation of the cards dealt.

#include <cstdint>

#include "engine/queries.h"
#include "engine/table.h"

// The small predicates are defined here: a decision asks them many times.

// The k-th highest dealt board card (1..5) has the rank of a hole card.
inline bool BoardCardPaired(const PokerVar& pv, int seat, int k) {
    const int boardCards = pv.CardsDealt > 2 ? pv.CardsDealt - 2 : 0;
    if (k < 1 || k > boardCards) return false;
    const int r = pv.SortedBoard[k].Rank;
    return r != 0 && (pv.SeatCards[seat][1].Rank == r || pv.SeatCards[seat][2].Rank == r);
}
inline bool TopBoardCardPaired(const PokerVar& pv, int seat) {
    return BoardCardPaired(pv, seat, 1);
}
inline bool SecondBoardCardPaired(const PokerVar& pv, int seat) {
    return BoardCardPaired(pv, seat, 2);
}
inline bool ThirdBoardCardPaired(const PokerVar& pv, int seat) {
    return BoardCardPaired(pv, seat, 3);
}
// A pocket pair that no dealt board card tops (a card of the same rank does not).
inline bool HasOverpair(const PokerVar& pv, int seat) { return OverpairRank(pv, seat) != 0; }
// Some dealt board card ranks above rank (of the suit, when 3..6).
inline bool AnyBoardCardAbove(const PokerVar& pv, int rank, int suit) {
    return FirstBoardCardAbove(pv, rank, suit) != 0;
}
// The seat's two pairs, or trips, are not made of board cards alone.
inline bool TwoPairsUseHole(const PokerVar& pv, int seat) {
    return HoleTwoPairsRank(pv, seat) != 0;
}
inline bool TripsUseHole(const PokerVar& pv, int seat) { return HoleTripsRank(pv, seat) != 0; }
// The seat's made hand is clearly above what the board shows. Reads the
// deciding seat's Math trait and the board's draws. A decision reads it once,
// into StrongHand.
bool StrongVsBoard(const PokerVar& pv, int seat);
// One draw of Random(1000): true in 500 of 1000 cases.
inline bool CoinFlip(Table& t) { return t.Random(1000) + 1 < 501; }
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
