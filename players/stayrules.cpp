/*
 * Decides whether the deciding seat's own stay rules let it keep playing. Each seat has, per
 * street, items with a Value and a Rank. Value 0 turns an item off, 255 reads as 2, and other
 * values are counts. StayRulesSatisfied sets StayFlag for the seat to 1 when nothing is owed, when
 * the hand is above a full house, or when any item holds. On the river, RiverBetRules instead
 * keeps the flag only for hands in a category whose item is marked 255 and reaches its rank.
 * GetStayRule and StraightRuleHolds expose the same readings to other rules.
 */
#include "players/stayrules.h"

#include "engine/queries.h"
#include "players/boardread.h"
#include "players/strategy.h"

namespace {

const TStayItem& Item(const PokerVar& pv, int street, int item) {
    return pv.StayRules[pv.CurrentSeat][street][item];
}

bool ValidStreet(const PokerVar& pv) { return pv.Street >= 1 && pv.Street <= 4; }

// A combination rule holds only when the combination exists.
bool RankReaches(int found, int rank) { return found != 0 && found >= rank; }

// Item of the seat's rules of the street holds with the count v.
bool ItemHolds(const PokerVar& pv, int seat, const TStayStreet& rules, int item, int v) {
    const auto& ev = pv.SeatEval[seat];
    const int rank = rules[item].Rank;
    switch (item) {
        case kStayHighCards: {
            // A count above the seat's cards (only a damaged file holds one)
            // cannot be met.
            const int dealt = pv.CardsDealt < 7 ? pv.CardsDealt : 7;
            // v counts from the highest card: v 2 with rank 10 needs the second-highest card at
            // rank 10 or above.
            return v <= dealt && pv.SortedCards[seat][v].Rank >= rank;
        }
        case kStayStraight: return StraightRuleHolds(pv, v, 0, rules[kStayStraight].Rank);
        // The inside item allows as many gaps as its own Rank, with the straight item's Rank as
        // the top.
        case kStayInside: return StraightRuleHolds(pv, v, rank, rules[kStayStraight].Rank);
        case kStayFlush: return rank <= ev.FlushTop() && HoleCardInFlush(pv, seat, v);
        case kStayPair: return RankReaches(HolePairRank(pv, seat), rank);
        case kStayKicker: {
            if (ev.PairRank() == 0) return false;
            // Needs a pair, plus an unpaired hole card of at least rank that no board card tops.
            const int k = HighestUnpairedRank(pv, seat);
            return k != 0 && k >= rank && HasHoleCard(pv, seat, k, 0) &&
                   !AnyBoardCardAbove(pv, k, 0);
        }
        case kStayTwoPairs: return RankReaches(HoleTwoPairsRank(pv, seat), rank);
        case kStayTrips: return RankReaches(HoleTripsRank(pv, seat), rank);
        default: return false;
    }
}

}  // namespace

std::uint8_t GetStayRule(const PokerVar& pv, int item) {
    if (!ValidStreet(pv)) return 0;
    const std::uint8_t v = Item(pv, pv.Street, item).Value;
    // 255 reads as 2 here, as in StayRulesSatisfied.
    return v == 255 ? 2 : v;
}

bool StraightRuleHolds(const PokerVar& pv, int count, int holes, int rank) {
    // holes is the number of gaps allowed, and count is raised to at least 1.
    const auto& ev = pv.SeatEval[pv.CurrentSeat];
    // A window of at least one card, and at least count.
    return ev.StraightGaps() <= holes && ev.StraightTop() >= rank &&
           HoleCardInStraight(pv, pv.CurrentSeat, count > 1 ? count : 1);
}

void RiverBetRules(PokerVar& pv) {
    const int seat = pv.CurrentSeat;
    // Owing nothing keeps the flag set by StayRulesSatisfied.
    if (pv.ToCall[seat] == Money()) return;
    const int score = pv.Score[seat].Score;
    if (score > MakeScore(kStraightFlush)) return;
    for (int k = kRiverFours; k <= kRiverPair; ++k) {
        const TStayItem& item = Item(pv, kRiverStreet, k);
        // Only items marked 255 keep the seat in, and only for a score in that item's category at
        // or above its rank.
        if (item.Value != 255) continue;
        const int cat = RiverItemCategory(k);
        if (ScoreCategory(score) == cat && score >= MakeScore(cat, item.Rank)) return;
    }
    pv.ComputerWork.StayFlag[seat] = 0;
}

void StayRulesSatisfied(PokerVar& pv) {
    const int seat = pv.CurrentSeat;
    auto& flagOut = pv.ComputerWork.StayFlag[seat];
    // The flag starts set and is cleared only when no exit below keeps it.
    flagOut = 1;
    if (pv.Street == 4) {
        RiverBetRules(pv);
        return;
    }
    if (pv.ToCall[seat] == Money()) return;
    // A hand above a full house always stays.
    if (pv.Score[seat].Score > MakeScore(kFullHouse)) return;
    if (ValidStreet(pv)) {
        // The seat's rules of this street, read once (GetStayRule per item),
        // tried in this order.
        const auto& rules = pv.StayRules[seat][pv.Street];
        const auto holds = [&](int item) {
            const std::uint8_t raw = rules[item].Value;
            return raw != 0 && ItemHolds(pv, seat, rules, item, raw == 255 ? 2 : raw);
        };
        // Any one item holding keeps the seat in; the checks stop at the first that holds.
        if (holds(kStayHighCards) || holds(kStayStraight) || holds(kStayInside) ||
            holds(kStayFlush) || holds(kStayTrips) || holds(kStayTwoPairs) || holds(kStayPair) ||
            holds(kStayKicker))
            return;
    }
    flagOut = 0;
}
