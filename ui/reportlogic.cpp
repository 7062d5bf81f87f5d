/*
 * Turns the tallies held in PokerVar into text grids and captions for the report windows: wins and
 * stays, last-card details, extended reports and tied hands. Each Build function fills a GridText
 * cell by column and row, with row 0 and column 0 holding headers and labels, and adds 32-bit
 * counters into 64-bit totals. Seat numbers read from pv are forced into 1..kSeats by ValidSeat.
 * The rest edits the hole-card class list, converts report standards between ranks and characters,
 * and confirms changes that clear every report.
 */
#include "ui/reportlogic.h"

#include <cassert>
#include <cmath>
#include <cstdio>

#include "engine/seats.h"
#include "reports/tallies.h"

namespace {

// Two decimals, halves rounded away from zero (87.875 gives 87.88 and
// -257.625 gives -257.63, where the C library would round to even).
std::string Fixed2(long double v) { return FixedText(v, 2); }

std::string Name(const PokerVar& pv, int seat) { return pv.PlayerName[seat].str(); }

std::string SeatLine(const PokerVar& pv, int seat) {
    return "#" + std::to_string(seat) + " " + Name(pv, seat);
}

// Any seat outside 1..kSeats, such as 0, falls back to seat 1.
int ValidSeat(int seat) { return seat >= 1 && seat <= kSeats ? seat : 1; }

// A null tally table reads as zero for every seat and category, so a report with no tallies shows
// zeros.
std::int32_t CountAt(const TSeatCategoryCounts* table, int seat, int c) {
    return table ? (*table)[seat][c] : 0;
}

// Rows 1 to 9 hold the nine categories, and row 10 holds the totals.
void WriteCategoryLabels(GridText& g) {
    for (int c = 1; c <= 9; ++c) g.cell(0, c) = CategoryPlurals[c];
    g.cell(0, 10) = "Totals...";
}

}  // namespace

// Cells are stored row by row: in a grid 8 columns wide, column 2 of row 3 is at index 26. The
// assert checks the range only in debug builds.
std::size_t GridText::index(int col, int row) const {
    assert(col >= 0 && col < cols_ && row >= 0 && row < rows_);
    return std::size_t(row * cols_ + col);
}

// ---- Number texts -----------------------------------------------------------

std::string RealText2(Money x) { return Fixed2(x.ext()); }

// Zero on either side gives "0.00" without dividing; 3 of 8 gives "37.50".
std::string PercentText(std::int32_t x, std::int32_t y) {
    if (x == 0 || y == 0) return "0.00";
    return Fixed2(static_cast<long double>(x) / y * 100);
}

// Computes odds against, (1 - q) / q with q = x / y. For example, 1 of 4 gives q 0.25 and rest
// 0.75, which yields "3.00". When x equals y, rest is zero and the result is "0.00".
std::string OddsText(std::int32_t x, std::int32_t y) {
    if (x == 0 || y == 0) return "0.00";
    // Both parts are held as money reals before the division.
    const Money q = static_cast<long double>(x) / y;
    const Money rest = 1.0L - q.ext();
    if (rest == Money()) return "0.00";
    return Fixed2(rest.ext() / q.ext());
}

// Cycles through 1..last. Value 9, step 1, last 9 gives 1, and value 1, step -1 gives last. Any
// overshoot past last gives 1, whatever the step size.
int WrapStep(int value, int step, int last) {
    const int next = value + step;
    if (next > last) return 1;
    if (next < 1) return last;
    return next;
}

// ---- Wins and Stays ---------------------------------------------------------

Money HoursPlayed(const PokerVar& pv) {
    // Hands divided by deals per hour, so 200 hands at 50 an hour is 4 hours. The result is zero
    // when there are no hands or no rate.
    if (pv.TotalHands <= 0 || pv.DealsPerHour == 0) return Money();
    return static_cast<long double>(pv.TotalHands) / pv.DealsPerHour;
}

Money PercentOfDeals(const PokerVar& pv, std::int32_t x) {
    if (x == 0 || pv.TotalHands == 0) return Money();
    return static_cast<long double>(x) / pv.TotalHands * 100;
}

// A zero amount or zero hours yields zero rather than a division.
Money PerHour(Money x, Money hours) {
    if (x == Money() || hours == Money()) return Money();
    return x / hours;
}

