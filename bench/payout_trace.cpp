// The AutoDeal benchmark's table in money play, one line a hand: the
// decisions (a hash of every seat's actions on every street), each seat's
// result in cents, the rake, the number of pots, how many seats share the
// best hand, and whether the showdown
// kept the rule of who may win what ("ok", "BROKEN", or "-" when one seat
// was left). Two builds' traces set side by side show the first hand whose
// payouts part, whether the decisions up to it were the same, and whether
// the old build broke the rule there.
//
//   payout_trace [hands] [rake per cent] [fresh]
//
// With "fresh" every seat is dealt in each hand with a new bank drawn from
// a seeded list (short ones among them), so that each hand stands on its
// own and the two builds' hands stay side by side after a payout parts.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include "tests/support/autodeal_fingerprint.h"
#include "tests/support/fair_share.h"

int main(int argc, char** argv) {
    const int hands = argc > 1 ? std::atoi(argv[1]) : 20'000;
    const int rake = argc > 2 ? std::atoi(argv[2]) : 5;
    const bool fresh = argc > 3 && std::strcmp(argv[3], "fresh") == 0;

    FakeTable ft{45'296'789, 17};
    PokerVar& pv = ft.pv();
    SetUpSpeedyAutoDeal(ft.table, false);
    pv.MarkerOkay = 0;
    pv.RakePercent = static_cast<std::uint8_t>(rake);
    std::mt19937 banks(7);
    static constexpr double kBanks[] = {0.3, 1, 4, 15, 60, 300, 2000};

    for (int hand = 1; hand <= hands; ++hand) {
        if (fresh) {
            for (int s : AllSeats()) {
                pv.Playing[s] = 1;
                pv.Stakes[s] = Money(kBanks[banks() % std::size(kBanks)]);
            }
            CountPlayers(pv);
        }
        FairShare rule;
        if (!PlayHandWeighed(ft.table, rule)) break;
        ft.fake.log.clear();
        FingerprintHash decisions;
        for (int s : AllSeats())
            for (const TStreetRec& r : pv.PlayerRec[s]) {
                const std::uint8_t b[] = {r.Action, r.ActionCount, r.AllIn, r.BetOrRaised};
                decisions.bytes(b, sizeof b);
            }
        std::printf("%d %016llx", hand, static_cast<unsigned long long>(decisions.h));
        for (int s : AllSeats()) std::printf(" %lld", pv.HandNet[s].cents());
        const char* verdict = !rule.Contested()                ? "-"
                              : rule.AfterShowdown(pv).empty() ? "ok"
                                                               : "BROKEN";
        std::printf(" rake %lld pots %d best %d %s\n", rule.Rake(), pv.PotCount, pv.NumWinners,
                    verdict);
    }
    return 0;
}
