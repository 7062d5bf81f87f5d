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

// What a rank mask holds, packed in 32 bits: the best ace-high window
// (the highest start rank among those whose window holds the most ranks)
// with its count, top and gaps, the ace-low window's count (the ace and the
// ranks 5..2 held) and top, the number of ranks and the highest rank.
struct RankInfo {
    static constexpr int kCount = 0, kTop = 4, kGaps = 8, kLowCount = 12, kLowTop = 16, kRanks = 20,
                         kHighest = 24;
    static constexpr int field(u32 info, int at) { return static_cast<int>((info >> at) & 15); }
};
constexpr std::array<u32, 8192> kRankInfo = [] {
    std::array<u32, 8192> t{};
    for (u32 m = 1; m < 8192; ++m) {
        const u32 mask = m << 2;
        int best = 0, top = 0, ranks = 0, highest = 0, lowCount = 1, lowTop = 0;
        for (int r = 2; r <= 14; ++r) {
            if (!(mask & (1u << r))) continue;
            ++ranks;
            highest = r;
            if (r <= 5) ++lowCount, lowTop = r;
        }
        for (int r = 14; r >= 2; --r) {
            if (!(mask & (1u << r))) continue;
            int found = 0;
            for (u32 w = mask & kWindow[static_cast<std::size_t>(r)]; w; w &= w - 1) ++found;
            if (found > best) best = found, top = r;
        }
        const int lowest =
            std::countr_zero((mask & kWindow[static_cast<std::size_t>(top)]) | 0x8000);
        const int gaps = best ? top - lowest - (best - 1) : 0;
        t[m] = static_cast<u32>(best << RankInfo::kCount | top << RankInfo::kTop |
                                gaps << RankInfo::kGaps | lowCount << RankInfo::kLowCount |
                                lowTop << RankInfo::kLowTop | ranks << RankInfo::kRanks |
                                highest << RankInfo::kHighest);
    }
    return t;
}();
inline u32 rankInfo(u32 mask) { return kRankInfo[(mask >> 2) & 8191]; }

constexpr u32 kMarkBit = 1u << 16;
// One card of rank r in the count fields.
constexpr std::array<u64, 16> kRankUnit = [] {
    std::array<u64, 16> t{};
    for (int r = 0; r < 16; ++r) t[static_cast<std::size_t>(r)] = u64{1} << (4 * r);
    return t;
}();                                                // the Marked byte of a card held as 32 bits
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
    std::array<u32, 8> listed;          // sorted cards as 32 bits with the Marked byte set
    alignas(16) std::array<u8, 64> at;  // position of a suit's card of a rank, at suit * 16 + rank
    u64 firsts;                         // cards ranking above each rank, 4 bits each

    // Cards ranking above r (0..14), which is also the position of the
    // first card of rank r.
    int above(int r) const { return static_cast<int>((firsts >> (4 * r)) & 15); }
    int firstOfRank(int r) const { return above(r); }
    // Positions of the cards ranking lo..hi.
    u32 positions(int lo, int hi) const {
        return ((1u << above(lo - 1)) - 1) & ~((1u << above(hi)) - 1);
    }
    // The list's entries (up to five): the cards at the lowest positions of
    // mask.
    template <std::size_t N>
    void putLowest(u32 mask, OneBased<TCardRec, N>& list) const {
        static_assert(N <= 5);
        const u8* at5 = kLowestFive[mask & 0xFF].data();
        UNROLL
        for (std::size_t k = 0; k < N; ++k)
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
    static_assert(sizeof(THandEvalRec) >= 144 && sizeof(THandEvalRec) <= 160,
                  "ten stores cover the record");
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
inline Window highWindow(u32 info) {
    Window win;
    win.count = RankInfo::field(info, RankInfo::kCount);
    win.top = RankInfo::field(info, RankInfo::kTop);
    win.gaps = RankInfo::field(info, RankInfo::kGaps);
    return win;
}
// The ace-low window of a rank mask holding an ace: the ace and the ranks
// 5..2 present; the gaps count the ranks missing from the highest low card
// down to the ace as one.
inline Window lowWindow(u32 info) {
    Window win;
    win.count = RankInfo::field(info, RankInfo::kLowCount);
    win.top = RankInfo::field(info, RankInfo::kLowTop);
    win.gaps = win.top - win.count;
    win.aceLow = true;
    return win;
}
// Lowest rank an ace-high window topped by top covers.
inline int windowFloor(int top) { return top - 4 < 2 ? 2 : top - 4; }

}  // namespace

