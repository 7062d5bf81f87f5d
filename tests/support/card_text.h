#pragma once
// Cards written as text for the tests of every folder: "As" (or "AS") is
// the ace of spades; ranks 2..9 T J Q K A, suits h d c s in either case.

#include <array>
#include <cctype>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/cards.h"

namespace cardtext {

// One card of two characters; a text that is no card throws.
inline TCardRec Card(const std::string& t) {
    const char* suits = "hdcs";
    const char* r = t.size() == 2 && t[0] ? std::strchr(RankChars, t[0]) : nullptr;
    const char* s = t.size() == 2 && t[1]
                        ? std::strchr(suits, std::tolower(static_cast<unsigned char>(t[1])))
                        : nullptr;
    if (!r || !s) throw std::invalid_argument("bad card " + t);
    return MakeCard(static_cast<int>(r - RankChars) + 2, static_cast<int>(s - suits) + kHearts);
}

// The cards of a text of two-character cards, with or without spaces
// between them ("Ah Kd" or "AhKd").
inline std::vector<TCardRec> Cards(std::string text) {
    std::erase_if(text, [](char ch) { return std::isspace(static_cast<unsigned char>(ch)); });
    if (text.size() % 2) throw std::invalid_argument("bad cards " + text);
    std::vector<TCardRec> out;
    for (std::size_t i = 0; i < text.size(); i += 2) out.push_back(Card(text.substr(i, 2)));
    return out;
}

// The 52 cards in the engine's order: 2..A of hearts, then of diamonds,
// clubs and spades.
inline std::array<TCardRec, 52> FullDeck() {
    std::array<TCardRec, 52> deck;
    for (int i = 0; i < 52; ++i)
        deck[static_cast<std::size_t>(i)] = MakeCard(2 + i % 13, kHearts + i / 13);
    return deck;
}

// The texts of the 52 cards, rank by rank: "2h", "2d", "2c", "2s", "3h" ...
inline std::vector<std::string> DeckTexts() {
    std::vector<std::string> deck;
    for (const char* r = RankChars; *r; ++r)
        for (char s : std::string("hdcs")) deck.push_back(std::string{*r, s});
    return deck;
}

// A board text of 0, 3, 4 or 5 cards (in turns, by round) taken from the
// deck's texts at from on: each street's board in every four rounds.
inline std::string StreetBoard(const std::vector<std::string>& deck, int round, int from) {
    const int cards = std::array<int, 4>{0, 3, 4, 5}[static_cast<std::size_t>(round % 4)];
    std::string board;
    for (int i = 0; i < cards; ++i) board += deck[static_cast<std::size_t>(from + i)] + " ";
    return board;
}

// A card as the engine writes it ("AH"); "--" for no card.
inline std::string EngineText(const TCardRec& c) {
    if (!c.Rank) return "--";
    return std::string(1, RankChars[c.Rank - 2]) + SuitChars[c.Suit - 3];
}

}  // namespace cardtext
