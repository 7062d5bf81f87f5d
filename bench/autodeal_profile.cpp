// A plain AutoDeal run for profilers (callgrind, perf) and for checking that
// a faster build plays the very same game: plays the given number of hands
// (default 100,000) on the AutoDeal benchmark's table and prints their
// fingerprint (banks, actions, counters, report tables, user-interface
// calls, deck) and the hands per second.
//
//   autodeal_profile [hands]

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "tests/support/autodeal_fingerprint.h"

int main(int argc, char** argv) {
    const int hands = argc > 1 ? std::atoi(argv[1]) : 100'000;
    const auto start = std::chrono::steady_clock::now();
    const AutoDealFingerprint fp = FingerprintAutoDeal(hands);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("hands %d, %zu user-interface calls\n", fp.hands, fp.uiCalls);
    std::printf("fingerprint %s\n", fp.Text().c_str());
    std::printf("%.3f s, %.0f hands/s\n", took.count(), hands / took.count());
    return 0;
}
