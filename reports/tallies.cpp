/*
 * Records each hand's report counts into PokerVar's seat tables and into three optional heap
 * tables (the extended tally and the two hole-card class tables), and allocates, frees and clears
 * those tables. Each tally walks the seats (those still in the hand, or those playing), takes the
 * seat's category from its evaluated score, reads the winner flags and bumps counters through
 * CountUp. The extended and hole-card tallies return at once while their tables are null, so
 * allocation decides whether they count anything. FoldedHandHolds settles a folded seat whose
 * score equals the leader's by the tie-break of the leader's category.
 */
#include "reports/tallies.h"

#include <new>

#include "engine/counters.h"
#include "engine/seats.h"
#include "engine/winners.h"
#include "reports/classes.h"

namespace {

// The category a seat's evaluated score carries, 0 when outside 1..9.
int SeatCategory(const PokerVar& pv, int seat) {
    // Second holds the category; any value outside 1..9 becomes 0, which every caller treats as
    // "skip this seat".
    const int c = pv.Score[seat].Second;
    return c >= 1 && c <= 9 ? c : 0;
}

// Card n counts as held only when its Rank is nonzero; n outside 1..7 is never held, so no
// out-of-range index is read.
bool HoldsCard(const PokerVar& pv, int seat, int n) {
    return n >= 1 && n <= 7 && pv.SeatCards[seat][n].Rank != 0;
}

// The winning counter rises only for seats whose Winner flag is already set when this runs, so the
// flags must be current for that street.
void TallyExtendedAtStreet(PokerVar& pv, TSeatCategoryCounts& res, TSeatCategoryCounts& win) {
    for (int s : SeatsOf(SeatBits(pv.InHand))) {
        const int c = SeatCategory(pv, s);
        if (c == 0) continue;
        CountUp(res[s][c]);
        CountUpIf(win[s][c], pv.Winner[s] != 0);
    }
}

// A folded seat's hand against the leader's equal score: true when it would
// have won or tied.
bool FoldedHandHolds(const PokerVar& pv, int seat);

}  // namespace

// Each card count maps to the next stage reached: 2 cards to StayedFor5, 5 to StayedFor6, 6 to
// StayedFor7, 7 to Showdowns.
void TallyStays(PokerVar& pv) {
    TSeatCounts* counts = nullptr;
    switch (pv.CardsDealt) {
        case 2: counts = &pv.StayedFor5; break;
        case 5: counts = &pv.StayedFor6; break;
        case 6: counts = &pv.StayedFor7; break;
        case 7: counts = &pv.Showdowns; break;
        default: return;
    }
    // Only the seats still in (a few after the first round) are walked.
    for (int s : SeatsOf(SeatBits(pv.InHand))) CountUp((*counts)[s]);
}

// NumInHand above 1 separates a showdown win from a win left by everyone else folding; every
// non-winner still in is counted as a showdown loss.
void TallyHandResults(PokerVar& pv) {
    for (int s : SeatsOf(SeatBits(pv.InHand))) {
        if (pv.Winner[s]) {
            CountUp(pv.TotalWins[s]);
            if (pv.NumInHand > 1)
                CountUp(pv.ShowdownWins[s]);
            else
                CountUp(pv.OtherWins[s]);
            if (const int c = SeatCategory(pv, s)) CountUp(pv.WinningHands[c][s]);
        } else {
            CountUp(pv.ShowdownLosses[s]);
        }
    }
}

void TallyLastCard(PokerVar& pv, int n) {
    if (pv.PotOpenShowdownsOnly && !pv.PotOpen) return;
    if (n < 5 || n > 7) return;
    // Tables are indexed from n = 5, so n = 7 uses slot 2; a null slot means no table for that
    // card and nothing is counted.
    TLastCardTable* table = pv.LastCardTables[static_cast<std::size_t>(n - 5)];
    if (table == nullptr) return;
    for (int s : AllSeats()) {
        if (!pv.Playing[s] || !HoldsCard(pv, s, n)) continue;
        const int c = SeatCategory(pv, s);
        if (c == 0) continue;
        int half = 1;
        // Hands from one pair up to a flush whose score rank is below the seat's standard go into
        // half 0, everything else into half 1.
        if (c >= kOnePair && c <= kFlush && ScoreRank(pv.Score[s].Score) < pv.Standard[s]) half = 0;
        TallyLastCardRec(pv, s, n, (*table)[s][c][static_cast<std::size_t>(half)]);
    }
}

