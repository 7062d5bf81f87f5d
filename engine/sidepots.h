#pragma once
// The main pot, the side pots and the showdown payout. In money play each
// betting round's money is layered into pot records by all-in levels, each
// pot knowing which seats may win it, and the pots are paid last first. In
// credit play the whole pot total goes to the best hand.

#include "engine/money.h"
#include "engine/pokervar.h"
#include "engine/table.h"

// Pays amount to the seats flagged in Winner; tied winners each get the
// amount's cents divided among them, cut towards zero, and the cents left
// over are paid to nobody. Nothing for an amount below a cent. Pot is not
// reduced.
void AwardToWinners(Table& t, Money amount);

// The smallest non-zero current-street PutIn of a seat in the hand; 0 if none.
Money SmallestRoundAmount(const PokerVar& pv);

// Takes the current-street PutIn of every playing seat that has folded,
// clears its entry in eligible, and returns the total taken.
Money CollectFolded(PokerVar& pv, SeatArray<flag>& eligible);

// After each betting round in money play (after RefundUncalled): folded
// seats leave every pot, and the round's money is layered into the pots.
// Every seat still in the hand contends for the main pot; a seat all in
// from before never contends for later rounds' money; a pot left without
// contenders joins the pot below; less than a cent above a level opens no
// pot; PotCount stays within 1..9 (a level beyond the ninth pot is added
// into pot 9).
void BuildSidePots(PokerVar& pv);

// Removes the seats that lost pot n from the contests of pots 1..n-1 where
// a winner of pot n contends too; a seat left in no lower pot has its
// cards blanked.
void DropLosersFromLowerPots(Table& t, int n);

// Money play: decides and pays every pot from the last to the main pot,
// each among its own contenders (a pot nobody in the hand contends for is
// paid with the pot below; a pot below a cent is passed over, unless no pot
// holds money, when the main pot is decided alone); Winner then describes
// the best hand of the whole hand. Outside AutoDeal the hands end face up:
// every playing seat's with TurnAllUp, else those still in the hand.
void ShowdownSidePots(Table& t);

// Credit play: the pot total goes to the best hand in the hand.
void ShowdownSinglePot(Table& t);

// ShowdownSinglePot in credit play, else ShowdownSidePots.
void Showdown(Table& t);
