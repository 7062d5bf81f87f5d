#pragma once
// The hand driver: plays one hand from the deal to the payout, seat by seat,
// asking the live player through a bet pad and a computer player through
// its decision source, dealing the streets between rounds and running the
// board out when fewer than two players can still bet.

#include "engine/table.h"

// Plays one hand: refuses with an error box when nobody is seated, removes
// broke players, then starts the hand, runs the betting rounds, shows down,
// tallies and takes the time fee. HandActive and RoundActive are clear on
// return.
void PlayHand(Table& t);
// Whether an AutoDeal run may start; explains a refusal to the user. With
// clearingReportsFirst the hand counter is about to start again from 0, so a
// target already reached does not refuse the run.
bool CanAutoDeal(Table& t, bool clearingReportsFirst = false);
// Removes seated players whose bank is 0 or less (not with "Marker okay");
// false when no hand may be played (AutoDeal is then stopped).
bool RemoveBrokePlayers(Table& t);
// Clears scores, winners and (in money play) the pot records, and the table.
void ResetTableForHand(Table& t);
// Takes the last hand off the table, as before the first hand of a game:
// its cards, bets, pots, scores and winners leave the state, and the table
// shows none of them (no cards, winner signs, winner marks or dealer
// button; the pot panel, bet and result empty). Seats, banks and settings
// stay. The caller redraws the seats' lists (RefreshTable).
void ClearLastHand(Table& t);

// The computer decision codes: 1 drop, 2 stay with a call due, 3 stay with
// nothing due, 4 bet or raise.
enum : int { kDecideDrop = 1, kDecideCall = 2, kDecideStay = 3, kDecideRaise = 4 };

// Steps of a hand, in the order a hand runs them. They drive the run flags
// and turn variables of the table state and are used only by PlayHand and
// by tests.
void BeginHand(Table& t);
void HandLoop(Table& t);
void TallyRoundEnd(Table& t);
void EndOfHandTallies(Table& t);