void TallyLastCardRec(PokerVar& pv, int seat, int /*n*/, TLastCardRec& rec) {
    CountUp(rec.Had);
    if (pv.InHand[seat]) {
        if (pv.Winner[seat]) {
            CountUp(rec.Won);
            rec.MoneyWon += pv.HandNet[seat];
        } else {
            CountUp(rec.Lost);
            rec.MoneyLost += pv.HandNet[seat];
        }
        return;
    }
    // MoneyLost takes a folded seat's net only when the option says so; folds never touch
    // MoneyWon.
    CountUp(rec.Folded);
    if (pv.MoneyLostIncludesFolds) rec.MoneyLost += pv.HandNet[seat];
    const std::uint16_t mine = pv.Score[seat].Score;
    if (mine > pv.LeaderScore || (mine == pv.LeaderScore && FoldedHandHolds(pv, seat)))
        CountUp(rec.FoldedWin);
}

void TallyExtendedAt5th(PokerVar& pv) {
    if (pv.ExtTally) TallyExtendedAtStreet(pv, pv.ExtTally->Res5, pv.ExtTally->Win5);
}

void TallyExtendedAt6th(PokerVar& pv) {
    if (pv.ExtTally) TallyExtendedAtStreet(pv, pv.ExtTally->Res6, pv.ExtTally->Win6);
}

void TallyExtended(PokerVar& pv) {
    if (!pv.ExtTally) return;
    TExtTally& x = *pv.ExtTally;
    for (int s : AllSeats()) {
        if (!pv.Playing[s]) continue;
        const bool won = pv.Winner[s] != 0;
        if (won)
            CountUp(x.Wins[s]);
        else
            CountUp(x.NonWins[s]);
        // Wins and NonWins count every playing seat, but categories are counted only once seven
        // cards are dealt and the seat holds its 7th.
        if (pv.CardsDealt != 7 || !HoldsCard(pv, s, 7)) continue;
        const int c = SeatCategory(pv, s);
        if (c == 0) continue;
        CountUp(x.Res7[s][c]);
        if (!won) continue;
        CountUp(x.Win7[s][c]);
        if (pv.NumWinners > 1) {
            // Two winners land at 1, three at 2, four at 3, five or more share 4.
            const int t = pv.NumWinners >= 5 ? 4 : pv.NumWinners - 1;
            CountUp(x.Tied[s][c][t]);
        }
    }
}

void TallyHoleClasses(PokerVar& pv) {
    if (!pv.HoleTallyAll || !pv.HoleTallyWins) return;
    THoleClassMemo& memo = CurrentClassMemo(pv);
    for (int s : AllSeats()) {
        if (!pv.Playing[s] || !HoldsCard(pv, s, 7)) continue;
        const int c = SeatCategory(pv, s);
        if (c == 0) continue;
        int k = 0;
        // MatchClass searches from k + 1 and returns 0 when nothing matches; with MultiClassLimit
        // 0 the first match (k ≥ 1 > 0) stops the loop, so one class is counted.
        while (true) {
            k = MatchClass(memo, pv, s, k + 1);
            if (k == 0) break;
            CountUp((*pv.HoleTallyAll)[k][s][c]);
            if (pv.Winner[s]) CountUp((*pv.HoleTallyWins)[k][s][c]);
            if (k > pv.MultiClassLimit || k >= kHoleClasses) break;
        }
    }
}

