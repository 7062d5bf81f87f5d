#pragma once
// Per-seat street records and pot records of a hand.

#include <cstdint>

#include "engine/money.h"
#include "engine/onebased.h"

// Action codes; ActionNames holds their display names.
enum : std::uint8_t {
    kActNone = 0,
    kActCheck,
    kActBlind,
    kActBetLo,
    kActBetHi,
    kActOpen,
    kActCall,
    kActRaise,
    kActFold,
    kActAllIn,
    kActBadBet
};

// One seat's record of one street.
struct TStreetRec {
    std::uint8_t OrderPos = 0;
    std::uint8_t BlindPos = 0;
    Money OwedAtAct;
    Money PotAtAct;
    std::uint8_t FacedAtAct = 0;
    std::uint8_t CallsNoRaise = 0;
    std::uint8_t RaisesCalled = 0;
    std::uint8_t OtherCheckRaised = 0;
    std::uint8_t CheckRaised = 0;
    std::uint8_t ActedIntoRaise = 0;
    std::uint8_t Action = kActNone;
    std::uint8_t ActionCount = 0;
    std::uint8_t AllIn = 0;
    std::uint8_t BetOrRaised = 0;
    std::uint8_t RaisesFaced = 0;
    Money PutIn;
    friend bool operator==(const TStreetRec&, const TStreetRec&) = default;
};

// A seat's four street records, pre-flop (1) to river (4).
using TPlayerRec = OneBased<TStreetRec, 4>;

// One pot: its money and the seats that may win it.
struct TPotRec {
    Money Amount;
    SeatArray<std::uint8_t> Eligible;
    friend bool operator==(const TPotRec&, const TPotRec&) = default;
};
constexpr int kMaxPots = 9;
