#include "engine/handeval.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <vector>

#include "engine/seats.h"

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
// x86-64 processors may have the bit-manipulation and the 256-bit vector
// instructions the default build leaves out; with them the sort and the
// masks take a few vector operations instead of walks over the cards.
// The evaluator is then also built for them, and that build is chosen once
// at start-up when the processor has them.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define HANDEVAL_VECTOR 1
#include <cpuid.h>
#include <immintrin.h>
#define VECTOR_TARGET __attribute__((target("avx2,bmi,bmi2,lzcnt,popcnt")))
#else
#define HANDEVAL_VECTOR 0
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

// What a rank mask holds, packed in 64 bits: the best ace-high window
// (the highest start rank among those whose window holds the most ranks)
// with its count, top and gaps; the ace-low window (the ace and the ranks
// 5..2 held) with its count, top and gaps; the number of ranks and the
// highest rank (4 bits each; a window is 12 bits, as a Window holds it).
// Then, a byte each, the heads of the keys a straight flush suit is chosen
// by: the count of the best ace-high window and the count of the ace-low
// window (0 without an ace), each times 16 plus 15.
struct RankInfo {
    static constexpr int kCount = 0, kTop = 4, kGaps = 8, kLowCount = 12, kLowTop = 16,
                         kLowGaps = 20, kRanks = 24, kHighest = 28, kHighKey = 32, kLowKey = 40;
    static constexpr int field(u64 info, int at) { return static_cast<int>((info >> at) & 15); }
    static constexpr int key(u64 info, int at) { return static_cast<int>((info >> at) & 255); }
};
// The table is built up from the lowest masks, which keeps the work of its
// compile-time evaluation well within the compilers' default limits: a mask
// is its highest rank added to a lower mask, and that rank adds only the
// window it tops (a window reaches down), so the best window is the lower
// mask's or that one, a tie going to the higher top.
constexpr std::array<u64, 8192> kRankInfo = [] {
    struct Held {
        int best = 0, top = 0, ranks = 0, highest = 0, lowCount = 1, lowTop = 0;
    };
    Held held[8192]{};  // by mask >> 2
    for (int r = 2; r <= 14; ++r) {
        const u32 bit = 1u << (r - 2);
        for (u32 m = bit; m < 2 * bit; ++m) {
            Held h = held[m - bit];
            const int found = std::popcount((m << 2) & kWindow[static_cast<std::size_t>(r)]);
            if (found >= h.best) h.best = found, h.top = r;
            ++h.ranks;
            h.highest = r;
            if (r <= 5) ++h.lowCount, h.lowTop = r;
            held[m] = h;
        }
    }
    std::array<u64, 8192> t{};
    for (u32 m = 0; m < 8192; ++m) {
        const u32 mask = m << 2;
        const auto [best, top, ranks, highest, lowCount, lowTop] = held[m];
        const int lowest =
            std::countr_zero((mask & kWindow[static_cast<std::size_t>(top)]) | 0x8000);
        const int gaps = best ? top - lowest - (best - 1) : 0;
        // An ace-low window of the ace alone is never chosen: its gaps do
        // not matter.
        const int lowGaps = (lowTop - lowCount) & 15;
        const bool ace = mask & (1u << kAce);
        t[m] = static_cast<u64>(best) << RankInfo::kCount |
               static_cast<u64>(top) << RankInfo::kTop | static_cast<u64>(gaps) << RankInfo::kGaps |
               static_cast<u64>(lowCount) << RankInfo::kLowCount |
               static_cast<u64>(lowTop) << RankInfo::kLowTop |
               static_cast<u64>(lowGaps) << RankInfo::kLowGaps |
               static_cast<u64>(ranks) << RankInfo::kRanks |
               static_cast<u64>(highest) << RankInfo::kHighest |
               static_cast<u64>(best * 16 + 15) << RankInfo::kHighKey |
               static_cast<u64>(ace ? lowCount * 16 + 15 : 0) << RankInfo::kLowKey;
    }
    return t;
}();
inline u64 rankInfo(u32 mask) { return kRankInfo[(mask >> 2) & 8191]; }

constexpr u32 kMarkBit = 1u << 16;                  // the Marked byte of a card held as 32 bits
constexpr u64 kNibbleTops = 0x0888888888888880ull;  // top bit of the count fields of ranks 2..14

// Highest rank of a mask of rank-count fields (4 bits per rank); 0 when empty.
inline int topCount(u64 m) { return (63 - std::countl_zero(m | 1)) >> 2; }
inline u64 countBit(int r) { return u64{8} << (4 * r); }

// Where the sorted cards of one evaluation stand.
struct Work {
    u64 firsts;  // cards ranking above each rank, 4 bits each

