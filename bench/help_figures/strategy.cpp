#include "help_figures.h"

void PrintStrategyFigures() {}
