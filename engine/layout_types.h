#pragma once
// Seat layout of the table screen and the saved window positions.

#include <cstdint>

struct TSeatLayout {
    std::uint8_t Slot = 0;  // display slot 1..10
    std::int16_t X = 0, Y = 0;
    std::int16_t PadX = 0, PadY = 0;  // the seat's bet-pad position
};

// A window's screen position; Top 0 = no position saved.
struct TWindowPos {
    std::int32_t Top = 0;
    std::int32_t Left = 0;
    friend bool operator==(const TWindowPos&, const TWindowPos&) = default;
};
