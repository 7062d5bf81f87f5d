#pragma once
// The table: the one table-state block together with the random generator,
// the clock it is seeded from, the user interface and the dealing hooks.
// Every engine routine that needs more than the block takes a Table.

#include <functional>

#include "engine/pokervar.h"
#include "engine/random.h"
#include "engine/ui.h"

struct Table {
    // Binds the dealing hooks to the table screen of ui.
    Table(IClock& clock, const TableUi& ui);
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    PokerVar pv;
    RandomGenerator rng;
    IClock* clock;
    TableUi ui;

    // Called for every dealt card while the table is shown: seat 1..10 with
    // card 1 or 2, or seat 255 with card 3..7 for a board card.
    std::function<void(int seat, int card)> OnCardDealt;
    // Called once at every hand start; must move the dealer button.
    std::function<void()> OnHandStart;
    // The computer player's decision for CurrentSeat as a code 1..4 (drop,
    // call, stay with nothing due, bet or raise). Empty: the computer
    // player's own engine decides. Tests script the decisions through it.
    std::function<int(Table&)> DecisionSource;

    // Seeds the generator from the clock.
    void Reseed() { rng.SeedFromClock(*clock); }
    // Random(n): 0..n-1 from the shared generator.
    int Random(int n) { return static_cast<int>(rng.Draw(static_cast<std::uint32_t>(n))); }
};

constexpr int kBoardSeat = 255;
