#pragma once
// Bringing a computer player's bet into line with the table rules: the
// kind of decision fixes the base amount, "Poker manager working" and fixed
// limits adjust it, the round limit (or the first-round first raise) caps
// it, the raise caps and the check-raise rule may turn a raise into a call,
// and in money play without fixed limits a bet is cut to what the others
// can still match.

#include <cstdint>

#include "engine/money.h"
#include "engine/pokervar.h"

// Bet kinds passed to CorrectBetAmount.
enum : std::uint8_t { kBetCheckFold = 1, kBetBet = 2, kBetCall = 3, kBetRaise = 4, kBetFold = 5 };

// The seat may raise now: the raise cap of the round (MaximumRaises with
// more than two in the hand, MaxRaises2Players with two) is not reached, and
// it did not just check when check-raising is not allowed.
bool CanRaise(const PokerVar& pv, int seat);

// The largest bank among the other seats still in the hand, at least 0.
Money MaxOtherBank(const PokerVar& pv, int seat);

// Replaces amount by the corrected amount for the seat's decision of the
// given kind (for a raise, amount is the raise on top of what is owed).
void CorrectBetAmount(const PokerVar& pv, int seat, std::uint8_t kind, Money& amount);
