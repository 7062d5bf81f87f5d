#pragma once
// Strategy records: the default strategies of the ten seats.

#include "engine/pokervar.h"

// The ten default players: traits (with their Total) and stay rules.
extern const SeatArray<TStyleRec> DefaultStyles;
extern const SeatArray<TStayRules> DefaultStayRules;

// Styles and StayRules := the default strategies of every seat, byte for
// byte, the Total bytes included.
void SetDefaultStrategies(PokerVar& pv);

// The computer players' start-up work, run once before any window exists:
// the default strategies.
void PlayerUnitInit(PokerVar& pv);