bool AllocExtTable(Table& t) {
    // The nothrow new gives null instead of throwing; the empty braces start every counter at
    // zero.
    t.pv.ExtTally.reset(new (std::nothrow) TExtTally{});
    if (!t.pv.ExtTally) {
        t.ui.messages->ShowError("Out of memory. Can't use extended reports!");
        return false;
    }
    return true;
}

bool AllocHoleTables(Table& t) {
    PokerVar& pv = t.pv;
    pv.HoleTallyWins.reset(new (std::nothrow) THoleTally{});
    // The second table is asked for only after the first succeeded, and any failure frees both, so
    // they exist together or not at all.
    if (pv.HoleTallyWins) pv.HoleTallyAll.reset(new (std::nothrow) THoleTally{});
    if (!pv.HoleTallyWins || !pv.HoleTallyAll) {
        t.ui.messages->ShowError("Out of memory. Can't use Hole-card reports!");
        FreeHoleTables(pv);
        return false;
    }
    return true;
}

void FreeHoleTables(PokerVar& pv) {
    pv.HoleTallyWins.reset();
    pv.HoleTallyAll.reset();
}

void FreeAllExtTables(PokerVar& pv) {
    pv.ExtTally.reset();
    FreeHoleTables(pv);
}

void ClearExtTables(PokerVar& pv) {
    // Tables that were never allocated stay null.
    if (pv.ExtTally) *pv.ExtTally = TExtTally{};
    if (pv.HoleTallyWins) pv.HoleTallyWins->fill(TSeatCategoryCounts{});
    if (pv.HoleTallyAll) pv.HoleTallyAll->fill(TSeatCategoryCounts{});
}

// Banks go back to OrgStakes, and the dealer is picked only after all counters are zeroed.
void ClearAllReports(Table& t) {
    PokerVar& pv = t.pv;
    pv.TotalHands = 0;
    pv.LastReplayHand = 0;
    pv.Stakes = pv.OrgStakes;
    pv.HandNet.fill(Money());
    for (TSeatCounts* a : {&pv.StayedFor5, &pv.StayedFor6, &pv.StayedFor7, &pv.Showdowns,
                           &pv.ShowdownWins, &pv.ShowdownLosses, &pv.OtherWins, &pv.TotalWins})
        a->fill(0);
    for (TSeatCounts& a : pv.WinningHands) a.fill(0);
    pv.LastCardTally = TLastCardTable{};
    ClearExtTables(pv);
    PickDealer(pv);
}

bool AskClearReports(Table& t) {
    // Any answer but kIdYes leaves every report untouched.
    if (t.ui.messages->MessageBoxYesNo("Clear all reports?", "Reports") != kIdYes) return false;
    ClearAllReports(t);
    t.pv.StateModified = 1;
    t.ui.screen->RefreshTable();
    return true;
}

namespace {

bool FoldedHandHolds(const PokerVar& pv, int seat) {
    const int leader = pv.LeaderSeat;
    // Without a valid leader, a folded seat with an equal score is not counted as a folded winner.
    if (leader < 1 || leader > kSeats) return false;  // no leader: nothing to compare with
    std::uint8_t better = 0;
    switch (ScoreCategory(pv.LeaderScore)) {
        case kHighCard: better = TieBreakHighCard(pv, leader, seat); break;
        case kOnePair: better = TieBreakPair(pv, leader, seat); break;
        case kTwoPairs: better = TieBreakTwoPairs(pv, leader, seat); break;
        case kTrips: better = TieBreakTrips(pv, leader, seat); break;
        case kStraight:
        case kStraightFlush: better = TieBreakStraight(pv, leader, seat); break;
        case kFlush: better = TieBreakFlush(pv, leader, seat); break;
        case kFullHouse: better = TieBreakFullHouse(pv, leader, seat); break;
        case kFours: better = TieBreakFours(pv, leader, seat); break;
        default: break;
    }
    // A result of 0, which every unlisted category gives, or the folded seat's own number counts
    // as the fold holding against the leader.
    return better == 0 || better == seat;
}

}  // namespace
