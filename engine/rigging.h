#pragma once
// Rigged deals: the rigged cards in force, the card-pattern generator that
// draws a rigged deal's cards from the deck, the copy of the last deal into
// the rig record, and two small text helpers shared with the pattern check.

#include <bitset>
#include <span>
#include <string>
#include <string_view>

#include "engine/shortstring.h"
#include "engine/table.h"

using CharSet = std::bitset<256>;

// The card-pattern characters as a set (those of IsKindSymbol).
const CharSet& KindSymbols();

// RigHole and RigBoard := the record's fixed cards when RiggedGame is on and
// RiggedKindsOn off; otherwise both are cleared.
void LoadRiggedCards(PokerVar& pv);

// Draws this deal's rigged cards from the card patterns into RigHole and
// RigBoard (seats 1..10, then the board), out of the first DeckCount cards
// of Deck, and sets DeckCountSaved := DeckCount. A pattern that fits nothing
// leaves its cards unrigged.
void BuildRiggedKinds(Table& t);

// Splits the pattern into tokens and draws the out.size() cards (2 for a
// seat, 5 for the board) of the first token, in random order, that fits.
// False when none fits in three sweeps; out is then all zero.
bool MatchKindsPattern(Table& t, std::string_view pattern, std::span<TCardRec> out);

// Draws the cards of one token (at most 7 characters) into out, card 1
// first. On failure the deck is as before, out is all zero and the result
// is false.
bool MatchKind(PokerVar& pv, std::string_view token, std::span<TCardRec> out);

// Takes the first card in play (from NextCard on) whose rank lies in
// low..high, whose suit is suit (255 any) and is not excluded (254 none)
// out of the deck into out. False when none fits.
bool DrawMatchingCard(PokerVar& pv, int low, int high, int suit, TCardRec& out, int excluded);

// Copies the cards of the last deal (hole cards and the board cards dealt)
// into the record's fixed cards; slots not dealt become unrigged.
void StoreDealInRig(PokerVar& pv);

// The longest beginning of text whose characters all belong to set.
std::string LeadingRun(std::string_view text, const CharSet& set);

// Removes every blank (character 32) from text; the others keep their order.
void RemoveBlanks(std::string& text);
template <std::size_t N>
void RemoveBlanks(ShortString<N>& text) {
    std::string s = text.str();
    RemoveBlanks(s);
    text.assign(s);
}
