// Topic 160: what the computer players bet and raise, counted in whole
// games of ten default players against the Set Betting Limits.

#include <cstdio>
#include <map>
#include <string>

#include "bench/help_figures/strategy_parts.h"
#include "bench/help_figures/strategy_spot.h"
#include "engine/deck.h"
#include "game/driver.h"
#include "players/decide.h"
#include "tests/support/fake_ui.h"
#include "tests/support/speedy_table.h"

namespace figures {

namespace {

struct Setting {
    const char* name;
    double l1, l2, l3, l4;
    bool fixed;
    double firstRaise;
    double blind1, blind2;
    bool marker;
};

// Plays the given number of hands on one table set up from the setting, and takes over every
// decision. Each stay or raise by a seat is remembered and then resolved once the amount has been
// applied. The amounts are tallied by street and by whether the round was still unraised, then
// printed with each group's total.
void Count(const Setting& st, int hands) {
    FakeTable ft(45'296'789, 17);
    Table& t = ft.table;
    PokerVar& pv = t.pv;
    SetUpSpeedyAutoDeal(t, false);
    TBetLimits& bl = pv.BetLimits;
    bl.Limit1 = Money(st.l1);
    bl.Limit2 = Money(st.l2);
    bl.Limit3 = Money(st.l3);
    bl.Limit4 = Money(st.l4);
    pv.FixedLimits = st.fixed ? 1 : 0;
    pv.FirstRoundFirstRaise = Money(st.firstRaise);
    // Blinds are switched on, and made live, only when blind1 is above zero. A zero blind1 leaves
    // BlindsOn and LiveBlinds as the table set them, and never touches Blind1 or Blind2.
    if (st.blind1 > 0) {
        pv.BlindsOn = 1;
        pv.LiveBlinds = 1;
        bl.Blind1 = Money(st.blind1);
        bl.Blind2 = Money(st.blind2);
    }
    pv.MarkerOkay = st.marker ? 1 : 0;

    // (street, before any raise) -> amount above what was owed -> times
    std::map<std::pair<int, bool>, std::map<long long, long>> seen;
    // Holds the last stay or raise whose amount is not yet known. The driver applies the amount
    // only after DecisionSource returns, so PutIn can be read only at the next decision or after
    // the hand.
    struct Pending {
        bool on = false;
        int seat = 0, street = 0;
        bool noRaiseYet = false;
        Money owed, putBefore;
    } pending;
    long unfinished = 0;
    const auto finish = [&]() {
        if (!pending.on) return;
        const Money put = pv.PlayerRec[pending.seat][pending.street].PutIn;
        // This is the amount above a plain call. For example, a seat that owed 20 with 0 already
        // in and ends with 40 in gives 20. A call gives 0.
        const Money above = put - pending.putBefore - pending.owed;
        // The group key is the street with the unraised flag, and the inner key is the amount in
        // cents, so that equal amounts share a count.
        ++seen[{pending.street, pending.noRaiseYet}][above.cents()];
        pending.on = false;
    };
    // Every seat decides through ComputerDecide and its code is passed on unchanged, so the game
    // plays as the computer would. The callback only observes.
    t.DecisionSource = [&](Table& tt) {
        // A new decision means the previous one has been applied, so it is resolved first.
        finish();
        PokerVar& p = tt.pv;
        Money amount;
        const int code = ComputerDecide(tt, amount);
        // Folds are not recorded, so the tally only ever counts stays and raises.
        if (code == kDecideStay || code == kDecideRaise) {
            const int seat = p.CurrentSeat;
            pending = {true,           seat,
                       p.Street,       p.RaisesThisRound == 0,
                       p.ToCall[seat], p.PlayerRec[seat][p.Street].PutIn};
        }
        return code;
    };
    for (int h = 0; h < hands; ++h) {
        PlayHand(t);
        // A bet or raise that closed the hand (a raise cut to a call by the
        // last seat to act on the river) is read after the hand.
        if (pending.on) ++unfinished;
        finish();
    }
    std::printf("  %s (%d hands):\n", st.name, hands);
    for (const auto& [key, amounts] : seen) {
        std::printf("    round %d, %s:", key.first,
                    key.second ? "before anybody raised" : "after a raise");
        long total = 0;
        for (const auto& [cents, times] : amounts) total += times;
        // Amounts are turned back from cents into money to print with two decimals.
        for (const auto& [cents, times] : amounts)
            std::printf(" +%s x%ld", MoneyText(Money(cents / 100.0L), 2).c_str(), times);
        std::printf(" (of %ld)\n", total);
    }
    if (unfinished) std::printf("    (%ld of them the last action of the hand)\n", unfinished);
}

}  // namespace

void PrintBetAmounts() {
    std::printf(
        "\n# 160 Set Betting Limits\n\nComputer bets and raises: the amount put in above what was "
        "owed, by betting round, ten default players:\n");
    const Setting settings[] = {
        {"default table: fixed limits of 20", 20, 20, 20, 20, true, 0, 0, 0, true},
        {"fixed limits 10, 20, 30, 40", 10, 20, 30, 40, true, 0, 0, 0, true},
        {"fixed limits 10, 20, 30, 40, 1st round 1st raise 5", 10, 20, 30, 40, true, 5, 0, 0, true},
        {"limits 10, 20, 30, 40 not fixed, 1st round 1st raise 5", 10, 20, 30, 40, false, 5, 0, 0,
         true},
        {"fixed limits 10, 20, 30, 40, 1st round 1st raise 15", 10, 20, 30, 40, true, 15, 0, 0,
         true},
        {"fixed limits 10, 20, 30, 40, blinds 2 and 5, live, 1st round 1st raise 5", 10, 20, 30, 40,
         true, 5, 2, 5, true},
        {"fixed limits 10, 20, 30, 40, money play (no marker)", 10, 20, 30, 40, true, 0, 0, 0,
         false},
    };
    // Count builds a fresh table for each setting, so no setting inherits state from another.
    for (const Setting& s : settings) Count(s, 3000);
}

}  // namespace figures
