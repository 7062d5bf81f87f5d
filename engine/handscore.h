#pragma once
// Hand scores and evaluation records, filled by the hand evaluator.

#include <array>
#include <bit>
#include <cstdint>

#include "engine/cards.h"

// Categories 1..9 of a made hand.
enum : std::uint8_t {
    kHighCard = 1,
    kOnePair,
    kTwoPairs,
    kTrips,
    kStraight,
    kFlush,
    kFullHouse,
    kFours,
    kStraightFlush
};

struct THandScore {
    std::uint16_t Score = 0;   // category * 100 + primary rank; 0 = not evaluated
    std::uint16_t Second = 0;  // secondary rank; a seat's score holds its category here
    friend bool operator==(const THandScore&, const THandScore&) = default;
};

// A score word is category * 100 + primary rank (0 = not evaluated), so
// scores of a higher category compare above every score of a lower one.
// The category of a score word: kHighCard..kStraightFlush, 0 for none.
constexpr int ScoreCategory(int score) { return score / 100; }
// The primary rank of a score word: the pair's, the higher pair's, the
// trips', the top card's of a straight or flush.
constexpr int ScoreRank(int score) { return score % 100; }
// The score word of a category with a primary rank; rank 0 gives the
// lowest score of the category.
constexpr int MakeScore(int category, int rank = 0) { return category * 100 + rank; }

// Every field of an evaluation record written out, as the record's members
// read them. Ranks 0 = none; card lists are in rank-descending order, unused
// entries zero.
struct THandEvalFields {
    std::uint8_t StraightCount = 0, StraightTop = 0, StraightGaps = 0;
    std::uint8_t FlushCount = 0, FlushTop = 0, FlushSuit = 0;
    std::uint8_t StrFlushCount = 0, StrFlushTop = 0, StrFlushGaps = 0;
    std::uint8_t FoursRank = 0, TripsRank = 0, PairRank = 0;
    std::uint8_t TwoPairHigh = 0, TwoPairLow = 0, FullTrips = 0, FullPair = 0;
    OneBased<TCardRec, 5> StraightCards;
    OneBased<TCardRec, 5> FlushCards;
    OneBased<TCardRec, 5> StrFlushCards;
    OneBased<TCardRec, 4> FoursCards;
    OneBased<TCardRec, 3> TripsCards;
    OneBased<TCardRec, 2> PairCards;
    OneBased<TCardRec, 4> TwoPairCards;
    OneBased<TCardRec, 5> FullCards;
    friend bool operator==(const THandEvalFields&, const THandEvalFields&) = default;
};

// What the evaluator found in two to seven cards, read through the members
// named after the fields. The straight and the sets are found with the
// score; the flush and the straight flush, which fewer readers ask about,
// are worked out when one of their fields is first read. The card lists are
// kept as positions in the sorted cards, which the record holds with their
// Marked byte set, and are made when read. A new record reads as all zeros.
class THandEvalRec {
public:
    // The best straight window of all ranks: its count of ranks, top rank,
    // missing ranks, and the first card of each rank in it.
    std::uint8_t StraightCount() const { return straightCount_; }
    std::uint8_t StraightTop() const { return straightTop_; }
    std::uint8_t StraightGaps() const { return straightGaps_; }
    OneBased<TCardRec, 5> StraightCards() const { return list<5>(straightAt_); }
    // The suit with the most ranks: its count (at most 5), top rank, suit
    // (3..6, 0 for none) and its first five cards.
    std::uint8_t FlushCount() const { return flush().count; }
    std::uint8_t FlushTop() const { return flush().top; }
    std::uint8_t FlushSuit() const { return flush().suit; }
    OneBased<TCardRec, 5> FlushCards() const { return list<5>(flush().at); }
    // The best straight window within one suit.
    std::uint8_t StrFlushCount() const { return strFlush().count; }
    std::uint8_t StrFlushTop() const { return strFlush().top; }
    std::uint8_t StrFlushGaps() const { return strFlush().gaps; }
    OneBased<TCardRec, 5> StrFlushCards() const { return list<5>(strFlush().at); }
    // The sets: fours; trips without a pair beside them; the full house's
    // triple and pair; one pair; two pairs (a quad serves as both).
    std::uint8_t FoursRank() const { return foursRank_; }
    std::uint8_t TripsRank() const { return tripsRank_; }
    std::uint8_t PairRank() const { return pairRank_; }
    std::uint8_t TwoPairHigh() const { return twoPairHigh_; }
    std::uint8_t TwoPairLow() const { return twoPairLow_; }
    std::uint8_t FullTrips() const { return fullTrips_; }
    std::uint8_t FullPair() const { return fullPair_; }
    OneBased<TCardRec, 4> FoursCards() const { return list<4>(FoursAt()); }
    OneBased<TCardRec, 3> TripsCards() const { return list<3>(TripsAt()); }
    OneBased<TCardRec, 2> PairCards() const { return list<2>(PairAt()); }
    OneBased<TCardRec, 4> TwoPairCards() const { return list<4>(TwoPairAt()); }
    // The triple's three cards, then the pair's two.
    OneBased<TCardRec, 5> FullCards() const;

