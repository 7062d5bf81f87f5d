#pragma once
// The hand counter and the report tallies are 32-bit signed counters, as the
// game files keep them. They only ever count up, and they stop at the top of
// their range instead of wrapping into negative numbers.

#include <algorithm>
#include <cstdint>
#include <limits>

inline constexpr std::int32_t kMaxCount = std::numeric_limits<std::int32_t>::max();

// A counter read from a file is kept in 0..kMaxLoadedCount: a damaged file
// can hold anything, and a counter near the top would leave no room to play
// on (a hand counter that cannot grow would refuse "Deal first!" forever).
inline constexpr std::int32_t kMaxLoadedCount = 1'000'000'000;

inline std::int32_t LoadedCount(std::int32_t fromFile) {
    return std::clamp(fromFile, std::int32_t{0}, kMaxLoadedCount);
}

// One more, but never past kMaxCount.
inline void CountUp(std::int32_t& counter) {
    if (counter < kMaxCount) ++counter;
}

// One more when yes, but never past kMaxCount; without a branch, for
// counters where yes is anybody's guess (which seats are in the hand).
inline void CountUpIf(std::int32_t& counter, bool yes) {
    counter += static_cast<std::int32_t>(yes) & static_cast<std::int32_t>(counter < kMaxCount);
}
