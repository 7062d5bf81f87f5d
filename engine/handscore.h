#pragma once
// Hand scores and evaluation records, filled by the hand evaluator.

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

// What the evaluator found in two to seven cards. Ranks 0 = none; card lists
// are in rank-descending order, unused entries zero.
struct THandEvalRec {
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
    friend bool operator==(const THandEvalRec&, const THandEvalRec&) = default;
};
