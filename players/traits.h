#pragma once
// The trait behaviours of the computer player: alertness, reading the
// opponents, folding a threatened hand, reconsidering after big swings of
// the bank, bluffing, and caution with pairs on the river. They work on the
// deciding seat (CurrentSeat) and its working variables.

#include "engine/table.h"

// AlertNoticed := 1, or 0 when the seat misses the situation (Alert 1 and 2
// draw once; 0 and 3 never miss).
inline void AlertCheck(Table& t) {
    auto& w = t.pv.ComputerWork;
    w.AlertNoticed = 1;
    if (w.Alert == 0 || w.Alert == 3) return;
    const int r = t.Random(1000) + 1;
    if (r <= 250 - (w.Alert - 1) * 130) w.AlertNoticed = 0;
}
// Sets ReadVerdict; may fold the seat, make a drop a stay, and move the
// strength class by one.
void ReadOpponents(Table& t);
// May fold a hand the board threatens.
void TightFold(Table& t);
// May turn a drop into a stay after a big swing of the bank.
void Reconsider(Table& t);
// May decide to bluff: Decision 2, Bluffing 1, StrengthClass 4.
void TryBluff(Table& t);
// A pair or two pairs on the river that calls for caution.
bool RiverCaution(const PokerVar& pv, int seat);