    // Cards ranking above r (0..14), which is also the position of the
    // first card of rank r.
    int above(int r) const { return static_cast<int>((firsts >> (4 * r)) & 15); }
    // Positions of the cards ranking lo..hi.
    u32 positions(int lo, int hi) const {
        return ((1u << above(lo - 1)) - 1) & ~((1u << above(hi)) - 1);
    }
};

// A straight or straight flush window: count, top and gaps in 4 bits each,
// as the rank mask table holds them.
struct Window {
    u32 bits = 0;
    int count() const { return static_cast<int>(bits & 15); }
    int top() const { return static_cast<int>((bits >> 4) & 15); }
    int gaps() const { return static_cast<int>((bits >> 8) & 15); }
};

// The best ace-high window of a rank mask.
inline Window highWindow(u64 info) { return {static_cast<u32>(info) & 0xFFF}; }
// The ace-low window of a rank mask holding an ace: the ace and the ranks
// 5..2 present; the gaps count the ranks missing from the highest low card
// down to the ace as one.
inline Window lowWindow(u64 info) {
    return {static_cast<u32>(info >> RankInfo::kLowCount) & 0xFFF};
}
// Lowest rank an ace-high window topped by top covers.
inline int windowFloor(int top) { return top - 4 < 2 ? 2 : top - 4; }

}  // namespace

