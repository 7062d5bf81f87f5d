#pragma once
// The rig record: fixed cards and card patterns of a rigged game. Saved raw
// with the game state, so its layout is the file's (1486 bytes).

#include "engine/cards.h"
#include "engine/shortstring.h"

using TRigPattern = ShortString<125>;

struct TRigRecord {
    SeatArray<THoleCards> RiggedHole;  // rank 0 = that card is not rigged
    TFiveCards RiggedBoard;            // flop 1..3, turn 4, river 5
    OneBased<TRigPattern, 11> Kinds;   // seats 1..10, the board 11
    friend bool operator==(const TRigRecord&, const TRigRecord&) = default;
};
static_assert(sizeof(TRigRecord) == 1486, "the rig record is saved raw");
constexpr int kBoardKinds = 11;
