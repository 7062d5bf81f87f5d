#pragma once
// Strategy records: the default strategies of the ten seats.

#include "engine/pokervar.h"

// Styles and StayRules := the default strategies of every seat.
void SetDefaultStrategies(PokerVar& pv);