namespace {

// What one card adds to the counts and masks, by its rank and the low two
// bits of its suit (the card's 32 bits masked with 0x30F): one in its
// rank's count field, its bit in its suit's 16 bits of rank mask (hearts
// lowest), and where its suit's 8 bits of positions start.
struct CardBits {
    u64 unit;
    u64 suitRank;
    u32 rankShift;  // where its rank's count field starts
    u32 suitShift;
};
constexpr std::array<CardBits, 0x310> kCardBits = [] {
    std::array<CardBits, 0x310> t{};
    for (u32 i = 0; i < 0x310; ++i) {
        const u32 rank = i & 15, suit = ((i >> 8) - kHearts) & 3;
        t[i] = {u64{1} << (4 * rank), u64{1} << (16 * suit + rank), 4 * rank, 8 * suit};
    }
    return t;
}();

// The best keys of the four suits by which the straight flush suit is
// chosen: each a count above 4 bits holding 15 less the position of the
// card that decides ties (so the earlier card wins a tie). high: the
// suits' best ace-high windows, by their top cards; low: their ace-low
// windows, by their aces. With each the suit (0 hearts .. 3 spades) of the
// card that decided it. Several suits tie only on a key that holds no
// window (suits without cards, or without an ace), and which of them is
// taken then changes nothing.
struct SuitKeys {
    int high, low;
    int highSuit, lowSuit;
};

// What one pass over the cards finds: where the sorted cards stand, the
// rank counts, the rank masks and sorted positions of the suits.
struct Hand : Work {
    u64 counts;    // cards of each rank, 4 bits per rank
    u64 suitBits;  // ranks held in each suit, 16 bits per suit, hearts lowest
    u32 suitAt;    // sorted positions of each suit's cards, 8 bits per suit
    u32 rankMask;  // ranks held in any suit
    u32 firstPos;  // sorted positions of the first card of each rank
    u32 holeAt;    // positions (0..7) whose card has OnBoard 0; empty ones count
    // Fills the hand from the first n source cards, sorted with them, and
    // marked (eight entries) with them and their Marked byte set, then
    // empty entries.
    template <int n>
    void sort(const TCardRec* source, TCardRec* sorted, TCardRec* marked);
};

// A stable sort by rank without comparisons: a card goes after every card
// of a higher rank and after the cards of its rank met before it. The cards
// ranking at or below each rank are the prefix sums of the counts, one
// multiplication for all ranks (seven cards fit a field).
template <int n>
ALWAYS_INLINE void SortCards(const TCardRec* source, TCardRec* sorted, TCardRec* marked, Hand& h) {
    u32 c[n], same[n];  // the cards, and how many of each one's rank came before it
    u64 counts = 0, suitBits = 0;
    UNROLL
    for (int i = 0; i < n; ++i) {
        std::memcpy(&c[i], &source[i], 4);
        const CardBits& bits = kCardBits[c[i] & 0x30F];
        same[i] = static_cast<u32>(counts >> bits.rankShift) & 15;
        counts += bits.unit;
        suitBits |= bits.suitRank;
    }
    constexpr u64 kOnes = 0x1111111111111111ull;
    h.counts = counts;
    h.firsts = u64{n} * kOnes - counts * kOnes;
    u32 listed[8] = {};
    u32 suitPos = 0;  // 8 bits of positions per suit
    u32 firstPos = 0;
    u32 boardAt = 0;
    UNROLL
    for (int i = 0; i < n; ++i) {
        const CardBits& bits = kCardBits[c[i] & 0x30F];
        const u32 first = static_cast<u32>(h.firsts >> bits.rankShift) & 15;
        const u32 pos = first + same[i];
        std::memcpy(static_cast<void*>(&sorted[pos]), &c[i], 4);
        listed[pos] = c[i] | kMarkBit;
        suitPos |= 1u << (bits.suitShift + pos);
        firstPos |= 1u << first;
        boardAt |= static_cast<u32>(c[i] >> 24 != 0) << pos;
    }
    h.suitBits = suitBits;
    h.suitAt = suitPos;
    h.rankMask =
        static_cast<u32>(suitBits | suitBits >> 16 | suitBits >> 32 | suitBits >> 48) & 0x7FFC;
    h.firstPos = firstPos;
    h.holeAt = ~boardAt & 0xFF;
    std::memcpy(static_cast<void*>(marked), listed, sizeof listed);
}
template <int n>
ALWAYS_INLINE void Hand::sort(const TCardRec* source, TCardRec* sorted, TCardRec* marked) {
    SortCards<n>(source, sorted, marked, *this);
}

// The suits of an evaluated hand, from what its record keeps: the straight
// flush is found from them when first read.
struct SuitHand : Work {
    std::array<u32, 8> listed;  // the sorted cards as 32 bits
    u32 suitMask[4];            // ranks held in each suit, hearts first
    u32 suitPositions[4];       // sorted positions of each suit's cards
    u64 suitInfo[4];            // what each suit's rank mask holds
    SuitHand(const std::array<TCardRec, 8>& cards, u64 firstsKept, u64 suitBits, u32 suitAt) {
        std::memcpy(listed.data(), cards.data(), sizeof listed);
        firsts = firstsKept;
        UNROLL
        for (int s = 0; s < 4; ++s) {
            suitMask[s] = static_cast<u32>(suitBits >> (16 * s)) & 0x7FFC;
            suitInfo[s] = rankInfo(suitMask[s]);
            suitPositions[s] = (suitAt >> (8 * s)) & 0x7F;
        }
    }
    // Position of the suit's card of rank r (which the suit holds; of two
    // alike, the later one), -1 for none: the last of the suit's cards
    // ranking r or above.
    int positionOf(int s, int r) const {
        return std::bit_width(suitPositions[s] & ((1u << above((r - 1) & 15)) - 1)) - 1;
    }
    // The suit (0 hearts .. 3 spades) of the card at a position.
    int suitAt(int pos) const {
        return static_cast<int>(((listed[static_cast<std::size_t>(pos)] >> 8) - kHearts) & 3);
    }
    // The best keys the straight flush suit is chosen by.
    template <int n>
    SuitKeys suitKeys() const;
};

#if HANDEVAL_VECTOR
// The vector build's hand: the cards sit in the eight 32-bit lanes of a
// vector register (the eighth, and any after the n-th, empty), so the
// sort is a fixed network of compare-exchanges and the masks and counts
// are a few vector operations.
struct VectorHand : Hand {
    template <int n>
    VECTOR_TARGET void sort(const TCardRec* source, TCardRec* sorted, TCardRec* marked) {
        const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
        const __m256i real = _mm256_cmpgt_epi32(_mm256_set1_epi32(n), lane);
        const __m256i cards = _mm256_maskload_epi32(reinterpret_cast<const int*>(source), real);
        const __m256i rank = _mm256_and_si256(cards, _mm256_set1_epi32(15));
        // The key is the rank above 3 bits holding 7 less the source
        // position, so equal ranks keep their source order; the empty
        // lanes' key 0 sorts after every card's.
        const __m256i key =
            _mm256_and_si256(real, _mm256_or_si256(_mm256_slli_epi32(rank, 3),
                                                   _mm256_sub_epi32(_mm256_set1_epi32(7), lane)));
        const __m256i ordered = sortLayer<8, 1>(sortLayer<8, 2>(
            sortLayer<8, 4>(sortLayer<4, 1>(sortLayer<4, 2>(sortLayer<2, 1>(key))))));
        // An empty lane's key names lane 7, which is empty.
        const __m256i from =
            _mm256_xor_si256(_mm256_and_si256(ordered, _mm256_set1_epi32(7)), _mm256_set1_epi32(7));
        const __m256i out = _mm256_permutevar8x32_epi32(cards, from);
        storeFirst<n>(sorted, out);
        const __m256i withMarks =
            _mm256_and_si256(real, _mm256_or_si256(out, _mm256_set1_epi32(kMarkBit)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(marked), withMarks);
        // The cards whose OnBoard byte (the top one) is 0, the empty ones too.
        holeAt = static_cast<u32>(_mm256_movemask_ps(_mm256_castsi256_ps(
            _mm256_cmpeq_epi32(_mm256_srli_epi32(withMarks, 24), _mm256_setzero_si256()))));

        // One in each card's rank count field, and its bit in its suit's
        // rank mask (the suit's low two bits plus one: hearts 0 .. spades
        // 3), summed in 64 bits; an empty lane shifts by 64, which gives 0.
        const __m256i suit =
            _mm256_and_si256(_mm256_add_epi32(_mm256_srli_epi32(cards, 8), _mm256_set1_epi32(1)),
                             _mm256_set1_epi32(3));
        const __m256i none = _mm256_set1_epi32(64);
        const __m256i countShift = _mm256_blendv_epi8(none, _mm256_slli_epi32(rank, 2), real);
        const __m256i suitShift =
            _mm256_blendv_epi8(none, _mm256_or_si256(_mm256_slli_epi32(suit, 4), rank), real);
        counts = static_cast<u64>(sum64(countShift, false));
        firsts = u64{n} * 0x1111111111111111ull - counts * 0x1111111111111111ull;
        suitBits = static_cast<u64>(sum64(suitShift, true));
        rankMask =
            static_cast<u32>(suitBits | suitBits >> 16 | suitBits >> 32 | suitBits >> 48) & 0x7FFC;

        // Each sorted card's bit among its suit's 8 bits of positions.
        const __m256i outSuit =
            _mm256_and_si256(_mm256_add_epi32(_mm256_srli_epi32(out, 8), _mm256_set1_epi32(1)),
                             _mm256_set1_epi32(3));
        const __m256i posBits = _mm256_and_si256(
            real, _mm256_sllv_epi32(_mm256_set1_epi32(1),
                                    _mm256_add_epi32(_mm256_slli_epi32(outSuit, 3), lane)));
        __m128i p =
            _mm_or_si128(_mm256_castsi256_si128(posBits), _mm256_extracti128_si256(posBits, 1));
        p = _mm_or_si128(p, _mm_shuffle_epi32(p, 0x4E));
        p = _mm_or_si128(p, _mm_shuffle_epi32(p, 0xB1));
        suitAt = static_cast<u32>(_mm_cvtsi128_si32(p));

        // The first card of each rank: the first card, and each one whose
        // rank differs from the card's before it.
        const __m256i outRank = _mm256_and_si256(out, _mm256_set1_epi32(15));
        const __m256i before =
            _mm256_permutevar8x32_epi32(outRank, _mm256_setr_epi32(0, 0, 1, 2, 3, 4, 5, 6));
        const u32 same = static_cast<u32>(
            _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(outRank, before))));
        firstPos = (~same | 1u) & ((1u << n) - 1);
    }

private:
    // Stores the first k cards of v. Plain stores of 16, 8 and 4 bytes: a
    // masked store is slow on some processors.
    template <std::size_t k>
    VECTOR_TARGET static void storeFirst(TCardRec* to, __m256i v) {
        __m128i rest = _mm256_castsi256_si128(v);
        if constexpr (k >= 4) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to), rest);
            rest = _mm256_extracti128_si256(v, 1);
        }
        to += k & 4;
        if constexpr ((k & 2) != 0) {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(to), rest);
            rest = _mm_srli_si128(rest, 8);
            to += 2;
        }
        if constexpr ((k & 1) != 0) {
            const int last = _mm_cvtsi128_si32(rest);
            std::memcpy(static_cast<void*>(to), &last, 4);
        }
    }
    // One layer of a bitonic sorting network for eight keys, ending in
    // descending order: each lane is compared with the lane j away, and
    // keeps the larger key where layer k wants it.
    template <int k, int j>
    VECTOR_TARGET static __m256i sortLayer(__m256i x) {
        __m256i other;
        if constexpr (j == 1)
            other = _mm256_shuffle_epi32(x, 0xB1);
        else if constexpr (j == 2)
            other = _mm256_shuffle_epi32(x, 0x4E);
        else
            other = _mm256_permute4x64_epi64(x, 0x4E);
        constexpr int larger = [] {
            int m = 0;
            for (int i = 0; i < 8; ++i)
                if (((i & j) == 0) == ((i & k) == 0)) m |= 1 << i;
            return m;
        }();
        return _mm256_blend_epi32(_mm256_min_epu32(x, other), _mm256_max_epu32(x, other), larger);
    }
    // The sum (or the bitwise or) over the lanes of 1 shifted left by each
    // lane's count, in 64 bits.
    VECTOR_TARGET static long long sum64(__m256i shifts, bool orBits) {
        const __m256i one = _mm256_set1_epi64x(1);
        const __m256i lo =
            _mm256_sllv_epi64(one, _mm256_cvtepu32_epi64(_mm256_castsi256_si128(shifts)));
        const __m256i hi =
            _mm256_sllv_epi64(one, _mm256_cvtepu32_epi64(_mm256_extracti128_si256(shifts, 1)));
        const __m256i both = orBits ? _mm256_or_si256(lo, hi) : _mm256_add_epi64(lo, hi);
        __m128i x =
            orBits ? _mm_or_si128(_mm256_castsi256_si128(both), _mm256_extracti128_si256(both, 1))
                   : _mm_add_epi64(_mm256_castsi256_si128(both), _mm256_extracti128_si256(both, 1));
        x = orBits ? _mm_or_si128(x, _mm_unpackhi_epi64(x, x))
                   : _mm_add_epi64(x, _mm_unpackhi_epi64(x, x));
        return _mm_cvtsi128_si64(x);
    }
};
#endif

