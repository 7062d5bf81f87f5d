#include "help_figures.h"

void PrintCalculatorFigures() {}
