#pragma once
// The pacing wait between the steps of a hand.

#include <cstdint>

#include "engine/table.h"

// The pacing wait of a hand: a busy pause below 10000 milliseconds, from
// 10000 on the "Delayed" Continue window until the user continues.
void WaitDelay(Table& t, std::uint16_t millis);
