#pragma once
// Hole-card class patterns: the card-pattern language shared by the class
// table and the rig dialog, its check, its matcher and the default classes.
//
// A pattern is read left to right. Rank symbols (A K Q J T 9..2), runs (R r,
// S s, I i, F f: k equal characters make a run of k) and P take cards from a
// rank-ordered card list; $ ~ G L E switch modes. Any other character makes
// the pattern fail when it is reached, never the program.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/cards.h"
#include "engine/pokervar.h"

// Error codes of ValidatePattern: rank characters rise ("Bad A-2 order!"),
// too many card symbols ("Too many cards!").
enum : std::uint8_t { kBadOrderCode = 231, kTooManyCardsCode = 232 };

// Checks a typed pattern in place: removes blanks, upper-cases a g j k l q t,
// and fails with kBadOrderCode when a rank character ranks above the one
// before it, or kTooManyCardsCode when more than maximum card symbols stand in
// it. The changes up to the character that failed are kept. errorCode is 0
// on success.
bool ValidatePatternText(std::string& pattern, int maximum, std::uint8_t& errorCode);

template <std::size_t N>
bool ValidatePattern(ShortString<N>& pattern, int maximum, std::uint8_t& errorCode) {
    std::string text = pattern.str();
    const bool ok = ValidatePatternText(text, maximum, errorCode);
    pattern.assign(text);
    return ok;
}

// Outcome of one match. failedFirst is the length of the pattern's first
// symbol when the match failed on that symbol in a way that any pattern
// beginning with the same symbol fails too (0 otherwise).
struct PatternMatch {
    bool matched = false;
    int failedFirst = 0;
};

// Matches pattern against cards[0..n-1] (ordered by rank, highest first).
// Works in place without allocating; any byte of the pattern is safe.
PatternMatch MatchPatternDetail(std::string_view pattern, const TCardRec* cards, int n);
inline bool MatchPattern(std::string_view pattern, const TCardRec* cards, int n) {
    return MatchPatternDetail(pattern, cards, n).matched;
}

// The first class from classIndex up to 169 whose pattern the seat's hole
// cards match, 0 when none. An empty class entry ends the table.
int MatchClass(const PokerVar& pv, int seat, int classIndex);
// The table's memo of first classes, brought up to date with the class
// table; a search over many seats checks it once and passes it on.
THoleClassMemo& CurrentClassMemo(const PokerVar& pv);
// MatchClass with the memo CurrentClassMemo returned.
int MatchClass(THoleClassMemo& memo, const PokerVar& pv, int seat, int classIndex);

// HoleClasses := the 169 default classes (A~K .. 3~2, AA .. 22, $AK .. $32);
// MultiClassLimit := 0.
void BuildDefaultClasses(PokerVar& pv);
