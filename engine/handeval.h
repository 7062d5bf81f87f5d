#pragma once
// The hand evaluator: two to seven cards become a hand score and an
// evaluation record with the made combinations, their cards and the draw
// measures (straight and flush windows) that the players and queries read.

#include "engine/cards.h"
#include "engine/handscore.h"
#include "engine/pokervar.h"

// Copies the first n (2..7) source cards into sorted, sorts them by rank,
// highest first (equal ranks keep their source order), and fills score and
// rec. score.Second holds the secondary rank (low pair of two pairs, pair of
// a full house). sorted must hold n cards; it may not alias source.
void EvaluateHand(const TCardRec* source, TCardRec* sorted, THandScore& score, int n,
                  THandEvalRec& rec);
// The same evaluation by the build for processors without the vector
// instructions, whatever this processor has: tests hold both builds to the
// same outputs with it.
void EvaluateHandPlain(const TCardRec* source, TCardRec* sorted, THandScore& score, int n,
                       THandEvalRec& rec);
template <std::size_t N, std::size_t M>
void EvaluateHand(const OneBased<TCardRec, N>& source, OneBased<TCardRec, M>& sorted,
                  THandScore& score, int n, THandEvalRec& rec) {
    EvaluateHand(source.items.data(), sorted.items.data(), score, n, rec);
}

// Evaluates the seat's CardsDealt cards into its SortedCards, Score and
// SeatEval; Score.Second then holds the category (Score / 100).
void EvaluateSeat(PokerVar& pv, int seat);
// With the flop out, evaluates the board into SortedBoard, BoardScore and
// BoardEval (Second keeps the secondary rank); before it, clears BoardEval
// and leaves BoardScore alone.
void EvaluateBoard(PokerVar& pv);
// Clears every seat's SortedCards, then evaluates each seat in the hand or
// holding a card at position CardsDealt, seats 1..10 in order.
void EvaluateAllSeats(PokerVar& pv);
// Every seat's Score and BoardScore := 0; with the table shown, both labels
// of every seat become blank.
void ClearScores(PokerVar& pv);
