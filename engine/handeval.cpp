#include "engine/handeval.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <vector>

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
#if defined(__GNUC__) || defined(__clang__)
#define ALWAYS_INLINE [[gnu::always_inline]] inline
#else
#define ALWAYS_INLINE inline
#endif
// x86-64 processors may have the bit-manipulation instructions the default
// build leaves out; the evaluator is then also built for them.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && !defined(__BMI2__)
#define HANDEVAL_BIT_INSTRUCTIONS 1
#else
#define HANDEVAL_BIT_INSTRUCTIONS 0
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

constexpr u32 kMarkBit = 1u << 16;
// One card of rank r in the count fields.
constexpr std::array<u64, 16> kRankUnit = [] {
    std::array<u64, 16> t{};
    for (int r = 0; r < 16; ++r) t[static_cast<std::size_t>(r)] = u64{1} << (4 * r);
    return t;
}();  // the Marked byte of a card held as 32 bits
constexpr u64 kNibbleTops = 0x0888888888888880ull;  // top bit of the count fields of ranks 2..14

// Highest rank of a mask of rank-count fields (4 bits per rank); 0 when empty.
inline int topCount(u64 m) { return (63 - std::countl_zero(m | 1)) >> 2; }
inline u64 countBit(int r) { return u64{8} << (4 * r); }

// The lowest five set bits of a position mask, in rising order; position 7
// (an empty card) stands for each one missing.
constexpr std::array<std::array<u8, 8>, 256> kLowestFive = [] {
    std::array<std::array<u8, 8>, 256> t{};
    for (u32 m = 0; m < 256; ++m) {
        u32 rest = m;
        for (std::size_t k = 0; k < 5; ++k) {
            t[m][k] = static_cast<u8>(std::countr_zero(rest | 0x80));
            rest &= rest - 1;
        }
    }
    return t;
}();

// The sorted cards of one evaluation and where each card stands. Card
// lists are read from bit masks of sorted positions: position 7 is an empty
// card, so a list that runs out fills with empty entries.
struct Work {
    std::array<u32, 8> listed;             // sorted cards as 32 bits with the Marked byte set
    alignas(16) std::array<u8, 64> at;     // position of a suit's card of a rank, at suit * 16 + rank
    u64 firsts;                            // cards ranking above each rank, 4 bits each

    // Cards ranking above r (0..14), which is also the position of the
    // first card of rank r.
    int above(int r) const { return static_cast<int>((firsts >> (4 * r)) & 15); }
    int firstOfRank(int r) const { return above(r); }
    // Positions of the cards ranking lo..hi.
    u32 positions(int lo, int hi) const {
        return ((1u << above(lo - 1)) - 1) & ~((1u << above(hi)) - 1);
    }
    // Five list entries: the cards at the lowest five positions of mask.
    void put5(u32 mask, OneBased<TCardRec, 5>& list) const {
        const u8* at5 = kLowestFive[mask & 0xFF].data();
        UNROLL
        for (std::size_t k = 0; k < 5; ++k)
            std::memcpy(static_cast<void*>(&list.items[k]), &listed[at5[k]], 4);
    }
    void put(TCardRec& out, int pos) const {
        std::memcpy(static_cast<void*>(&out), &listed[static_cast<std::size_t>(pos)], 4);
    }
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

struct Window {
    int count = 0, top = 0, gaps = 0;
    bool aceLow = false;
};

// The best ace-high window of a rank mask.
inline Window highWindow(u32 mask) {
    const u8 hw = kHighWindow[(mask >> 2) & 8191];
    Window win;
    win.count = hw & 15;
    win.top = hw >> 4;
    const u32 ranks = mask & kWindow[static_cast<std::size_t>(win.top)];
    win.gaps = (win.top - std::countr_zero(ranks | 0x8000) - (win.count - 1)) & -static_cast<int>(win.count > 0);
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
    win.aceLow = true;
    return win;
}
// Lowest rank an ace-high window topped by top covers.
inline int windowFloor(int top) { return top - 4 < 2 ? 2 : top - 4; }

}  // namespace

