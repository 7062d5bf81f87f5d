#pragma once
// Per-hand tallies and the clearing of all reports.

#include "engine/table.h"

// Zeroes every report, TotalHands and LastReplayHand, puts every bank back
// to its original stake and picks a new dealer.
void ClearAllReports(Table& t);