namespace {

// What one pass over the cards finds: the sorted cards and where each one
// stands, the rank counts and the rank masks and sorted positions of each
// suit.
struct Hand : Work {
    u64 counts;            // cards of each rank, 4 bits per rank
    u32 suitMask[4];       // ranks held in each suit, hearts first
    u32 suitPositions[4];  // sorted positions of each suit's cards
    u32 suitInfo[4];       // what each suit's rank mask holds
    u32 rankMask;          // ranks held in any suit
    u32 firstPos;          // sorted positions of the first card of each rank
    bool hasAce() const { return rankMask & (1u << kAce); }
};

// A stable sort by rank without comparisons: a card goes after every card
// of a higher rank and after the cards of its rank met before it. The cards
// ranking at or below each rank are the prefix sums of the counts, one
// multiplication for all ranks (seven cards fit a field).
template <int n>
ALWAYS_INLINE void SortCards(const TCardRec* source, TCardRec* sorted, Hand& h) {
    u64 counts = 0;
    UNROLL
    for (int i = 0; i < n; ++i) counts += kRankUnit[source[i].Rank & 15];
    constexpr u64 kOnes = 0x1111111111111111ull;
    h.counts = counts;
    h.firsts = u64{n} * kOnes - counts * kOnes;
    h.listed[7] = 0;
    // No card of a suit: rank 0 at position 0, the ace at 7 (an empty card).
    static constexpr std::array<u8, 16> kNoCards = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 0};
    UNROLL
    for (std::size_t s = 0; s < 4; ++s) std::memcpy(&h.at[16 * s], kNoCards.data(), 16);
    u64 next = h.firsts;  // the next free position of each rank
    u64 suitBits = 0;     // 16 bits of rank mask per suit, hearts lowest
    u32 suitPos = 0;      // 8 bits of positions per suit
    u32 firstPos = 0;
    UNROLL
    for (int i = 0; i < n; ++i) {
        u32 c;
        std::memcpy(&c, &source[i], 4);
        const int r = static_cast<int>(c & 15);
        const int suitRank =
            static_cast<int>((((c >> 4) - 16 * kHearts) & 0x30) | (c & 15));  // suit * 16 + rank
        const int pos = static_cast<int>((next >> (4 * r)) & 15);
        next += u64{1} << (4 * r);
        std::memcpy(static_cast<void*>(&sorted[pos]), &c, 4);
        h.listed[static_cast<std::size_t>(pos)] = c | kMarkBit;
        h.at[static_cast<std::size_t>(suitRank)] = static_cast<u8>(pos);
        suitBits |= u64{1} << suitRank;
        suitPos |= 1u << ((suitRank >> 1 & 0x18) + pos);
        firstPos |= 1u << h.above(r);
    }
    UNROLL
    for (int s = 0; s < 4; ++s) {
        h.suitMask[s] = static_cast<u32>(suitBits >> (16 * s)) & 0x7FFC;
        h.suitPositions[s] = (suitPos >> (8 * s)) & 0x7F;
        h.suitInfo[s] = rankInfo(h.suitMask[s]);
    }
    h.rankMask = h.suitMask[0] | h.suitMask[1] | h.suitMask[2] | h.suitMask[3];
    h.firstPos = firstPos;
}

// Straight flush: the best ace-high window of any suit, the earliest start
// card winning ties; then the aces, each only with more cards. The choices
// are made without branches: which suit wins is anybody's guess, and a
// mispredicted branch costs more than the arithmetic. Returns the window.
template <int n>
ALWAYS_INLINE Window StraightFlushStage(const Hand& h, THandEvalRec& rec) {
    int keys4[4];
    UNROLL
    for (int s = 0; s < 4; ++s) {
        const u32 info = h.suitInfo[s];
        keys4[s] = RankInfo::field(info, RankInfo::kCount) * 16 + 15 -
                   h.at[static_cast<std::size_t>(16 * s + RankInfo::field(info, RankInfo::kTop))];
    }
    int bestKey = keys4[0], sfSuit = 0;
    UNROLL
    for (int s = 1; s < 4; ++s) {
        const bool better = keys4[s] > bestKey;
        bestKey = better ? keys4[s] : bestKey;
        sfSuit = better ? s : sfSuit;
    }
    Window sf = highWindow(h.suitInfo[sfSuit]);
    if (h.hasAce() && sf.count < 5) {
        int lowKey = -1, lowSuit = 0;
        UNROLL
        for (int s = 0; s < 4; ++s) {
            const int pos = h.at[static_cast<std::size_t>(16 * s + kAce)];
            const bool ace = (h.suitMask[s] >> kAce) & 1;
            const int key =
                ace && pos <= n - 2
                    ? RankInfo::field(h.suitInfo[s], RankInfo::kLowCount) * 16 + 15 - pos
                    : -1;
            const bool better = key > lowKey;
            lowKey = better ? key : lowKey;
            lowSuit = better ? s : lowSuit;
        }
        if (lowKey >= 0 && (lowKey >> 4) > sf.count) {
            sf = lowWindow(h.suitInfo[lowSuit]);
            sfSuit = lowSuit;
        }
    }
    const u32 inSuit = h.suitPositions[sfSuit];
    const u32 cards = sf.aceLow ? (1u << h.at[static_cast<std::size_t>(16 * sfSuit + kAce)]) |
                                      (inSuit & h.positions(2, 5))
                                : inSuit & h.positions(windowFloor(sf.top), sf.top);
    h.putLowest(sf.count ? cards : 0, rec.StrFlushCards);
    rec.StrFlushCount = static_cast<u8>(sf.count);
    rec.StrFlushTop = static_cast<u8>(sf.top);
    rec.StrFlushGaps = static_cast<u8>(sf.gaps);
    return sf;
}