// When ShowCounts is 1 the raw count is shown; any other value shows the percentage of total
// hands, so 25 of 200 gives "12.50%".
std::string TallyText(const PokerVar& pv, std::int32_t count) {
    if (pv.ShowCounts == 1) return std::to_string(count);
    return RealText2(PercentOfDeals(pv, count)) + "%";
}

// Columns are seats and rows are the labelled figures. Rows 1 to 8 hold stays and showdowns, rows
// 10 to 18 hold the winning hands for categories 1 to 9, row 19 holds wins per hour, row 20 the
// net result and row 21 the net result per hour. Row 9 gets only its label.
GridText BuildWinsReport(const PokerVar& pv) {
    GridText g(kWinsCols, kWinsRows);
    const Money hours = HoursPlayed(pv);
    for (int s : AllSeats()) g.cell(s, 0) = Name(pv, s);
    for (int row = 1; row <= 21; ++row) g.cell(0, row) = WinsRowLabels[row];
    for (int s : AllSeats()) {
        const std::int32_t counts[8] = {pv.StayedFor5[s], pv.StayedFor6[s],   pv.StayedFor7[s],
                                        pv.Showdowns[s],  pv.ShowdownWins[s], pv.ShowdownLosses[s],
                                        pv.OtherWins[s],  pv.TotalWins[s]};
        for (int row = 1; row <= 8; ++row) g.cell(s, row) = TallyText(pv, counts[row - 1]);
        for (int c = 1; c <= 9; ++c) g.cell(s, 9 + c) = TallyText(pv, pv.WinningHands[c][s]);
        const Money won = NetResult(pv, s);
        g.cell(s, 19) = RealText2(PerHour(pv.TotalWins[s], hours));
        g.cell(s, 20) = RealText2(won);
        g.cell(s, 21) = RealText2(PerHour(won, hours));
    }
    return g;
}

// ---- Last-card details ------------------------------------------------------

GridText BuildLastCardReport(const PokerVar& pv) {
    // Reports on the single seat LastCardPlayer, with one line per category and a totals line
    // after them.
    GridText g(kLastCardCols, kLastCardRows);
    for (int c = 1; c <= 7; ++c) g.cell(c, 0) = LastCardHeaders[c];
    const int p = ValidSeat(pv.LastCardPlayer);
    const std::string rank = RankName(pv.Standard[p]);
    const auto& seat = pv.LastCardTally[p];

    std::int64_t sums[5] = {};  // nine or eighteen counters may pass 32 bits
    Money wonSum, lostSum;
    int row = 1;
    auto add = [&](const std::string& label, const TLastCardRec& r) {
        const std::int32_t counts[5] = {r.Had, r.Won, r.Lost, r.Folded, r.FoldedWin};
        g.cell(0, row) = label;
        for (int k = 0; k < 5; ++k) {
            g.cell(k + 1, row) = std::to_string(counts[k]);
            sums[k] += counts[k];
        }
        g.cell(6, row) = RealText2(r.MoneyWon);
        g.cell(7, row) = RealText2(r.MoneyLost);
        wonSum += r.MoneyWon;
        lostSum += r.MoneyLost;
        ++row;
    };
    for (int c = 1; c <= 9; ++c) {
        const std::string word = CategoryPlurals[c];
        const auto& halves = seat[c];
        // Categories 2 to 6 are split at the seat's standard rank: halves[0] holds hands below it
        // and halves[1] hands at or above it. The other categories use halves[1] only, which makes
        // 14 lines, so the totals land on row 15.
        if (c >= 2 && c <= 6) {
            add(word + "<" + rank, halves[0]);
            add(word + ">=" + rank, halves[1]);
        } else {
            add(word, halves[1]);
        }
    }
    g.cell(0, row) = "Totals...";
    for (int k = 0; k < 5; ++k) g.cell(k + 1, row) = std::to_string(sums[k]);
    g.cell(6, row) = RealText2(wonSum);
    g.cell(7, row) = RealText2(lostSum);
    return g;
}

std::string LastCardCaption(const PokerVar& pv) {
    std::string s = SeatLine(pv, ValidSeat(pv.LastCardPlayer));
    if (pv.MoneyLostIncludesFolds) s += "   $ Lost includes folds";
    if (pv.PotOpenShowdownsOnly) s += "   Pot-open showdowns only";
    return s;
}

