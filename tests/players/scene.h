#pragma once
// A small table for decision tests: seats with their hole cards, the board
// dealt so far, the betting state, the deciding seat's traits, and a way to
// fix the generator's next draw.

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "engine/seats.h"
#include "players/decide.h"
#include "support/card_text.h"
#include "support/fake_ui.h"

namespace scene {

using cardtext::Card;
using cardtext::Cards;

inline TStyleRec Traits(int tight, int bluff, int alert, int math, int calm, int reading,
                        int betting) {
    TStyleRec r;
    r.Tight = static_cast<std::uint8_t>(tight);
    r.Bluff = static_cast<std::uint8_t>(bluff);
    r.Alert = static_cast<std::uint8_t>(alert);
    r.Math = static_cast<std::uint8_t>(math);
    r.Calmness = static_cast<std::uint8_t>(calm);
    r.Reading = static_cast<std::uint8_t>(reading);
    r.Betting = static_cast<std::uint8_t>(betting);
    r.Total = static_cast<std::uint8_t>(tight + bluff + alert + math + calm + reading + betting);
    return r;
}

// Seeds the generator so that its next Random(n) gives v.
inline void ForceNextDraw(RandomGenerator& rng, std::uint32_t n, std::uint32_t v) {
    const std::uint64_t target = ((static_cast<std::uint64_t>(v) << 32) + n - 1) / n;
    std::uint32_t inv = 134775813u;  // Newton's iteration for the inverse mod 2^32
    for (int i = 0; i < 5; ++i) inv *= 2u - 134775813u * inv;
    rng.setSeed((static_cast<std::uint32_t>(target) - 1u) * inv);
}

struct Scene {
    FakeTable ft;
    PokerVar& pv;
    TComputerWork& w;

    Scene() : pv(ft.pv()), w(ft.pv().ComputerWork) {
        pv.BetLimits.Limit1 = 2;
        pv.BetLimits.Limit2 = 2;
        pv.BetLimits.Limit3 = 4;
        pv.BetLimits.Limit4 = 4;
        pv.FixedLimits = 1;
        pv.MaximumRaises = 3;
        pv.Dealer = 10;
    }

    // Seat s in the hand with its two hole cards.
    Scene& hole(int s, const std::string& cards) {
        auto c = Cards(cards);
        pv.Playing[s] = 1;
        pv.InHand[s] = 1;
        pv.AutoPlay[s] = 1;
        pv.SeatCards[s] = TSevenCards{};
        pv.SeatCards[s][1] = c.at(0);
        pv.SeatCards[s][2] = c.at(1);
        return *this;
    }

    // The board dealt so far; sets CardsDealt, Street, the seats' seven
    // cards, every evaluation and the betting order of a fresh round.
    Scene& board(const std::string& cards) {
        auto c = Cards(cards);
        pv.Board = TFiveCards{};
        for (int i = 0; i < std::ssize(c); ++i) {
            c[i].OnBoard = 1;
            pv.Board[i + 1] = c[i];
        }
        pv.CardsDealt = static_cast<std::uint8_t>(2 + c.size());
        pv.Street = c.empty() ? 1 : static_cast<std::uint8_t>(c.size() - 1);
        for (int s : AllSeats()) {
            if (!pv.InHand[s]) continue;
            for (int i = 0; i < std::ssize(c); ++i) pv.SeatCards[s][3 + i] = c[i];
            THoleCards h;
            h[1] = pv.SeatCards[s][1];
            h[2] = pv.SeatCards[s][2];
            if (h[2].Rank > h[1].Rank) std::swap(h[1], h[2]);
            pv.HoleCards[s] = h;
        }
        EvaluateAll(pv);
        CountPlayers(pv);
        SetFirstToAct(pv);
        SetClosingSeat(pv, pv.FirstToAct);
        order();
        return *this;
    }

    // Renumbers the betting order from FirstToAct and LastRaiser.
    Scene& order() {
        BettingOrder(pv, pv.FirstToAct, pv.OrderFromFirst);
        BettingOrder(pv, pv.LastRaiser, pv.OrderFromRaiser);
        return *this;
    }

    // The deciding seat with its traits; loads them and the board summaries
    // into the working variables as a decision does.
    Scene& decider(int seat, const TStyleRec& traits) {
        pv.CurrentSeat = static_cast<std::uint8_t>(seat);
        pv.Styles[seat] = traits;
        PrepareDecision(pv);
        return *this;
    }

    Scene& owe(Money m) {
        pv.ToCall[pv.CurrentSeat] = m;
        return *this;
    }

    // Pot odds last weighed at a ratio of r: on the river, 1 owed, nobody
    // left to call.
    Scene& potOdds(Money r) {
        w.PotOddsBasis = TPotOddsBasis{};
        w.PotOddsBasis.Pot = r;
        w.PotOddsBasis.Owed = 1;
        w.PotOddsBasis.Street = 4;
        return *this;
    }

    void nextDraw(std::uint32_t n, std::uint32_t v) { ForceNextDraw(ft.table.rng, n, v); }
    Table& table() { return ft.table; }
};

}  // namespace scene
