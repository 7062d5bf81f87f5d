#include "help_figures.h"

void PrintRigFigures() {}
