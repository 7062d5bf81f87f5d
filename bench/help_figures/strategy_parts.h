// The parts of the strategy figures, one group of the help's statements
// each.
#pragma once

#include <string>
#include <vector>

namespace figures {

// Which of the 169 starting hands each Betting and Math level checks, bets,
// folds, calls and raises, at the spots of a first betting round.
void PrintStartingHands();
// The examples the topic gives, each at its spot.
void PrintExamples();
// What a level does with each kind of hand and board over random deals.
void PrintRandomDeals();
// Where the levels' rules stop, on quiet and on threatening boards, and the
// default players' traits.
void PrintLevelLimits();
// The rules' "every", "never" and "always" on a quiet board, beside three of
// a suit, beside three to a straight and on a paired board.
void PrintRulesOnBoards();
// Topic 105's tables of the traits in the order the help shows them, each
// as the help shows it (caption, blank line, Markdown rows), the caption
// and the third column written from the spot measured; mismatches counts
// the rows whose board or hand is not what the row names it, and the spots
// that differ between the deals of one row (reported on stderr).
std::vector<std::string> StrategyTables(int& mismatches);
// Topic 160: the amounts of the computer players' bets and raises.
void PrintBetAmounts();

}  // namespace figures
