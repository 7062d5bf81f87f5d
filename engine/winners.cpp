#include "engine/winners.h"

#include <algorithm>

#include "engine/deck.h"
#include "engine/queries.h"
#include "engine/seats.h"

namespace {

using u8 = std::uint8_t;

u8 verdict(bool a, bool b, int seatA, int seatB) {
    if (a && !b) return static_cast<u8>(seatA);
    if (b && !a) return static_cast<u8>(seatB);
    return 0;
}

int cardsOut(const PokerVar& pv) { return pv.CardsDealt > 7 ? 7 : pv.CardsDealt; }

// Kicker scan of one pair and of trips: ranks from the ace down, the
// combination's rank left out; the first rank only one seat holds decides,
// and `kickers` ranks held by both fill the five.
u8 kickerCountScan(const PokerVar& pv, int a, int b, int combo, int kickers) {
    int shared = 0;
    bool ha = false, hb = false;
    for (int r = 14; r >= 2; --r) {
        if (r == combo) continue;
        ha = HasRank(pv, a, r);
        hb = HasRank(pv, b, r);
        if (ha && hb) {
            if (++shared == kickers) break;
        } else if (ha != hb) {
            break;
        }
    }
    return verdict(ha, hb, a, b);
}

// The highest of the seat's cards whose rank is not f; 0 when none.
int highestOtherRank(const PokerVar& pv, int seat, int f) {
    const int n = cardsOut(pv);
    for (int i = 1; i <= n; ++i) {
        const int r = pv.SortedCards[seat][i].Rank;
        if (r != f) return r;
    }
    return 0;
}

}  // namespace

void ClearWinners(PokerVar& pv) {
    pv.Winner.fill(0);
    pv.LeaderSeat = 0;
    pv.NumWinners = 0;
}

void DetermineWinners(PokerVar& pv) {
    pv.LeaderSeat = 0;
    pv.LeaderScore = 0;
    pv.NumWinners = 0;
    // Only the seats in the hand with its top score take part: once the
    // first of them leads, no lower score changes anything, and whatever a
    // lower score did before is undone when it comes.
    const unsigned inHand = SeatBits(pv.InHand);
    unsigned top = 0;
    for (int s : SeatsOf(inHand)) top = std::max(top, unsigned{pv.Score[s].Score});
    unsigned contenders = 0;
    for (int s : SeatsOf(inHand))
        contenders |= static_cast<unsigned>(pv.Score[s].Score == top) << s;
    for (int s : SeatsOf(contenders)) {
        const std::uint16_t score = pv.Score[s].Score;
        if (score > pv.LeaderScore) {
            pv.LeaderSeat = static_cast<seat_t>(s);
            pv.LeaderScore = score;
            pv.Winner.fill(0);
            pv.Winner[s] = 1;
        } else if (score == pv.LeaderScore) {
            const int lead = pv.LeaderSeat;
            u8 t = 0;
            switch (ScoreCategory(pv.LeaderScore)) {
                case kHighCard: t = TieBreakHighCard(pv, lead, s); break;
                case kOnePair: t = TieBreakPair(pv, lead, s); break;
                case kTwoPairs: t = TieBreakTwoPairs(pv, lead, s); break;
                case kTrips: t = TieBreakTrips(pv, lead, s); break;
                case kStraight:
                case kStraightFlush: t = TieBreakStraight(pv, lead, s); break;
                case kFlush: t = TieBreakFlush(pv, lead, s); break;
                case kFullHouse: t = TieBreakFullHouse(pv, lead, s); break;
                case kFours: t = TieBreakFours(pv, lead, s); break;
                default: t = 0; break;
            }
            if (t == 0) {
                pv.Winner[s] = 1;
            } else if (t != lead) {
                pv.LeaderSeat = t;
                pv.LeaderScore = pv.Score[t].Score;
                pv.Winner.fill(0);
                pv.Winner[t] = 1;
            }
        }
    }
    pv.NumWinners = static_cast<std::uint8_t>(CountSeats(SeatBits(pv.Winner)));
}

u8 TieBreakHighCard(const PokerVar& pv, int a, int b) {
    // No two cards pair, so each seat plays its highest five (or all it has).
    const int n = cardsOut(pv) < 5 ? cardsOut(pv) : 5;
    for (int i = 1; i <= n; ++i) {
        const int ra = pv.SortedCards[a][i].Rank;
        const int rb = pv.SortedCards[b][i].Rank;
        if (ra != rb) return static_cast<u8>(ra > rb ? a : b);
    }
    return 0;
}

u8 TieBreakPair(const PokerVar& pv, int a, int b) {
    return kickerCountScan(pv, a, b, pv.SeatEval[a].PairRank(), 3);
}

u8 TieBreakTwoPairs(const PokerVar& pv, int a, int b) {
    const int lowA = pv.SeatEval[a].TwoPairLow(), lowB = pv.SeatEval[b].TwoPairLow();
    if (lowA != lowB) return static_cast<u8>(lowA > lowB ? a : b);
    const int h = pv.SeatEval[a].TwoPairHigh(), l = lowA;
    const int floor = HighestOtherBoardRank(pv, h, l);
    bool ha = false, hb = false;
    for (int r = 14; r > floor && r >= 2; --r) {
        if (r == h || r == l || BoardHasCard(pv, r, 0)) continue;
        ha = HasRank(pv, a, r);
        hb = HasRank(pv, b, r);
        if (ha || hb) break;
    }
    return verdict(ha, hb, a, b);
}

u8 TieBreakTrips(const PokerVar& pv, int a, int b) {
    return kickerCountScan(pv, a, b, pv.SeatEval[a].TripsRank(), 2);
}

u8 TieBreakStraight(const PokerVar&, int, int) { return 0; }

u8 TieBreakFlush(const PokerVar& pv, int a, int b) {
    const TFiveCards fa = pv.SeatEval[a].FlushCards(), fb = pv.SeatEval[b].FlushCards();
    for (int i = 2; i <= 5; ++i) {
        const int ra = fa[i].Rank, rb = fb[i].Rank;
        if (ra != rb) return static_cast<u8>(ra > rb ? a : b);
    }
    return 0;
}

u8 TieBreakFullHouse(const PokerVar& pv, int a, int b) {
    const int pa = pv.SeatEval[a].FullPair(), pb = pv.SeatEval[b].FullPair();
    return pa == pb ? 0 : static_cast<u8>(pa > pb ? a : b);
}

u8 TieBreakFours(const PokerVar& pv, int a, int b) {
    // The five are the four and the highest other card: only that kicker counts.
    const int f = pv.SeatEval[a].FoursRank();
    const int ka = highestOtherRank(pv, a, f), kb = highestOtherRank(pv, b, f);
    return ka == kb ? 0 : static_cast<u8>(ka > kb ? a : b);
}

u8 HighestOtherBoardRank(const PokerVar& pv, int h, int l) {
    u8 best = 0;
    for (const TCardRec& c : pv.Board)
        if (c.Rank != h && c.Rank != l && c.Rank > best) best = c.Rank;
    return best;
}
