#pragma once
// The live player's bets: asking through a bet pad, reading the bet text,
// checking it against the table rules, and the bounds the bet pads offer.
// The checks weigh amounts in the whole cents they stand for, as the pads'
// two-decimal texts do.

#include <string>

#include "engine/shortstring.h"
#include "engine/table.h"

// The bet text handed between a bet pad and the bet logic.
struct TBetStr {
    ShortString<40> Text;
};

// Texts of the refusals (each followed by an amount or a count).
inline constexpr const char* BetLimitText = "Bet Limit $";
inline constexpr const char* MaxRaisesText = "Max # raises = ";
inline constexpr const char* MaxRaises2Text = "Max # raises 2 players = ";
inline constexpr const char* CheckRaiseText = "Check and raise not allowed!";
inline constexpr const char* RaiseMoreText = "Can't raise more than $";

// Asks the live player at CurrentSeat until a decision passes the checks
// and applies it; a broke seat (money play) is not asked; Quit stops the
// round, the hand and AutoDeal without applying anything.
void GetHumanBet(Table& t, TBetStr& bet);
// BetAmount := the amount of the text; BetOk := 0 after a refusal message.
void ValidateHumanBet(Table& t, TBetStr& bet);
// BetAmount := the amount meant by a "+" or "++" text of the fixed-limit pad.
void PlusToAmount(PokerVar& pv, const TBetStr& bet);
// The fixed-limit size check of BetAmount; false after its message.
bool CheckLimitBet(Table& t, const TBetStr& bet);
// For exit code 27: clears RoundActive, HandActive and AutoDealRunning and
// returns true; any other code changes nothing.
bool QuitOnEsc(PokerVar& pv, const TBetStr& bet, int exitCode);

// Bounds of the bet pads for a seat, from the table rules. Raise bounds are
// the amount above the call.
void CapFirstRaise(const PokerVar& pv, Money& amount);
Money BankAfterCall(const PokerVar& pv, int seat);
Money MinRaiseStep(const PokerVar& pv);
Money MinOpenBet(const PokerVar& pv, int seat);
Money MaxOpenBet(const PokerVar& pv, int seat);
Money MinRaise(const PokerVar& pv, int seat);
Money MaxRaise(const PokerVar& pv, int seat);
Money MinBet(const PokerVar& pv, int seat);
Money MaxBet(const PokerVar& pv, int seat);
// MinBet and MaxBet with two decimals ("20.00").
std::string MinBetStr(const PokerVar& pv, int seat);
std::string MaxBetStr(const PokerVar& pv, int seat);