namespace {

// The evaluation of exactly n cards; n is fixed at compile time so that the
// loops over the cards are written out.
template <int n>
ALWAYS_INLINE void EvaluateCards(const TCardRec* source, TCardRec* sorted, THandScore& score, THandEvalRec& rec) {
    clearRecord(rec);
    score = THandScore{};

    // A stable sort by rank without comparisons: a card goes after every
    // card of a higher rank and after the cards of its rank met before it.
    // The cards ranking at or below each rank are the prefix sums of the
    // counts, one multiplication for all ranks (seven cards fit a field).
    Work w;
    u32 src[n];
    u64 counts = 0;
    UNROLL
    for (int i = 0; i < n; ++i) {
        std::memcpy(&src[i], &source[i], 4);
        counts += kRankUnit[src[i] & 15];
    }
    constexpr u64 kOnes = 0x1111111111111111ull;
    w.firsts = u64{n} * kOnes - counts * kOnes;
    w.listed[7] = 0;
    // No card of a suit: rank 0 at position 0, the ace at 7 (an empty card).
    static constexpr std::array<u8, 16> kNoCards = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 0};
    UNROLL
    for (std::size_t s = 0; s < 4; ++s) std::memcpy(&w.at[16 * s], kNoCards.data(), 16);
    u64 next = w.firsts;  // the next free position of each rank
    u64 suitBits = 0;     // 16 bits of rank mask per suit, hearts lowest
    u32 suitPos = 0;      // 8 bits of positions per suit
    u32 firstPos = 0;     // positions of the first card of each rank
    UNROLL
    for (int i = 0; i < n; ++i) {
        const u32 c = src[i];
        const int r = static_cast<int>(c & 15);
        const int suitRank = static_cast<int>((((c >> 4) - 16 * kHearts) & 0x30) | (c & 15));  // suit * 16 + rank
        const int pos = static_cast<int>((next >> (4 * r)) & 15);
        next += u64{1} << (4 * r);
        std::memcpy(static_cast<void*>(&sorted[pos]), &c, 4);
        w.listed[static_cast<std::size_t>(pos)] = c | kMarkBit;
        w.at[static_cast<std::size_t>(suitRank)] = static_cast<u8>(pos);
        suitBits |= u64{1} << suitRank;
        suitPos |= 1u << ((suitRank >> 1 & 0x18) + pos);
        firstPos |= 1u << w.above(r);
    }
    u32 suitMask[4], suitPositions[4];
    UNROLL
    for (int s = 0; s < 4; ++s) {
        suitMask[s] = static_cast<u32>(suitBits >> (16 * s)) & 0x7FFC;
        suitPositions[s] = (suitPos >> (8 * s)) & 0x7F;
    }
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
    {
        int keys4[4];
        UNROLL
        for (int s = 0; s < 4; ++s) {
            const u8 hw = kHighWindow[(suitMask[s] >> 2) & 8191];
            keys4[s] = (hw & 15) * 16 + 15 - w.at[static_cast<std::size_t>(16 * s + (hw >> 4))];
        }
        int bestKey = keys4[0], sfSuit = 0;
        UNROLL
        for (int s = 1; s < 4; ++s) {
            const bool better = keys4[s] > bestKey;
            bestKey = better ? keys4[s] : bestKey;
            sfSuit = better ? s : sfSuit;
        }
        Window sf = highWindow(suitMask[sfSuit]);
        if (hasAce && sf.count < 5) {
            int lowKey = -1, lowSuit = 0;
            UNROLL
            for (int s = 0; s < 4; ++s) {
                const int pos = w.at[static_cast<std::size_t>(16 * s + kAce)];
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
        const u32 inSuit = suitPositions[sfSuit];
        const u32 cards = sf.aceLow ? (1u << w.at[static_cast<std::size_t>(16 * sfSuit + kAce)]) | (inSuit & w.positions(2, 5))
                                    : inSuit & w.positions(windowFloor(sf.top), sf.top);
        w.put5(sf.count ? cards : 0, rec.StrFlushCards);
        rec.StrFlushCount = static_cast<u8>(sf.count);
        rec.StrFlushTop = static_cast<u8>(sf.top);
        rec.StrFlushGaps = static_cast<u8>(sf.gaps);
        if (sf.count >= 5) score.Score = static_cast<std::uint16_t>(900 + sf.top);
    }

    // Fours, then the triple (not the quad) and a pair beside it; these are
    // rare, so the branches around them are well predicted.
    const int fours = topCount(quads);
    const int triple = topCount(triples & ~countBit(fours));
    const int fullPair = n >= 5 && triple ? topCount(pairs & ~countBit(fours) & ~countBit(triple)) : 0;
    if (fours) {
        const int p = w.firstOfRank(fours);
        rec.FoursRank = static_cast<u8>(fours);
        UNROLL
        for (int k = 0; k < 4; ++k) w.put(rec.FoursCards.items[static_cast<std::size_t>(k)], p + k);
    }
    const int triplePos = w.firstOfRank(triple);
    if (fullPair) {
        const int q = w.firstOfRank(fullPair);
        rec.FullTrips = static_cast<u8>(triple);
        rec.FullPair = static_cast<u8>(fullPair);
        UNROLL
        for (int k = 0; k < 3; ++k) w.put(rec.FullCards.items[static_cast<std::size_t>(k)], triplePos + k);
        w.put(rec.FullCards[4], q);
        w.put(rec.FullCards[5], q + 1);
    }

    // Flush: the suit with the most cards, on a tie the one met first; a
    // suit first met on the last card is never counted.
    int flushCount = 0;
    {
        int bestKey = -1, bestSuit = 0;
        UNROLL
        for (int s = 0; s < 4; ++s) {
            const int first = std::countr_zero(suitPositions[s] | 0x80);
            const int key = first <= n - 2 ? countRanks(suitMask[s]) * 16 + 15 - first : -1;
            const bool better = key > bestKey;
            bestKey = better ? key : bestKey;
            bestSuit = better ? s : bestSuit;
        }
        const bool any = bestKey >= 0;
        const u32 m = any ? suitMask[bestSuit] : 0;
        w.put5(any ? suitPositions[bestSuit] : 0, rec.FlushCards);
        flushCount = countRanks(m);
        rec.FlushCount = static_cast<u8>(flushCount < 5 ? flushCount : 5);
        rec.FlushTop = static_cast<u8>(highestRank(m));
        rec.FlushSuit = static_cast<u8>(any ? bestSuit + kHearts : 0);
    }

    // Straight: the first card of each rank in the window.
    Window st = highWindow(rankMask);
    if (hasAce && n >= 2) {
        const Window low = lowWindow(rankMask);
        if (low.count > st.count) st = low;
    }
    w.put5(firstPos & (st.aceLow ? 1u | w.positions(2, 5) : w.positions(windowFloor(st.top), st.top)),
           rec.StraightCards);
    rec.StraightCount = static_cast<u8>(st.count);
    rec.StraightTop = static_cast<u8>(st.top);
    rec.StraightGaps = static_cast<u8>(st.gaps);

    // Trips, or without a triple the pairs (a quad serves as both pairs).
    const bool tripsOnly = triple && !fullPair;
    if (tripsOnly) {
        rec.TripsRank = static_cast<u8>(triple);
        UNROLL
        for (int k = 0; k < 3; ++k) w.put(rec.TripsCards.items[static_cast<std::size_t>(k)], triplePos + k);
    }
    const int high = triple ? 0 : topCount(pairs);
    const int low = high == 0 ? 0 : (high == fours ? high : topCount(pairs & ~countBit(high)));
    if (low) {
        const int p = w.firstOfRank(high);
        const int q = low == high ? p + 2 : w.firstOfRank(low);
        rec.TwoPairHigh = static_cast<u8>(high);
        rec.TwoPairLow = static_cast<u8>(low);
        w.put(rec.TwoPairCards[1], p);
        w.put(rec.TwoPairCards[2], p + 1);
        w.put(rec.TwoPairCards[3], q);
        w.put(rec.TwoPairCards[4], q + 1);
    } else if (high) {
        const int p = w.firstOfRank(high);
        rec.PairRank = static_cast<u8>(high);
        w.put(rec.PairCards[1], p);
        w.put(rec.PairCards[2], p + 1);
    }

    // Each category scores in its own hundred, so the first that applies
    // in the order of the rules is also the highest.
    int best = score.Score;
    best = std::max(best, fours ? 800 + fours : 0);
    best = std::max(best, fullPair ? 700 + triple : 0);
    best = std::max(best, flushCount >= 5 ? 600 + rec.FlushTop : 0);
    best = std::max(best, st.count >= 5 ? 500 + st.top : 0);
    best = std::max(best, tripsOnly ? 400 + triple : 0);
    best = std::max(best, low ? 300 + high : 0);
    best = std::max(best, high && !low ? 200 + high : 0);
    best = std::max(best, !triple && !high ? 100 + static_cast<int>(sorted[0].Rank) : 0);
    score.Score = static_cast<std::uint16_t>(best);
    const int category = best / 100;
    score.Second = static_cast<std::uint16_t>(category == kFullHouse ? fullPair : category == kTwoPairs ? low : 0);
}

ALWAYS_INLINE void EvaluateCount(const TCardRec* source, TCardRec* sorted, THandScore& score, int n,
                                 THandEvalRec& rec) {
    switch (n < 7 ? n : 7) {
        case 7:
            return EvaluateCards<7>(source, sorted, score, rec);
        case 6:
            return EvaluateCards<6>(source, sorted, score, rec);
        case 5:
            return EvaluateCards<5>(source, sorted, score, rec);
        case 4:
            return EvaluateCards<4>(source, sorted, score, rec);
        case 3:
            return EvaluateCards<3>(source, sorted, score, rec);
        case 2:
            return EvaluateCards<2>(source, sorted, score, rec);
        case 1:
            return EvaluateCards<1>(source, sorted, score, rec);
        default:
            clearRecord(rec);
            score = THandScore{};
    }
}

void EvaluatePlain(const TCardRec* source, TCardRec* sorted, THandScore& score, int n, THandEvalRec& rec) {
    EvaluateCount(source, sorted, score, n, rec);
}

#if HANDEVAL_BIT_INSTRUCTIONS
// The same code built for processors with the bit-manipulation instructions
// (variable shifts without the count register, bit scans that take zero),
// chosen once at start-up when the processor has them.
__attribute__((target("bmi,bmi2,lzcnt,popcnt"))) void EvaluateBitInstructions(
    const TCardRec* source, TCardRec* sorted, THandScore& score, int n, THandEvalRec& rec) {
    EvaluateCount(source, sorted, score, n, rec);
}
const bool kHasBitInstructions = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt") &&
           __builtin_cpu_supports("lzcnt");
}();
#endif

void EvaluateComputed(const TCardRec* source, TCardRec* sorted, THandScore& score, int n,
                      THandEvalRec& rec) {
#if HANDEVAL_BIT_INSTRUCTIONS
    if (kHasBitInstructions) return EvaluateBitInstructions(source, sorted, score, n, rec);
#endif
    EvaluatePlain(source, sorted, score, n, rec);
}

// Two hole cards are the most frequent evaluation (every seat before the
// flop), so every pair of plain cards (a rank and a suit, no marks, not on
// the board) is evaluated once, on first use, and looked up after.
struct TwoCardResult {
    std::array<TCardRec, 2> sorted;
    THandScore score;
    THandEvalRec rec;
};

// 0..51 for a plain card, -1 for anything else.
int plainCardIndex(const TCardRec& c) {
    const bool plain = c.Rank >= 2 && c.Rank <= kAce && c.Suit >= kHearts && c.Suit <= kSpades &&
                       c.Marked == 0 && c.OnBoard == 0;
    return plain ? (c.Suit - kHearts) * 13 + c.Rank - 2 : -1;
}

const std::vector<TwoCardResult>& TwoCardResults() {
    static const std::vector<TwoCardResult> results = [] {
        std::vector<TwoCardResult> t(52 * 52);
        for (int a = 0; a < 52; ++a)
            for (int b = 0; b < 52; ++b) {
                const TCardRec pair[2] = {MakeCard(2 + a % 13, kHearts + a / 13),
                                          MakeCard(2 + b % 13, kHearts + b / 13)};
                TwoCardResult& r = t[static_cast<std::size_t>(a * 52 + b)];
                EvaluateComputed(pair, r.sorted.data(), r.score, 2, r.rec);
            }
        return t;
    }();
    return results;
}

// Looks two cards up; false when either is no plain card. Kept out of
// line, so that the evaluations of more cards pay nothing for it.
[[gnu::noinline]] bool LookUpTwoCards(const TCardRec* source, TCardRec* sorted, THandScore& score,
                                      THandEvalRec& rec) {
    const int a = plainCardIndex(source[0]), b = plainCardIndex(source[1]);
    if (a < 0 || b < 0) return false;
    const TwoCardResult& r = TwoCardResults()[static_cast<std::size_t>(a * 52 + b)];
    sorted[0] = r.sorted[0];
    sorted[1] = r.sorted[1];
    score = r.score;
    rec = r.rec;
    return true;
}

}  // namespace

void EvaluateHand(const TCardRec* source, TCardRec* sorted, THandScore& score, int n,
                  THandEvalRec& rec) {
    if (n == 2 && LookUpTwoCards(source, sorted, score, rec)) return;
    EvaluateComputed(source, sorted, score, n, rec);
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
