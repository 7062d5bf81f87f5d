#pragma once
// What the report windows show and what their settings windows change,
// worked out without a widget: the grids' cell texts, the panel captions,
// the class table's Spread and Squeeze, the standards' characters and the
// confirmation that clears the reports. Plain C++ over the table state.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/money.h"
#include "engine/pokervar.h"
#include "engine/table.h"

// The texts of a string grid, column by column within a row; row 0 and
// column 0 are the fixed ones. Cells never written stay empty.
class GridText {
public:
    GridText(int cols, int rows) : cols_(cols), rows_(rows), cells_(std::size_t(cols * rows)) {}
    int cols() const { return cols_; }
    int rows() const { return rows_; }
    std::string& cell(int col, int row) { return cells_[index(col, row)]; }
    const std::string& cell(int col, int row) const { return cells_[index(col, row)]; }

private:
    std::size_t index(int col, int row) const;
    int cols_;
    int rows_;
    std::vector<std::string> cells_;
};

// ---- Number texts -----------------------------------------------------------

// Two decimals, fixed point, no leading blanks, a minus when negative.
std::string RealText2(Money x);
// x / y * 100 with two decimals; "0.00" when x or y is 0.
std::string PercentText(std::int32_t x, std::int32_t y);
// The odds against, (1 - x/y) / (x/y), with two decimals; "0.00" when x or
// y is 0 or when x equals y.
std::string OddsText(std::int32_t x, std::int32_t y);

// One step through 1..last, wrapping at both ends (step +1 or -1).
int WrapStep(int value, int step, int last);

// ---- Wins and Stays ---------------------------------------------------------

constexpr int kWinsCols = 11;
constexpr int kWinsRows = 22;

// TotalHands / DealsPerHour, 0 before the first hand or without a rate.
Money HoursPlayed(const PokerVar& pv);
// x per cent of the hands dealt; 0 when x or TotalHands is 0.
Money PercentOfDeals(const PokerVar& pv, std::int32_t x);
// x per hour played; 0 when x or the hours played are 0.
Money PerHour(Money x, Money hours);
// A counter cell: the count, or its per cent of deals with "%" when the
// counts are toggled off.
std::string TallyText(const PokerVar& pv, std::int32_t count);
// The whole Wins and Stays grid: names across, the 21 rows down. The corner
// cell and the data cells of "Winning Hands" stay empty.
GridText BuildWinsReport(const PokerVar& pv);

// ---- Last-card details ------------------------------------------------------

constexpr int kLastCardCols = 8;
constexpr int kLastCardRows = 16;

// Headers, the fourteen category rows of LastCardPlayer split at its
// standard, and the totals row.
GridText BuildLastCardReport(const PokerVar& pv);
// "#3 Cyrus", then the two options' notes when they are on.
std::string LastCardCaption(const PokerVar& pv);

// ---- Extended reports and tied hands ----------------------------------------

constexpr int kExtCols = 8;
constexpr int kExtRows = 11;
constexpr int kTieCols = 6;
constexpr int kTieRows = 11;

// The resultant and the winning table of ExtMode (null when the table does
// not exist; the grids then show zeros).
struct ExtTables {
    const TSeatCategoryCounts* res = nullptr;
    const TSeatCategoryCounts* win = nullptr;
};
ExtTables SelectExtTallies(const PokerVar& pv);
// Headers, category labels and the rows of ExtPlayer in ExtMode.
GridText BuildExtendedReport(const PokerVar& pv);
// The class's pattern padded to 7 characters, or "unassigned".
std::string HoleClassCaptionName(const PokerVar& pv, int k);
// The class's pattern as stored, or "unassigned".
std::string HoleClassListName(const PokerVar& pv, int k);
// "#1 Amos / Figures show ..." for ExtPlayer and ExtMode.
std::string ExtCaption(const PokerVar& pv);
// Headers, labels and ExtPlayer's completed winning hands with their ties.
GridText BuildTiesReport(const PokerVar& pv);
std::string TiesCaption(const PokerVar& pv);

// ---- Hole-card classes and report standards ---------------------------------

// Makes room at row 1..169: the entries from the row down to the nearest
// empty entry below it move one down and the row becomes empty. Nothing
// happens at row 169 or when no entry below the row is empty.
void SpreadClasses(PokerVar& pv, int row);
// Moves the empty entries to the end, keeping the order of the others.
// True when anything moved.
bool SqueezeClasses(PokerVar& pv);

// "#" + seat + " " + the seat's name.
std::string SeatLabel(const PokerVar& pv, int seat);
// StandardChar := the rank characters of Standard.
void StandardsToChars(PokerVar& pv);
// Standard := the ranks of StandardChar; a character that is no rank
// character leaves its seat's standard as it was.
void CharsToStandards(PokerVar& pv);

// OK in a window that changes what the reports count. Nothing changed:
// nothing happens and false is returned. Changed: asks; on Yes clears every
// report, sets ReportsChanged and StateModified and returns true; on any
// other answer returns false (the caller puts its copy back).
bool ConfirmReportChange(Table& t, bool changed);
