#include "engine/handeval.h"

#include <bit>
#include <cstring>

namespace {

using u8 = std::uint8_t;
using u32 = std::uint32_t;
using u64 = std::uint64_t;

// Bits of the ranks a window topped by rank r covers: r down to r - 4, but
// never below 2.
constexpr std::array<u32, 16> kWindow = [] {
    std::array<u32, 16> w{};
    for (int r = 2; r <= 14; ++r) {
        const int low = r - 4 < 2 ? 2 : r - 4;
        for (int k = low; k <= r; ++k) w[static_cast<std::size_t>(r)] |= 1u << k;
    }
    return w;
}();
constexpr u32 kLowRanks = (1u << 2) | (1u << 3) | (1u << 4) | (1u << 5);

inline TCardRec listed(TCardRec c) {
    c.Marked = 1;
    return c;
}

// Sorts seven 64-bit keys descending; a fixed network, so no branches.
inline void cmpSwap(u64& a, u64& b) {
    const u64 hi = a > b ? a : b;
    const u64 lo = a > b ? b : a;
    a = hi;
    b = lo;
}
inline void sortSeven(u64* k) {
    cmpSwap(k[0], k[6]); cmpSwap(k[2], k[3]); cmpSwap(k[4], k[5]);
    cmpSwap(k[0], k[2]); cmpSwap(k[1], k[4]); cmpSwap(k[3], k[6]);
    cmpSwap(k[0], k[1]); cmpSwap(k[2], k[5]); cmpSwap(k[3], k[4]);
    cmpSwap(k[1], k[2]); cmpSwap(k[4], k[6]);
    cmpSwap(k[2], k[3]); cmpSwap(k[4], k[5]);
    cmpSwap(k[1], k[2]); cmpSwap(k[3], k[4]); cmpSwap(k[5], k[6]);
}

// The sorted cards of one evaluation with their rank and suit masks.
struct Work {
    const TCardRec* c;  // sorted, 0-based
    int n;
    u32 rankMask;
    std::array<u32, 8> suitMask;  // indexed by suit 3..6
};

struct Window {
    int count = 0, top = 0, gaps = 0, start = -1;
    bool aceLow = false;
};

// The best straight (or, with oneSuit, straight-flush) window: the start
// card whose window holds the most distinct ranks, the earliest start
// winning ties; ace-low windows only when they hold strictly more.
Window bestWindow(const Work& w, bool oneSuit) {
    Window best;
    for (int p = 0; p < w.n - 1; ++p) {
        const TCardRec& s = w.c[p];
        const u32 mask = oneSuit ? w.suitMask[s.Suit & 7] : w.rankMask;
        const int found = std::popcount(mask & kWindow[s.Rank & 15]);
        if (found > best.count) {
            best.count = found;
            best.top = s.Rank;
            best.start = p;
            if (found == 5) return best;
        }
    }
    for (int p = 0; p < w.n - 1 && w.c[p].Rank == kAce; ++p) {
        const u32 mask = oneSuit ? w.suitMask[w.c[p].Suit & 7] : w.rankMask;
        const u32 low = mask & kLowRanks;
        const int found = 1 + std::popcount(low);
        if (found > best.count) {
            best.count = found;
            best.top = 31 - std::countl_zero(low);
            best.start = p;
            best.aceLow = true;
        }
    }
    return best;
}

// Fills the window's cards (the first card of each rank it covers, of the
// start card's suit with oneSuit) and its gaps.
void windowCards(const Work& w, Window& win, bool oneSuit, OneBased<TCardRec, 5>& out) {
    const TCardRec& s = w.c[win.start];
    std::size_t k = 1;
    out[k++] = listed(s);
    int taken = 0, lowest = 0;
    if (!win.aceLow) {
        int expected = s.Rank - 1;
        const int floor = s.Rank - 4 < 2 ? 2 : s.Rank - 4;
        for (int q = win.start + 1; q < w.n && k <= 5; ++q) {
            const TCardRec& c = w.c[q];
            if (c.Rank < floor) break;
            if ((oneSuit && c.Suit != s.Suit) || c.Rank > expected) continue;
            out[k++] = listed(c);
            expected = c.Rank - 1;
        }
        lowest = expected + 1;
        win.gaps = (win.top - lowest) - (win.count - 1);
    } else {
        int expected = 5;
        for (int q = win.start + 1; q < w.n && k <= 5; ++q) {
            const TCardRec& c = w.c[q];
            if ((oneSuit && c.Suit != s.Suit) || c.Rank > expected) continue;
            out[k++] = listed(c);
            expected = c.Rank - 1;
            ++taken;
        }
        // Missing ranks from the highest low card down to the ace as one.
        win.gaps = win.top - 1 - taken;
    }
}

}  // namespace

