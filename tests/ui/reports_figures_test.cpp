// The report grids' figures and captions, and the class table's Spread and
// Squeeze, worked out from counters set by hand.

#include <gtest/gtest.h>

#include "game/defaults.h"
#include "reports/classes.h"
#include "reports/tallies.h"
#include "support/fake_ui.h"
#include "support/report_setup.h"
#include "ui/reportlogic.h"

namespace {

// Fixture around a FakeTable: SetUp marks every seat as playing, applies the table defaults and
// turns all tallies on, so each test starts from default seats, names and classes and only sets
// the counters it checks.
struct ReportFigures : ::testing::Test {
    FakeTable ft;
    // Bound to the FakeTable's variables; ft is declared first and members are initialized in
    // declaration order, so ft exists before this reference is taken.
    PokerVar& pv = ft.pv();

    void SetUp() override {
        for (int s : AllSeats()) pv.Playing[s] = 1;
        SetDefaults(ft.table);
        // Wrapped so that a fatal failure inside AllTalliesOn ends SetUp, and googletest then
        // skips the test body.
        ASSERT_NO_FATAL_FAILURE(AllTalliesOn(ft.table));
    }
    // The texts of one grid row, columns 1..last.
    static std::vector<std::string> Row(const GridText& g, int row) {
        std::vector<std::string> out;
        // Column 0 holds the row labels, so the result has cols() - 1 texts, one per data column.
        for (int c = 1; c < g.cols(); ++c) out.push_back(g.cell(c, row));
        return out;
    }
};

using Strings = std::vector<std::string>;

// PercentText gives x as a per cent of y, and OddsText gives (y - x) / x: 10 of 40 is 25.00 and
// 30/10 = 3.00; 4 of 10 is 40.00 and 6/4 = 1.50. A zero on either side gives 0.00 for both, and x
// == y gives odds of 0.00.
TEST(ReportNumberTexts, PerCentOddsAndMoneyFollowTheirZeroRules) {
    struct Case {
        std::int32_t x, y;
        const char* percent;
        const char* odds;
    };
    for (const Case& c :
         {Case{10, 40, "25.00", "3.00"}, Case{4, 10, "40.00", "1.50"}, Case{1, 4, "25.00", "3.00"},
          Case{5, 5, "100.00", "0.00"}, Case{0, 40, "0.00", "0.00"}, Case{7, 0, "0.00", "0.00"},
          Case{1, 3, "33.33", "2.00"}, Case{2, 3, "66.67", "0.50"}}) {
        EXPECT_EQ(PercentText(c.x, c.y), c.percent) << c.x << "/" << c.y;
        EXPECT_EQ(OddsText(c.x, c.y), c.odds) << c.x << "/" << c.y;
    }
    EXPECT_EQ(RealText2(12.5), "12.50");
    EXPECT_EQ(RealText2(-20), "-20.00");
    EXPECT_EQ(RealText2(0), "0.00");
    // A value that rounds to zero prints without a minus sign.
    EXPECT_EQ(RealText2(-0.001), "0.00");
    EXPECT_EQ(RealText2(87.875), "87.88");  // halves away from zero
    // 87.875, -257.625 and 0.125 are exact in binary, so these are true halves and show that
    // rounding goes away from zero on both sides.
    EXPECT_EQ(RealText2(-257.625), "-257.63");
    EXPECT_EQ(RealText2(0.125), "0.13");
    EXPECT_EQ(PercentText(1, 8), "12.50");
    struct Wrap {
        int value, step, last, want;
    };
    // WrapStep steps value by step within 1..last and wraps at both ends: one past last gives 1,
    // one below 1 gives last. It is checked at 10 and 169, the ends that the seat and class
    // Next/Previous commands step through.
    for (const Wrap& w : {Wrap{10, 1, 10, 1}, Wrap{1, -1, 10, 10}, Wrap{169, 1, 169, 1},
                          Wrap{1, -1, 169, 169}, Wrap{5, 1, 10, 6}, Wrap{5, -1, 10, 4}})
        EXPECT_EQ(WrapStep(w.value, w.step, w.last), w.want);
}

// The wins grid has a label column plus one column per seat and 22 rows. Row 1 is the stays count,
// row 8 the wins, row 9 a heading, row 15 the flush count (row 9 + category 6), and rows 19 to 21
// are wins per hour, money and money per hour.
TEST_F(ReportFigures, WinsAndStaysShowsCountsPerCentsPerHourAndMoney) {
    pv.TotalHands = 60;
    pv.DealsPerHour = 30;
    pv.StayedFor5[2] = 30;
    pv.TotalWins[2] = 6;
    pv.WinningHands[6][2] = 2;  // flushes
    // Seat 3 ends 150 below its original stake, which row 20 shows as money won.
    pv.Stakes[3] = pv.OrgStakes[3] - 150;

    GridText g = BuildWinsReport(pv);
    ASSERT_EQ(g.cols(), 11);
    ASSERT_EQ(g.rows(), 22);
    EXPECT_EQ(g.cell(0, 0), "");
    EXPECT_EQ(g.cell(1, 0), "Amos");
    EXPECT_EQ(g.cell(10, 0), "Juno");
    EXPECT_EQ(g.cell(0, 2), "           6");
    EXPECT_EQ(g.cell(0, 21), "Money / Hour");
    EXPECT_EQ(g.cell(2, 1), "30");
    EXPECT_EQ(g.cell(2, 8), "6");
    EXPECT_EQ(g.cell(2, 9), "");  // the "Winning Hands" heading has no figures
    EXPECT_EQ(g.cell(2, 15), "2");
    // Wins per hour: 6 wins / 60 hands * 30 deals per hour = 3.00.
    EXPECT_EQ(g.cell(2, 19), "3.00");
    EXPECT_EQ(g.cell(1, 19), "0.00");
    EXPECT_EQ(g.cell(3, 20), "-150.00");
    // Money per hour: -150 / 60 hands * 30 deals per hour = -75.00.
    EXPECT_EQ(g.cell(3, 21), "-75.00");
    EXPECT_EQ(g.cell(2, 20), "0.00");

    pv.ShowCounts = 0;
    g = BuildWinsReport(pv);
    // With counts off, the figures become per cents of TotalHands: 6 of 60 is 10.00% and 30 stays
    // of 60 is 50.00%.
    EXPECT_EQ(g.cell(2, 8), "10.00%");
    EXPECT_EQ(g.cell(2, 1), "50.00%");
    EXPECT_EQ(g.cell(1, 8), "0.00%");
    EXPECT_EQ(g.cell(2, 19), "3.00");  // the per-hour rows are never per cents

    // Before the first hand nothing is divided: every per cent and rate is 0.
    ClearAllReports(ft.table);
    // The rate is zeroed as well, so the per-hour rows have nothing to multiply by.
    pv.DealsPerHour = 0;
    g = BuildWinsReport(pv);
    for (int s : AllSeats()) {
        EXPECT_EQ(g.cell(s, 8), "0.00%");
        EXPECT_EQ(g.cell(s, 19), "0.00");
        EXPECT_EQ(g.cell(s, 20), "0.00");
        EXPECT_EQ(g.cell(s, 21), "0.00");
    }
}

// LastCardTally[seat][category][half] holds Had, Won, Lost, Folded, Folded win, $ Won and $ Lost.
// Half 0 is below the seat's standard and half 1 at or above it. High cards, full houses, fours
// and straight flushes get one row each, read from half 1, while categories 2 to 6 get two rows,
// giving 14 rows plus Totals.
TEST_F(ReportFigures, LastCardSplitsTheMiddleCategoriesAtTheStandard) {
    pv.LastCardPlayer = 4;
    auto& seat = pv.LastCardTally[4];
    seat[2][0] = {3, 2, 1, 0, 0, Money(40), Money(-10)};  // two jacks and lower
    seat[2][1] = {1, 1, 0, 0, 0, Money(25), Money()};     // kings and aces
    // Flushes at or above the standard land on row 11, "Flushes>=King".
    seat[6][1] = {2, 0, 1, 1, 1, Money(), Money(-35.5)};
    seat[7][1] = {1, 1, 0, 0, 0, Money(100), Money()};
    // High cards are kept in half 1 and fill row 1.
    seat[1][1] = {4, 0, 2, 2, 0, Money(), Money(-8)};

    GridText g = BuildLastCardReport(pv);
    ASSERT_EQ(g.cols(), 8);
    ASSERT_EQ(g.rows(), 16);
    EXPECT_EQ(Row(g, 0),
              (Strings{"Had", "Won", "Lost", "Folded", "Folded win", " $ Won", " $ Lost"}));
    const Strings labels{"High Cards",      "Pairs<King",   "Pairs>=King",   "Two Pairs<King",
                         "Two Pairs>=King", "Trips<King",   "Trips>=King",   "Straights<King",
                         "Straights>=King", "Flushes<King", "Flushes>=King", "Full H's",
                         "Fours",           "Str. Fl's",    "Totals..."};
    for (int r = 1; r <= 15; ++r) EXPECT_EQ(g.cell(0, r), labels[std::size_t(r - 1)]);
    EXPECT_EQ(Row(g, 1), (Strings{"4", "0", "2", "2", "0", "0.00", "-8.00"}));
    EXPECT_EQ(Row(g, 2), (Strings{"3", "2", "1", "0", "0", "40.00", "-10.00"}));
    EXPECT_EQ(Row(g, 3), (Strings{"1", "1", "0", "0", "0", "25.00", "0.00"}));
    EXPECT_EQ(Row(g, 11), (Strings{"2", "0", "1", "1", "1", "0.00", "-35.50"}));
    EXPECT_EQ(Row(g, 12), (Strings{"1", "1", "0", "0", "0", "100.00", "0.00"}));
    // Totals sum every row: Had 4+3+1+2+1 = 11, $ Won 40+25+100 = 165.00 and $ Lost -8-10-35.5 =
    // -53.50.
    EXPECT_EQ(Row(g, 15), (Strings{"11", "4", "4", "3", "1", "165.00", "-53.50"}));

    // The split labels name the seat's standard rank, so a standard of 2 turns "<King" into
    // "<Two".
    pv.Standard[4] = 2;
    g = BuildLastCardReport(pv);
    EXPECT_EQ(g.cell(0, 2), "Pairs<Two");
    EXPECT_EQ(g.cell(0, 11), "Flushes>=Two");

    pv.MoneyLostIncludesFolds = 0;
    pv.PotOpenShowdownsOnly = 0;
    // The caption is the seat label, and each flag that is on adds its text after three blanks.
    EXPECT_EQ(LastCardCaption(pv), "#4 Delia");
    pv.MoneyLostIncludesFolds = 1;
    pv.PotOpenShowdownsOnly = 1;
    EXPECT_EQ(LastCardCaption(pv), "#4 Delia   $ Lost includes folds   Pot-open showdowns only");
    pv.MoneyLostIncludesFolds = 0;
    EXPECT_EQ(LastCardCaption(pv), "#4 Delia   Pot-open showdowns only");
}

// ExtMode picks which table the extended grid reads. Mode 3 reads Res7/Win7 (completed hands),
// mode 1 Res5, mode 2 Res6, and mode 0 the hole-class tables for ExtHoleClass. Every mode divides
// by ExtTally->Deals.
TEST_F(ReportFigures, ExtendedRowsPerModeWithPerCentsOddsAndTotals) {
    TExtTally& e = *pv.ExtTally;
    e.Deals = 40;
    pv.ExtPlayer = 2;
    e.Res7[2][6] = 10;  // flushes
    e.Win7[2][6] = 4;
    e.Res7[2][2] = 5;  // pairs, every one won
    e.Win7[2][2] = 5;
    e.Res5[2][1] = 8;
    e.Res6[2][3] = 7;

    pv.ExtMode = 3;
    GridText g = BuildExtendedReport(pv);
    ASSERT_EQ(g.cols(), 8);
    ASSERT_EQ(g.rows(), 11);
    EXPECT_EQ(Row(g, 0), (Strings{"Resultant hands", "% Deals", "Res. Odds", "Winning hands",
                                  "% Deals", "% Res. hands", "Winning odds"}));
    EXPECT_EQ(g.cell(0, 6), "Flushes");
    // Flushes: 10 of 40 deals is 25.00, with odds (40-10)/10 = 3.00; 4 wins is 10.00 of deals and
    // 40.00 of the 10 resultant hands; the winning odds are taken against the resultant hands,
    // (10-4)/4 = 1.50.
    EXPECT_EQ(Row(g, 6), (Strings{"10", "25.00", "3.00", "4", "10.00", "40.00", "1.50"}));
    // Every pair won, so 5 of 5 is 100.00 and the odds against are 0.00.
    EXPECT_EQ(g.cell(6, 2), "100.00");
    EXPECT_EQ(g.cell(7, 2), "0.00");
    EXPECT_EQ(Row(g, 1), (Strings{"0", "0.00", "0.00", "0", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(g.cell(0, 10), "Totals...");
    // Totals add only the two count columns (10+5 hands, 4+5 wins) and leave the ratio columns
    // blank.
    EXPECT_EQ(Row(g, 10), (Strings{"15", "", "", "9", "", "", ""}));
    EXPECT_EQ(ExtCaption(pv), "#2 Bella / Figures show completed hands");

    pv.ExtMode = 1;
    // Mode 1 shows Res5, so the 8 at category 1 appears in the high-card row.
    EXPECT_EQ(BuildExtendedReport(pv).cell(1, 1), "8");
    EXPECT_EQ(ExtCaption(pv), "#2 Bella / Figures show hands as of 5th card");
    pv.ExtMode = 2;
    EXPECT_EQ(BuildExtendedReport(pv).cell(1, 3), "7");
    EXPECT_EQ(ExtCaption(pv), "#2 Bella / Figures show hands as of 6th card");

    // A class view: the class's own tables, its pattern in the caption.
    pv.ExtMode = 0;
    // Class 92 holds "$AK" in the default table, and HoleTallyAll/HoleTallyWins are indexed
    // [class][seat][category].
    pv.ExtHoleClass = 92;
    (*pv.HoleTallyAll)[92][2][6] = 3;
    (*pv.HoleTallyWins)[92][2][6] = 1;
    g = BuildExtendedReport(pv);
    // The class counts still divide by the 40 deals: 3/40 = 7.50, odds 37/3 = 12.33, 1/40 = 2.50,
    // 1 of 3 is 33.33 and odds 2/1 = 2.00.
    EXPECT_EQ(Row(g, 6), (Strings{"3", "7.50", "12.33", "1", "2.50", "33.33", "2.00"}));
    EXPECT_EQ(ExtCaption(pv), "#2 Bella / Figures show hands with hole cards $AK");
    // The caption name is padded with blanks, while ExtCaption shows it without them.
    EXPECT_EQ(HoleClassCaptionName(pv, 92), "$AK    ");

    // An empty class: "unassigned" and nothing but zeros.
    pv.HoleClasses[92] = TClassPattern();
    (*pv.HoleTallyAll)[92][2][6] = 0;
    (*pv.HoleTallyWins)[92][2][6] = 0;
    g = BuildExtendedReport(pv);
    EXPECT_EQ(ExtCaption(pv), "#2 Bella / Figures show hands with hole cards unassigned");
    EXPECT_EQ(HoleClassListName(pv, 92), "unassigned");
    // With nothing counted, count columns read "0" and every ratio column "0.00".
    for (int r = 1; r <= 9; ++r) {
        for (int c : {1, 4}) EXPECT_EQ(g.cell(c, r), "0");
        for (int c : {2, 3, 5, 6, 7}) EXPECT_EQ(g.cell(c, r), "0.00");
    }

    // After clearing every figure is zero.
    pv.ExtMode = 3;
    // Clearing zeroes ExtTally, so mode 3 again shows only zeros.
    ClearAllReports(ft.table);
    g = BuildExtendedReport(pv);
    EXPECT_EQ(Row(g, 6), (Strings{"0", "0.00", "0.00", "0", "0.00", "0.00", "0.00"}));
}

// Tied[seat][category][k] fills the column "Tied k"; the flush pot split three ways is counted at
// k = 2. The first data column repeats Win7, and Totals sum each column over the nine categories.
TEST_F(ReportFigures, TiedHandsCountByTheNumberOfWinners) {
    TExtTally& e = *pv.ExtTally;
    pv.ExtPlayer = 5;
    e.Win7[5][6] = 3;
    e.Tied[5][6][2] = 1;  // a flush pot split three ways
    e.Win7[5][2] = 2;
    e.Tied[5][2][1] = 1;
    e.Tied[5][2][4] = 1;
    const GridText g = BuildTiesReport(pv);
    ASSERT_EQ(g.cols(), 6);
    ASSERT_EQ(g.rows(), 11);
    EXPECT_EQ(Row(g, 0), (Strings{"Winning hands", "Tied 1", "Tied 2", "Tied 3", "Tied 4"}));
    EXPECT_EQ(g.cell(0, 6), "Flushes");
    EXPECT_EQ(Row(g, 6), (Strings{"3", "0", "1", "0", "0"}));
    EXPECT_EQ(Row(g, 2), (Strings{"2", "1", "0", "0", "1"}));
    EXPECT_EQ(g.cell(0, 10), "Totals...");
    EXPECT_EQ(Row(g, 10), (Strings{"5", "1", "1", "0", "1"}));
    EXPECT_EQ(TiesCaption(pv), "#5 Ezra / Figures show tied hands at showdown");
}

// Counters at the top of their range add up past 32 bits in the totals.
TEST_F(ReportFigures, TotalsOfCountersAtTheTop) {
    // INT32_MAX in every counter, so any 32-bit sum of two of them would overflow.
    constexpr std::int32_t top = 2147483647;
    for (auto& category : pv.LastCardTally[1])
        for (TLastCardRec& r : category) r.Had = top;
    pv.LastCardPlayer = 1;
    pv.ExtPlayer = 1;
    for (int c = 1; c <= 9; ++c) {
        pv.ExtTally->Res7[1][c] = pv.ExtTally->Win7[1][c] = top;
        pv.ExtTally->Tied[1][c][1] = top;
    }
    const GridText last = BuildLastCardReport(pv);
    // 14 records, one for each row above Totals, are summed; 14LL forces the expected value to be
    // computed in 64 bits.
    EXPECT_EQ(last.cell(1, last.rows() - 1), std::to_string(14LL * top));
    EXPECT_EQ(BuildExtendedReport(pv).cell(1, 10), std::to_string(9LL * top));
    EXPECT_EQ(BuildTiesReport(pv).cell(2, 10), std::to_string(9LL * top));
}

// The class table as a compact string: entries joined by '|' up to the last
// non-empty one.
std::string Classes(const PokerVar& pv) {
    // Index of the last non-empty entry, or 0 if every entry is empty; entries after it are left
    // out, so an empty table gives "".
    int last = 0;
    for (int k = 1; k <= kHoleClasses; ++k)
        if (!pv.HoleClasses[k].empty()) last = k;
    std::string s;
    // An empty entry before the last one shows as nothing between two bars, as in "AA||KK".
    for (int k = 1; k <= last; ++k) s += (k > 1 ? "|" : "") + pv.HoleClasses[k].str();
    return s;
}

// Empties the whole table, then fills entries 1, 2, ... in order; a "" entry leaves that row
// empty.
void SetClasses(PokerVar& pv, std::initializer_list<const char*> entries) {
    for (auto& p : pv.HoleClasses) p = TClassPattern();
    int k = 1;
    for (const char* e : entries) pv.HoleClasses[k++] = e;
}

// SpreadClasses(pv, row) shifts entries one place down from row on, making row empty. Only an
// empty entry at or after the row gives room. If the row is empty already, or no entry after it is
// empty, nothing changes. In the fourth case, everything from row 1 down, the gap at 3 included,
// moves one place, so JJ goes from 4 to 5.
TEST_F(ReportFigures, SpreadMakesRoomOnlyWhereAnEmptyEntryFollows) {
    struct Case {
        std::initializer_list<const char*> before;
        int row;
        const char* after;
    };
    const Case cases[] = {
        {{"AA", "KK", "QQ", "JJ", "TT"}, 3, "AA|KK||QQ|JJ|TT"},
        {{"AA", "KK", "QQ", "JJ", "TT"}, 5, "AA|KK|QQ|JJ||TT"},
        {{"AA", "KK", "QQ", "JJ", "TT"}, 6, "AA|KK|QQ|JJ|TT"},  // the row is empty already
        {{"AA", "KK", "", "JJ", "TT"},
         1,
         "|AA|KK||JJ|TT"},  // everything down to the last gap moves
        {{}, 7, ""},
    };
    for (const Case& c : cases) {
        SetClasses(pv, c.before);
        SpreadClasses(pv, c.row);
        EXPECT_EQ(Classes(pv), c.after) << "row " << c.row;
    }
    // A full table has no room anywhere; the last row is never spread.
    BuildDefaultClasses(pv);
    // A copy of the full default table, compared whole after both spreads.
    const OneBased<TClassPattern, kHoleClasses> full = pv.HoleClasses;
    SpreadClasses(pv, 10);
    SpreadClasses(pv, 169);
    EXPECT_EQ(pv.HoleClasses, full);
    SetClasses(pv, {"AA"});
    pv.HoleClasses[169] = "22";
    SpreadClasses(pv, 169);
    EXPECT_EQ(pv.HoleClasses[169], "22");
}

// SqueezeClasses closes every gap by moving entries up in their order, leaving the empties at the
// end. It returns true only if an entry moved, so an already compact or empty table gives false.
TEST_F(ReportFigures, SqueezeMovesGapsToTheEndKeepingTheOrder) {
    struct Case {
        std::initializer_list<const char*> before;
        const char* after;
        bool moved;
    };
    const Case cases[] = {
        {{"AA", "", "KK", "", "QQ"}, "AA|KK|QQ", true},
        {{"", "", "", "A~K"}, "A~K", true},
        {{"AA", "KK"}, "AA|KK", false},
        {{}, "", false},
    };
    for (const Case& c : cases) {
        SetClasses(pv, c.before);
        EXPECT_EQ(SqueezeClasses(pv), c.moved);
        EXPECT_EQ(Classes(pv), c.after);
    }
    // The last entry alone reaches the top.
    SetClasses(pv, {});
    pv.HoleClasses[169] = "22";
    EXPECT_TRUE(SqueezeClasses(pv));
    EXPECT_EQ(Classes(pv), "22");
}

// Ranks 2 to 9 show as digits, and 10 to 14 as T, J, Q, K and A.
TEST_F(ReportFigures, StandardsGoBetweenRanksAndCharacters) {
    const std::uint8_t ranks[] = {2, 9, 10, 11, 12, 13, 14, 13, 13, 13};
    for (int s : AllSeats()) pv.Standard[s] = ranks[s - 1];
    StandardsToChars(pv);
    EXPECT_EQ(std::string(pv.StandardChar.begin(), pv.StandardChar.end()), "29TJQKAKKK");
    const char typed[] = "3AT?K 5jQ9";  // '?', blank and lower-case j are no rank characters
    for (int s : AllSeats()) pv.StandardChar[s] = typed[s - 1];
    // A character that is no rank leaves the seat's standard as it was: seat 4 keeps 11 ('?'), and
    // seats 6 (blank) and 8 ('j') keep 13.
    CharsToStandards(pv);
    const std::uint8_t want[] = {3, 14, 10, 11, 13, 13, 5, 13, 12, 9};
    for (int s : AllSeats()) EXPECT_EQ(pv.Standard[s], want[s - 1]) << "seat " << s;
    EXPECT_EQ(SeatLabel(pv, 10), "#10 Juno");
}

}  // namespace
