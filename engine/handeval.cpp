#include "engine/handeval.h"

#include <array>
#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The evaluator works on the sorted cards through bit masks: one bit per
// rank (ranks 2..14 at bits 2..14), a rank mask per suit, and rank counts
// in 4-bit fields. The rules it follows are those of a plain scan over the
// sorted cards: windows and suits are taken from the earliest start card,
// combinations from the highest ranks; the masks only find them faster.

// Fixed short loops are written out by the compiler.
#if defined(__GNUC__) && !defined(__clang__)
#define UNROLL _Pragma("GCC unroll 8")
#else
#define UNROLL
#endif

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

// Bits set in a rank mask.
constexpr std::array<u8, 8192> kBitCount = [] {
    std::array<u8, 8192> t{};
    for (u32 m = 1; m < 8192; ++m) t[m] = static_cast<u8>(t[m >> 1] + (m & 1));
    return t;
}();
inline int countRanks(u32 mask) { return kBitCount[(mask >> 2) & 8191]; }
inline int highestRank(u32 mask) { return 31 - std::countl_zero(mask | 1u); }

// The best ace-high window of a rank mask: the highest start rank among
// those whose window holds the most ranks, packed as count | top << 4.
constexpr std::array<u8, 8192> kHighWindow = [] {
    std::array<u8, 8192> t{};
    for (u32 m = 1; m < 8192; ++m) {
        const u32 mask = m << 2;
        int best = 0, top = 0;
        for (int r = 14; r >= 2; --r) {
            if (!(mask & (1u << r))) continue;
            int found = 0;
            for (u32 w = mask & kWindow[static_cast<std::size_t>(r)]; w; w &= w - 1) ++found;
            if (found > best) best = found, top = r;
        }
        t[m] = static_cast<u8>(best | top << 4);
    }
    return t;
}();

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

constexpr u32 kMarkBit = 1u << 16;  // the Marked byte of a card held as 32 bits
constexpr u64 kNibbleTops = 0x0888888888888880ull;  // top bit of the count fields of ranks 2..14

// Highest rank of a mask of rank-count fields (4 bits per rank); 0 when empty.
inline int topCount(u64 m) { return (63 - std::countl_zero(m | 1)) >> 2; }
inline u64 countBit(int r) { return u64{8} << (4 * r); }
// All ones when the condition holds, else zero.
inline u32 keepIf(bool b) { return 0u - static_cast<u32>(b); }

// The sorted cards of one evaluation and where each card stands.
// Only the entries of the ranks and cards present are filled, and rank 0
// (looked up for an empty mask) points at position 0.
struct Work {
    std::array<u32, 8> card;               // sorted cards as 32 bits
    std::array<u8, 16> firstOfRank;        // position of a rank's first card
    std::array<std::array<u8, 16>, 4> at;  // position of a suit's card of a rank
};

// Clears a record with plain 16-byte stores; a memset of this size becomes
// a slow string instruction on some targets.
inline void clearRecord(THandEvalRec& rec) {
#if defined(__SSE2__)
    static_assert(sizeof(THandEvalRec) >= 144 && sizeof(THandEvalRec) <= 160, "ten stores cover the record");
    char* p = reinterpret_cast<char*>(&rec);
    const __m128i zero = _mm_setzero_si128();
    // Written out, not as a loop, which the compiler would turn back into a memset.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 0), zero);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 16), zero);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 32), zero);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 48), zero);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 64), zero);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 80), zero);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 96), zero);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 112), zero);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 128), zero);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + sizeof rec - 16), zero);
#else
    rec = THandEvalRec{};
#endif
}

inline void put(TCardRec& out, u32 c, u32 keep) {
    c = (c | kMarkBit) & keep;
    std::memcpy(static_cast<void*>(&out), &c, 4);
}

