#pragma once
// The deck: building, shuffling, starting a hand and dealing card by card.
// Only the first DeckCount cards of Deck take part; rigged cards are moved
// behind them.

#include "engine/table.h"

// Deck := hearts 2..A, diamonds, clubs, spades (cards 1..52), DeckCount := 52;
// in a rigged game the rigged cards in force are set aside.
void NewDeck(Table& t);
// Seeds the generator from the clock, then four shuffle passes.
void ShuffleDeck(Table& t);
// One shuffle pass over the cards in play; NextCard := 1.
void ShuffleOnce(Table& t);
// Starts a hand: clears it, moves the button, takes the antes, reshuffles and
// deals two hole cards to every seated player from the dealer's left.
void StartHand(Table& t);
// Deals n (0..5) more cards to every player in the hand, then sets the street.
void DealCards(Table& t, int n);
// Hole card k (1 or 2) to every seated player from the seat after the dealer.
void DealHoleCard(Table& t, int k);
// Board card k (3..7), copied to every seat still in the hand.
void DealBoardCard(Table& t, int k);
// The board cards a rabbit hunt turns up: out[p] for each place p the hand
// did not deal (CardsDealt - 1 .. 5), the other places empty. In a rigged
// game a rigged board card comes at its place; the open places take the deck
// cards from NextCard on, in order. A card already on the table (a seat's
// hole card, a dealt board card) or taken for another place is passed over:
// a replay, a new deck or a new rig since the hand may have put it there.
// The same state gives the same cards; nothing is changed.
void RabbitHuntCards(const PokerVar& pv, TFiveCards& out);
// Street := CardsDealt - 3 once the flop is out, else 1.
void SetStreet(PokerVar& pv);
// Cards held in betting round street (1..4): 2, 5, 6, 7.
int CardsForStreet(int street);
// Moves every rigged card in force behind the cards in play; DeckCountSaved := DeckCount.
void RemoveRiggedCards(PokerVar& pv);
// Moves the card behind the cards in play when it is among them.
void RemoveCard(PokerVar& pv, const TCardRec& card);
// 1-based index of the first of the first count cards equal to card (rank
// and suit), 0 when none.
int FindCard(const TCardRec* cards, int count, const TCardRec& card);
template <std::size_t N>
int FindCard(const OneBased<TCardRec, N>& cards, int count, const TCardRec& card) {
    return FindCard(cards.items.data(), count < static_cast<int>(N) ? count : static_cast<int>(N),
                    card);
}
// The seat's sorted cards hold a card of that rank.
bool HasRank(const PokerVar& pv, int seat, int rank);
// A pending Enter or left click: AutoEnter := 1, and the pauses stop for the
// hand with "Rush through play".
void CheckEnterRush(Table& t);
// The pause after a dealt card: DelayForCard face up, a third of it face down.
void CardDealDelay(Table& t);