// ---- Extended reports and tied hands ----------------------------------------

ExtTables SelectExtTallies(const PokerVar& pv) {
    // Mode 0 picks the hole-card tallies of class ExtHoleClass; modes 1 and 2 pick the tallies as
    // of the 5th and 6th card, and any other mode picks completed hands. When the tallies are
    // missing or the class is out of range, the pointers stay null and read as zero counts.
    ExtTables t;
    if (pv.ExtMode == 0) {
        const int k = pv.ExtHoleClass;
        if (pv.HoleTallyAll && pv.HoleTallyWins && k >= 1 && k <= kHoleClasses) {
            t.res = &(*pv.HoleTallyAll)[k];
            t.win = &(*pv.HoleTallyWins)[k];
        }
        return t;
    }
    if (!pv.ExtTally) return t;
    const TExtTally& e = *pv.ExtTally;
    switch (pv.ExtMode) {
        case 1: t = {&e.Res5, &e.Win5}; break;
        case 2: t = {&e.Res6, &e.Win6}; break;
        default: t = {&e.Res7, &e.Win7}; break;
    }
    return t;
}

// For each category it shows results, their percent of deals and odds against, then wins, their
// percent of deals, the percent of results won and the odds against winning. Deals always comes
// from ExtTally, even in hole-class mode; for example, 10 results in 40 deals give "25.00" and
// "3.00".
GridText BuildExtendedReport(const PokerVar& pv) {
    GridText g(kExtCols, kExtRows);
    for (int c = 1; c <= 7; ++c) g.cell(c, 0) = ExtHeaders[c];
    WriteCategoryLabels(g);
    const ExtTables t = SelectExtTallies(pv);
    const int p = ValidSeat(pv.ExtPlayer);
    const std::int32_t deals = pv.ExtTally ? pv.ExtTally->Deals : 0;
    std::int64_t resSum = 0, winSum = 0;
    for (int c = 1; c <= 9; ++c) {
        const std::int32_t r = CountAt(t.res, p, c);
        const std::int32_t w = CountAt(t.win, p, c);
        g.cell(1, c) = std::to_string(r);
        g.cell(2, c) = PercentText(r, deals);
        g.cell(3, c) = OddsText(r, deals);
        g.cell(4, c) = std::to_string(w);
        g.cell(5, c) = PercentText(w, deals);
        g.cell(6, c) = PercentText(w, r);
        g.cell(7, c) = OddsText(w, r);
        resSum += r;
        winSum += w;
    }
    // Only the count columns get totals; the percentage columns of row 10 stay empty.
    g.cell(1, 10) = std::to_string(resSum);
    g.cell(4, 10) = std::to_string(winSum);
    return g;
}

// resize pads or cuts the name to exactly 7 characters, so a longer name is truncated.
std::string HoleClassCaptionName(const PokerVar& pv, int k) {
    if (k < 1 || k > kHoleClasses || pv.HoleClasses[k].empty()) return "unassigned";
    std::string s = pv.HoleClasses[k].str();
    s.resize(7, ' ');
    return s;
}

std::string HoleClassListName(const PokerVar& pv, int k) {
    if (k < 1 || k > kHoleClasses || pv.HoleClasses[k].empty()) return "unassigned";
    return pv.HoleClasses[k].str();
}

std::string ExtCaption(const PokerVar& pv) {
    std::string s = SeatLine(pv, ValidSeat(pv.ExtPlayer));
    switch (pv.ExtMode) {
        case 0: {
            // The padding added by HoleClassCaptionName is trimmed from both ends here, and a name
            // made only of blanks becomes empty.
            std::string name = HoleClassCaptionName(pv, pv.ExtHoleClass);
            const auto first = name.find_first_not_of(' ');
            name = first == std::string::npos
                       ? std::string()
                       : name.substr(first, name.find_last_not_of(' ') - first + 1);
            return s + " / Figures show hands with hole cards " + name;
        }
        case 1: return s + " / Figures show hands as of 5th card";
        case 2: return s + " / Figures show hands as of 6th card";
        default: return s + " / Figures show completed hands";
    }
}