// The ranks held several times: fours, the triple (not the quad) and, from
// five cards on, a pair beside the triple (which makes a full house); the
// pairs when there is no triple, the second one below the first (a quad
// serves as both pairs).
struct Sets {
    int fours = 0, triple = 0, fullPair = 0, high = 0, low = 0;
};

template <int n>
ALWAYS_INLINE Sets FindSets(const Hand& h) {
    // Adding 8 - k to a count field sets its top bit when the count is at
    // least k.
    const u64 pairs = (h.counts + 0x6666666666666666ull) & kNibbleTops;
    const u64 triples = (h.counts + 0x5555555555555555ull) & kNibbleTops;
    const u64 quads = (h.counts + 0x4444444444444444ull) & kNibbleTops;
    Sets sets;
    sets.fours = topCount(quads);
    sets.triple = topCount(triples & ~countBit(sets.fours));
    sets.fullPair = n >= 5 && sets.triple
                        ? topCount(pairs & ~countBit(sets.fours) & ~countBit(sets.triple))
                        : 0;
    sets.high = sets.triple ? 0 : topCount(pairs);
    sets.low = sets.high == 0
                   ? 0
                   : (sets.high == sets.fours ? sets.high : topCount(pairs & ~countBit(sets.high)));
    return sets;
}

// The fours, full house, trips and pairs with their cards; these are rare,
// so the branches around them are well predicted.
ALWAYS_INLINE void ListSets(const Hand& h, const Sets& sets, THandEvalRec& rec) {
    if (sets.fours) {
        const int p = h.firstOfRank(sets.fours);
        rec.FoursRank = static_cast<u8>(sets.fours);
        UNROLL
        for (int k = 0; k < 4; ++k) h.put(rec.FoursCards.items[static_cast<std::size_t>(k)], p + k);
    }
    const int triplePos = h.firstOfRank(sets.triple);
    if (sets.fullPair) {
        const int q = h.firstOfRank(sets.fullPair);
        rec.FullTrips = static_cast<u8>(sets.triple);
        rec.FullPair = static_cast<u8>(sets.fullPair);
        UNROLL
        for (int k = 0; k < 3; ++k)
            h.put(rec.FullCards.items[static_cast<std::size_t>(k)], triplePos + k);
        h.put(rec.FullCards[4], q);
        h.put(rec.FullCards[5], q + 1);
    } else if (sets.triple) {
        rec.TripsRank = static_cast<u8>(sets.triple);
        UNROLL
        for (int k = 0; k < 3; ++k)
            h.put(rec.TripsCards.items[static_cast<std::size_t>(k)], triplePos + k);
    }
    // Pairs are common and which of them a hand holds is unpredictable:
    // both lists are filled without branches.
    const int p = h.firstOfRank(sets.high);
    const int q = sets.low == sets.high ? p + 2 : h.firstOfRank(sets.low);
    rec.TwoPairHigh = static_cast<u8>(sets.low ? sets.high : 0);
    rec.TwoPairLow = static_cast<u8>(sets.low);
    h.putLowest(sets.low ? (3u << p) | (3u << q) : 0, rec.TwoPairCards);
    rec.PairRank = static_cast<u8>(sets.low ? 0 : sets.high);
    h.putLowest(sets.high && !sets.low ? 3u << p : 0, rec.PairCards);
}

