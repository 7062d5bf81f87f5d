#pragma once
// The computer player's working variables. One decision fills them; the
// next one overwrites them, except StayFlag (each seat keeps its last
// result) and PotOddsBasis (the last weighed pot odds). Never saved.

#include <cstdint>

#include "engine/money.h"
#include "engine/onebased.h"

// What a seat's pot odds are worked out from, as they stood when it weighed
// them: the pot, what it owes, the callers of its bet on this street and of
// the later streets' bets, and the round limits. The ratio itself is worked
// out only where a rule reads it (PotOddsRatio); a basis never taken
// gives 0.
struct TPotOddsBasis {
    Money Pot, Owed;
    OneBased<Money, 4> Limits;
    std::int32_t Street = 0;
    std::int32_t Callers = 0, LaterCallers = 0;
};

struct TComputerWork {
    // The deciding seat's traits, 0..3 each.
    std::uint8_t Tight = 0, Bluff = 0, Alert = 0, Math = 0, Calmness = 0, Reading = 0, Betting = 0;
    // What the seat would put in, the call included.
    Money EngineBetAmount;
    // 1 weak, 2 playable, 3 strong, 4 very strong.
    std::uint8_t StrengthClass = 0;
    // The seat's stay rules held at its last decision.
    SeatArray<std::uint8_t> StayFlag{};
    // The made hand uses a hole card.
    std::uint8_t UsesHoleCard = 0;
    // The made hand is clearly above what the board shows (StrongVsBoard).
    std::uint8_t StrongHand = 0;
    // Reading of the opponents: 1 not read, 2 one may be ahead, 3 nobody
    // ahead, 255 beaten.
    std::uint8_t ReadVerdict = 0;
    // The last alertness test: 1 noticed, 0 missed.
    std::uint8_t AlertNoticed = 0;
    std::uint8_t Reconsidered = 0;
    std::uint8_t Bluffing = 0;
    // Pre-flop hole-card group 12, 34, 56 or 78; 0 none.
    std::int32_t HoleGroup = 0;
    TPotOddsBasis PotOddsBasis;
    // PotOddsBasis was taken in this decision (its inputs do not change
    // while the seat decides).
    std::uint8_t PotOddsFresh = 0;
    // 1.0 with fixed limits, else 0.5.
    Money BetUnit;
    // The board's draws (0 when fewer than two cards of a suit or to a straight).
    std::int32_t BoardFlushScore = 0, BoardFlushCount = 0, BoardFlushSuit = 0;
    std::int32_t BoardStraightScore = 0, BoardStraightCount = 0;
    // 2 the board's straight cards have no gap, 1 they have, 0 none.
    std::int32_t BoardStraightEnds = 0;
};