// Column 1 holds the completed-hand wins of each category, and columns 2 to 5 hold
// Tied[p][c][1..4]. Without ExtTally every cell is 0.
GridText BuildTiesReport(const PokerVar& pv) {
    GridText g(kTieCols, kTieRows);
    for (int c = 1; c <= 5; ++c) g.cell(c, 0) = TieHeaders[c];
    WriteCategoryLabels(g);
    const int p = ValidSeat(pv.ExtPlayer);
    std::int64_t sums[5] = {};  // nine or eighteen counters may pass 32 bits
    for (int c = 1; c <= 9; ++c) {
        std::int32_t v[5] = {};
        if (pv.ExtTally) {
            const TExtTally& e = *pv.ExtTally;
            v[0] = e.Win7[p][c];
            for (int t = 1; t <= 4; ++t) v[t] = e.Tied[p][c][t];
        }
        for (int k = 0; k < 5; ++k) {
            g.cell(k + 1, c) = std::to_string(v[k]);
            sums[k] += v[k];
        }
    }
    for (int k = 0; k < 5; ++k) g.cell(k + 1, 10) = std::to_string(sums[k]);
    return g;
}

std::string TiesCaption(const PokerVar& pv) {
    return SeatLine(pv, ValidSeat(pv.ExtPlayer)) + " / Figures show tied hands at showdown";
}

// ---- Hole-card classes and report standards ---------------------------------

void SpreadClasses(PokerVar& pv, int row) {
    // Opens an empty slot at row by moving entries down one place toward the first empty slot
    // below it. For example, with four classes A B C and an empty fourth slot, row 2 gives A,
    // empty, B, C. Nothing moves when there is no empty slot below row, or when row is the last
    // class or out of range.
    if (row < 1 || row >= kHoleClasses) return;
    for (int i = kHoleClasses; i > row; --i) {
        auto& entry = pv.HoleClasses[i];
        if (!entry.empty()) continue;
        auto& above = pv.HoleClasses[i - 1];
        entry = above;
        above = TClassPattern();
    }
}

// Bubbles non-empty entries up over empty ones, keeping their order, and stops after a pass with
// no swap. For example, empty A empty B becomes A B empty empty. Returns whether anything moved.
bool SqueezeClasses(PokerVar& pv) {
    bool moved = false;
    for (int k = 1; k < kHoleClasses; ++k) {
        bool swapped = false;
        for (int i = 1; i <= kHoleClasses - k; ++i) {
            auto& a = pv.HoleClasses[i];
            auto& b = pv.HoleClasses[i + 1];
            if (a.empty() && !b.empty()) {
                std::swap(a, b);
                swapped = moved = true;
            }
        }
        if (!swapped) break;
    }
    return moved;
}

std::string SeatLabel(const PokerVar& pv, int seat) { return SeatLine(pv, seat); }

// Ranks from 2 to kAce map to RankChars[r - 2], and any other value becomes a blank.
void StandardsToChars(PokerVar& pv) {
    for (int s : AllSeats()) {
        const int r = pv.Standard[s];
        pv.StandardChar[s] = r >= 2 && r <= kAce ? RankChars[r - 2] : ' ';
    }
}

// The characters '2' to '9' and T, J, Q, K, A map to 2 to 14. Any other character leaves that
// seat's standard unchanged.
void CharsToStandards(PokerVar& pv) {
    for (int s : AllSeats()) {
        const char c = pv.StandardChar[s];
        int r = 0;
        if (c >= '2' && c <= '9')
            r = c - '0';
        else if (c == 'T')
            r = 10;
        else if (c == 'J')
            r = 11;
        else if (c == 'Q')
            r = 12;
        else if (c == 'K')
            r = 13;
        else if (c == 'A')
            r = 14;
        if (r != 0) pv.Standard[s] = static_cast<std::uint8_t>(r);
    }
}

// Asks nothing when there is no change. Any answer other than Yes returns false with nothing
// cleared; Yes clears every report and sets both ReportsChanged and StateModified.
bool ConfirmReportChange(Table& t, bool changed) {
    if (!changed) return false;
    if (t.ui.messages->Confirm("The changes made here cause all reports to be cleared.\n\n"
                               "Accept changes and clear reports?") != kIdYes)
        return false;
    ClearAllReports(t);
    t.pv.ReportsChanged = 1;
    t.pv.StateModified = 1;
    return true;
}