// Flush: the suit with the most cards, on a tie the one met first; a suit
// first met on the last card is never counted. Returns the cards of that suit.
template <int n>
ALWAYS_INLINE int FlushStage(const Hand& h, THandEvalRec& rec) {
    int bestKey = -1, bestSuit = 0;
    UNROLL
    for (int s = 0; s < 4; ++s) {
        const int first = std::countr_zero(h.suitPositions[s] | 0x80);
        const int key = first <= n - 2
                            ? RankInfo::field(h.suitInfo[s], RankInfo::kRanks) * 16 + 15 - first
                            : -1;
        const bool better = key > bestKey;
        bestKey = better ? key : bestKey;
        bestSuit = better ? s : bestSuit;
    }
    const bool any = bestKey >= 0;
    const u32 info = any ? h.suitInfo[bestSuit] : 0;
    h.putLowest(any ? h.suitPositions[bestSuit] : 0, rec.FlushCards);
    const int flushCount = RankInfo::field(info, RankInfo::kRanks);
    rec.FlushCount = static_cast<u8>(flushCount < 5 ? flushCount : 5);
    rec.FlushTop = static_cast<u8>(RankInfo::field(info, RankInfo::kHighest));
    rec.FlushSuit = static_cast<u8>(any ? bestSuit + kHearts : 0);
    return flushCount;
}

// Straight: the best window of all ranks, with the first card of each rank
// in it.
template <int n>
ALWAYS_INLINE Window StraightStage(const Hand& h, THandEvalRec& rec) {
    const u32 info = rankInfo(h.rankMask);
    Window st = highWindow(info);
    if (h.hasAce() && n >= 2) {
        const Window low = lowWindow(info);
        if (low.count > st.count) st = low;
    }
    h.putLowest(h.firstPos &
                    (st.aceLow ? 1u | h.positions(2, 5) : h.positions(windowFloor(st.top), st.top)),
                rec.StraightCards);
    rec.StraightCount = static_cast<u8>(st.count);
    rec.StraightTop = static_cast<u8>(st.top);
    rec.StraightGaps = static_cast<u8>(st.gaps);
    return st;
}

// Each category scores in its own hundred, so the first that applies in
// the order of the rules is also the highest.
ALWAYS_INLINE THandScore Score(const Window& sf, const Sets& sets, int flushCount, int flushTop,
                               const Window& st, int topRank) {
    const bool tripsOnly = sets.triple && !sets.fullPair;
    int best = sf.count >= 5 ? 900 + sf.top : 0;
    best = std::max(best, sets.fours ? 800 + sets.fours : 0);
    best = std::max(best, sets.fullPair ? 700 + sets.triple : 0);
    best = std::max(best, flushCount >= 5 ? 600 + flushTop : 0);
    best = std::max(best, st.count >= 5 ? 500 + st.top : 0);
    best = std::max(best, tripsOnly ? 400 + sets.triple : 0);
    best = std::max(best, sets.low ? 300 + sets.high : 0);
    best = std::max(best, sets.high && !sets.low ? 200 + sets.high : 0);
    best = std::max(best, !sets.triple && !sets.high ? 100 + topRank : 0);
    const int category = best / 100;
    return {static_cast<std::uint16_t>(best),
            static_cast<std::uint16_t>(category == kFullHouse  ? sets.fullPair
                                       : category == kTwoPairs ? sets.low
                                                               : 0)};
}

// The evaluation of exactly n cards; n is fixed at compile time so that the
// loops over the cards are written out.
template <int n>
ALWAYS_INLINE void EvaluateCards(const TCardRec* source, TCardRec* sorted, THandScore& score,
                                 THandEvalRec& rec) {
    clearRecord(rec);
    Hand h;
    SortCards<n>(source, sorted, h);
    const Window sf = StraightFlushStage<n>(h, rec);
    const Sets sets = FindSets<n>(h);
    ListSets(h, sets, rec);
    const int flushCount = FlushStage<n>(h, rec);
    const Window st = StraightStage<n>(h, rec);
    score = Score(sf, sets, flushCount, rec.FlushTop, st, sorted[0].Rank);
}

ALWAYS_INLINE void EvaluateCount(const TCardRec* source, TCardRec* sorted, THandScore& score, int n,
                                 THandEvalRec& rec) {
    switch (n < 7 ? n : 7) {
        case 7: return EvaluateCards<7>(source, sorted, score, rec);
        case 6: return EvaluateCards<6>(source, sorted, score, rec);
        case 5: return EvaluateCards<5>(source, sorted, score, rec);
        case 4: return EvaluateCards<4>(source, sorted, score, rec);
        case 3: return EvaluateCards<3>(source, sorted, score, rec);
        case 2: return EvaluateCards<2>(source, sorted, score, rec);
        case 1: return EvaluateCards<1>(source, sorted, score, rec);
        default: clearRecord(rec); score = THandScore{};
    }
}

void EvaluatePlain(const TCardRec* source, TCardRec* sorted, THandScore& score, int n,
                   THandEvalRec& rec) {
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
    return __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2") &&
           __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("lzcnt");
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
        const bool holdsCard = k >= 1 && k <= 7 && pv.SeatCards[s][k].Rank != 0;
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
