// Topic 105's tables: each trait's measured cases, printed exactly as the
// help shows them (a bold caption naming the table and its spot, then the
// Markdown rows). The tests hold the help's tables against this output, so
// a change of the players' play that moves a figure shows as a difference.
//
// A row is a hand on a board at the table's spot; a column a level of the
// table's trait; a cell the times in 100 the player folded, called and
// raised (checked and bet where it owes nothing). Rows on chosen cards take
// kSamples decisions at the one spot, each from another seed; rows over
// random deals deal kDeals hands of the board's kind, a few decisions each.
// Every row's board and hand are checked against the names the row gives
// them: a mismatch is reported and fails the run.

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <future>
#include <string>
#include <utility>
#include <vector>

#include "bench/help_figures/strategy_parts.h"
#include "bench/help_figures/strategy_spot.h"
#include "bench/help_figures/support.h"
#include "tests/support/card_text.h"

namespace figures {

namespace {

constexpr int kSamples = 20000;
constexpr int kDeals = 40000;
constexpr int kDealSamples = 2;

// The four kinds of board the tables name.
constexpr const char* kQuiet = "quiet";
constexpr const char* kSuited = "three of a suit";
constexpr const char* kStraight = "three to a straight";
constexpr const char* kPaired = "paired";
// A river board of five ranks always holds two to a straight and two of a
// suit at least.
constexpr const char* kTwoTwo = "two of a suit and two to a straight";

struct Row {
    // What the help calls the hand ("top pair"), and the text HandLabel
    // must contain at the decision ("" before the flop, where it is not
    // asked).
    std::string hand;
    std::string check;
    // The decider's cards and the board; an empty hole deals random hands
    // on random boards of the kind (kDeals of them).
    std::string hole;
    std::string board;
    // The board's kind as BoardLabel names it; "" before the flop.
    std::string kind;
    // What the third column shows in place of the board (before the flop:
    // the place to act, the raises...).
    std::string where;
    // Changes to the table's spot for this row (the amount owed, the pot,
    // the bank, the place to act).
    std::function<void(Spot&)> adjust;
    // For random deals: the hole cards' kind drawn against the board
    // ("no pair", "top pair", "overpair", "trips"; "" any hand). The hand
    // is still checked at the decision against check.
    std::string deal;
};

struct TableSpec {
    std::string name;     // "Tight 1": what the check names
    std::string caption;  // the spot, said once
    std::string trait;    // the columns' trait
    bool owes = true;     // false: cells are check/bet
    std::string whereHeading = "board";
    // The spot of a row at a level of the trait, before the row's adjust.
    std::function<Spot(const Row&, int level)> make;
    std::vector<Row> rows;
};

std::atomic<int> g_mismatches = 0;

void Mismatch(const std::string& table, const std::string& row, const std::string& what) {
    std::fprintf(stderr, "help_figures: table %s, row \"%s\": %s\n", table.c_str(), row.c_str(),
                 what.c_str());
    ++g_mismatches;
}

// A cell: "fold/call/raise" or "check/bet", whole numbers in 100.
std::string Cell(const Tally& t, bool owes) {
    const auto whole = [&](double p) { return std::to_string(std::lround(p)); };
    if (!t.reached || t.n == 0) return "-";
    if (!owes) return whole(t.pct(1) + t.pct(2)) + "/" + whole(t.pct(3) + t.pct(4));
    return whole(t.pct(1)) + "/" + whole(t.pct(2)) + "/" + whole(t.pct(3) + t.pct(4));
}

// The generator of the random deals: the same cards on every machine and
// compiler (no standard distribution, whose results are the library's own).
struct DealRng {
    std::uint64_t state;
    std::uint32_t next() {
        state += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
    }
};

// A seed from a row's names: the same on every machine.
std::uint64_t Fnv(const std::string& text) {
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (unsigned char ch : text) h = (h ^ ch) * 0x100000001B3ull;
    return h;
}

std::string CardText(int index) {
    static const char* kRanks = "23456789TJQKA";
    static const char* kSuits = "hdcs";
    return std::string{kRanks[index % 13], kSuits[index / 13]};
}

// The kind of a board from its cards, as BoardLabel will name it at the
// decision (which still checks it): the deals are drawn until one fits.
std::string KindOf(const std::vector<int>& board) {
    int suits[4] = {};
    bool rank[15] = {};
    int pairs = 0;
    for (int c : board) {
        ++suits[c / 13];
        const int r = c % 13 + 2;
        if (rank[r]) ++pairs;
        rank[r] = true;
    }
    if (rank[14]) rank[1] = true;
    int run = 0;
    for (int low = 1; low <= 10; ++low) {
        int n = 0;
        for (int r = low; r < low + 5; ++r) n += rank[r];
        run = std::max(run, n);
    }
    int flush = 0;
    for (int n : suits) flush = std::max(flush, n);
    if (flush >= 3) return kSuited;
    if (run >= 3) return kStraight;
    if (pairs) return kPaired;
    if (flush >= 2 && run >= 2) return "two of a suit and two to a straight";
    return kQuiet;
}

// Whether two hole cards are of the kind against the board, by ranks
// alone (a flush or a straight made on the way is caught at the decision).
bool HoleFits(const std::string& deal, int h1, int h2, const std::vector<int>& board) {
    if (deal.empty()) return true;
    const int r1 = h1 % 13, r2 = h2 % 13;
    int top = -1, onBoard1 = 0, onBoard2 = 0;
    for (int c : board) {
        top = std::max(top, c % 13);
        onBoard1 += c % 13 == r1;
        onBoard2 += c % 13 == r2;
    }
    if (deal == "no pair") return r1 != r2 && !onBoard1 && !onBoard2;
    if (deal == "overpair") return r1 == r2 && r1 > top;
    if (deal == "top pair")
        return r1 != r2 && ((r1 == top && !onBoard2) || (r2 == top && !onBoard1)) &&
               onBoard1 + onBoard2 == 1;
    if (deal == "trips")
        return (r1 == r2 && onBoard1 == 1) ||
               (r1 != r2 && ((onBoard1 == 2 && !onBoard2) || (onBoard2 == 2 && !onBoard1)));
    return false;
}

// One random deal of the row's kind: the decider's two cards and
// boardCards board cards.
void RandomDeal(DealRng& rng, const std::string& kind, const std::string& deal, int boardCards,
                std::string& hole, std::string& board) {
    for (;;) {
        int deck[52];
        for (int i = 0; i < 52; ++i) deck[i] = i;
        for (int i = 0; i < 2 + boardCards; ++i)
            std::swap(deck[i], deck[i + rng.next() % (52 - i)]);
        const std::vector<int> b(deck + 2, deck + 2 + boardCards);
        if (KindOf(b) != kind || !HoleFits(deal, deck[0], deck[1], b)) continue;
        hole = CardText(deck[0]) + " " + CardText(deck[1]);
        board.clear();
        for (int c : b) board += (board.empty() ? "" : " ") + CardText(c);
        return;
    }
}

// Whether a hand's label is one the row names: row.check holds the
// accepted texts separated by '|' ("" accepts any).
bool HandFits(const std::string& label, const std::string& check) {
    std::size_t from = 0;
    for (;;) {
        const std::size_t bar = check.find('|', from);
        const std::string part = check.substr(from, bar == std::string::npos ? bar : bar - from);
        if (label.find(part) != std::string::npos) return true;
        if (bar == std::string::npos) return false;
        from = bar + 1;
    }
}

// The cell of a row at a level: the samples at its spot, or the random
// deals summed (a deal whose hand is not of the row's kind is dealt
// again). The board, and the hand of a row on chosen cards, are checked at
// the decision.
Tally Measure(const TableSpec& table, const Row& row, int level) {
    bool fits = true;
    const auto checked = [&](Spot s, bool strict) {
        const auto own = s.atTurn;
        s.atTurn = [&table, &row, &fits, own, strict](PokerVar& pv) {
            if (own) own(pv);
            if (!row.kind.empty() && BoardLabel(pv) != row.kind)
                Mismatch(table.name, row.hand, "the board is " + BoardLabel(pv));
            const std::string label = HandLabel(pv, pv.CurrentSeat);
            fits = HandFits(label, row.check);
            if (strict && !fits) Mismatch(table.name, row.hand, "the hand is " + label);
        };
        return s;
    };
    if (!row.hole.empty()) {
        Spot s = table.make(row, level);
        if (row.adjust) row.adjust(s);
        return Sample(checked(s, true), kSamples);
    }
    Tally sum;
    DealRng rng{Fnv(table.name + "|" + row.hand + "|" + row.kind)};
    const int boardCards = table.make(row, level).street + 1;
    for (int d = 0, dealt = 0; dealt < kDeals; ++d) {
        Row deal = row;
        RandomDeal(rng, row.kind, row.deal, boardCards, deal.hole, deal.board);
        Spot s = table.make(deal, level);
        s.clock = 1'000'000u + static_cast<std::uint32_t>(d) * 1013u;
        if (row.adjust) row.adjust(s);
        const Tally t =
            Sample(checked(s, false), kDealSamples, static_cast<std::uint32_t>(d) * 7919u);
        if (!t.reached || !fits) continue;
        ++dealt;
        sum.reached = true;
        for (std::size_t c = 1; c <= 4; ++c) sum.code[c] += t.code[c];
        sum.n += t.n;
    }
    return sum;
}

// The table as the help shows it: its caption line, a blank line, the
// Markdown rows.
std::string TableText(const TableSpec& table) {
    std::string out = "**Table " + table.name + ".** " + table.caption +
                      " Each cell: " + (table.owes ? "fold/call/raise" : "check/bet") +
                      ", times in 100.\n\n";
    out += "| hand | cards | " + table.whereHeading + " |";
    for (int level = 0; level <= 3; ++level)
        out += " " + table.trait + " " + std::to_string(level) + " |";
    out += "\n|---|---|---|---|---|---|---|\n";
    for (const Row& row : table.rows) {
        const std::string cards =
            row.hole.empty() ? "random, " + Thousands(kDeals) + " deals" : row.hole;
        std::string where = row.where;
        if (where.empty()) where = row.hole.empty() ? row.kind : row.board + ", " + row.kind;
        out += "| " + row.hand + " | " + cards + " | " + where + " |";
        for (int level = 0; level <= 3; ++level)
            out += " " + Cell(Measure(table, row, level), table.owes) + " |";
        out += "\n";
    }
    return out;
}

// --- The spots -------------------------------------------------------------

// A trait's level set on traits given as the other six.
TStyleRec WithLevel(const std::string& trait, int level, TStyleRec t) {
    const auto v = static_cast<std::uint8_t>(level);
    if (trait == "Tight") t.Tight = v;
    if (trait == "Bluff") t.Bluff = v;
    if (trait == "Alert") t.Alert = v;
    if (trait == "Math") t.Math = v;
    if (trait == "Calmness") t.Calmness = v;
    if (trait == "Reading") t.Reading = v;
    if (trait == "Betting") t.Betting = v;
    return t;
}

// Second of three on the street, facing a full bet of the first; before it
// the first bet and everybody called.
std::function<Spot(const Row&, int)> FacingABet(int street, const std::string& trait,
                                                TStyleRec others, TStayRules rules = NoRules(),
                                                int players = 3) {
    return [=](const Row& row, int level) {
        return After(street, players, 2, row.hole, row.board, {3}, WithLevel(trait, level, others),
                     rules);
    };
}

// "second", "sixth".
std::string Ordinal(int n) {
    static const char* kNames[] = {"",      "first",   "second", "third", "fourth", "fifth",
                                   "sixth", "seventh", "eighth", "ninth", "tenth"};
    return kNames[n];
}

Row R(std::string hand, std::string check, std::string hole, std::string board, std::string kind,
      std::function<void(Spot&)> adjust = {}) {
    return Row{std::move(hand),   std::move(check),
               std::move(hole),   std::move(board),
               std::move(kind),   "",
               std::move(adjust), ""};
}

// A row over random deals of the board's kind; deal names the hole cards'
// kind ("" any hand), check what the decision must see.
Row Random(std::string hand, std::string check, std::string kind, std::string deal = "") {
    return Row{std::move(hand), std::move(check), "", "", std::move(kind), "", {}, std::move(deal)};
}

// Any hand over random deals, one row for each kind of board.
std::vector<Row> AnyHandOnEachBoard() {
    return {Random("any hand", "", kQuiet), Random("any hand", "", kSuited),
            Random("any hand", "", kStraight), Random("any hand", "", kPaired)};
}

// rows, then more rows.
std::vector<Row> Then(std::vector<Row> rows, const std::vector<Row>& more) {
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

// Heads-up, facing the first seat's full bet on the flop, or on the turn
// when the row's board has four cards; no stay rule.
std::function<Spot(const Row&, int)> HeadsUpFacingABet(const std::string& trait, TStyleRec others) {
    return [=](const Row& row, int level) {
        const int street = cardtext::Cards(row.board).size() > 3 ? 3 : 2;
        return After(street, 2, 2, row.hole, row.board, {3}, WithLevel(trait, level, others),
                     NoRules());
    };
}

// First of three on the flop, nothing owed.
std::function<Spot(const Row&, int)> NothingOwed(const std::string& trait, TStyleRec others) {
    return [=](const Row& row, int level) {
        return After(2, 3, 1, row.hole, row.board, {}, WithLevel(trait, level, others), NoRules());
    };
}

// A stay rule that keeps every hand on the street: one card of TWO or
// higher.
TStayRules KeepsEveryHand(int street) {
    TStayRules r{};
    r[street][1] = {static_cast<std::uint8_t>(street == 1 ? 2 : 1), 2};
    return r;
}

// The flop's rows: the hands a player meets, on a quiet board and beside
// each threat, then any hand over random deals of each kind of board.
std::vector<Row> FlopRows() {
    return Then(
        {R("top pair", "top pair", "Kd 7c", "Ks 9h 4c", kQuiet),
         R("second pair", "second pair", "9c 8d", "Ks 9h 4c", kQuiet),
         R("pair below the board", "lower pair", "5c 5d", "Kh 9s 2c", kQuiet),
         R("overpair", "overpair", "Qc Qd", "9s 6h 2c", kQuiet),
         R("two overcards", "no pair", "Ac Kd", "9s 6h 2c", kQuiet),
         R("no pair, no draw", "no pair", "7c 3d", "Ks 9h 4c", kQuiet),
         R("flush draw", "flush draw", "Qh 5h", "Kh 7h 2c", kQuiet),
         R("open straight draw", "straight draw", "9c 8d", "Ts 7h 2c", kQuiet),
         R("open straight draw, gutshot above", "straight draw", "Tc 9d", "Ks Jh 8c", kQuiet),
         R("inside straight draw", "straight draw", "5c 4d", "Kc 7h 3s", kQuiet),
         R("inside straight draw, ace high", "straight draw", "Ac Td", "Ks Qh 4c", kQuiet),
         R("inside straight draw, ace to jack", "straight draw", "Ac Kd", "Qs Jh 4c", kQuiet),
         R("top pair", "top pair", "Kd 7c", "Ks 9s 4s", kSuited),
         R("second pair", "second pair", "9c 8d", "Kh 9h 4h", kSuited),
         R("two overcards", "no pair", "Ac Kd", "9h 6h 2h", kSuited),
         R("open straight draw", "straight draw", "9c 8d", "Th 7h 2h", kSuited),
         R("top pair", "top pair", "Ac 9d", "Ad Jh Tc", kStraight),
         R("flush draw", "flush draw", "Ah 5h", "Jh Th 9c", kStraight),
         R("inside straight draw, both above", "straight draw", "Kc Jd", "9s 8h 7c", kStraight),
         R("two pairs, own pair above", "two pairs", "Kc 9d", "Ks 5h 5c", kPaired),
         R("two pairs, own pair below", "two pairs", "Ac 4d", "9s 9h 4c", kPaired),
         R("overpair", "two pairs", "Qc Qd", "5d 5c 4d", kPaired),
         R("trips", "trips", "9c 8d", "9s 9h 4c", kPaired)},
        AnyHandOnEachBoard());
}

// The rows over random deals of the made hands that the levels raise.
std::vector<Row> WithMadeHands(std::vector<Row> rows) {
    for (const char* kind : {kQuiet, kSuited, kStraight})
        rows.push_back(Random("top pair", "top pair", kind, "top pair"));
    rows.push_back(Random("overpair", "overpair", kQuiet, "overpair"));
    rows.push_back(Random("overpair", "two pairs", kPaired, "overpair"));
    rows.push_back(Random("trips", "trips", kPaired, "trips"));
    return rows;
}

// Before the flop: players seats, the decider's cards, the turns before
// its own, no stay rule.
Spot Preflop(int players, int decider, const std::string& hole, std::vector<int> before,
             TStyleRec traits) {
    Spot sp;
    sp.players = players;
    sp.decider = decider;
    sp.street = 1;
    sp.hole[static_cast<std::size_t>(decider)] = hole;
    sp.script[1] = std::move(before);
    sp.traits = traits;
    sp.ownRules = true;
    return sp;
}

// Before the flop, the decider (seat 2 of the table's spot) moved to the
// place to act: the first bets, the seats between call.
std::function<void(Spot&)> ToActAt(int place) {
    return [place](Spot& s) {
        std::swap(s.hole[2], s.hole[static_cast<std::size_t>(place)]);
        s.decider = place;
        s.script[1] = {3};
        for (int seat = 2; seat < place; ++seat) s.script[1].push_back(2);
    };
}

std::vector<TableSpec> Tables() {
    std::vector<TableSpec> t;
    const auto owing = [](int owed) {
        return [owed](Spot& sp) {
            sp.setup = [](PokerVar& pv) { pv.FixedLimits = 0; };
            sp.atTurn = [owed](PokerVar& pv) { pv.ToCall[pv.CurrentSeat] = Money(owed); };
        };
    };

    // --- The weak-hand fold
    {
        TableSpec s{"Weak hands 1",
                    "The flop, second of three to act; ace-five on Kc 9s 4d, kept by a stay rule "
                    "(one card of ACE or higher); Math 1, the other traits 0.",
                    "Betting",
                    true,
                    "bet",
                    [](const Row& row, int level) {
                        return After(2, 3, 2, row.hole, row.board, {3},
                                     Traits(0, 0, 0, 1, 0, 0, level), OneRule(2, 1, 1, 14));
                    },
                    {}};
        Row full = R("ace high", "no pair", "Ah 5d", "Kc 9s 4d", kQuiet);
        full.where = "fixed limits of 20, 20 owed";
        Row ten = R("ace high", "no pair", "Ah 5d", "Kc 9s 4d", kQuiet, owing(10));
        ten.where = "no fixed limits, a limit of 20, 10 owed";
        Row eleven = R("ace high", "no pair", "Ah 5d", "Kc 9s 4d", kQuiet, owing(11));
        eleven.where = "no fixed limits, a limit of 20, 11 owed";
        Row raised = R("ace high", "no pair", "Ah 5d", "Kc 9s 4d", kQuiet, [](Spot& sp) {
            sp.setup = [](PokerVar& pv) { pv.FixedLimits = 0; };
            sp.atTurn = [](PokerVar& pv) {
                pv.ToCall[pv.CurrentSeat] = Money(5);
                pv.RaisesThisRound = 2;
                pv.RaiseMade = 1;
            };
        });
        raised.where = "no fixed limits, a limit of 20, 5 owed after two raises";
        s.rows = {full, ten, eleven, raised};
        t.push_back(s);
    }

    // --- Tight
    for (int math = 1; math <= 2; ++math)
        t.push_back({"Tight " + std::to_string(math),
                     "The flop, second of three to act, facing a full bet (fixed limits of 20, 20 "
                     "owed); a stay rule that keeps any hand (one card of TWO or higher); Math " +
                         std::to_string(math) + ", the other traits 0.",
                     "Tight", true, "board",
                     FacingABet(2, "Tight", Traits(0, 0, 0, math, 0, 0, 0), KeepsEveryHand(2)),
                     FlopRows()});
    {
        TableSpec s{
            "Tight 3",
            "The flop without fixed limits (a limit of 20), second of three to act, "
            "facing a bet; a stay rule that keeps any hand (one card of TWO or higher); Math 1, the other traits 0.",
            "Tight",
            true,
            "owed",
            FacingABet(2, "Tight", Traits(0, 0, 0, 1, 0, 0, 0), KeepsEveryHand(2)),
            {}};
        for (int owed : {5, 10, 11, 20}) {
            Row r =
                R("pair below the board", "lower pair", "5c 5d", "Kh 9s 2c", kQuiet, owing(owed));
            r.where = std::to_string(owed);
            s.rows.push_back(r);
        }
        t.push_back(s);
    }
    {
        TableSpec s{"Tight 4",
                    "Before the flop, three players, third to act, fixed limits of 20; no stay "
                    "rule; Math 1, the other traits 0.",
                    "Tight",
                    true,
                    "betting",
                    [](const Row& row, int level) {
                        return Preflop(3, 3, row.hole, {3, 4}, Traits(level, 0, 0, 1, 0, 0, 0));
                    },
                    {}};
        const auto threeRaises = [](Spot& sp) {
            sp.script[1] = {3, 4, 4, 4};
            sp.turn = 2;
        };
        const std::pair<const char*, const char*> hands[] = {
            {"ten-nine", "Tc 9d"},     {"ace-five suited", "Ah 5h"}, {"seven-six", "7c 6d"},
            {"pocket fives", "5c 5d"}, {"king-jack", "Kc Jd"},       {"pocket nines", "9c 9d"}};
        for (const auto& [name, hole] : hands) {
            Row a = R(name, "", hole, "", "");
            a.where = "a bet and a raise, 40 owed";
            s.rows.push_back(a);
        }
        for (const auto& [name, hole] : hands) {
            Row a = R(name, "", hole, "", "", threeRaises);
            a.where = "its bet, then three raises, 20 owed";
            s.rows.push_back(a);
        }
        t.push_back(s);
    }
    {
        TableSpec s{"Tight 5",
                    "The river, second of three to act, facing a full bet; no stay rule; Math 0, "
                    "the other traits 0.",
                    "Tight",
                    true,
                    "board",
                    FacingABet(4, "Tight", Traits(0, 0, 0, 0, 0, 0, 0)),
                    {}};
        s.rows = {
            R("two pairs, kings up", "two pairs", "Kc 8d", "Kh 8c 3d 2s Jd", kTwoTwo),
            R("two pairs, kings up", "two pairs", "Kc 8d", "Kh 8h 3h 2s Jd", kSuited),
            R("two pairs, kings up", "two pairs", "Kc 8d", "Kh 8c Td 2s Jd", kStraight),
            R("two pairs, kings up", "two pairs", "Kc 8d", "Kh 8c 3d 3s Jd", kPaired),
            R("two pairs, jacks up", "two pairs", "Jc 8d", "Kh 8c 3d 2s Jd", kTwoTwo),
            R("trips", "trips", "8s 8d", "Kh 8c 3d 2s Jd", kTwoTwo),
        };
        t.push_back(s);
    }

    // --- Bluff
    const std::vector<Row> riverNoPair = {
        R("no pair", "no pair", "7c 6d", "Kh 8s 3d 2c Jd", kTwoTwo),
        R("no pair", "no pair", "7c 6d", "Kh 8h 2h 3c Jd", kSuited),
        R("no pair", "no pair", "4c 3d", "Kh Qs Td 8c 2d", kStraight),
        R("no pair", "board pair", "7c 6d", "Kh 8s 2d 2c Jd", kPaired),
        Random("no pair", "no pair", kTwoTwo, "no pair"),
        Random("no pair", "no pair", kSuited, "no pair"),
        Random("no pair", "no pair", kStraight, "no pair"),
        Random("no pair", "board pair", kPaired, "no pair"),
    };
    std::vector<Row> headsUp = riverNoPair;
    {
        Row raised = R("no pair", "no pair", "7c 6d", "Kh 8s 3d 2c Jd", kTwoTwo, [](Spot& sp) {
            sp.script[4] = {3, 4, 4};
            sp.turn = 2;
        });
        raised.where = "Kh 8s 3d 2c Jd, " + std::string(kTwoTwo) + "; it raised and was re-raised";
        headsUp.insert(headsUp.begin() + 4, raised);
    }
    t.push_back({"Bluff 1",
                 "The river, heads-up, facing a full bet; Math 1, the other traits 0, no stay "
                 "rule.",
                 "Bluff", true, "board",
                 FacingABet(4, "Bluff", Traits(0, 0, 0, 1, 0, 0, 0), NoRules(), 2), headsUp});
    t.push_back({"Bluff 2",
                 "The river, second of three to act, facing a full bet; Math 1, the other traits "
                 "0, no stay rule.",
                 "Bluff", true, "board",
                 FacingABet(4, "Bluff", Traits(0, 0, 0, 1, 0, 0, 0), NoRules(), 3), riverNoPair});
    t.push_back({"Bluff 5",
                 "The river, second of four to act, facing a full bet; Math 1, the other traits "
                 "0, no stay rule.",
                 "Bluff",
                 true,
                 "board",
                 FacingABet(4, "Bluff", Traits(0, 0, 0, 1, 0, 0, 0), NoRules(), 4),
                 {riverNoPair.begin(), riverNoPair.begin() + 4}});
    t.push_back({"Bluff 3",
                 "The river, three players, nothing owed; Math 1, Betting 1, the other traits 0, "
                 "no stay rule.",
                 "Bluff",
                 false,
                 "place",
                 [](const Row& row, int level) {
                     Spot sp = After(4, 3, 1, row.hole, row.board, {},
                                     Traits(0, level, 0, 1, 0, 0, 1), NoRules());
                     return sp;
                 },
                 {}});
    {
        TableSpec& s = t.back();
        const auto last = [](Spot& sp) {
            sp.decider = 3;
            sp.hole[3] = sp.hole[1];
            sp.hole[1].clear();
        };
        Row a = R("no pair", "no pair", "7c 6d", "Kh 8s 3d 2c Jd", kTwoTwo);
        a.where = "first to act, Kh 8s 3d 2c Jd, " + std::string(kTwoTwo);
        Row b = R("no pair", "no pair", "7c 6d", "Kh 8h 2h 3c Jd", kSuited, last);
        b.where = "last to act, checked to, Kh 8h 2h 3c Jd, " + std::string(kSuited);
        Row c = R("no pair", "no pair", "7c 6d", "Kh 8s 3d 2c Jd", kTwoTwo, last);
        c.where = "last to act, checked to, Kh 8s 3d 2c Jd, " + std::string(kTwoTwo);
        s.rows = {a, b, c};
    }
    {
        TableSpec s{"Bluff 4",
                    "Heads-up, facing a full bet; no pair; Math 1, the other traits 0, no stay "
                    "rule.",
                    "Bluff",
                    true,
                    "street",
                    HeadsUpFacingABet("Bluff", Traits(0, 0, 0, 1, 0, 0, 0)),
                    {}};
        Row flop = R("no pair", "no pair", "7c 6d", "Kh 8s 3d", kQuiet);
        flop.where = "the flop, Kh 8s 3d, quiet";
        Row turn = R("no pair", "no pair", "7c 6d", "Kh 8s 3d Jc", kQuiet);
        turn.where = "the turn, Kh 8s 3d Jc, quiet";
        s.rows = {flop, turn};
        t.push_back(s);
    }

    // --- Alert
    t.push_back({"Alert 1",
                 "The flop, second of three to act, facing a full bet; a stay rule that keeps "
                 "any hand (one card of TWO or higher); Tight 3, Math 1, Betting 1, the other "
                 "traits 0.",
                 "Alert", true, "board",
                 FacingABet(2, "Alert", Traits(3, 0, 0, 1, 0, 0, 1), KeepsEveryHand(2)),
                 Then({R("ace high", "no pair", "Ah 5d", "Kc 9s 4d", kQuiet),
                       R("pair below the board", "lower pair", "5c 5d", "Kh 9s 2c", kQuiet),
                       R("second pair", "second pair", "9c 8d", "Kh 9h 4h", kSuited)},
                      AnyHandOnEachBoard())});

    // --- Math
    t.push_back({"Math 1",
                 "The flop, second of three to act, facing a full bet (fixed limits of 20, 20 "
                 "owed); no stay rule; Tight 0, the other traits 0.",
                 "Math", true, "board", FacingABet(2, "Math", Traits(0, 0, 0, 0, 0, 0, 0)),
                 FlopRows()});
    t.push_back({"Math 2", "As Math 1, with Tight 3.", "Math", true, "board",
                 FacingABet(2, "Math", Traits(3, 0, 0, 0, 0, 0, 0)), FlopRows()});
    {
        TableSpec s{"Math 3",
                    "Heads-up, fixed limits of 20, facing a bet of 20; no stay rule; Tight 0, the "
                    "other traits 0. The pot counts the bet.",
                    "Math",
                    true,
                    "pot",
                    HeadsUpFacingABet("Math", Traits(0, 0, 0, 0, 0, 0, 0)),
                    {}};
        const auto pot = [](int p) {
            return [p](Spot& sp) { sp.atTurn = [p](PokerVar& pv) { pv.Pot = Money(p); }; };
        };
        const struct {
            const char* hand;
            const char* check;
            const char* hole;
            const char* board;
            const char* street;
            int pots[2];
        } cases[] = {
            {"nut flush draw", "flush draw", "Ah 5h", "Kh 7h 2c", "flop", {105, 110}},
            {"open straight draw", "straight draw", "9c 8d", "Ts 7h 2c", "flop", {135, 140}},
            {"nut flush draw", "flush draw", "Ah 5h", "Kh 7h 2c 3s", "turn", {175, 180}},
            {"open straight draw", "straight draw", "9c 8d", "Ts 7h 2c 3s", "turn", {215, 220}},
        };
        for (const auto& c : cases)
            for (int p : c.pots) {
                Row r = R(c.hand, c.check, c.hole, c.board,
                          std::string(c.street) == "flop" ? kQuiet : kTwoTwo, pot(p));
                r.where =
                    std::string("the ") + c.street + ", " + c.board + ", pot " + std::to_string(p);
                s.rows.push_back(r);
            }
        t.push_back(s);
    }

    // --- Calmness
    {
        TableSpec s{"Calmness 1",
                    "The flop, second of three to act, facing a full bet; a flush draw (Ah 5h on "
                    "Kh 7h 2c) that it drops when calm; no stay rule; start bank 2,000, river "
                    "limit 20 unless the row says otherwise; Math 0, the other traits 0.",
                    "Calmness",
                    true,
                    "bank",
                    FacingABet(2, "Calmness", Traits(0, 0, 0, 0, 0, 0, 0)),
                    {}};
        const struct {
            int bank;
            int riverLimit;
            const char* where;
        } banks[] = {{2000, 20, "2,000: even"},
                     {1600, 20, "1,600: down 20 river limits"},
                     {1400, 20, "1,400: down 30 river limits"},
                     {2400, 20, "2,400: up 20 river limits"},
                     {2600, 20, "2,600: up 30 river limits"},
                     {890, 100, "890 with a river limit of 100: below 45% of the start"},
                     {590, 100, "590 with a river limit of 100: below 30% of the start"},
                     {3410, 100, "3,410 with a river limit of 100: above 170% of the start"}};
        for (const auto& b : banks) {
            const int bank = b.bank, limit = b.riverLimit;
            Row r =
                R("flush draw", "flush draw", "Ah 5h", "Kh 7h 2c", kQuiet, [bank, limit](Spot& sp) {
                    sp.setup = [limit](PokerVar& pv) { pv.BetLimits.Limit4 = Money(limit); };
                    sp.atTurn = [bank](PokerVar& pv) {
                        pv.OrgStakes[pv.CurrentSeat] = Money(2000);
                        pv.Stakes[pv.CurrentSeat] = Money(bank);
                    };
                });
            r.where = b.where;
            s.rows.push_back(r);
        }
        t.push_back(s);
    }

    // --- Reading
    {
        TableSpec s{"Reading 1",
                    "Second of three to act, facing a full bet from the first seat, which holds "
                    "Ah 4h; no stay rule; Math 1, the other traits 0.",
                    "Reading",
                    true,
                    "street and board",
                    FacingABet(4, "Reading", Traits(0, 0, 0, 1, 0, 0, 0)),
                    {}};
        const auto holdsFlush = [](int street) {
            return [street](Spot& sp) {
                sp.hole[1] = "Ah 4h";
                sp.street = street;
            };
        };
        Row river = R("two pairs, kings up", "two pairs", "Kc 8d", "Kh 8h 3h 2s Jd", kSuited,
                      holdsFlush(4));
        river.where = "the river, Kh 8h 3h 2s Jd: the first holds a flush";
        Row turn = R("two pairs, kings up", "two pairs", "Kc 8d", "Kh 8h 3h 2s Jd", kSuited,
                     holdsFlush(3));
        turn.where = "the turn, Kh 8h 3h 2s: the first holds a flush";
        Row flop = R("top pair", "top pair", "Kc 8d", "Kh 9h 3h 2s Jd", kSuited, holdsFlush(2));
        flop.where = "the flop, Kh 9h 3h: the first holds a flush";
        Row behind = R("ace high", "no pair", "Ac 5d", "Kh 8h 3h 2s Jd", kSuited,
                       [](Spot& sp) { sp.hole[1] = "Qc 4d"; });
        behind.where = "the river, Kh 8h 3h 2s Jd: the first holds queen high";
        s.rows = {river, turn, flop, behind};
        t.push_back(s);
    }

    // --- Betting
    {
        TableSpec s{"Betting 1",
                    "Before the flop, six players, fixed limits of 20, facing the first seat's "
                    "bet, the seats between calling; no stay rule; Math 1, the other traits 0.",
                    "Betting",
                    true,
                    "place",
                    [](const Row& row, int level) {
                        return Preflop(6, 2, row.hole, {3}, Traits(0, 0, 0, 1, 0, 0, level));
                    },
                    {}};
        const std::pair<const char*, const char*> hands[] = {
            {"aces", "Ac Ad"},      {"kings", "Kc Kd"},           {"queens", "Qc Qd"},
            {"jacks", "Jc Jd"},     {"ace-king", "Ac Kd"},        {"ace-queen suited", "Ah Qh"},
            {"king-jack", "Kc Jd"}, {"ten-nine suited", "Th 9h"}, {"ace-ten", "Ac Td"}};
        for (int place : {2, 3, 4, 6})
            for (const auto& [name, hole] : hands) {
                Row r = R(name, "", hole, "", "", ToActAt(place));
                r.where = Ordinal(place) + " to act";
                s.rows.push_back(r);
            }
        t.push_back(s);
    }
    t.push_back({"Betting 2",
                 "The flop, second of three to act, facing a full bet; no stay rule; Math 1, the "
                 "other traits 0.",
                 "Betting", true, "board", FacingABet(2, "Betting", Traits(0, 0, 0, 1, 0, 0, 0)),
                 WithMadeHands(FlopRows())});
    t.push_back({"Betting 3", "As Betting 2, with Math 2.", "Betting", true, "board",
                 FacingABet(2, "Betting", Traits(0, 0, 0, 2, 0, 0, 0)), WithMadeHands(FlopRows())});
    {
        TableSpec s{"Betting 4",
                    "The flop, first of three to act, nothing owed; no stay rule; Math 1, Tight "
                    "0, the other traits 0.",
                    "Betting",
                    false,
                    "board",
                    NothingOwed("Betting", Traits(0, 0, 0, 1, 0, 0, 0)),
                    Then({R("top pair", "top pair", "Kd 7c", "Ks 9h 4c", kQuiet),
                          R("two overcards", "no pair", "Ac Kd", "9s 6h 2c", kQuiet),
                          R("no pair", "no pair", "7c 6d", "Ks 9h 4c", kQuiet),
                          R("no pair", "no pair", "7c 6d", "Ks 9s 4s", kSuited),
                          R("no pair", "no pair", "4c 3d", "Ts 9h 7c", kStraight),
                          R("no pair", "board pair", "7c 6d", "Ks 9h 9c", kPaired)},
                         AnyHandOnEachBoard())};
        t.push_back(s);
    }
    {
        TableSpec s = t.back();
        s.name = "Betting 5";
        s.caption = "As Betting 4, with Tight 3.";
        s.make = NothingOwed("Betting", Traits(3, 0, 0, 1, 0, 0, 0));
        t.push_back(s);
        s.name = "Betting 6";
        s.caption = "As Betting 4, with Math 0 and Tight 3.";
        s.make = NothingOwed("Betting", Traits(3, 0, 0, 0, 0, 0, 0));
        s.rows.push_back(R("the board's trips", "trips", "7c 6d", "9s 9h 9c", kPaired));
        t.push_back(s);
    }
    {
        TableSpec s{
            "Betting 7",
            "The turn, second of three to act, facing a full bet, nobody has raised unless the "
            "row says so; no stay rule; Math 1, the other traits 0.",
            "Betting",
            true,
            "board",
            FacingABet(3, "Betting", Traits(0, 0, 0, 1, 0, 0, 0)),
            Then({R("trips of jacks", "trips", "Jc Jd", "Js 8h 3c 2d", kQuiet),
                  R("trips of tens", "trips", "Tc Td", "Ts 8h 3c 2d", kQuiet),
                  R("trips of jacks, it called and was raised", "trips", "Jc Jd", "Js 8h 3c 2d",
                    kQuiet,
                    [](Spot& sp) {
                        sp.script[3] = {3, 2, 4};
                        sp.turn = 2;
                    }),
                  R("trips of tens", "trips", "Tc Td", "Ts 8h 7c 2d", kStraight),
                  R("straight, jack high", "straight", "Jc 9d", "Ts 8h 7c 2d", kStraight),
                  R("top pair", "top pair", "Kc 7d", "Ks 8h 3c 2d", kQuiet),
                  R("flush draw", "flush draw", "Ah 5h", "Kh 7h 2c 3s", kTwoTwo)},
                 AnyHandOnEachBoard())};
        t.push_back(s);
    }
    return t;
}

}  // namespace

std::vector<std::string> StrategyTables(int& mismatches) {
    // Each table builds its own tables of play, so they are measured side by
    // side; the text does not depend on the order they finish in.
    g_mismatches = 0;
    const std::vector<TableSpec> tables = Tables();
    std::vector<std::future<std::string>> parts;
    for (const TableSpec& table : tables)
        parts.push_back(std::async(std::launch::async, [&table] { return TableText(table); }));
    std::vector<std::string> out;
    for (auto& part : parts) out.push_back(part.get());
    mismatches = g_mismatches;
    return out;
}

}  // namespace figures
