// A plain AutoDeal run for profilers (callgrind) and for checking that a
// faster build plays the very same game: plays the given number of hands
// (default 3000) on the AutoDeal benchmark's table and prints a fingerprint
// of the banks, the counters, the report tables, the user-interface calls
// and the cards left in the deck.
//
//   autodeal_profile [hands]

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/deck.h"
#include "game/defaults.h"
#include "game/driver.h"
#include "engine/seats.h"
#include "reports/report_bytes.h"
#include "reports/tallies.h"
#include "tests/support/fake_ui.h"
#include "tests/support/speedy_table.h"

namespace {

struct Fingerprint {
    std::uint64_t h = 1469598103934665603ull;
    void bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const std::uint8_t*>(p);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    void money(Money m) {
        const Money::Bytes b = m.toBytes();
        bytes(b.data(), b.size());
    }
    void text(const std::string& s) { bytes(s.data(), s.size() + 1); }
};

}  // namespace

int main(int argc, char** argv) {
    const int hands = argc > 1 ? std::atoi(argv[1]) : 3000;
    FakeTable ft{45'296'789, 17};
    PokerVar& pv = ft.pv();
    SetUpSpeedyAutoDeal(ft.table, true);

    Fingerprint uiCalls;
    std::size_t calls = 0;
    for (int i = 0; i < hands; ++i) {
        PlayHand(ft.table);
        for (const std::string& e : ft.fake.log) uiCalls.text(e);
        calls += ft.fake.log.size();
        ft.fake.log.clear();
    }

    Fingerprint banks, counts, tables;
    for (int s : AllSeats()) {
        banks.money(pv.Stakes[s]);
        banks.money(pv.HandNet[s]);
    }
    const TSeatCounts* seatCounts[] = {&pv.StayedFor5, &pv.StayedFor6, &pv.StayedFor7, &pv.Showdowns,
                                       &pv.ShowdownWins, &pv.ShowdownLosses, &pv.OtherWins, &pv.TotalWins};
    for (const TSeatCounts* c : seatCounts) counts.bytes(c, sizeof *c);
    counts.bytes(&pv.WinningHands, sizeof pv.WinningHands);
    for (int s : AllSeats())
        for (const TStreetRec& r : pv.PlayerRec[s]) {
            const std::uint8_t b[] = {r.OrderPos,     r.BlindPos,         r.FacedAtAct,  r.CallsNoRaise,
                                      r.RaisesCalled, r.OtherCheckRaised, r.CheckRaised, r.ActedIntoRaise,
                                      r.Action,       r.ActionCount,      r.AllIn,       r.BetOrRaised,
                                      r.RaisesFaced};
            counts.bytes(b, sizeof b);
            counts.money(r.OwedAtAct);
            counts.money(r.PotAtAct);
            counts.money(r.PutIn);
        }
    static std::uint8_t lastCard[kLastCardTableBytes];
    LastCardTableToBytes(pv.LastCardTally, lastCard);
    tables.bytes(lastCard, sizeof lastCard);
    if (pv.ExtTally) tables.bytes(pv.ExtTally.get(), sizeof *pv.ExtTally);
    if (pv.HoleTallyWins) tables.bytes(pv.HoleTallyWins.get(), sizeof *pv.HoleTallyWins);
    if (pv.HoleTallyAll) tables.bytes(pv.HoleTallyAll.get(), sizeof *pv.HoleTallyAll);
    Fingerprint deck;
    deck.bytes(&pv.Deck, sizeof pv.Deck);
    deck.bytes(&pv.NextCard, 1);
    deck.bytes(&pv.Dealer, 1);

    std::printf("hands %d total %d\n", hands, pv.TotalHands);
    std::printf("banks  %016llx\n", static_cast<unsigned long long>(banks.h));
    std::printf("counts %016llx\n", static_cast<unsigned long long>(counts.h));
    std::printf("tables %016llx\n", static_cast<unsigned long long>(tables.h));
    std::printf("ui     %016llx (%zu calls)\n", static_cast<unsigned long long>(uiCalls.h), calls);
    std::printf("deck   %016llx\n", static_cast<unsigned long long>(deck.h));
    return 0;
}
