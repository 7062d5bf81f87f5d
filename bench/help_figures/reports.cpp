#include "help_figures.h"

void PrintReportFigures() {}
