#pragma once
// Hole-card class patterns.

#include "engine/pokervar.h"

// HoleClasses := the 169 default classes.
void BuildDefaultClasses(PokerVar& pv);