// v when cond holds, else 0. The choices of the evaluator depend on the
// cards in ways no branch predictor guesses, so they are made with masks;
// a plain conditional would often be compiled back into a branch.
ALWAYS_INLINE int when(bool cond, int v) { return -static_cast<int>(cond) & v; }
ALWAYS_INLINE u32 when(bool cond, u32 v) { return -static_cast<u32>(cond) & v; }
// a when cond holds, else b: for the rare choices (an ace-low straight
// flush window), where a branch is well predicted.
ALWAYS_INLINE int pick(bool cond, int a, int b) { return cond ? a : b; }
ALWAYS_INLINE u32 pick(bool cond, u32 a, u32 b) { return cond ? a : b; }
ALWAYS_INLINE Window pick(bool cond, Window a, Window b) { return {pick(cond, a.bits, b.bits)}; }
// The highest of four keys, each made of a count above 4 bits holding 15
// less the position of a card that decides ties (so the earlier card wins
// a tie).
ALWAYS_INLINE int bestKey(const int (&keys)[4]) {
    return std::max(std::max(keys[0], keys[1]), std::max(keys[2], keys[3]));
}
// The position of the card that decided a key.
ALWAYS_INLINE int keyCard(int key) { return ~key & 7; }

template <int n>
ALWAYS_INLINE SuitKeys SuitHand::suitKeys() const {
    int highKeys[4], lowKeys[4];
    UNROLL
    for (int s = 0; s < 4; ++s) {
        const u64 info = suitInfo[s];
        highKeys[s] = RankInfo::key(info, RankInfo::kHighKey) -
                      positionOf(s, RankInfo::field(info, RankInfo::kTop));
        // The suit's ace starts a window only with a card after it, which
        // from five cards on there always is. Without an ace the key is at
        // most 1, less than any window's.
        const int ace = positionOf(s, kAce);
        const int lowKey = RankInfo::key(info, RankInfo::kLowKey) - ace;
        lowKeys[s] = n >= 5 ? lowKey : when(ace <= n - 2, lowKey);
    }
    const int high = bestKey(highKeys), low = bestKey(lowKeys);
    return {high, low, suitAt(keyCard(high)), suitAt(keyCard(low))};
}

