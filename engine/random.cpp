/*
 * Gives clock readings as a UTC time of day, which the generator takes as its seed. SystemClock
 * folds the system time into a single day. SteppingClock advances its own millisecond counter.
 */
#include "engine/random.h"

#include <chrono>

ClockTime SystemClock::Now() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 86'400'000;
    // The remainder is negative for a time before the epoch, so it is shifted back into
    // 0..86,399,999.
    const auto dayMs = static_cast<int>(ms < 0 ? ms + 86'400'000 : ms);
    return {dayMs / 3'600'000, dayMs / 60'000 % 60, dayMs / 1000 % 60, dayMs % 1000};
}

ClockTime SteppingClock::Now() {
    const std::uint32_t t = now_ % 86'400'000u;
    if (++reads_ == readsPerStep_) {
        reads_ = 0;
        now_ += step_;
    }
    const int ms = static_cast<int>(t);
    return {ms / 3'600'000, ms / 60'000 % 60, ms / 1000 % 60, ms % 1000};
}

void RandomGenerator::SeedFromClock(IClock& clock) {
    const ClockTime t = clock.Now();
    const auto reading = static_cast<std::uint32_t>(
        ((t.hour * 60 + t.minute) * 60 + t.second) * 1000 + t.millisecond);
    if (clockSeeded_ && reading == clockSeed_) return;
    seed_ = reading;
    clockSeed_ = reading;
    clockSeeded_ = true;
}
