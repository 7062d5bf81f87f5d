#pragma once
// Betting rounds: the per-round state, every seat's street record, and the
// operations that turn a decided amount into a check, fold, call, opening
// bet, raise, all-in or refused bet. Every decision of a hand, computer or
// live, enters through ApplyAction, which weighs amounts in the whole cents
// they stand for; nothing here rounds an amount.
//
// Money play (MarkerOkay 0): a seat puts in at most its bank, and a seat
// with an empty bank at its turn is ALL IN. Credit play (MarkerOkay 1):
// amounts are taken in full and banks may go below zero.

#include "engine/money.h"
#include "engine/pokervar.h"
#include "engine/table.h"

// Resets the round state: BetAmount, LastRaise, PotOpen, LastRaiser,
// RaiseMade, RaisesThisRound, ClosingSeat and every seat's ToCall.
void NewBettingRound(PokerVar& pv);

// Fills the seat's current street record before an action: its positions,
// what it owed, the pot, the raises it faced, and (once a raise was made)
// whether another seat check-raised.
void RecordAction(PokerVar& pv, int seat);

// Another seat still in the hand has check-raised on this street.
bool OtherCheckRaised(const PokerVar& pv, int seat);

// Folds when something is owed (or under "bet or get out" in a first round
// without blinds with two or more in the hand), else checks. The last seat
// in the hand always checks.
void CheckOrFold(PokerVar& pv, int seat);

// Moves amount from the seat's bank into the pot and its street record;
// the seat then owes nothing.
void PutIn(PokerVar& pv, int seat, Money amount);

// A call of amount (normally what the seat owes; less for an all-in).
void CallBet(PokerVar& pv, int seat, Money amount);

// An opening bet or raise of amount in total; every other seat in the hand
// then owes the excess over what this seat owed, and the round closes at
// the seat before the bettor.
void RaiseBet(Table& t, int seat, Money amount);

// Money play: a seat whose bank is 0 or less at its turn is marked ALL IN
// and returns true (it does not act). Credit play: always false.
bool IsBroke(PokerVar& pv, int seat);

// Puts the seat's whole bank in: a call when that is no more than it owes,
// else an opening bet or raise (no cap applies). Sets its AllIn flag.
void GoAllIn(Table& t, int seat);

// The one entry of every decision. amount is what the seat adds now,
// weighed in whole cents: below a cent checks or folds; in money play an
// amount at or above the bank goes all in; an amount above 0 and below what
// is owed is refused (BetOk 0, a beep, action BAD BET, no money moves);
// what is owed calls (the seat puts in exactly its ToCall); more opens or
// raises.
void ApplyAction(Table& t, int seat, Money amount);

// After a round in money play: gives every seat back the part of its stake
// that no other seat can win (UnmatchedStakes), when that is a cent or more:
// the part of the top bet that no other seat matched, folded seats
// included, and money of folded seats that nobody still in the hand reached.
void RefundUncalled(Table& t);

// The smaller of a and b (b when equal), but not below 0.
Money MinNonNeg(Money a, Money b);
// a when a > b, else b.
Money MaxReal(Money a, Money b);
// x, or 0 when x < 0.
Money NonNeg(Money x);
