/*
 * Answers read-only questions about a seat's hole cards, the board dealt so far and the seat's
 * last evaluation. Board searches stop at the number of board cards dealt. Each Hole*Rank helper
 * returns its combination's rank only when HoleCardsAt finds a hole card among that combination's
 * cards. HandUsesHoleCard picks the helper that matches the seat's score category.
 */
#include "engine/queries.h"

#include <bit>

namespace {

bool anySuit(int suit) { return suit < kHearts || suit > kSpades; }

int boardCount(const PokerVar& pv) {
    // The first two dealt cards are hole cards, so the board count is CardsDealt - 2, kept within
    // 0..5. For example, CardsDealt 5 gives the flop's 3, and CardsDealt 9 still gives 5.
    const int k = pv.CardsDealt - 2;
    return k < 0 ? 0 : (k > 5 ? 5 : k);
}

}  // namespace

bool FirstFacingBet(const PokerVar& pv) {
    const int seat = pv.CurrentSeat;
    // A seat or street out of range, or no raise yet, means no bet is faced.
    if (seat < 1 || seat > kSeats || pv.Street < 1 || pv.Street > 4 || !pv.RaiseMade) return false;
    const TStreetRec& r = pv.PlayerRec[seat][pv.Street];
    // An action below kActOpen counts as not yet answered, and so does a fold that is the seat's
    // only action.
    return r.Action < kActOpen || (r.Action == kActFold && r.ActionCount == 1);
}

bool HasHoleCard(const PokerVar& pv, int seat, int rank, int suit) {
    for (int k = 1; k <= 2; ++k) {
        const TCardRec& c = pv.SeatCards[seat][k];
        if (c.Rank == rank && (anySuit(suit) || c.Suit == suit)) return true;
    }
    return false;
}

bool BoardHasCard(const PokerVar& pv, int rank, int suit) {
    const int k = boardCount(pv);
    for (int i = 1; i <= k; ++i) {
        const TCardRec& c = pv.Board[i];
        if (c.Rank == rank && (anySuit(suit) || c.Suit == suit)) return true;
    }
    return false;
}

std::uint8_t FirstBoardCardAbove(const PokerVar& pv, int rank, int suit) {
    const int k = boardCount(pv);
    for (int i = 1; i <= k; ++i) {
        // The first match in SortedBoard order is the one returned.
        const TCardRec& c = pv.SortedBoard[i];
        if (c.Rank > rank && (anySuit(suit) || c.Suit == suit)) return c.Rank;
    }
    return 0;
}

std::uint8_t HolePairRank(const PokerVar& pv, int seat) {
    const THandEvalRec& e = pv.SeatEval[seat];
    return e.PairRank() != 0 && e.HoleCardsAt(e.PairAt(), 2) != 0 ? e.PairRank() : 0;
}

std::uint8_t HoleTwoPairsRank(const PokerVar& pv, int seat) {
    const THandEvalRec& e = pv.SeatEval[seat];
    return e.TwoPairHigh() != 0 && e.HoleCardsAt(e.TwoPairAt(), 4) != 0 ? e.TwoPairHigh() : 0;
}

std::uint8_t HoleTripsRank(const PokerVar& pv, int seat) {
    const THandEvalRec& e = pv.SeatEval[seat];
    return e.TripsRank() != 0 && e.HoleCardsAt(e.TripsAt(), 3) != 0 ? e.TripsRank() : 0;
}

std::uint8_t HoleFoursRank(const PokerVar& pv, int seat) {
    const THandEvalRec& e = pv.SeatEval[seat];
    return e.FoursRank() != 0 && e.HoleCardsAt(e.FoursAt(), 4) != 0 ? e.FoursRank() : 0;
}

std::uint8_t HoleFullHouseRank(const PokerVar& pv, int seat) {
    const THandEvalRec& e = pv.SeatEval[seat];
    if (e.FullTrips() == 0) return 0;
    // The rank comes from the first of the five cards that is not on the board. A zero rank is an
    // empty slot and is skipped.
    for (const TCardRec& c : e.FullCards())
        if (c.OnBoard == 0 && c.Rank != 0) return c.Rank;
    return 0;
}

bool HandUsesHoleCard(const PokerVar& pv, int seat) {
    std::uint8_t rank = 0;
    switch (pv.Score[seat].Second) {
        case kHighCard: return true;
        case kOnePair: return HolePairRank(pv, seat) != 0;
        case kTwoPairs: return HoleTwoPairsRank(pv, seat) != 0;
        case kTrips: return HoleTripsRank(pv, seat) != 0;
        // rank is only the out-parameter the window helpers need, and its value is thrown away.
        // With m = 5, only a full five-card window counts.
        case kStraight: return HoleCardsInStraight(pv, seat, 5, rank) != 0;
        case kFlush: return HoleCardsInFlush(pv, seat, 5, rank) != 0;
        case kFullHouse: return HoleFullHouseRank(pv, seat) != 0;
        case kFours: return HoleFoursRank(pv, seat) != 0;
        case kStraightFlush: return HoleCardsInStrFlush(pv, seat, 5, rank) != 0;
        default: return false;  // not evaluated: nothing is made of the hole cards
    }
}

int CountRank(const TCardRec* cards, int n, int rank) {
    int count = 0;
    for (int i = 0; i < n; ++i) count += cards[i].Rank == rank;
    return count;
}

std::uint8_t HighestUnpairedRank(const PokerVar& pv, int seat) {
    // At most 7 cards are counted, even when CardsDealt is larger.
    const int n = pv.CardsDealt > 7 ? 7 : pv.CardsDealt;
    const TSevenCards& c = pv.SortedCards[seat];
    for (int i = 1; i <= n; ++i) {
        const std::uint8_t r = c[i].Rank;
        // This returns the first rank in sorted order that appears exactly once. For example,
        // 13,13,9,9,5 gives 5.
        if (CountRank(c, n, r) == 1) return r;
    }
    return 0;
}
