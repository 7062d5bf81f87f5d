#pragma once
// A fingerprint of a seeded AutoDeal run on the speedy table with every
// tally on: each hand's banks and street records (who did what, owed, put
// in), the user-interface calls, and at the end the counters, the report
// tables and the deck. Two builds that play the very same game, draw for
// draw, print the same fingerprint.

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/seats.h"
#include "game/driver.h"
#include "reports/report_bytes.h"
#include "reports/tallies.h"
#include "tests/support/fake_ui.h"
#include "tests/support/speedy_table.h"

struct FingerprintHash {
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
    void streets(const PokerVar& pv) {
        for (int s : AllSeats())
            for (const TStreetRec& r : pv.PlayerRec[s]) {
                const std::uint8_t b[] = {r.OrderPos,     r.BlindPos,       r.FacedAtAct,
                                          r.CallsNoRaise, r.RaisesCalled,   r.OtherCheckRaised,
                                          r.CheckRaised,  r.ActedIntoRaise, r.Action,
                                          r.ActionCount,  r.AllIn,          r.BetOrRaised,
                                          r.RaisesFaced};
                bytes(b, sizeof b);
                money(r.OwedAtAct);
                money(r.PotAtAct);
                money(r.PutIn);
            }
    }
};

struct AutoDealFingerprint {
    int hands = 0;
    std::size_t uiCalls = 0;
    FingerprintHash banks, actions, counts, tables, ui, deck;

    // One line of hexadecimal hashes, "banks actions counts tables ui deck".
    std::string Text() const {
        char out[6 * 17 + 1];
        std::snprintf(
            out, sizeof out, "%016llx %016llx %016llx %016llx %016llx %016llx",
            static_cast<unsigned long long>(banks.h), static_cast<unsigned long long>(actions.h),
            static_cast<unsigned long long>(counts.h), static_cast<unsigned long long>(tables.h),
            static_cast<unsigned long long>(ui.h), static_cast<unsigned long long>(deck.h));
        return out;
    }
};

// Plays the given number of hands on the AutoDeal benchmark's table (seed
// clock 45,296,789 stepping 17 ms) and fingerprints them.
inline AutoDealFingerprint FingerprintAutoDeal(int hands) {
    FakeTable ft{45'296'789, 17};
    PokerVar& pv = ft.pv();
    SetUpSpeedyAutoDeal(ft.table, true);

    AutoDealFingerprint fp;
    for (int i = 0; i < hands; ++i) {
        PlayHand(ft.table);
        for (const std::string& e : ft.fake.log) fp.ui.text(e);
        fp.uiCalls += ft.fake.log.size();
        ft.fake.log.clear();
        for (int s : AllSeats()) fp.banks.money(pv.Stakes[s]);
        fp.actions.streets(pv);
    }
    fp.hands = pv.TotalHands;

    for (int s : AllSeats()) fp.banks.money(pv.HandNet[s]);
    const TSeatCounts* seatCounts[] = {&pv.StayedFor5, &pv.StayedFor6,   &pv.StayedFor7,
                                       &pv.Showdowns,  &pv.ShowdownWins, &pv.ShowdownLosses,
                                       &pv.OtherWins,  &pv.TotalWins};
    for (const TSeatCounts* c : seatCounts) fp.counts.bytes(c, sizeof *c);
    fp.counts.bytes(&pv.WinningHands, sizeof pv.WinningHands);
    static std::uint8_t lastCard[kLastCardTableBytes];
    LastCardTableToBytes(pv.LastCardTally, lastCard);
    fp.tables.bytes(lastCard, sizeof lastCard);
    if (pv.ExtTally) fp.tables.bytes(pv.ExtTally.get(), sizeof *pv.ExtTally);
    if (pv.HoleTallyWins) fp.tables.bytes(pv.HoleTallyWins.get(), sizeof *pv.HoleTallyWins);
    if (pv.HoleTallyAll) fp.tables.bytes(pv.HoleTallyAll.get(), sizeof *pv.HoleTallyAll);
    fp.deck.bytes(&pv.Deck, sizeof pv.Deck);
    fp.deck.bytes(&pv.NextCard, 1);
    fp.deck.bytes(&pv.Dealer, 1);
    return fp;
}
