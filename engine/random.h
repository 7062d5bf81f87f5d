#pragma once
// The table's one random generator and the clock it is seeded from.

#include <cstdint>

// Time of day in UTC, to the millisecond.
struct ClockTime {
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};

// The clock the engine reads. Tests replace it to fix the seed.
class IClock {
public:
    virtual ~IClock() = default;
    virtual ClockTime Now() = 0;
};

// The system clock in UTC.
class SystemClock final : public IClock {
public:
    ClockTime Now() override;
};

// A clock for tests and benchmarks: starts at a given time and moves on by a
// fixed number of milliseconds (0 = stands still) after every readsPerStep
// readings (every reading by default).
class SteppingClock final : public IClock {
public:
    explicit SteppingClock(std::uint32_t startMillis = 0, std::uint32_t stepMillis = 0,
                           std::uint32_t readsPerStep = 1)
        : now_(startMillis), step_(stepMillis), readsPerStep_(readsPerStep ? readsPerStep : 1) {}
    ClockTime Now() override;

private:
    std::uint32_t now_;
    std::uint32_t step_;
    std::uint32_t readsPerStep_;
    std::uint32_t reads_ = 0;
};

class RandomGenerator {
public:
    // seed := seed * 134775813 + 1 (mod 2^32), then the high 32 bits of n * seed:
    // a value 0..n-1 (0 when n is 0).
    std::uint32_t Draw(std::uint32_t n) {
        seed_ = Next(seed_);
        return Scaled(seed_, n);
    }
    // The seed one step and two steps on from s. The second does not wait
    // for the first, so a loop can work two draws at once.
    static constexpr std::uint32_t Next(std::uint32_t s) { return s * kMultiplier + 1u; }
    static constexpr std::uint32_t NextButOne(std::uint32_t s) {
        return s * (kMultiplier * kMultiplier) + (kMultiplier + 1u);
    }
    // The value 0..n-1 that seed s draws.
    static std::uint32_t Scaled(std::uint32_t s, std::uint32_t n) {
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(n) * s) >> 32);
    }
    // Runs on to seed s, some steps on from seed() (the draws taken with
    // Next and Scaled).
    void RunOnTo(std::uint32_t s) { seed_ = s; }
    // Seed := ((hour * 60 + minute) * 60 + second) * 1000 + millisecond,
    // unless the clock reads as it did at the last seeding from it: then
    // the generator runs on, so that hands started within one millisecond
    // do not repeat one another's deal.
    void SeedFromClock(IClock& clock);
    std::uint32_t seed() const { return seed_; }
    // Seeds with s; the next SeedFromClock seeds whatever the clock reads.
    void setSeed(std::uint32_t s) {
        seed_ = s;
        clockSeeded_ = false;
    }

private:
    static constexpr std::uint32_t kMultiplier = 134775813u;
    std::uint32_t seed_ = 0;
    bool clockSeeded_ = false;  // clockSeed_ holds the clock of the last seeding
    std::uint32_t clockSeed_ = 0;
};
