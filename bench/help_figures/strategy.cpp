// Topics 105 and 160: how the computer players play, measured through
// their own decision code at chosen spots of real hands, and the amounts
// they bet in whole games.

#include <cstdio>

#include "bench/help_figures/help_figures.h"
#include "bench/help_figures/strategy_parts.h"

void PrintStrategyFigures() {
    std::printf("# 105 Strategies\n");
    figures::PrintStartingHands();
    figures::PrintExamples();
    figures::PrintRandomDeals();
    figures::PrintLevelLimits();
    figures::PrintBetAmounts();
}
