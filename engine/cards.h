#pragma once
// Cards and card arrays shared by every part of the table.

#include <cstdint>

#include "engine/onebased.h"

// Suits 3..6 are also the code-page-437 bytes of the suit symbols.
enum : std::uint8_t { kHearts = 3, kDiamonds = 4, kClubs = 5, kSpades = 6 };
constexpr std::uint8_t kAce = 14;

struct TCardRec {
    std::uint8_t Rank = 0;     // 2..14, 14 the ace; 0 = no card in this slot
    std::uint8_t Suit = 0;     // 3 hearts, 4 diamonds, 5 clubs, 6 spades
    std::uint8_t Marked = 0;   // set by the evaluator in combination card lists
    std::uint8_t OnBoard = 0;  // 1 = a board card

    // Same card: rank and suit equal (the marks do not count).
    bool sameCard(const TCardRec& o) const { return Rank == o.Rank && Suit == o.Suit; }
    bool present() const { return Rank != 0; }
    friend bool operator==(const TCardRec&, const TCardRec&) = default;
};
static_assert(sizeof(TCardRec) == 4);

// Rank + Suit * 256, the key a card array is searched by.
constexpr std::uint16_t CardKey(const TCardRec& c) {
    return static_cast<std::uint16_t>(c.Rank + c.Suit * 256);
}
constexpr TCardRec MakeCard(int rank, int suit) {
    return TCardRec{static_cast<std::uint8_t>(rank), static_cast<std::uint8_t>(suit), 0, 0};
}

using TSevenCards = OneBased<TCardRec, 7>;  // hole cards 1..2, board cards 3..7
using TFiveCards = OneBased<TCardRec, 5>;
using THoleCards = OneBased<TCardRec, 2>;

// "23456789TJQKA", index rank - 2.
inline constexpr char RankChars[] = "23456789TJQKA";
// "HDCS", index suit - 3.
inline constexpr char SuitChars[] = "HDCS";