// The straight flush fields of a record.
struct StrFlushFields {
    u8 count = 0, top = 0, gaps = 0, at = 0;
};

// Straight flush: the best ace-high window of any suit, the earliest start
// card winning ties; then the aces (an ace before the last card), each only
// with more cards.
template <int n>
StrFlushFields StraightFlushStage(const SuitHand& h) {
    const SuitKeys keys = h.suitKeys<n>();
    const int low = keys.low;
    const int highSuit = keys.highSuit, lowSuit = keys.lowSuit;
    const Window highSf = highWindow(h.suitInfo[highSuit]);
    const bool aceLow = (low >> 4) > highSf.count();
    const Window sf = pick(aceLow, lowWindow(h.suitInfo[lowSuit]), highSf);
    const int sfSuit = pick(aceLow, lowSuit, highSuit);
    const u32 inSuit = h.suitPositions[sfSuit];
    const u32 cards =
        // Without an ace (position -1) the left side is not taken, and the
        // mask keeps its shift defined.
        pick(aceLow, (1u << (h.positionOf(sfSuit, kAce) & 31)) | (inSuit & h.positions(2, 5)),
             inSuit & h.positions(windowFloor(sf.top()), sf.top()));
    return {static_cast<u8>(sf.count()), static_cast<u8>(sf.top()), static_cast<u8>(sf.gaps()),
            static_cast<u8>(when(sf.count() != 0, cards))};
}

// The ranks (2..14) each suit holds, counted in its 16 bits.
ALWAYS_INLINE u64 SuitRankCounts(u64 suitBits) {
    u64 x = suitBits & 0x7FFC7FFC7FFC7FFCull;
    x -= (x >> 1) & 0x5555555555555555ull;
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return (x + (x >> 8)) & 0x001F001F001F001Full;
}

// The ranks held several times: fours, the triple (not the quad) and, from
// five cards on, a pair beside the triple (which makes a full house); the
// pairs when there is no triple, the second one below the first (a quad
// serves as both pairs).
struct Sets {
    int fours = 0, triple = 0, fullPair = 0, high = 0, low = 0;
};

