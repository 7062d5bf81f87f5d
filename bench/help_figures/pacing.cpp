#include "help_figures.h"

void PrintPacingFigures() {}
