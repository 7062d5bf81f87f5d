#pragma once
// A small table for the betting, blinds and side-pot tests: seats with
// banks, the current street, and direct access to the street records.

#include <utility>
#include <vector>

#include "engine/seats.h"
#include "engine/sidepots.h"
#include "support/fake_ui.h"

struct MoneyTableTest : OnFakeTable {
    // Seats the given (seat, bank) pairs, all in the hand, street 1, money
    // play, a fresh round and empty pot records.
    void seat(const std::vector<std::pair<int, double>>& banks) {
        pv.Playing.fill(0);
        for (auto [s, bank] : banks) {
            pv.Playing[s] = 1;
            pv.Stakes[s] = Money(bank);
        }
        pv.InHand = pv.Playing;
        CountPlayers(pv);
        for (int s : AllSeats()) pv.PlayerRec[s] = {};
        pv.Street = 1;
        pv.Pot = Money();
        ClearPots(pv);
        pv.MarkerOkay = 0;
        pv.ToCall.fill(Money());
        pv.PotOpen = pv.RaiseMade = 0;
        pv.RaisesThisRound = 0;
        pv.FirstToAct = pv.LastRaiser = pv.ClosingSeat = 0;
        pv.LastRaise = pv.BetAmount = Money();
        pv.HandNet.fill(Money());
    }
    TStreetRec& rec(int s) { return pv.PlayerRec[s][pv.Street]; }
    // Money put in on the current street, as if bet earlier in the round.
    void putIn(int s, double amount) {
        pv.Stakes[s] -= Money(amount);
        pv.HandNet[s] -= Money(amount);
        rec(s).PutIn += Money(amount);
        pv.Pot += Money(amount);
    }
    void fold(int s) {
        pv.InHand[s] = 0;
        CountPlayers(pv);
    }
};