template <int n>
ALWAYS_INLINE Sets FindSets(u64 counts) {
    // Adding 8 - k to a count field sets its top bit when the count is at
    // least k.
    const u64 pairs = (counts + 0x6666666666666666ull) & kNibbleTops;
    const u64 triples = (counts + 0x5555555555555555ull) & kNibbleTops;
    const u64 quads = (counts + 0x4444444444444444ull) & kNibbleTops;
    Sets sets;
    sets.fours = topCount(quads);
    sets.triple = topCount(triples & ~countBit(sets.fours));
    sets.fullPair = when(n >= 5 && sets.triple != 0,
                         topCount(pairs & ~countBit(sets.fours) & ~countBit(sets.triple)));
    sets.high = when(sets.triple == 0, topCount(pairs));
    // The next pair below the first; a quad is both.
    sets.low = when(sets.high != 0, topCount(pairs & ~(countBit(sets.high) & ~quads)));
    return sets;
}

// Straight: the best window of all ranks, with the first card of each rank
// in it (at := their positions).
template <int n>
ALWAYS_INLINE Window StraightStage(const Hand& h, u32& at) {
    const u64 info = rankInfo(h.rankMask);
    const Window high = highWindow(info), low = lowWindow(info);
    // All ones when the ace-low window holds more (a mask, not a branch:
    // whether it does is anybody's guess).
    const u32 aceLow =
        n >= 2 ? 0u - ((h.rankMask >> kAce) & static_cast<u32>(high.count() - low.count()) >> 31)
               : 0u;
    const Window st = {high.bits ^ ((high.bits ^ low.bits) & aceLow)};
    const u32 highCards = h.positions(windowFloor(st.top()), st.top());
    at = h.firstPos & (highCards ^ ((highCards ^ (1u | h.positions(2, 5))) & aceLow));
    return st;
}

// What the score needs of the flush and the straight flush: with seven
// cards or fewer only one suit can hold five ranks, and it holds both; a
// hand rarely has one, so the branch is well predicted.
struct FlushScore {
    int count = 0, top = 0;  // the suit's ranks (0 below five) and highest rank
    Window sf;               // its best straight flush window
};
ALWAYS_INLINE FlushScore FindFlushScore(u64 suitBits) {
    // A bit set in each suit's count of five or more.
    const u64 five = (SuitRankCounts(suitBits) + 0x000B000B000B000Bull) & 0x0010001000100010ull;
    if (five == 0) [[likely]]
        return {};
    const u32 mask = static_cast<u32>(suitBits >> (std::countr_zero(five) & ~15)) & 0x7FFC;
    const u64 info = rankInfo(mask);
    const Window high = highWindow(info), low = lowWindow(info);
    const bool aceLow = (mask >> kAce & 1) != 0 && low.count() > high.count();
    return {RankInfo::field(info, RankInfo::kRanks), RankInfo::field(info, RankInfo::kHighest),
            aceLow ? low : high};
}

// The score is that of the highest category the hand makes: a bit for
// each category found, the highest bit chosen, and its ranks looked up.
// The bits are sums and shifts (1 for a rank, 1 for a count of five or
// more), which the compiler keeps free of branches.
ALWAYS_INLINE u32 held(int rank) { return static_cast<u32>(rank + 15) >> 4; }
ALWAYS_INLINE u32 fiveOrMore(int count) { return static_cast<u32>(count + 3) >> 3; }
ALWAYS_INLINE THandScore Score(const FlushScore& flush, const Sets& sets, const Window& st,
                               int topRank) {
    const Window& sf = flush.sf;
    const u32 found = 1u << kHighCard | held(sets.high) << kOnePair | held(sets.low) << kTwoPairs |
                      held(sets.triple) << kTrips | fiveOrMore(st.count()) << kStraight |
                      fiveOrMore(flush.count) << kFlush | held(sets.fullPair) << kFullHouse |
                      held(sets.fours) << kFours | fiveOrMore(sf.count()) << kStraightFlush;
    const int category = std::bit_width(found) - 1;
    u8 rank[16];
    rank[kHighCard] = static_cast<u8>(topRank);
    rank[kOnePair] = rank[kTwoPairs] = static_cast<u8>(sets.high);
    rank[kTrips] = rank[kFullHouse] = static_cast<u8>(sets.triple);
    rank[kStraight] = static_cast<u8>(st.top());
    rank[kFlush] = static_cast<u8>(flush.top);
    rank[kFours] = static_cast<u8>(sets.fours);
    rank[kStraightFlush] = static_cast<u8>(sf.top());
    return {static_cast<std::uint16_t>(MakeScore(category, rank[category])),
            static_cast<std::uint16_t>(when(category == kFullHouse, sets.fullPair) |
                                       when(category == kTwoPairs, sets.low))};
}

}  // namespace

