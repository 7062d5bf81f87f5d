#pragma once
// What the report tests share: the report tables obtained with every tally
// switched on, and the class of a two-card hand in the default class table.

#include <gtest/gtest.h>

#include "engine/cards.h"
#include "engine/table.h"
#include "reports/tallies.h"

// Obtains the extended and the hole-card tables and switches every tally
// on; call it inside ASSERT_NO_FATAL_FAILURE.
inline void AllTalliesOn(Table& t) {
    ASSERT_TRUE(AllocExtTable(t));
    ASSERT_TRUE(AllocHoleTables(t));
    t.pv.ExtendedAvailable = 1;
    t.pv.ExtTallyOn = {1, 1, 1, 1};
}

// The class a two-card hand falls into in the default table, from its
// layout: unpaired off-suit 1..78, pairs 79..91, suited 92..169.
inline int DefaultClassOf(const TCardRec& hi, const TCardRec& lo) {
    if (hi.Rank == lo.Rank) return 79 + (14 - hi.Rank);
    int index = 0;
    for (int x = 14; x > hi.Rank; --x) index += x - 2;
    index += hi.Rank - lo.Rank;
    return hi.Suit == lo.Suit ? 91 + index : index;
}
