#pragma once
// Cards written as text ("Ah Kd Tc 2s") and a table dealt from such texts,
// for the tests of the evaluator, the labels, the queries and the winners.

#include <cstring>
#include <initializer_list>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/cards.h"
#include "engine/pokervar.h"
#include "engine/seats.h"
#include "support/card_text.h"

namespace hands {

using cardtext::Card;
using cardtext::Cards;

inline std::string Text(const TCardRec& c) {
    if (c.Rank < 2 || c.Rank > 14) return "--";
    return std::string(1, RankChars[c.Rank - 2]) + "hdcs"[(c.Suit - kHearts) & 3];
}

// The listed cards of a card array, space-separated, up to the first empty one.
template <std::size_t N>
std::string Text(const OneBased<TCardRec, N>& cards) {
    std::string s;
    for (const TCardRec& c : cards) {
        if (!c.Rank) break;
        s += (s.empty() ? "" : " ") + Text(c);
    }
    return s;
}

// Deals hole cards to the given seats and the board to all of them, sets
// CardsDealt, InHand and the saved hole cards, and evaluates everything.
inline void Deal(PokerVar& pv, std::initializer_list<std::pair<int, const char*>> holes,
                 const std::string& board) {
    const std::vector<TCardRec> b = Cards(board);
    pv.CardsDealt = static_cast<std::uint8_t>(2 + b.size());
    pv.Street = static_cast<std::uint8_t>(pv.CardsDealt >= 5 ? pv.CardsDealt - 3 : 1);
    pv.Board = TFiveCards{};
    for (int k = 0; k < std::ssize(b); ++k) {
        pv.Board[k + 1] = b[k];
        pv.Board[k + 1].OnBoard = 1;
    }
    for (int s : AllSeats()) {
        pv.InHand[s] = 0;
        pv.SeatCards[s] = TSevenCards{};
    }
    for (const auto& [s, text] : holes) {
        const std::vector<TCardRec> h = Cards(text);
        pv.InHand[s] = 1;
        for (int k = 0; k < std::ssize(h) && k < 2; ++k) pv.SeatCards[s][k + 1] = h[k];
        for (int k = 0; k < std::ssize(b); ++k) pv.SeatCards[s][k + 3] = pv.Board[k + 1];
        const bool firstHigher = h[0].Rank >= h[1].Rank;
        pv.HoleCards[s][1] = firstHigher ? h[0] : h[1];
        pv.HoleCards[s][2] = firstHigher ? h[1] : h[0];
    }
    EvaluateAll(pv);
}

}  // namespace hands