// Fills records: the evaluator is the only writer.
class HandEvalWriter {
public:
    // Where the evaluation writes the marked sorted cards.
    static TCardRec* cards(THandEvalRec& rec) { return rec.cards_.data(); }
    static void fill(THandEvalRec& rec, const Hand& h, int n, const Window& st, u32 straightAt,
                     const Sets& sets) {
        rec.firsts_ = h.firsts;
        rec.suitRanks_ = h.suitBits;
        rec.suitAt_ = h.suitAt;
        rec.count_ = static_cast<u8>(n);
        rec.holeAt_ = static_cast<u8>(h.holeAt);
        rec.straightAt_ = static_cast<u8>(straightAt);
        rec.straightCount_ = static_cast<u8>(st.count());
        rec.straightTop_ = static_cast<u8>(st.top());
        rec.straightGaps_ = static_cast<u8>(st.gaps());
        rec.foursRank_ = static_cast<u8>(sets.fours);
        rec.fullTrips_ = static_cast<u8>(when(sets.fullPair != 0, sets.triple));
        rec.fullPair_ = static_cast<u8>(sets.fullPair);
        rec.tripsRank_ = static_cast<u8>(when(sets.fullPair == 0, sets.triple));
        rec.twoPairHigh_ = static_cast<u8>(when(sets.low != 0, sets.high));
        rec.twoPairLow_ = static_cast<u8>(sets.low);
        rec.pairRank_ = static_cast<u8>(when(sets.low == 0, sets.high));
        rec.flush_.known = false;
        rec.strFlush_.known = false;
    }
};

