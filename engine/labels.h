#pragma once
// What the table shows of a hand: the category and rank labels, the best
// five cards and the short text of a row of cards.

#include <cstdint>
#include <string>

#include "engine/pokervar.h"
#include "engine/table.h"

// CategoryLabel of the seat := the name of its category (Score.Second), or
// "Error" outside 1..9.
void MakeCategoryName(PokerVar& pv, int seat);
// RankLabel of the seat := " " + rank name + suffix ("s", "es" for sixes,
// " Hi" for straights and flushes, none for high card).
void MakeRankName(PokerVar& pv, int seat);
// Both labels of every seat in the hand or holding a card at position CardsDealt.
void UpdateHandLabels(PokerVar& pv);
// The five cards of the seat's made hand with its kickers; all empty while
// fewer than five cards are dealt or the category is unknown.
void GetBestFive(const PokerVar& pv, int seat, TFiveCards& five);
// five := the n cards of combo plus the 5 - n highest other cards of the
// seat, in the seat's sorted order.
void AddKickers(const PokerVar& pv, int seat, const TCardRec* combo, int n, TFiveCards& five);
// Each card as rank character and suit byte ("--" for an empty card), no
// separators; at most 40 characters.
std::string CardsText(const TCardRec* cards, int count);
template <std::size_t N>
std::string CardsText(const OneBased<TCardRec, N>& cards, int count) {
    return CardsText(cards.items.data(), count < static_cast<int>(N) ? count : static_cast<int>(N));
}
// Rebuilds the hand labels and shows the winners and the result.
void ShowHandResult(Table& t);
// With five or more cards dealt the text of the best five, else the RankLabel.
std::string HandText(const PokerVar& pv, int seat);