void EvaluateHand(const TCardRec* source, TCardRec* sorted, THandScore& score, int n,
                  THandEvalRec& rec) {
    rec = THandEvalRec{};
    score = THandScore{};
    if (n < 1) return;
    if (n > 7) n = 7;

    // Stable sort by rank: the key is the rank, then the reversed source
    // position, then the card's own bytes.
    u64 keys[7] = {0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < n; ++i) {
        u32 bytes;
        std::memcpy(&bytes, &source[i], 4);
        keys[i] = (u64{source[i].Rank} << 40) | (u64(7 - i) << 32) | bytes;
    }
    sortSeven(keys);
    Work w{sorted, n, 0, {}};
    for (int i = 0; i < n; ++i) {
        const u32 bytes = static_cast<u32>(keys[i]);
        std::memcpy(static_cast<void*>(&sorted[i]), &bytes, 4);
        const TCardRec& c = sorted[i];
        w.rankMask |= 1u << (c.Rank & 15);
        w.suitMask[c.Suit & 7] |= 1u << (c.Rank & 15);
    }
    const TCardRec* c = sorted;

    // Straight flush.
    {
        Window sf = bestWindow(w, true);
        if (sf.count > 0) {
            windowCards(w, sf, true, rec.StrFlushCards);
            rec.StrFlushCount = static_cast<u8>(sf.count);
            rec.StrFlushTop = static_cast<u8>(sf.top);
            rec.StrFlushGaps = static_cast<u8>(sf.gaps);
            if (sf.count >= 5) score.Score = static_cast<std::uint16_t>(900 + sf.top);
        }
    }

    // Fours.
    for (int p = 0; p + 3 < n; ++p) {
        if (c[p].Rank == c[p + 3].Rank) {
            rec.FoursRank = c[p].Rank;
            score.Score = static_cast<std::uint16_t>(800 + c[p].Rank);
            for (std::size_t k = 1; k <= 4; ++k) rec.FoursCards[k] = listed(c[p + static_cast<int>(k) - 1]);
            break;
        }
    }

    // Full house and the triple.
    int tripleRank = 0, triplePos = -1;
    for (int p = 0; p + 2 < n; ++p) {
        if (c[p].Rank == c[p + 2].Rank && c[p].Rank != rec.FoursRank) {
            tripleRank = c[p].Rank;
            triplePos = p;
            break;
        }
    }
    if (tripleRank != 0 && n >= 5) {
        for (int p = 0; p + 1 < n; ++p) {
            const int r = c[p].Rank;
            if (r == c[p + 1].Rank && r != rec.FoursRank && r != tripleRank) {
                rec.FullTrips = static_cast<u8>(tripleRank);
                rec.FullPair = static_cast<u8>(r);
                for (std::size_t k = 1; k <= 3; ++k) rec.FullCards[k] = listed(c[triplePos + static_cast<int>(k) - 1]);
                rec.FullCards[4] = listed(c[p]);
                rec.FullCards[5] = listed(c[p + 1]);
                if (score.Score == 0) {
                    score.Score = static_cast<std::uint16_t>(700 + tripleRank);
                    score.Second = static_cast<std::uint16_t>(r);
                }
                break;
            }
        }
    }

    // Flush: the suit with the most cards, the one met first on a tie.
    {
        int best = 0, bestSuit = 0, bestPos = 0;
        u32 seen = 0;
        for (int p = 0; p < n - 1; ++p) {
            const int s = c[p].Suit;
            if (seen & (1u << (s & 31))) continue;
            seen |= 1u << (s & 31);
            int count = 0;
            for (int q = p; q < n; ++q) count += c[q].Suit == s;
            if (count > best) {
                best = count;
                bestSuit = s;
                bestPos = p;
            }
        }
        if (best > 0) {
            rec.FlushSuit = static_cast<u8>(bestSuit);
            rec.FlushTop = c[bestPos].Rank;
        }
        std::size_t k = 1;
        for (int q = bestPos; q < n && k <= 5; ++q)
            if (c[q].Suit == bestSuit) rec.FlushCards[k++] = listed(c[q]);
        if (best >= 5) {
            best = 5;
            if (score.Score == 0) score.Score = static_cast<std::uint16_t>(600 + rec.FlushTop);
        }
        rec.FlushCount = static_cast<u8>(best);
    }

    // Straight.
    {
        Window st = bestWindow(w, false);
        if (st.count > 0) {
            windowCards(w, st, false, rec.StraightCards);
            rec.StraightCount = static_cast<u8>(st.count);
            rec.StraightTop = static_cast<u8>(st.top);
            rec.StraightGaps = static_cast<u8>(st.gaps);
            if (st.count >= 5 && score.Score == 0) score.Score = static_cast<std::uint16_t>(500 + st.top);
        }
    }

    if (tripleRank != 0) {
        if (rec.FullTrips == 0) {
            rec.TripsRank = static_cast<u8>(tripleRank);
            for (std::size_t k = 1; k <= 3; ++k) rec.TripsCards[k] = listed(c[triplePos + static_cast<int>(k) - 1]);
            if (score.Score == 0) score.Score = static_cast<std::uint16_t>(400 + tripleRank);
        }
        return;
    }

    // Pairs.
    int p = 0;
    while (p + 1 < n && c[p].Rank != c[p + 1].Rank) ++p;
    if (p + 1 >= n) {
        if (score.Score == 0) score.Score = static_cast<std::uint16_t>(100 + c[0].Rank);
        return;
    }
    int q = p + 2;
    while (q + 1 < n && c[q].Rank != c[q + 1].Rank) ++q;
    if (q + 1 < n) {
        rec.TwoPairHigh = c[p].Rank;
        rec.TwoPairLow = c[q].Rank;
        rec.TwoPairCards[1] = listed(c[p]);
        rec.TwoPairCards[2] = listed(c[p + 1]);
        rec.TwoPairCards[3] = listed(c[q]);
        rec.TwoPairCards[4] = listed(c[q + 1]);
        if (score.Score == 0) {
            score.Score = static_cast<std::uint16_t>(300 + c[p].Rank);
            score.Second = c[q].Rank;
        }
    } else {
        rec.PairRank = c[p].Rank;
        rec.PairCards[1] = listed(c[p]);
        rec.PairCards[2] = listed(c[p + 1]);
        if (score.Score == 0) score.Score = static_cast<std::uint16_t>(200 + c[p].Rank);
    }
}