// Five list entries for the ranks of mask from the highest down (empty
// entries once they run out), each the card that lookup places for it.
inline void putRanks(const Work& w, u32 mask, const std::array<u8, 16>& lookup, TCardRec* list) {
    UNROLL
    for (int k = 0; k < 5; ++k) {
        const int r = highestRank(mask);
        mask &= ~(1u << r) | 3u;
        put(list[k], w.card[lookup[static_cast<std::size_t>(r)]], keepIf(r >= 2));
    }
}

struct Window {
    int count = 0, top = 0, gaps = 0;
    u32 ranks = 0;  // ranks the window took, the ace counted as 14
};

// The best ace-high window of a rank mask.
inline Window highWindow(u32 mask) {
    const u8 hw = kHighWindow[(mask >> 2) & 8191];
    Window win;
    win.count = hw & 15;
    win.top = hw >> 4;
    win.ranks = mask & kWindow[static_cast<std::size_t>(win.top)];
    win.gaps = (win.top - std::countr_zero(win.ranks | 0x8000) - (win.count - 1)) & -static_cast<int>(win.count > 0);
    return win;
}
// The ace-low window of a rank mask holding an ace: the ace and the ranks
// 5..2 present; the gaps count the ranks missing from the highest low card
// down to the ace as one.
inline Window lowWindow(u32 mask) {
    Window win;
    const u32 low = mask & kLowRanks;
    win.count = 1 + countRanks(low);
    win.top = highestRank(low);
    win.gaps = win.top - win.count;
    win.ranks = low | (1u << kAce);
    return win;
}

}  // namespace

