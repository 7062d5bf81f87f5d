/*
 * Defines the fixed texts of the table (rank, hand-category and action names, report row and
 * column labels, default player names), the card-pattern symbol test, the rank-name lookup, and
 * the out-of-line constructor and destructor of the table-state block.
 */
#include "engine/pokervar.h"

#include <cassert>
#include <string_view>

const OneBased<const char*, 13> RankNames{{"Two", "Three", "Four", "Five", "Six", "Seven", "Eight",
                                           "Nine", "Ten", "Jack", "Queen", "King", "Ace"}};
const OneBased<const char*, 9> CategoryNames{{"High Card", "One Pair", "Two Pairs", "Trips",
                                              "Straight", "Flush", "Full House", "Fours",
                                              "Str Flush"}};
const OneBased<const char*, 9> CategoryPlurals{{"High Cards", "Pairs", "Two Pairs", "Trips",
                                                "Straights", "Flushes", "Full H's", "Fours",
                                                "Str. Fl's"}};
// A plain array indexed from 0, unlike the tables around it, so action code 0 is "NONE".
const std::array<const char*, 11> ActionNames{"NONE", "CHECK", "BLIND", "BET LO", "BET HI", "OPEN",
                                              "CALL", "RAISE", "FOLD",  "ALL IN", "BAD BET"};
// The leading blanks of the rows for 6 and 7 line their numbers up under "Stayed for 5".
const OneBased<const char*, 21> WinsRowLabels{
    {"Stayed for 5", "           6", "           7",  "Showdowns", "Showdown Wins", "Show'n Losses",
     "Other Wins",   "Total Wins",   "Winning Hands", "High Card", "Pairs",         "Two Pairs",
     "Trips",        "Straights",    "Flushes",       "Full H's",  "Fours",         "Str. Fl's",
     "Wins / hour",  "Total $$ Won", "Money / Hour"}};
const OneBased<const char*, 7> LastCardHeaders{
    {"Had", "Won", "Lost", "Folded", "Folded win", " $ Won", " $ Lost"}};
const OneBased<const char*, 5> TieHeaders{
    {"Winning hands", "Tied 1", "Tied 2", "Tied 3", "Tied 4"}};
const OneBased<const char*, 7> ExtHeaders{{"Resultant hands", "% Deals", "Res. Odds",
                                           "Winning hands", "% Deals", "% Res. hands",
                                           "Winning odds"}};
const SeatArray<const char*> DefaultNames{
    {"Amos", "Bella", "Cyrus", "Delia", "Ezra", "Fern", "Gideon", "You", "Ivo", "Juno"}};

bool IsKindSymbol(char c) {
    static constexpr std::string_view kSymbols = "$23456789AEFGIJKLPQRSTaefgijklpqrst~";
    // A NUL character is refused by its own test before the search.
    return c != '\0' && kSymbols.find(c) != std::string_view::npos;
}

const char* RankName(int rank) {
    assert(rank >= 2 && rank <= 14);
    // Rank 2 maps to entry 1 ("Two"), rank 14 to entry 13 ("Ace").
    return RankNames[rank - 1];
}

// Defined here rather than in the header, so the unique_ptr tally members are built and destroyed
// in this file.
PokerVar::PokerVar() = default;
PokerVar::~PokerVar() = default;