void EvaluateSeat(PokerVar& pv, int seat) {
    THandScore& score = pv.Score[seat];
    EvaluateHand(pv.SeatCards[seat], pv.SortedCards[seat], score, pv.CardsDealt, pv.SeatEval[seat]);
    score.Second = static_cast<std::uint16_t>(score.Score / 100);
}

void EvaluateBoard(PokerVar& pv) {
    if (pv.CardsDealt > 2)
        EvaluateHand(pv.Board, pv.SortedBoard, pv.BoardScore, pv.CardsDealt - 2, pv.BoardEval);
    else
        pv.BoardEval = THandEvalRec{};
}

void EvaluateAllSeats(PokerVar& pv) {
    for (int s : AllSeats()) pv.SortedCards[s] = TSevenCards{};
    const int k = pv.CardsDealt;
    for (int s : AllSeats()) {
        const bool holdsCard = k >= 1 && k <= 7 && pv.SeatCards[s][static_cast<std::size_t>(k)].Rank != 0;
        if (pv.InHand[s] || holdsCard) EvaluateSeat(pv, s);
    }
}

void ClearScores(PokerVar& pv) {
    pv.BoardScore = THandScore{};
    for (int s : AllSeats()) {
        pv.Score[s] = THandScore{};
        if (pv.ShowTable) {
            pv.CategoryLabel[s] = BlankLabel;
            pv.RankLabel[s] = BlankLabel;
        }
    }
}
