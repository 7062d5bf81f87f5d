#pragma once
// Forced and house money of a hand: antes, the dealer's fee, blinds, the
// rake and the time fee. In money play a forced amount is cut to what the
// seat has (its AllIn flag is then set); in credit play it is taken in full.

#include <cstdint>

#include "engine/money.h"
#include "engine/table.h"

// Blind kinds: the place of the amount inside BetLimits.
enum : int { kKindDealerFee = 6, kKindBlind1 = 7, kKindBlind2 = 8, kKindBlind3 = 9 };

// Takes the ante from every seated player into the pot (in money play it is
// the seat's first stake in the hand); a table shown shows the pot with them.
// Called by the hand start when Ante > 0.
void CollectAntes(Table& t);

// BlindSeat1 := FirstToAct (when Blind1 > 0), BlindSeat2 := the next seated
// seat (Blind2 > 0 and two or more in the hand), BlindSeat3 := the one after
// (Blind3 > 0 and three or more in the hand); 0 for a blind not posted.
void ChooseBlindSeats(PokerVar& pv);

// Posts the dealer's fee (kind 6) or a blind (kinds 7..9) for seat;
// amount receives what was actually taken from the bank.
void PostBlind(Table& t, int seat, int kind, Money& amount);

// Every playing seat but blindSeat owes currentBet less its first-round PutIn.
void SetOwedAfterBlind(PokerVar& pv, int blindSeat, Money currentBet);

// The dealer's fee and the blinds of round 1, then what everybody owes.
// Call after NewBettingRound and after the first to act was set.
void PostBlinds(Table& t);

// Takes the rake out of the pot after the last betting round: RakePercent
// of the pot's cents cut towards zero to whole cents, at most MaximumRake
// (an uncalled last bet is not raked). In money play it also leaves the pot
// records, in proportion to their amounts (TakeRakeFromPots).
void TakeRake(Table& t);

// Every DealsPerHalfHourLive hands (by TotalHands) every playing seat pays
// RakeHalfHour, even below zero. Nothing when DealsPerHalfHourLive is 0.
void CollectTimeFee(Table& t);
