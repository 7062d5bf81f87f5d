#pragma once
// The main pot, the side pots and the showdown payout.
//
// Money play: every seat's money in the hand (antes, blinds and bets, a
// folded seat's too) is layered by amount, and each layer is a pot that
// only the seats still in the hand whose money reached it may win; the
// part of a bet that no other seat matched goes back to its owner; a
// dealer's fee paid into the pot is everyone's to win, with the main pot;
// when every other seat has folded, the last one takes everything. So no
// seat wins from another more than it put in itself. The pots are paid
// last first. Credit play: the whole pot total goes to the best hand.

#include "engine/money.h"
#include "engine/pokervar.h"
#include "engine/table.h"

// Pays amount to the seats flagged in Winner; tied winners each get the
// amount's cents divided among them, cut towards zero, and the cents left
// over are paid to nobody. Nothing for an amount below a cent. Pot is not
// reduced.
void AwardToWinners(Table& t, Money amount);

// Empties the nine pot records (PotCount 1) and forgets what the seats put
// in: the state of a hand before its antes.
void ClearPots(PokerVar& pv);

// What the seat has at stake in the hand: its money in the pots from
// earlier rounds and what it put in this round, not counting a dealer's
// fee paid into the pot (which counts towards what the dealer owes, but is
// everyone's money).
Money MoneyInHand(const PokerVar& pv, int seat);

// Each seat's part of its stake that no other seat can win: for a seat in
// the hand what lies above every other seat's stake (folded seats'
// included), for a seat that folded what lies above every stake still in
// the hand. All 0 while fewer than two seats are in the hand: the last one
// takes everything.
SeatArray<Money> UnmatchedStakes(const PokerVar& pv);

// Gives amount of the seat's stake back to its bank: this round's bets
// first, then money of earlier rounds; Pot and HandNet follow.
void ReturnStake(PokerVar& pv, int seat, Money amount);

// After each betting round in money play (after RefundUncalled): the
// round's money joins the seats' stakes and the pot records are laid anew
// from the stakes, main pot first. The pots nest (each one's contenders
// contend for every pot below it), every pot with money has a contender,
// and PotCount stays within 1..9. With no money in the pots the main pot
// is left empty with every seat in the hand contending, for the hand's
// result.
void BuildSidePots(PokerVar& pv);

// Takes the rake out of the pot records in proportion to their amounts,
// each pot's share cut to whole cents; the cents that cutting leaves come
// from the largest pot.
void TakeRakeFromPots(PokerVar& pv, Money rake);

// Removes the seats that lost pot n from the contests of pots 1..n-1 and,
// when the table is shown, blanks their cards.
void DropLosersFromLowerPots(Table& t, int n);

// Money play: decides and pays every pot from the last to the main pot,
// each among its own contenders (a pot below a cent is passed over, unless
// no pot holds money, when the main pot is decided alone); Winner then
// describes the best hand of the whole hand. Outside AutoDeal the hands end
// face up: every playing seat's with TurnAllUp, else those still in the hand.
void ShowdownSidePots(Table& t);

// Credit play: the pot total goes to the best hand in the hand.
void ShowdownSinglePot(Table& t);

// ShowdownSinglePot in credit play, else ShowdownSidePots.
void Showdown(Table& t);