    // The card lists as positions in the sorted cards (bit 0 the first).
    std::uint8_t StraightAt() const { return straightAt_; }
    std::uint8_t FlushAt() const { return flush().at; }
    std::uint8_t StrFlushAt() const { return strFlush().at; }
    std::uint8_t FoursAt() const { return at(foursRank_, 15); }
    std::uint8_t TripsAt() const { return at(tripsRank_, 7); }
    std::uint8_t PairAt() const { return at(pairRank_, 3); }
    std::uint8_t TwoPairAt() const;
    // Of the first count (at most 5) positions of at, those holding a hole
    // card (OnBoard 0).
    std::uint8_t HoleCardsAt(std::uint8_t at, int count) const;
    // The sorted card at a position (0..6), with its Marked byte set; an
    // empty card past the cards evaluated.
    const TCardRec& CardAt(int pos) const { return cards_[static_cast<std::size_t>(pos & 7)]; }

    // Every field, written out.
    THandEvalFields Fields() const;
    friend bool operator==(const THandEvalRec& a, const THandEvalRec& b) {
        return a.Fields() == b.Fields();
    }

private:
    friend class HandEvalWriter;  // the evaluator, which fills the record

    // The flush and the straight flush fields, each group worked out when
    // one of its fields is first read.
    struct Flush {
        bool known = true;
        std::uint8_t count = 0, top = 0, suit = 0, at = 0;
    };
    struct StrFlush {
        bool known = true;
        std::uint8_t count = 0, top = 0, gaps = 0, at = 0;
    };
    const Flush& flush() const {
        if (!flush_.known) workOutFlush();
        return flush_;
    }
    const StrFlush& strFlush() const {
        if (!strFlush_.known) workOutStrFlush();
        return strFlush_;
    }
    void workOutFlush() const;
    void workOutStrFlush() const;
    // Position of the first card of rank r.
    int firstOf(int r) const { return static_cast<int>((firsts_ >> (4 * r)) & 15); }
    // The n positions from the first card of rank r; none when r is 0.
    std::uint8_t at(int r, unsigned n) const {
        return static_cast<std::uint8_t>(r != 0 ? n << firstOf(r) : 0);
    }
    // The cards at the lowest N positions of at, then empty entries.
    template <std::size_t N>
    OneBased<TCardRec, N> list(unsigned at) const {
        OneBased<TCardRec, N> out;
        for (std::size_t k = 0; k < N && (at & 255) != 0; ++k, at &= at - 1)
            out.items[k] = CardAt(std::countr_zero(at));
        return out;
    }

    std::array<TCardRec, 8> cards_{};  // sorted, Marked set; empty past the cards
    std::uint64_t firsts_ = 0;         // cards ranking above each rank, 4 bits each
    std::uint64_t suitRanks_ = 0;      // ranks held in each suit, 16 bits each, hearts lowest
    std::uint32_t suitAt_ = 0;         // positions of each suit's cards, 8 bits each
    std::uint8_t count_ = 0;           // cards evaluated
    std::uint8_t holeAt_ = 0xFF;       // positions of the cards with OnBoard 0
    std::uint8_t straightAt_ = 0;
    std::uint8_t straightCount_ = 0, straightTop_ = 0, straightGaps_ = 0;
    std::uint8_t foursRank_ = 0, tripsRank_ = 0, pairRank_ = 0;
    std::uint8_t twoPairHigh_ = 0, twoPairLow_ = 0, fullTrips_ = 0, fullPair_ = 0;
    mutable Flush flush_;
    mutable StrFlush strFlush_;
};

inline std::uint8_t THandEvalRec::TwoPairAt() const {
    if (twoPairLow_ == 0) return 0;
    // A quad as both pairs: its last two cards are the low pair.
    const int p = firstOf(twoPairHigh_);
    const int q = firstOf(twoPairLow_) + (twoPairLow_ == twoPairHigh_ ? 2 : 0);
    return static_cast<std::uint8_t>((3u << p) | (3u << q));
}

// The first k (0..5) positions of each 8-bit position mask.
inline constexpr auto kFirstPositions = [] {
    std::array<std::array<std::uint8_t, 256>, 6> t{};
    for (unsigned k = 0; k < 6; ++k)
        for (unsigned m = 0; m < 256; ++m) {
            unsigned rest = m;
            for (unsigned i = 0; i < k && rest != 0; ++i) rest &= rest - 1;
            t[k][m] = static_cast<std::uint8_t>(m & ~rest);
        }
    return t;
}();

inline std::uint8_t THandEvalRec::HoleCardsAt(std::uint8_t at, int count) const {
    const int k = count < 0 ? 0 : (count > 5 ? 5 : count);
    return kFirstPositions[static_cast<std::size_t>(k)][at] & holeAt_;
}