namespace {

// The evaluation of exactly n cards; n is fixed at compile time so that the
// loops over the cards are written out.
// H is the hand type: Hand, or the vector build's VectorHand, which sorts
// with vector operations.
template <int n, class H>
ALWAYS_INLINE void EvaluateCards(const TCardRec* source, TCardRec* sorted, THandScore& score,
                                 THandEvalRec& rec) {
    H h;
    h.template sort<n>(source, sorted, HandEvalWriter::cards(rec));
    u32 straightAt;
    const Window st = StraightStage<n>(h, straightAt);
    const Sets sets = FindSets<n>(h.counts);
    score = Score(FindFlushScore(h.suitBits), sets, st, sorted[0].Rank);
    HandEvalWriter::fill(rec, h, n, st, straightAt, sets);
}

template <class H>
ALWAYS_INLINE void EvaluateCount(const TCardRec* source, TCardRec* sorted, THandScore& score, int n,
                                 THandEvalRec& rec) {
    switch (n < 7 ? n : 7) {
        case 7: return EvaluateCards<7, H>(source, sorted, score, rec);
        case 6: return EvaluateCards<6, H>(source, sorted, score, rec);
        case 5: return EvaluateCards<5, H>(source, sorted, score, rec);
        case 4: return EvaluateCards<4, H>(source, sorted, score, rec);
        case 3: return EvaluateCards<3, H>(source, sorted, score, rec);
        case 2: return EvaluateCards<2, H>(source, sorted, score, rec);
        case 1: return EvaluateCards<1, H>(source, sorted, score, rec);
        default: rec = THandEvalRec{}; score = THandScore{};
    }
}

void EvaluatePlain(const TCardRec* source, TCardRec* sorted, THandScore& score, int n,
                   THandEvalRec& rec) {
    EvaluateCount<Hand>(source, sorted, score, n, rec);
}

#if HANDEVAL_VECTOR
// The vector build; flatten pulls VectorHand's members, which carry the
// vector target, into it.
VECTOR_TARGET __attribute__((flatten)) void EvaluateVector(const TCardRec* source, TCardRec* sorted,
                                                           THandScore& score, int n,
                                                           THandEvalRec& rec) {
    EvaluateCount<VectorHand>(source, sorted, score, n, rec);
}
// LZCNT has no name __builtin_cpu_supports takes on every compiler: its
// CPUID bit is read instead.
const bool kHasVector = [] {
    __builtin_cpu_init();
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    const bool lzcnt = __get_cpuid(0x80000001, &eax, &ebx, &ecx, &edx) && (ecx & bit_LZCNT);
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
           __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt") && lzcnt;
}();
#endif

void EvaluateComputed(const TCardRec* source, TCardRec* sorted, THandScore& score, int n,
                      THandEvalRec& rec) {
#if HANDEVAL_VECTOR
    if (kHasVector) return EvaluateVector(source, sorted, score, n, rec);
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
                // The flush groups are worked out here once, and the copies
                // carry them.
                (void)r.rec.FlushCount();
                (void)r.rec.StrFlushCount();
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

// Flush: the suit with the most ranks, on a tie the one whose first card
// comes first; a suit first met on the last card is never counted. Each
// suit's key is its count above 4 bits holding 15 less the position of its
// first card, as the straight flush's keys are made. From five cards on
// some suit has two, and a suit of the last card alone never comes first.
void THandEvalRec::workOutFlush() const {
    const u64 counts = SuitRankCounts(suitRanks_);
    const int lastFirst = count_ >= 5 ? 7 : count_ - 2;  // the latest first card counted
    int best = 0;
    UNROLL
    for (int s = 0; s < 4; ++s) {
        const int first = std::countr_zero(((suitAt_ >> (8 * s)) & 0x7F) | 0x80);
        const int key = static_cast<int>((counts >> (16 * s)) & 31) * 16 + 15 - first;
        best = std::max(best, when(first <= lastFirst, key));
    }
    const bool any = best != 0;
    const int suit = (CardAt(keyCard(best)).Suit - kHearts) & 3;
    const u32 mask = static_cast<u32>(suitRanks_ >> (16 * suit)) & 0x7FFC;
    const int ranks = static_cast<int>((counts >> (16 * suit)) & 31);
    flush_ = {true, static_cast<u8>(when(any, std::min(ranks, 5))),
              static_cast<u8>(when(any, std::bit_width(mask | 1) - 1)),
              static_cast<u8>(when(any, suit + kHearts)),
              static_cast<u8>(when(any, (suitAt_ >> (8 * suit)) & 0x7F))};
}

void THandEvalRec::workOutStrFlush() const {
    const SuitHand h(cards_, firsts_, suitRanks_, suitAt_);
    StrFlushFields f;
    switch (count_) {
        case 7: f = StraightFlushStage<7>(h); break;
        case 6: f = StraightFlushStage<6>(h); break;
        case 5: f = StraightFlushStage<5>(h); break;
        case 4: f = StraightFlushStage<4>(h); break;
        case 3: f = StraightFlushStage<3>(h); break;
        case 2: f = StraightFlushStage<2>(h); break;
        case 1: f = StraightFlushStage<1>(h); break;
        default: break;
    }
    strFlush_ = {true, f.count, f.top, f.gaps, f.at};
}

OneBased<TCardRec, 5> THandEvalRec::FullCards() const {
    OneBased<TCardRec, 5> five;
    if (fullTrips_ == 0) return five;
    const int p = firstOf(fullTrips_), q = firstOf(fullPair_);
    for (int k = 0; k < 3; ++k) five.items[static_cast<std::size_t>(k)] = CardAt(p + k);
    five[4] = CardAt(q);
    five[5] = CardAt(q + 1);
    return five;
}

THandEvalFields THandEvalRec::Fields() const {
    THandEvalFields f;
    f.StraightCount = StraightCount();
    f.StraightTop = StraightTop();
    f.StraightGaps = StraightGaps();
    f.FlushCount = FlushCount();
    f.FlushTop = FlushTop();
    f.FlushSuit = FlushSuit();
    f.StrFlushCount = StrFlushCount();
    f.StrFlushTop = StrFlushTop();
    f.StrFlushGaps = StrFlushGaps();
    f.FoursRank = FoursRank();
    f.TripsRank = TripsRank();
    f.PairRank = PairRank();
    f.TwoPairHigh = TwoPairHigh();
    f.TwoPairLow = TwoPairLow();
    f.FullTrips = FullTrips();
    f.FullPair = FullPair();
    f.StraightCards = StraightCards();
    f.FlushCards = FlushCards();
    f.StrFlushCards = StrFlushCards();
    f.FoursCards = FoursCards();
    f.TripsCards = TripsCards();
    f.PairCards = PairCards();
    f.TwoPairCards = TwoPairCards();
    f.FullCards = FullCards();
    return f;
}

void EvaluateHand(const TCardRec* source, TCardRec* sorted, THandScore& score, int n,
                  THandEvalRec& rec) {
    if (n == 2 && LookUpTwoCards(source, sorted, score, rec)) return;
    EvaluateComputed(source, sorted, score, n, rec);
}

void EvaluateHandPlain(const TCardRec* source, TCardRec* sorted, THandScore& score, int n,
                       THandEvalRec& rec) {
    EvaluatePlain(source, sorted, score, n, rec);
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
    // The seats to evaluate are gathered into a mask first: which seats are
    // still in the hand is anybody's guess, and a test per seat mispredicts.
    const int k = pv.CardsDealt;
    unsigned holders = 0;  // the seats holding a card at position k
    if (k >= 1 && k <= 7)
        for (int s : AllSeats())
            holders |= static_cast<unsigned>(pv.SeatCards[s][k].Rank != 0) << s;
    for (int s : SeatsOf(SeatBits(pv.InHand) | holders)) EvaluateSeat(pv, s);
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