void EvaluateHand(const TCardRec* source, TCardRec* sorted, THandScore& score, int n,
                  THandEvalRec& rec) {
    clearRecord(rec);
    score = THandScore{};
    if (n < 1) return;
    if (n > 7) n = 7;

    // Stable sort by rank: the key is the rank, then the reversed source
    // position, then the card's own bytes.
    u64 keys[7] = {0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < n; ++i) {
        u32 bytes;
        std::memcpy(&bytes, &source[i], 4);
        keys[i] = (u64{bytes & 0xFF} << 40) | (u64(7 - i) << 32) | bytes;
    }
    sortSeven(keys);

    Work w;
    w.card[7] = 0;
    w.firstOfRank[0] = 0;
    for (auto& bySuit : w.at) bySuit[0] = 0, bySuit[kAce] = 7;
    u64 counts = 0;    // 4 bits per rank
    u64 suitBits = 0;  // 16 bits of rank mask per suit, hearts lowest
    for (int i = n - 1; i >= 0; --i) {
        const u32 c = static_cast<u32>(keys[i]);
        w.card[static_cast<std::size_t>(i)] = c;
        std::memcpy(static_cast<void*>(&sorted[i]), &c, 4);
        const int r = static_cast<int>(c & 15), s = static_cast<int>(((c >> 8) - kHearts) & 3);
        w.firstOfRank[static_cast<std::size_t>(r)] = static_cast<u8>(i);
        w.at[static_cast<std::size_t>(s)][static_cast<std::size_t>(r)] = static_cast<u8>(i);
        suitBits |= u64{1} << (s * 16 + r);
        counts += u64{1} << (r * 4);
    }
    u32 suitMask[4];
    for (int s = 0; s < 4; ++s) suitMask[s] = static_cast<u32>(suitBits >> (16 * s)) & 0x7FFC;
    const u32 rankMask = suitMask[0] | suitMask[1] | suitMask[2] | suitMask[3];
    const bool hasAce = rankMask & (1u << kAce);

    // Ranks held 2, 3 and 4 times or more: adding 8 - k to a count field
    // sets its top bit when the count is at least k.
    const u64 pairs = (counts + 0x6666666666666666ull) & kNibbleTops;
    const u64 triples = (counts + 0x5555555555555555ull) & kNibbleTops;
    const u64 quads = (counts + 0x4444444444444444ull) & kNibbleTops;

    // Straight flush: the best ace-high window of any suit, the earliest
    // start card winning ties; then the aces, each only with more cards.
    // The choices are made without branches: which suit wins is anybody's
    // guess, and a mispredicted branch costs more than the arithmetic.
    Window sf;
    int sfSuit = 0;
    {
        int keys4[4];
        UNROLL
        for (int s = 0; s < 4; ++s) {
            const u8 hw = kHighWindow[(suitMask[s] >> 2) & 8191];
            keys4[s] = (hw & 15) * 16 + 15 - w.at[static_cast<std::size_t>(s)][hw >> 4];
        }
        int bestKey = keys4[0];
        UNROLL
        for (int s = 1; s < 4; ++s) {
            const bool better = keys4[s] > bestKey;
            bestKey = better ? keys4[s] : bestKey;
            sfSuit = better ? s : sfSuit;
        }
        sf = highWindow(suitMask[sfSuit]);
        if (hasAce && sf.count < 5) {
            int lowKey = -1, lowSuit = 0;
            UNROLL
            for (int s = 0; s < 4; ++s) {
                const int pos = w.at[static_cast<std::size_t>(s)][kAce];
                const bool ace = (suitMask[s] >> kAce) & 1;
                const int key = ace && pos <= n - 2 ? (1 + countRanks(suitMask[s] & kLowRanks)) * 16 + 15 - pos : -1;
                const bool better = key > lowKey;
                lowKey = better ? key : lowKey;
                lowSuit = better ? s : lowSuit;
            }
            if (lowKey >= 0 && (lowKey >> 4) > sf.count) {
                sf = lowWindow(suitMask[lowSuit]);
                sfSuit = lowSuit;
            }
        }
        putRanks(w, sf.ranks, w.at[static_cast<std::size_t>(sfSuit)], rec.StrFlushCards.items.data());
        rec.StrFlushCount = static_cast<u8>(sf.count);
        rec.StrFlushTop = static_cast<u8>(sf.top);
        rec.StrFlushGaps = static_cast<u8>(sf.gaps);
    }

    // Fours, then the triple (not the quad) and a pair beside it.
    const int fours = topCount(quads);
    const int triple = topCount(triples & ~countBit(fours));
    const int fullPair = n >= 5 && triple ? topCount(pairs & ~countBit(fours) & ~countBit(triple)) : 0;
    // These are rare, so the branches around them are well predicted.
    constexpr u32 all = ~0u;
    if (fours) {
        const int p = w.firstOfRank[static_cast<std::size_t>(fours)];
        rec.FoursRank = static_cast<u8>(fours);
        UNROLL
        for (int k = 0; k < 4; ++k) put(rec.FoursCards.items[static_cast<std::size_t>(k)], w.card[static_cast<std::size_t>(p + k)], all);
    }
    const int triplePos = w.firstOfRank[static_cast<std::size_t>(triple)];
    if (fullPair) {
        const int q = w.firstOfRank[static_cast<std::size_t>(fullPair)];
        rec.FullTrips = static_cast<u8>(triple);
        rec.FullPair = static_cast<u8>(fullPair);
        UNROLL
        for (int k = 0; k < 3; ++k) put(rec.FullCards.items[static_cast<std::size_t>(k)], w.card[static_cast<std::size_t>(triplePos + k)], all);
        put(rec.FullCards[4], w.card[static_cast<std::size_t>(q)], all);
        put(rec.FullCards[5], w.card[static_cast<std::size_t>(q + 1)], all);
    }

    // Flush: the suit with the most cards, on a tie the one met first; a
    // suit first met on the last card is never counted.
    int flushCount = 0;
    {
        int bestKey = -1, bestSuit = 0;
        UNROLL
        for (int s = 0; s < 4; ++s) {
            const int first = w.at[static_cast<std::size_t>(s)][static_cast<std::size_t>(highestRank(suitMask[s]))];
            const int key = suitMask[s] && first <= n - 2 ? countRanks(suitMask[s]) * 16 + 15 - first : -1;
            const bool better = key > bestKey;
            bestKey = better ? key : bestKey;
            bestSuit = better ? s : bestSuit;
        }
        const u32 m = bestKey >= 0 ? suitMask[bestSuit] : 0;
        putRanks(w, m, w.at[static_cast<std::size_t>(bestSuit)], rec.FlushCards.items.data());
        flushCount = countRanks(m);
        rec.FlushCount = static_cast<u8>(flushCount < 5 ? flushCount : 5);
        rec.FlushTop = static_cast<u8>(highestRank(m));
        rec.FlushSuit = static_cast<u8>(m ? bestSuit + kHearts : 0);
    }

    // Straight.
    Window st = highWindow(rankMask);
    if (hasAce && n >= 2) {
        const Window low = lowWindow(rankMask);
        if (low.count > st.count) st = low;
    }
    putRanks(w, st.ranks, w.firstOfRank, rec.StraightCards.items.data());
    rec.StraightCount = static_cast<u8>(st.count);
    rec.StraightTop = static_cast<u8>(st.top);
    rec.StraightGaps = static_cast<u8>(st.gaps);

    // Trips, or without a triple the pairs (a quad serves as both pairs).
    const bool tripsOnly = triple && !fullPair;
    if (tripsOnly) {
        rec.TripsRank = static_cast<u8>(triple);
        UNROLL
        for (int k = 0; k < 3; ++k)
            put(rec.TripsCards.items[static_cast<std::size_t>(k)], w.card[static_cast<std::size_t>(triplePos + k)], all);
    }
    const int high = triple ? 0 : topCount(pairs);
    const int low = high == 0 ? 0 : (high == fours ? high : topCount(pairs & ~countBit(high)));
    {
        const int p = w.firstOfRank[static_cast<std::size_t>(high)];
        const int q = low == high ? p + 2 : w.firstOfRank[static_cast<std::size_t>(low)];
        const u32 two = keepIf(low != 0), one = keepIf(high != 0 && low == 0);
        rec.TwoPairHigh = static_cast<u8>(high & static_cast<int>(two));
        rec.TwoPairLow = static_cast<u8>(low);
        put(rec.TwoPairCards[1], w.card[static_cast<std::size_t>(p)], two);
        put(rec.TwoPairCards[2], w.card[static_cast<std::size_t>(p + 1)], two);
        put(rec.TwoPairCards[3], w.card[static_cast<std::size_t>(q)], two);
        put(rec.TwoPairCards[4], w.card[static_cast<std::size_t>(q + 1)], two);
        rec.PairRank = static_cast<u8>(high & static_cast<int>(one));
        put(rec.PairCards[1], w.card[static_cast<std::size_t>(p)], one);
        put(rec.PairCards[2], w.card[static_cast<std::size_t>(p + 1)], one);
    }

    // Each category scores in its own hundred, so the first that applies
    // in the order of the rules is also the highest.
    int best = sf.count >= 5 ? 900 + sf.top : 0;
    best = std::max(best, fours ? 800 + fours : 0);
    best = std::max(best, fullPair ? 700 + triple : 0);
    best = std::max(best, flushCount >= 5 ? 600 + rec.FlushTop : 0);
    best = std::max(best, st.count >= 5 ? 500 + st.top : 0);
    best = std::max(best, tripsOnly ? 400 + triple : 0);
    best = std::max(best, low ? 300 + high : 0);
    best = std::max(best, high && !low ? 200 + high : 0);
    best = std::max(best, !triple && !high ? 100 + static_cast<int>(w.card[0] & 0xFF) : 0);
    score.Score = static_cast<std::uint16_t>(best);
    const int category = best / 100;
    score.Second = static_cast<std::uint16_t>(category == kFullHouse ? fullPair : category == kTwoPairs ? low : 0);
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
