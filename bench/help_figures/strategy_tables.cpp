// Topic 105's tables: each trait's measured cases, printed exactly as the
// help shows them (a bold caption naming the table and its spot, then the
// Markdown rows). The tests hold the help's tables against this output, so
// a change of the players' play that moves a figure shows as a difference.
//
// A row is a hand on a board at the table's spot; a column a level of the
// table's trait; a cell the times in 100 the player folded, called and
// raised (checked and bet where it owes nothing), a raise that the table
// books as a call counted as a call. Rows on chosen cards take kSamples
// decisions at the one spot, each from another seed; rows over random deals
// deal their count of hands of the board's kind, a few decisions each. The
// hand is played once up to the decider's turn, where the decisions of the
// four levels are taken.
//
// The caption and the third column are written from the turn itself, as
// the decision can read it (street, seats and place, the round's betting,
// owed, pot, limits, table rules, stay rule, traits, bank, the other
// seats): what is the same in every row is said once in the caption, the
// rest in the row. Every row's board and hand are checked against the
// names the row gives them; a mismatch is reported and fails the run.

#include <algorithm>
#include <array>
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
#include "engine/betting_types.h"
#include "game/defaults.h"
#include "game/driver.h"
#include "players/strategy.h"
#include "tests/support/card_text.h"
#include "tests/support/fake_ui.h"

namespace figures {

namespace {

constexpr int kSamples = 20000;
constexpr int kDeals = 40000;
constexpr int kDealSamples = 2;

// The kinds of board the tables name, tried in this order: a board of two
// kinds is of the first.
constexpr const char* kSuited = "three of a suit";
constexpr const char* kStraight = "three to a straight";
constexpr const char* kPaired = "paired";
constexpr const char* kTwoTwo = "two of a suit and two to a straight";
constexpr const char* kQuiet = "quiet";

struct Row {
    // What the help calls the hand ("top pair"), and what HandLabel must
    // read at the decision: '|'-separated alternatives, each the start of
    // the made hand and its draws exactly ("no pair +flush draw"); " +*"
    // at the end accepts any draws, "" any hand.
    std::string hand;
    std::string check;
    // The decider's cards and the board; an empty hole deals random hands
    // on random boards of the kind (deals of them).
    std::string hole;
    std::string board;
    // The board's kind as BoardLabel names it; "" before the flop.
    std::string kind;
    // Changes to the table's spot for this row.
    std::function<void(Spot&)> adjust;
    // For random deals: the hole cards' kind drawn against the board
    // ("" any hand; see HoleFits).
    std::string deal;
    int deals = kDeals;
};

struct TableSpec {
    std::string name;   // "Tight 1": what the check names
    std::string trait;  // the columns' trait
    // The spot of a row, its decider's traits at level 0 of the trait.
    std::function<Spot(const Row&)> make;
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

// --- Random deals ----------------------------------------------------------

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
    if (flush >= 2 && run >= 2) return kTwoTwo;
    return kQuiet;
}

// The straight draw the evaluator finds in the cards (indexes 0..51), as
// the player counts it: 0 none, 1 open (no rank missing in its window), 2
// inside. The window is the one of five ranks topped by a rank held (but
// never reaching below the two) that holds the most ranks, the higher top
// winning a tie, or the ace-low one (the ace and the ranks five down to
// two) when that holds more; it must hold four ranks and a hole card.
int StraightDraw(int h1, int h2, const std::vector<int>& board) {
    bool held[15] = {};
    for (int c : board) held[c % 13 + 2] = true;
    const int a = h1 % 13 + 2, b = h2 % 13 + 2;
    held[a] = held[b] = true;
    int best = 0, top = 0;
    for (int r = 2; r <= 14; ++r) {
        if (!held[r]) continue;
        int n = 0;
        for (int k = std::max(2, r - 4); k <= r; ++k) n += held[k];
        if (n >= best) best = n, top = r;
    }
    int lowCount = held[14], lowTop = 0;
    for (int k = 2; k <= 5; ++k)
        if (held[k]) ++lowCount, lowTop = k;
    if (held[14] && lowCount > best) {
        const bool holeIn = a == 14 || a <= 5 || b == 14 || b <= 5;
        if (lowCount != 4 || !holeIn) return 0;
        return lowTop - lowCount == 0 ? 1 : 2;
    }
    const int floor = std::max(2, top - 4);
    int lowest = floor;
    while (!held[lowest]) ++lowest;
    const bool holeIn = (a >= floor && a <= top) || (b >= floor && b <= top);
    if (best != 4 || !holeIn) return 0;
    return top - lowest - (best - 1) == 0 ? 1 : 2;
}

// The most cards of one suit among the hole cards and the board.
int MostOfASuit(int h1, int h2, const std::vector<int>& board) {
    int suits[4] = {};
    for (int c : board) ++suits[c / 13];
    ++suits[h1 / 13];
    ++suits[h2 / 13];
    return *std::max_element(suits, suits + 4);
}

// Whether two hole cards are of the kind against the board, by ranks
// alone (draws, and a flush or a straight made on the way, are caught at
// the decision): "no pair", "overpair", "top pair", "second pair", "bottom
// pair" (a hole card pairing the board's lowest of three ranks), "small
// pocket pair under" and "big pocket pair under" (a pocket pair below the
// board's top card, not pairing it: twos to tens, jacks to kings),
// "trips", and the straight draws below; "" any hand.
bool HoleFits(const std::string& deal, int h1, int h2, const std::vector<int>& board) {
    if (deal.empty()) return true;
    const int r1 = h1 % 13, r2 = h2 % 13;
    std::vector<int> ranks;
    int onBoard1 = 0, onBoard2 = 0;
    for (int c : board) {
        if (std::find(ranks.begin(), ranks.end(), c % 13) == ranks.end()) ranks.push_back(c % 13);
        onBoard1 += c % 13 == r1;
        onBoard2 += c % 13 == r2;
    }
    std::sort(ranks.rbegin(), ranks.rend());
    const int top = ranks.front();
    // One hole card pairs the board's k-th rank (0 the top), the other
    // pairs nothing.
    const auto pairsRank = [&](std::size_t k) {
        if (r1 == r2 || k >= ranks.size()) return false;
        return (r1 == ranks[k] && onBoard1 == 1 && !onBoard2) ||
               (r2 == ranks[k] && onBoard2 == 1 && !onBoard1);
    };
    const bool noPair = r1 != r2 && !onBoard1 && !onBoard2;
    if (deal == "no pair") return noPair;
    // A straight draw without a flush draw; "both above": both hole cards
    // above the board, "not both above" the others.
    const int draw = noPair && MostOfASuit(h1, h2, board) < 4 ? StraightDraw(h1, h2, board) : 0;
    if (deal == "open straight draw") return draw == 1;
    if (deal == "inside straight draw") return draw == 2;
    if (deal == "inside straight draw, both above") return draw == 2 && r1 > top && r2 > top;
    if (deal == "inside straight draw, not both above") return draw == 2 && !(r1 > top && r2 > top);
    if (deal == "small pocket pair under") return r1 == r2 && r1 < top && !onBoard1 && r1 <= 8;
    if (deal == "big pocket pair under") return r1 == r2 && r1 < top && !onBoard1 && r1 >= 9;
    if (deal == "overpair") return r1 == r2 && r1 > top;
    if (deal == "top pair") return pairsRank(0);
    if (deal == "second pair") return ranks.size() == 3 && pairsRank(1);
    if (deal == "bottom pair") return ranks.size() == 3 && pairsRank(2);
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

// Whether a hand's label is one the row names (see Row::check).
bool HandFits(const std::string& label, const std::string& check) {
    if (check.empty()) return true;
    const std::size_t plus = label.find(" +");
    const std::string made = label.substr(0, plus);
    const std::string draws = plus == std::string::npos ? "" : label.substr(plus);
    std::size_t from = 0;
    for (;;) {
        const std::size_t bar = check.find('|', from);
        const std::string part = check.substr(from, bar == std::string::npos ? bar : bar - from);
        const std::size_t p = part.find(" +");
        const std::string wantMade = part.substr(0, p);
        const std::string wantDraws = p == std::string::npos ? "" : part.substr(p);
        if (made.rfind(wantMade, 0) == 0 && (wantDraws == " +*" || wantDraws == draws)) return true;
        if (bar == std::string::npos) return false;
        from = bar + 1;
    }
}

// --- The turn in words ------------------------------------------------------

// The facts of a turn, in the order the caption says them.
enum Key : std::size_t {
    kStreetKey,
    kPlayersKey,
    kPlaceKey,
    kRoundKey,
    kOwedKey,
    kPotKey,
    kEarlierKey,
    kLimitsKey,
    kRulesKey,
    kStayKey,
    kTraitsKey,
    kStartKey,
    kBankKey,
    kReadTraitsKey,
    kReadCardsKey,
    kBoardKey,
    kKeys
};
using Facts = std::array<std::string, kKeys>;

// What each fact is called as the heading of the third column.
constexpr const char* kHeadings[kKeys] = {"street",
                                          "players",
                                          "place",
                                          "betting",
                                          "owed",
                                          "pot",
                                          "earlier rounds",
                                          "limits",
                                          "table",
                                          "stay rule",
                                          "traits",
                                          "start",
                                          "bank",
                                          "the others' traits",
                                          "the others' cards",
                                          "board"};
// The sentences of a caption: facts that run together.
constexpr std::array<std::pair<Key, Key>, 9> kSentences = {{{kStreetKey, kPlaceKey},
                                                            {kRoundKey, kPotKey},
                                                            {kEarlierKey, kEarlierKey},
                                                            {kLimitsKey, kRulesKey},
                                                            {kStayKey, kStayKey},
                                                            {kTraitsKey, kTraitsKey},
                                                            {kStartKey, kBankKey},
                                                            {kReadTraitsKey, kReadCardsKey},
                                                            {kBoardKey, kBoardKey}}};

// "second", "sixth".
std::string Ordinal(int n) {
    static const char* kNames[] = {"",      "first",   "second", "third", "fourth", "fifth",
                                   "sixth", "seventh", "eighth", "ninth", "tenth"};
    return n >= 1 && n <= 10 ? kNames[n] : "?";
}

std::string Number(int n) {
    static const char* kNames[] = {"no",  "one",   "two",   "three", "four", "five",
                                   "six", "seven", "eight", "nine",  "ten"};
    return n >= 0 && n <= 10 ? kNames[n] : std::to_string(n);
}

// An amount as the help writes it: "20", "61.50", "1,979.50".
std::string Amount(Money m) {
    const long long cents = m.cents();
    const long long whole = (cents < 0 ? -cents : cents) / 100,
                    part = (cents < 0 ? -cents : cents) % 100;
    std::string out = (cents < 0 ? "-" : "") + Thousands(whole);
    if (part) {
        char buf[8];
        std::snprintf(buf, sizeof buf, ".%02lld", part);
        out += buf;
    }
    return out;
}

// "the first", or "it" for the decider; a seat you play says so.
std::string Who(const TurnView& v, const Act& a) {
    if (a.seat == v.decider) return "it";
    std::string who = "the " + Ordinal(a.place);
    if (v.yours[static_cast<std::size_t>(a.seat)]) who += " (yours)";
    return who;
}

std::string Verb(const Act& a, bool many) {
    switch (a.action) {
        case kActCheck: return many ? "check" : "checks";
        case kActCall: return many ? "call" : "calls";
        case kActOpen: return "bets " + Amount(a.putIn);
        case kActRaise: return "raises to " + Amount(a.putIn);
        case kActFold: return many ? "fold" : "folds";
        case kActAllIn: return "goes all in";
        default: return "acts";
    }
}

// A round's actions: "the first bets 20, the second and the third call".
// Checks and calls of seats next to each other run together.
std::string RoundText(const TurnView& v, const std::vector<Act>& acts) {
    std::string out;
    for (std::size_t i = 0; i < acts.size();) {
        std::size_t j = i + 1;
        const bool joins =
            acts[i].action == kActCheck || acts[i].action == kActCall || acts[i].action == kActFold;
        while (joins && j < acts.size() && acts[j].action == acts[i].action &&
               acts[j].place == acts[j - 1].place + 1 && acts[j].seat != v.decider &&
               acts[i].seat != v.decider && !v.yours[static_cast<std::size_t>(acts[j].seat)] &&
               !v.yours[static_cast<std::size_t>(acts[i].seat)])
            ++j;
        std::string who = Who(v, acts[i]);
        if (j - i == 2) who += " and " + Who(v, acts[i + 1]);
        if (j - i > 2) who += " to the " + Ordinal(acts[j - 1].place);
        out += (out.empty() ? "" : ", ") + who + " " + Verb(acts[i], j - i > 1);
        i = j;
    }
    return out;
}

const char* StreetName(int street) {
    static const char* kNames[] = {"", "before the flop", "the flop", "the turn", "the river"};
    return kNames[street];
}

// The hand before the decision's round as the tables play it: the first
// bets before the flop and the others call, and the rounds between are
// checked through.
bool PlainEarlierRounds(const TurnView& v) {
    for (int street = 1; street < v.street; ++street) {
        const auto& acts = v.acts[static_cast<std::size_t>(street)];
        for (std::size_t i = 0; i < acts.size(); ++i) {
            const int want = street > 1 ? kActCheck : i == 0 ? kActOpen : kActCall;
            if (acts[i].action != want || (street == 1 && static_cast<int>(i) + 1 != acts[i].place))
                return false;
        }
        if (street == 1 && (acts.empty() || acts.front().putIn != v.limits.Limit1)) return false;
    }
    return true;
}

std::string EarlierText(const TurnView& v) {
    if (PlainEarlierRounds(v)) return "";
    std::string out;
    for (int street = 1; street < v.street; ++street) {
        const auto& acts = v.acts[static_cast<std::size_t>(street)];
        const std::string part = RoundText(v, acts);
        if (part.empty()) continue;
        const std::string when =
            street == 1 ? StreetName(1) : "on " + std::string(StreetName(street));
        out += (out.empty() ? "" : "; ") + when + " " + part;
    }
    return out;
}

std::string LimitsText(const TurnView& v) {
    const TBetLimits& l = v.limits;
    if (l.Limit1 == l.Limit2 && l.Limit2 == l.Limit3 && l.Limit3 == l.Limit4)
        return std::string(v.fixed ? "fixed limits of " : "no fixed limits, a limit of ") +
               Amount(l.Limit1) + " in all four rounds";
    return std::string(v.fixed ? "fixed limits" : "no fixed limits; limits") + " of " +
           Amount(l.Limit1) + ", " + Amount(l.Limit2) + ", " + Amount(l.Limit3) + " and " +
           Amount(l.Limit4) + " in rounds 1 to 4";
}

// The table's rules beyond the limits, where they differ from the rules
// the program starts with.
std::string RulesText(const TurnView& v) {
    struct Defaults {
        Money ante, firstRaise;
        int maxRaises = 0, maxRaises2 = 0;
        bool checkRaise = true, credit = true;
    };
    static const Defaults kDefault = [] {
        FakeTable ft;
        SetDefaults(ft.table);
        const PokerVar& pv = ft.table.pv;
        return Defaults{pv.BetLimits.Ante,    pv.FirstRoundFirstRaise, pv.MaximumRaises,
                        pv.MaxRaises2Players, pv.CheckRaiseOkay != 0,  pv.MarkerOkay != 0};
    }();
    std::vector<std::string> parts;
    if (v.limits.Ante != kDefault.ante) parts.push_back("antes of " + Amount(v.limits.Ante));
    if (v.blinds)
        parts.push_back("blinds of " + Amount(v.limits.Blind1) + ", " + Amount(v.limits.Blind2) +
                        " and " + Amount(v.limits.Blind3));
    if (v.firstRaise != kDefault.firstRaise)
        parts.push_back("a 1st round, 1st raise of " + Amount(v.firstRaise));
    if (v.maxRaises != kDefault.maxRaises || v.maxRaises2 != kDefault.maxRaises2)
        parts.push_back("at most " + std::to_string(v.maxRaises) + " raises (" +
                        std::to_string(v.maxRaises2) + " heads-up)");
    if (v.checkRaise != kDefault.checkRaise) parts.push_back("no check-raise");
    if (v.credit != kDefault.credit) parts.push_back("money play");
    std::string out;
    for (const auto& p : parts) out += (out.empty() ? "" : ", ") + p;
    return out;
}

std::string RankName(int rank, bool plural) {
    static const char* kNames[] = {"TWO",  "THREE", "FOUR", "FIVE",  "SIX",  "SEVEN", "EIGHT",
                                   "NINE", "TEN",   "JACK", "QUEEN", "KING", "ACE"};
    if (rank < 2 || rank > 14) return "?";
    std::string name = kNames[rank - 2];
    if (plural) name += name == "SIX" ? "ES" : "S";
    return name;
}

// The decider's stay rules that its decision on the street reads, by the
// names of the Strategies window.
std::string StayText(const TurnView& v) {
    const TStayStreet& r = v.rules[v.street];
    std::vector<std::string> on;
    if (v.street == kRiverStreet) {
        static const char* kNames[] = {"",         "Fours", "Full House", "Flush",
                                       "Straight", "Trips", "Two Pairs",  "One Pair"};
        for (int k = kRiverFours; k <= kRiverPair; ++k)
            if (r[k].Value == 255)
                on.push_back(std::string(kNames[k]) + " ticked at " +
                             RankName(r[k].Rank, k != kRiverFlush && k != kRiverStraight));
        for (int k : {kRiverTwoPairs, kRiverPair})
            if (r[k].Value != 255 && r[k].Rank > 2)
                on.push_back(std::string(kNames[k]) + " unticked at " + RankName(r[k].Rank, true));
    } else {
        // The window's names: before the flop its own for the straight,
        // inside straight, flush and pair rules.
        const bool preflop = v.street == 1;
        for (int k = kStayHighCards; k <= kStayTrips; ++k) {
            const TStayItem& item = r[k];
            if (item.Value == 0) continue;
            const std::string count = std::to_string(item.Value == 255 ? 2 : item.Value);
            const std::string rank = RankName(item.Rank, false), ranks = RankName(item.Rank, true);
            std::string text;
            switch (k) {
                case kStayHighCards:
                    text = "High Card(s) " + count + ", " + rank + " or higher";
                    if (item.Rank == 2) text += ", which keeps any hand";
                    break;
                case kStayStraight:
                    text =
                        (preflop ? "A 2-card Straight, " : "Cards to a Straight " + count + ", ") +
                        rank + " high";
                    break;
                case kStayInside:
                    text =
                        (preflop ? "An Inside Straight, " : "To Inside Straight " + count + ", ") +
                        std::to_string(item.Rank) + " hole(s)";
                    break;
                case kStayFlush:
                    text = (preflop ? "A 2-card Flush, " : "Cards to a Flush " + count + ", ") +
                           rank + " high";
                    break;
                case kStayPair: text = "A pair of " + ranks + " or higher"; break;
                case kStayKicker: text = "A pair with a " + rank + " overcard"; break;
                case kStayTwoPairs: text = "Any two pairs, " + ranks + " up"; break;
                default: text = "Any trips, " + ranks + " or higher"; break;
            }
            on.push_back(text);
        }
    }
    if (on.empty()) return "no stay rule";
    std::string out = std::string("its stay rule") + (on.size() > 1 ? "s" : "") +
                      (v.street == 1 ? " " : " on ") + StreetName(v.street) + ": ";
    for (std::size_t i = 0; i < on.size(); ++i) out += (i ? "; " : "") + on[i];
    return out;
}

constexpr const char* kTraitNames[7] = {"Tight",    "Bluff",   "Alert",  "Math",
                                        "Calmness", "Reading", "Betting"};

std::array<int, 7> TraitValues(const TStyleRec& t) {
    return {t.Tight, t.Bluff, t.Alert, t.Math, t.Calmness, t.Reading, t.Betting};
}

// "Math 1, the other traits 0", leaving out the trait of the columns.
std::string TraitsText(const TStyleRec& t, const std::string& column) {
    const auto values = TraitValues(t);
    std::string out;
    for (int i = 0; i < 7; ++i)
        if (kTraitNames[i] != column && values[static_cast<std::size_t>(i)] != 0)
            out += (out.empty() ? "" : ", ") + std::string(kTraitNames[i]) + " " +
                   std::to_string(values[static_cast<std::size_t>(i)]);
    return out + (out.empty() ? "" : ", ") + "the other traits 0";
}

// A whole strategy: "all traits 3", or each trait.
std::string AllTraitsText(const TStyleRec& t) {
    const auto values = TraitValues(t);
    if (std::all_of(values.begin(), values.end(), [&](int x) { return x == values[0]; }))
        return "all traits " + std::to_string(values[0]);
    std::string out;
    for (int i = 0; i < 7; ++i)
        out += (i ? ", " : "") + std::string(kTraitNames[i]) + " " +
               std::to_string(values[static_cast<std::size_t>(i)]);
    return out;
}

// The seats whose traits a bluff reads: from the round's first bettor, or
// its first to act when nobody bet, on to the decider.
std::vector<int> BluffReads(const TurnView& v) {
    int start = 0;
    for (const Act& a : v.acts[static_cast<std::size_t>(v.street)])
        if (a.action == kActOpen) start = a.seat;
    for (int s = 1; s <= kSeats && start == 0; ++s)
        if (v.places[static_cast<std::size_t>(s)] == 1) start = s;
    std::vector<int> seats;
    for (int s = start, k = 0; s != v.decider && k < kSeats; s = s % kSeats + 1, ++k)
        if (v.inHandSeats[static_cast<std::size_t>(s)]) seats.push_back(s);
    return seats;
}

std::string SeatName(const TurnView& v, int seat) {
    return "the " + Ordinal(v.places[static_cast<std::size_t>(seat)]);
}

// Which of the facts the decision can read beyond the usual ones: the
// others' traits (Bluff 2 and 3), the others' cards (Reading), its bank
// (Calmness 1 and 2).
struct Reads {
    bool traits = false, cards = false, bank = false;
};

Reads ReadsOf(const TStyleRec& t, const std::string& column) {
    Reads r;
    r.traits = column == "Bluff" || t.Bluff >= 2;
    r.cards = column == "Reading" || t.Reading >= 1;
    r.bank = column == "Calmness" || t.Calmness == 1 || t.Calmness == 2;
    return r;
}

// "a", "a and b", "a, b and c".
std::string ListText(const std::vector<std::string>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i)
        out += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
    return out;
}

Facts FactsOf(const TurnView& v, const std::string& column, const Reads& reads, const Row& row) {
    Facts f;
    f[kStreetKey] = StreetName(v.street);
    f[kPlayersKey] = v.dealt == 2 ? "heads-up" : Number(v.dealt) + " players";
    if (v.inHand < v.dealt) f[kPlayersKey] += ", " + Number(v.inHand) + " in the hand";
    f[kPlaceKey] = "it acts " + Ordinal(v.place);
    if (v.turn > 1) f[kPlaceKey] += ", its " + Ordinal(v.turn) + " turn";
    const auto& round = v.acts[static_cast<std::size_t>(v.street)];
    f[kRoundKey] = RoundText(v, round);
    f[kOwedKey] = v.owed == Money() ? "it owes nothing" : "it owes " + Amount(v.owed);
    if (v.owed > Money() && v.AtCap())
        f[kOwedKey] += " at the table's maximum of " +
                       std::to_string(v.inHand > 2 ? v.maxRaises : v.maxRaises2) +
                       " raises, where its raise is a call";
    const bool bet = std::any_of(round.begin(), round.end(), [](const Act& a) {
        return a.action == kActOpen || a.action == kActRaise;
    });
    f[kPotKey] =
        bet ? Amount(v.PotBefore()) + " in the pot before the bet" : Amount(v.pot) + " in the pot";
    f[kEarlierKey] = EarlierText(v);
    f[kLimitsKey] = LimitsText(v);
    f[kRulesKey] = RulesText(v);
    f[kStayKey] = StayText(v);
    f[kTraitsKey] = TraitsText(v.styles[static_cast<std::size_t>(v.decider)], column);
    if (reads.bank) {
        f[kStartKey] = "Original stakes " + Amount(v.start);
        const Money diff = v.bank - v.start;
        const long double limits = std::fabs(diff.ext()) / v.limits.Limit4.ext();
        char buf[96];
        std::snprintf(buf, sizeof buf, ": %s %s, %.1Lf river limits, %.0Lf%% of the start",
                      diff < Money() ? "down" : "up",
                      Amount(diff < Money() ? Money() - diff : diff).c_str(), limits,
                      100.0L * v.bank.ext() / v.start.ext());
        f[kBankKey] = "its bank " + Amount(v.bank) + " at its turn" + buf;
    }
    if (reads.traits) {
        // Seats of the same traits run together: "the first and the second
        // have all traits 3".
        std::vector<std::pair<std::string, std::vector<std::string>>> groups;
        for (int s : BluffReads(v)) {
            const std::string traits = AllTraitsText(v.styles[static_cast<std::size_t>(s)]);
            if (groups.empty() || groups.back().first != traits) groups.push_back({traits, {}});
            groups.back().second.push_back(SeatName(v, s));
        }
        std::string text;
        for (const auto& [traits, seats] : groups)
            text += (text.empty() ? "" : "; ") + ListText(seats) +
                    (seats.size() > 1 ? " have " : " has ") + traits;
        f[kReadTraitsKey] = text;
    }
    if (reads.cards) {
        std::string text;
        for (int s = 1; s <= kSeats; ++s)
            if (s != v.decider && v.inHandSeats[static_cast<std::size_t>(s)])
                text += (text.empty() ? "" : ", ") + SeatName(v, s) + " holds " +
                        v.cards[static_cast<std::size_t>(s)];
        f[kReadCardsKey] = text;
    }
    if (!row.kind.empty()) f[kBoardKey] = row.hole.empty() ? row.kind : v.board + ", " + row.kind;
    return f;
}

std::string Capitalised(std::string s) {
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}

// --- Measuring ---------------------------------------------------------------

struct Measured {
    std::array<Tally, 4> cells{};
    Facts facts{};
    bool owes = true;
};

// The decider's traits at each level of the column's trait.
std::vector<TStyleRec> Levels(const std::string& trait, const TStyleRec& base) {
    std::vector<TStyleRec> out;
    for (int level = 0; level <= 3; ++level) {
        TStyleRec t = base;
        const auto v = static_cast<std::uint8_t>(level);
        if (trait == "Tight") t.Tight = v;
        if (trait == "Bluff") t.Bluff = v;
        if (trait == "Alert") t.Alert = v;
        if (trait == "Math") t.Math = v;
        if (trait == "Calmness") t.Calmness = v;
        if (trait == "Reading") t.Reading = v;
        if (trait == "Betting") t.Betting = v;
        t.Total = static_cast<std::uint8_t>(t.Tight + t.Bluff + t.Alert + t.Math + t.Calmness +
                                            t.Reading + t.Betting);
        out.push_back(t);
    }
    return out;
}

// A row's cells: the samples at its spot, or the random deals summed (a
// deal whose hand is not of the row's kind is dealt again). The board, and
// the hand of a row on chosen cards, are checked at the decision.
Measured Measure(const TableSpec& table, const Row& row) {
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
    Measured m;
    Spot base = table.make(row);
    if (row.adjust) row.adjust(base);
    const Reads reads = ReadsOf(base.traits, table.trait);
    if (!row.hole.empty()) {
        Spot s = base;
        TurnView view;
        const auto tallies =
            SampleEach(checked(s, true), Levels(table.trait, s.traits), kSamples, 1, &view);
        for (std::size_t k = 0; k < 4; ++k) m.cells[k] = tallies[k];
        if (!view.taken) Mismatch(table.name, row.hand, "the turn never came");
        m.facts = FactsOf(view, table.trait, reads, row);
        m.owes = view.owed > Money();
        return m;
    }
    DealRng rng{Fnv(table.name + "|" + row.hand + "|" + row.kind + "|" + row.deal)};
    bool first = true;
    for (int d = 0, dealt = 0; dealt < row.deals; ++d) {
        Row deal = row;
        RandomDeal(rng, row.kind, row.deal, base.street + 1, deal.hole, deal.board);
        Spot s = table.make(deal);
        s.clock = 1'000'000u + static_cast<std::uint32_t>(d) * 1013u;
        if (row.adjust) row.adjust(s);
        TurnView view;
        const auto tallies = SampleEach(checked(s, false), Levels(table.trait, s.traits),
                                        kDealSamples, static_cast<std::uint32_t>(d) * 7919u, &view);
        if (!view.taken || !fits) continue;
        ++dealt;
        Facts facts = FactsOf(view, table.trait, reads, row);
        facts[kReadCardsKey].clear();
        if (first) {
            m.facts = facts;
            m.owes = view.owed > Money();
            first = false;
        } else if (facts != m.facts) {
            Mismatch(table.name, row.hand, "the spot differs from deal to deal");
        }
        for (std::size_t k = 0; k < 4; ++k) {
            m.cells[k].reached = true;
            for (std::size_t c = 1; c <= 4; ++c) m.cells[k].code[c] += tallies[k].code[c];
            m.cells[k].n += tallies[k].n;
        }
    }
    return m;
}

// The table as the help shows it: its caption line, a blank line, the
// Markdown rows.
std::string TableText(const TableSpec& table) {
    std::vector<Measured> rows;
    for (const Row& row : table.rows) rows.push_back(Measure(table, row));

    std::array<bool, kKeys> varies{};
    for (std::size_t k = 0; k < kKeys; ++k)
        for (const Measured& m : rows) varies[k] = varies[k] || m.facts[k] != rows[0].facts[k];
    bool owes = rows[0].owes;
    for (const Measured& m : rows)
        if (m.owes != owes) Mismatch(table.name, "", "some rows owe and some do not");

    std::string caption;
    for (const auto& [from, to] : kSentences) {
        std::vector<std::string> parts;
        for (std::size_t k = from; k <= to; ++k)
            if (!varies[k] && !rows[0].facts[k].empty())
                parts.push_back((k == kBoardKey ? "the board " : "") + rows[0].facts[k]);
        if (parts.empty()) continue;
        std::string sentence;
        for (std::size_t i = 0; i < parts.size(); ++i)
            sentence += (i == 0 ? "" : from == kStreetKey ? ", " : "; ") + parts[i];
        caption += Capitalised(sentence) + ". ";
    }
    std::vector<std::string> headings;
    for (std::size_t k = 0; k < kKeys; ++k)
        if (varies[k]) headings.push_back(kHeadings[k]);
    if (headings.empty()) headings.push_back("board");

    std::string out = "**Table " + table.name + ".** " + caption +
                      "Each cell: " + (owes ? "fold/call/raise" : "check/bet") +
                      ", times in 100.\n\n";
    out += "| hand | cards | " + ListText(headings) + " |";
    for (int level = 0; level <= 3; ++level)
        out += " " + table.trait + " " + std::to_string(level) + " |";
    out += "\n|---|---|---|---|---|---|---|\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = table.rows[i];
        const std::string cards =
            row.hole.empty() ? "random, " + Thousands(row.deals) + " deals" : row.hole;
        std::string where;
        for (std::size_t k = 0; k < kKeys; ++k)
            if (varies[k] && !rows[i].facts[k].empty())
                where += (where.empty() ? "" : "; ") + rows[i].facts[k];
        out += "| " + row.hand + " | " + cards + " | " + where + " |";
        for (std::size_t level = 0; level < 4; ++level)
            out += " " + Cell(rows[i].cells[level], owes) + " |";
        out += "\n";
    }
    return out;
}

// --- The spots -------------------------------------------------------------

// The scripts of the seats before the decider: the first bets, or checks
// when bets is false, and the seats between call (check).
std::vector<int> Before(int place, bool bets = true) {
    std::vector<int> out;
    for (int seat = 1; seat < place; ++seat)
        out.push_back(seat == 1 && bets ? kDecideStay
                      : seat == 1       ? kDecideDrop
                      : bets            ? kDecideCall
                                        : kDecideDrop);
    return out;
}

// After the flop: players seats, the decider at place; before the street
// the first bets before the flop and everybody calls, on the street the
// first bets (bets false: everybody checks to it) and the seats between
// call.
std::function<Spot(const Row&)> Facing(int street, int players, int place, TStyleRec traits,
                                       TStayRules rules = NoRules(), bool bets = true) {
    return [=](const Row& row) {
        return After(street, players, place, row.hole, row.board, Before(place, bets), traits,
                     rules);
    };
}

// The street of the spot from the row's board: three cards the flop, four
// the turn, five the river.
std::function<Spot(const Row&)> ByBoard(int players, int place, TStyleRec traits,
                                        TStayRules rules = NoRules()) {
    return [=](const Row& row) {
        const int street = static_cast<int>(cardtext::Cards(row.board).size()) - 1;
        return After(street, players, place, row.hole, row.board, Before(place), traits, rules);
    };
}

// Before the flop: players seats, the decider at place; the first bets
// and the seats between call; no stay rule.
std::function<Spot(const Row&)> Preflop(int players, int place, TStyleRec traits) {
    return [=](const Row& row) {
        Spot sp;
        sp.players = players;
        sp.decider = place;
        sp.street = 1;
        sp.hole[static_cast<std::size_t>(place)] = row.hole;
        sp.script[1] = Before(place);
        sp.traits = traits;
        sp.ownRules = true;
        return sp;
    };
}

// The decider moved to place (the hole cards with it), the seats before it
// as in Before.
std::function<void(Spot&)> ToActAt(int place, bool bets = true) {
    return [place, bets](Spot& s) {
        std::swap(s.hole[static_cast<std::size_t>(s.decider)],
                  s.hole[static_cast<std::size_t>(place)]);
        s.decider = place;
        s.script[static_cast<std::size_t>(s.street)] = Before(place, bets);
    };
}

// Table rules: no fixed limits.
void NoFixedLimits(Spot& s) {
    const auto own = s.setup;
    s.setup = [own](PokerVar& pv) {
        if (own) own(pv);
        pv.FixedLimits = 0;
    };
}

// The first seat is yours: it bets before the flop (the others call),
// then plays acts on the spot's street; the first's script entries go.
std::function<void(Spot&)> FirstIsYours(std::vector<std::string> acts) {
    return [acts](Spot& s) {
        s.yours[1] = true;
        s.yourActs = {"+" + std::to_string(20)};
        s.yourActs.insert(s.yourActs.end(), acts.begin(), acts.end());
        s.script[1].clear();
        auto& here = s.script[static_cast<std::size_t>(s.street)];
        if (!here.empty()) here.erase(here.begin());
    };
}

// A stay rule that keeps every hand on the street: one card of TWO or
// higher.
TStayRules KeepsEveryHand(int street) {
    TStayRules r{};
    r[street][1] = {static_cast<std::uint8_t>(street == 1 ? 2 : 1), 2};
    return r;
}

Row R(std::string hand, std::string check, std::string hole, std::string board, std::string kind,
      std::function<void(Spot&)> adjust = {}) {
    return Row{std::move(hand),
               std::move(check),
               std::move(hole),
               std::move(board),
               std::move(kind),
               std::move(adjust),
               "",
               kDeals};
}

// A row over random deals of the board's kind; deal names the hole cards'
// kind ("" any hand), check what the decision must see.
Row Random(std::string hand, std::string check, std::string kind, std::string deal = "",
           int deals = kDeals) {
    return Row{
        std::move(hand), std::move(check), "", "", std::move(kind), {}, std::move(deal), deals};
}

// rows, then more rows.
std::vector<Row> Then(std::vector<Row> rows, const std::vector<Row>& more) {
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

// Any hand over random deals, one row for each kind of board the flop
// rows name.
std::vector<Row> AnyHandOnEachBoard() {
    return {Random("any hand", "", kQuiet), Random("any hand", "", kSuited),
            Random("any hand", "", kStraight), Random("any hand", "", kPaired)};
}

// The flop's rows: the hands a player meets, on a quiet board and beside
// each threat, then any hand over random deals of each kind of board.
std::vector<Row> FlopRows() {
    return Then(
        {R("top pair", "top pair", "Kd 7c", "Ks 9h 4c", kQuiet),
         R("second pair", "second pair", "9c 8d", "Ks 9h 4c", kQuiet),
         R("pocket pair under the top card", "lower pair", "5c 5d", "Kh 9s 2c", kQuiet),
         R("overpair", "overpair", "Qc Qd", "9s 6h 2c", kQuiet),
         R("two overcards", "no pair", "Ac Kd", "9s 6h 2c", kQuiet),
         R("no pair, no draw", "no pair", "7c 3d", "Ks 9h 4c", kQuiet),
         R("flush draw", "no pair +flush draw", "Qh 5h", "Kh 7h 2c", kQuiet),
         R("open straight draw", "no pair +open straight draw", "9c 8d", "Ts 7h 2c", kQuiet),
         R("open straight draw with a gap above", "no pair +inside straight draw", "Tc 9d",
           "Ks Jh 8c", kQuiet),
         R("inside straight draw", "no pair +inside straight draw", "5c 4d", "Kc 7h 3s", kQuiet),
         R("inside straight draw, ace high", "no pair +inside straight draw", "Ac Td", "Ks Qh 4c",
           kQuiet),
         R("four in a row to the ace", "no pair +open straight draw", "Ac Kd", "Qs Jh 4c", kQuiet),
         R("inside straight draw, both cards above the board", "no pair +inside straight draw",
           "Jc 9d", "8s 7h 2c", kQuiet),
         R("top pair", "top pair", "Kd 7c", "Ks 9s 4s", kSuited),
         R("second pair", "second pair", "9c 8d", "Kh 9h 4h", kSuited),
         R("two overcards", "no pair", "Ac Kd", "9h 6h 2h", kSuited),
         R("open straight draw", "no pair +open straight draw", "9c 8d", "Th 7h 2h", kSuited),
         R("top pair", "top pair", "Ac 9d", "Ad Jh Tc", kStraight),
         R("flush draw", "no pair +flush draw", "Ah 5h", "Jh Th 9c", kStraight),
         R("inside straight draw, both cards above the board", "no pair +inside straight draw",
           "Kc Jd", "9s 8h 7c", kStraight),
         R("two pairs, own pair above", "two pairs", "Kc 9d", "Ks 5h 5c", kPaired),
         R("two pairs, own pair below", "two pairs", "Ac 4d", "9s 9h 4c", kPaired),
         R("overpair", "two pairs", "Qc Qd", "5d 5c 4d", kPaired),
         R("trips", "trips", "9c 8d", "9s 9h 4c", kPaired),
         R("flush", "flush", "Ah 5h", "Kh 7h 2h", kSuited),
         R("straight", "straight", "9c 8d", "Tc 7h 6s", kStraight)},
        AnyHandOnEachBoard());
}

// The straight draws over random deals: inside draws on a quiet flop,
// with both cards above the board or not; draws beside three of a suit.
std::vector<Row> StraightDrawRows() {
    return {
        Random("inside straight draw, both cards above the board", "no pair +inside straight draw",
               kQuiet, "inside straight draw, both above"),
        Random("inside straight draw, a card not above the board", "no pair +inside straight draw",
               kQuiet, "inside straight draw, not both above"),
        Random("open straight draw", "no pair +open straight draw", kSuited, "open straight draw"),
        Random("inside straight draw", "no pair +inside straight draw", kSuited,
               "inside straight draw")};
}

// The rows over random deals of the made hands that the levels raise.
std::vector<Row> WithMadeHands(std::vector<Row> rows) {
    for (const char* kind : {kQuiet, kSuited, kStraight})
        rows.push_back(Random("top pair", "top pair +*", kind, "top pair"));
    rows.push_back(Random("overpair", "overpair +*", kQuiet, "overpair"));
    rows.push_back(Random("overpair", "two pairs", kPaired, "overpair"));
    rows.push_back(Random("trips", "trips", kPaired, "trips"));
    return rows;
}

// The hands of the tables before the flop.
using Named = std::pair<const char*, const char*>;
const std::vector<Named> kPreflopHands = {
    {"aces", "Ac Ad"},      {"kings", "Kc Kd"},           {"queens", "Qc Qd"},
    {"jacks", "Jc Jd"},     {"ace-king", "Ac Kd"},        {"ace-queen suited", "Ah Qh"},
    {"king-jack", "Kc Jd"}, {"ten-nine suited", "Th 9h"}, {"ace-ten", "Ac Td"}};

// Its call raised by the third: the first bets, it calls, the third
// raises and the first calls.
void RaisedOnIt(Spot& sp) {
    sp.script[static_cast<std::size_t>(sp.street)] = {kDecideStay, kDecideCall, kDecideRaise};
    sp.turn = 2;
}

// The tables in the order the help shows them.
std::vector<TableSpec> Tables() {
    std::vector<TableSpec> t;
    const TStyleRec none = Traits(0, 0, 0, 0, 0, 0, 0);
    const TStyleRec math1 = Traits(0, 0, 0, 1, 0, 0, 0);

    // --- The weak-hand fold
    {
        TableSpec s{"Weak hands 1", "Betting", Facing(2, 3, 2, math1, OneRule(2, 1, 1, 14)), {}};
        const auto ace = [](std::function<void(Spot&)> adjust) {
            return R("ace high", "no pair", "Ah 5d", "Kc 9s 4d", kQuiet, std::move(adjust));
        };
        const auto yoursBet = [](int amount) {
            return [amount](Spot& sp) {
                NoFixedLimits(sp);
                FirstIsYours({"+" + std::to_string(amount)})(sp);
            };
        };
        s.rows = {ace({}), ace(yoursBet(10)), ace(yoursBet(11)), ace(yoursBet(5)),
                  // Its own bet raised by 5.
                  ace([](Spot& sp) {
                      NoFixedLimits(sp);
                      ToActAt(1)(sp);
                      sp.script[2] = {kDecideStay};
                      sp.turn = 2;
                      sp.yours[2] = true;
                      sp.yourActs = {"call", "+5"};
                  }),
                  // Two raises of 5 before its second turn.
                  ace([](Spot& sp) {
                      NoFixedLimits(sp);
                      ToActAt(3)(sp);
                      sp.yours[1] = sp.yours[2] = true;
                      sp.yourActs = {"+20", "call", "+5", "+5", "+5", "call"};
                      sp.script[1].clear();
                      sp.script[2] = {kDecideCall};
                      sp.turn = 2;
                  })};
        t.push_back(s);
    }

    // --- Tight
    t.push_back({"Tight 1", "Tight", Facing(2, 3, 2, math1, KeepsEveryHand(2)),
                 Then(FlopRows(), {Random("second pair", "second pair +*", kQuiet, "second pair"),
                                   Random("bottom pair", "lower pair +*", kQuiet, "bottom pair"),
                                   Random("pocket pair under the top card, twos to tens",
                                          "lower pair +*", kQuiet, "small pocket pair under"),
                                   Random("pocket pair under the top card, jacks to kings",
                                          "lower pair +*", kQuiet, "big pocket pair under")})});
    t.push_back({"Tight 2", "Tight",
                 Facing(2, 3, 2, Traits(0, 0, 0, 2, 0, 0, 0), KeepsEveryHand(2)),
                 Then(FlopRows(), StraightDrawRows())});
    {
        TableSpec s{"Tight 3", "Tight", Facing(2, 3, 2, math1, KeepsEveryHand(2)), {}};
        for (int owed : {5, 10, 11, 20})
            s.rows.push_back(R("pocket pair under the top card", "lower pair", "5c 5d", "Kh 9s 2c",
                               kQuiet, [owed](Spot& sp) {
                                   NoFixedLimits(sp);
                                   FirstIsYours({"+" + std::to_string(owed)})(sp);
                               }));
        t.push_back(s);
    }
    {
        TableSpec s{"Tight 4", "Tight", Preflop(3, 3, math1), {}};
        const std::vector<Named> hands = {{"ten-nine", "Tc 9d"},  {"ace-five suited", "Ah 5h"},
                                          {"seven-six", "7c 6d"}, {"pocket fives", "5c 5d"},
                                          {"king-jack", "Kc Jd"}, {"pocket nines", "9c 9d"}};
        for (const auto& [name, hole] : hands)
            s.rows.push_back(R(name, "", hole, "", "", [](Spot& sp) {
                sp.script[1] = {kDecideStay, kDecideRaise};
            }));
        for (const auto& [name, hole] : hands)
            s.rows.push_back(R(name, "", hole, "", "", [](Spot& sp) {
                sp.script[1] = {kDecideStay, kDecideRaise, kDecideRaise, kDecideRaise};
                sp.turn = 2;
            }));
        // Six players: the first bets, the second raises, the seats between
        // call.
        for (std::size_t h = 0; h < 2; ++h)
            for (int place = 3; place <= 6; ++place)
                s.rows.push_back(R(hands[h].first, "", hands[h].second, "", "", [place](Spot& sp) {
                    sp.players = 6;
                    ToActAt(place)(sp);
                    sp.script[1][1] = kDecideRaise;
                }));
        t.push_back(s);
    }
    t.push_back({"Tight 5",
                 "Tight",
                 Facing(4, 3, 2, none),
                 {R("two pairs, kings up", "two pairs", "Kc 8d", "Kh 8c 3d 2s Jd", kTwoTwo),
                  R("two pairs, kings up", "two pairs", "Kc 8d", "Kh 8h 3h 2s Jd", kSuited),
                  R("two pairs, kings up", "two pairs", "Kc 8d", "Kh 8c Td 2s Jd", kStraight),
                  R("two pairs, kings up", "two pairs", "Kc 8d", "Kh 8c 3d 3s Jd", kPaired),
                  R("two pairs, jacks up", "two pairs", "Jc 8d", "Kh 8c 3d 2s Jd", kTwoTwo),
                  R("trips", "trips", "8s 8d", "Kh 8c 3d 2s Jd", kTwoTwo)}});
    {
        // Tight 1's hold with Reading 3 and after a raise; the others'
        // cards chosen, as a reading player could look at them.
        const auto others = [](std::function<void(Spot&)> more) {
            return [more](Spot& sp) {
                sp.hole[1] = "Qc Td";
                sp.hole[3] = "6c 5s";
                if (more) more(sp);
            };
        };
        const auto reading3 = [](Spot& sp) { sp.traits.Reading = 3; };
        t.push_back(
            {"Tight 6",
             "Tight",
             Facing(4, 3, 2, none),
             {R("two pairs, kings up", "two pairs", "Kc 8d", "Kh 8c 3d 2s Jd", kTwoTwo, others({})),
              R("two pairs, kings up", "two pairs", "Kc 8d", "Kh 8c 3d 2s Jd", kTwoTwo,
                others(reading3)),
              R("two pairs, kings up", "two pairs", "Kc 8d", "Kh 8c 3d 2s Jd", kTwoTwo,
                others(RaisedOnIt)),
              R("trips", "trips", "8s 8d", "Kh 8c 3d 2s Jd", kTwoTwo, others({})),
              R("trips", "trips", "8s 8d", "Kh 8c 3d 2s Jd", kTwoTwo, others(reading3)),
              R("trips", "trips", "8s 8d", "Kh 8c 3d 2s Jd", kTwoTwo, others(RaisedOnIt))}});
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
    // riverNoPair with one more row, at the end of its chosen cards.
    const auto withRow = [&](const Row& row) {
        std::vector<Row> rows = riverNoPair;
        rows.insert(rows.begin() + 4, row);
        return rows;
    };
    t.push_back({"Bluff 1", "Bluff", Facing(4, 2, 2, math1),
                 withRow(R("no pair", "no pair", "7c 6d", "Kh 8s 3d 2c Jd", kTwoTwo, [](Spot& sp) {
                     sp.script[4] = {kDecideStay, kDecideRaise, kDecideRaise};
                     sp.turn = 2;
                 }))});
    t.push_back({"Bluff 2", "Bluff", Facing(4, 3, 2, math1),
                 withRow(R("no pair", "no pair", "7c 6d", "Kh 8s 3d 2c Jd", kTwoTwo, RaisedOnIt))});
    t.push_back({"Bluff 3",
                 "Bluff",
                 Facing(4, 4, 2, math1),
                 {riverNoPair.begin(), riverNoPair.begin() + 4}});
    {
        // Last to act, checked to; the others give no reason to bluff.
        const auto quietOthers = [](Spot& sp) {
            ToActAt(3, false)(sp);
            sp.setup = [](PokerVar& pv) {
                pv.Styles[1] = pv.Styles[2] = Traits(1, 3, 3, 3, 3, 3, 3);
            };
        };
        t.push_back(
            {"Bluff 4",
             "Bluff",
             Facing(4, 3, 1, Traits(0, 0, 0, 1, 0, 0, 1), NoRules(), false),
             {R("no pair", "no pair", "7c 6d", "Kh 8s 3d 2c Jd", kTwoTwo),
              R("no pair", "no pair", "7c 6d", "Kh 8h 2h 3c Jd", kSuited, ToActAt(3, false)),
              R("no pair", "no pair", "7c 6d", "Kh 8s 3d 2c Jd", kTwoTwo, ToActAt(3, false)),
              R("no pair", "no pair", "7c 6d", "Kh 8h 2h 3c Jd", kSuited, quietOthers),
              R("no pair", "no pair", "7c 6d", "Kh 8s 3d 2c Jd", kTwoTwo, quietOthers)}});
    }
    t.push_back({"Bluff 5",
                 "Bluff",
                 ByBoard(2, 2, math1),
                 {R("no pair", "no pair", "7c 6d", "Kh 8s 3d", kQuiet),
                  R("no pair", "no pair", "7c 6d", "Kh 8s 3d Jc", kQuiet)}});

    // --- Alert
    t.push_back(
        {"Alert 1", "Alert", Facing(2, 3, 2, Traits(3, 0, 0, 1, 0, 0, 1), KeepsEveryHand(2)),
         Then({R("ace high", "no pair", "Ah 5d", "Kc 9s 4d", kQuiet),
               R("pocket pair under the top card", "lower pair", "5c 5d", "Kh 9s 2c", kQuiet),
               R("second pair", "second pair", "9c 8d", "Kh 9h 4h", kSuited)},
              AnyHandOnEachBoard())});
    t.push_back(
        {"Alert 2", "Alert", Facing(2, 3, 2, math1),
         Then({R("top pair", "top pair", "Kd 7c", "Ks 9h 4c", kQuiet),
               R("overpair", "overpair", "Qc Qd", "9s 6h 2c", kQuiet),
               R("flush draw", "no pair +flush draw", "Qh 5h", "Kh 7h 2c", kQuiet),
               R("open straight draw", "no pair +open straight draw", "9c 8d", "Ts 7h 2c", kQuiet)},
              AnyHandOnEachBoard())});

    // --- Math
    t.push_back({"Math 1", "Math", Facing(2, 3, 2, none), Then(FlopRows(), StraightDrawRows())});
    t.push_back({"Math 2", "Math", Facing(2, 3, 2, Traits(3, 0, 0, 0, 0, 0, 0)),
                 Then(FlopRows(), StraightDrawRows())});
    {
        TableSpec s{"Math 3", "Math", ByBoard(2, 2, none), {}};
        // The pot before the bet from the antes: heads-up, 40 go in before
        // the flop and nothing on the flop besides.
        const auto pot = [](int before) {
            return [before](Spot& sp) {
                sp.setup = [before](PokerVar& pv) {
                    pv.BetLimits.Ante = Money((before - 40) / 2.0);
                };
            };
        };
        const struct {
            const char* hand;
            const char* check;
            const char* hole;
            const char* board;
            const char* kind;
            int pots[2];
        } cases[] = {
            {"nut flush draw", "no pair +flush draw", "Ah 5h", "Kh 7h 2c", kQuiet, {85, 90}},
            {"open straight draw",
             "no pair +open straight draw",
             "9c 8d",
             "Ts 7h 2c",
             kQuiet,
             {115, 120}},
            {"nut flush draw", "no pair +flush draw", "Ah 5h", "Kh 7h 2c 9s", kTwoTwo, {155, 160}},
            {"open straight draw",
             "no pair +open straight draw",
             "9c 8d",
             "Ts 7h 2c 3s",
             kTwoTwo,
             {195, 200}},
        };
        for (const auto& c : cases)
            for (int p : c.pots)
                s.rows.push_back(R(c.hand, c.check, c.hole, c.board, c.kind, pot(p)));
        t.push_back(s);
    }
    {
        // Math 0 with nothing owed, at each place of three (checked to).
        TableSpec s{"Math 4", "Tight", Facing(2, 3, 1, none, NoRules(), false), {}};
        s.rows = {
            R("the board's trips", "trips", "7c 6d", "9s 9h 9c", kPaired),
            R("the board's two pairs", "two pairs", "7c 6d", "9s 9h 4c 4d", kPaired, [](Spot& sp) {
                sp.street = 3;
                sp.script[3] = {};
            })};
        for (int place = 1; place <= 3; ++place)
            for (const char* kind : {kQuiet, kSuited, kStraight, kPaired, kTwoTwo}) {
                Row r = Random("any hand", "", kind, "", 10000);
                r.adjust = ToActAt(place, false);
                s.rows.push_back(r);
            }
        t.push_back(s);
    }

    // --- Calmness
    {
        TableSpec s{"Calmness 1", "Calmness", Facing(2, 3, 2, none), {}};
        const struct {
            int stakes;
            int riverLimit;
        } banks[] = {{2000, 20}, {1600, 20}, {1400, 20}, {2450, 20},
                     {2650, 20}, {900, 100}, {600, 100}, {3450, 100}};
        for (const auto& b : banks) {
            const int stakes = b.stakes, limit = b.riverLimit;
            s.rows.push_back(R("flush draw", "no pair +flush draw", "Ah 5h", "Kh 7h 2c", kQuiet,
                               [stakes, limit](Spot& sp) {
                                   sp.setup = [stakes, limit](PokerVar& pv) {
                                       pv.BetLimits.Limit4 = Money(limit);
                                       pv.Stakes[2] = Money(stakes);
                                   };
                               }));
        }
        t.push_back(s);
    }

    // --- Reading
    {
        TableSpec s{"Reading 1", "Reading", ByBoard(3, 2, math1), {}};
        const auto holds = [](const char* first, const char* third) {
            return [first, third](Spot& sp) {
                sp.hole[1] = first;
                sp.hole[3] = third;
            };
        };
        s.rows = {
            R("two pairs, kings up", "two pairs", "Kc 8d", "Kh 8h 3h 2s Jd", kSuited,
              holds("Ah 4h", "7c 6s")),
            R("two pairs, kings up", "two pairs", "Kc 8d", "Kh 8h 3h 2s", kSuited,
              holds("Ah 4h", "7c 6s")),
            R("top pair", "top pair", "Kc 8d", "Kh 9h 3h", kSuited, holds("Ah 4h", "7c 6s")),
            R("ace high", "no pair", "Ac 5d", "Kh 8h 3h 2s Jd", kSuited, holds("Qc 4d", "7c 6s")),
            R("ace high", "no pair", "Ac 5d", "Kh 8h 3h 2s Jd", kSuited, holds("Qc 4d", "Tc Td"))};
        t.push_back(s);
    }
    {
        // The river: second pair against the first's top pair, raised.
        TableSpec s{"Reading 2", "Reading", ByBoard(3, 2, math1), {}};
        const auto raises = [](int n) {
            return [n](Spot& sp) {
                sp.hole[1] = "Kd Qc";
                sp.hole[3] = "6c 5c";
                auto& script = sp.script[4];
                script = {kDecideStay};
                if (n >= 1) script.insert(script.end(), {kDecideCall, kDecideRaise});
                if (n >= 2) script.push_back(kDecideRaise);
                if (n >= 3) script.insert(script.end(), {kDecideCall, kDecideRaise});
                sp.turn = n == 0 ? 1 : n == 3 ? 3 : 2;
            };
        };
        for (int n = 0; n <= 3; ++n)
            s.rows.push_back(
                R("second pair", "second pair", "Tc 9d", "Ks Th 8c 3d 2h", kTwoTwo, raises(n)));
        for (int n = 0; n <= 3; ++n)
            s.rows.push_back(R("two pairs, tens up", "two pairs", "Tc 9d", "Ks Th 8c 3d 3h",
                               kPaired, raises(n)));
        t.push_back(s);
    }

    // --- Betting
    const std::vector<Row> nothingOwedRows =
        Then({R("top pair", "top pair", "Kd 7c", "Ks 9h 4c", kQuiet),
              R("two overcards", "no pair", "Ac Kd", "9s 6h 2c", kQuiet),
              R("no pair", "no pair", "7c 6d", "Ks 9h 4c", kQuiet),
              R("no pair", "no pair", "7c 6d", "Ks 9s 4s", kSuited),
              R("no pair", "no pair", "4c 3d", "Ts 9h 7c", kStraight),
              R("no pair", "board pair", "7c 6d", "Ks 9h 9c", kPaired)},
             AnyHandOnEachBoard());
    t.push_back(
        {"Betting 1", "Betting", Facing(2, 3, 1, math1, NoRules(), false), nothingOwedRows});
    t.push_back({"Betting 2", "Betting",
                 Facing(2, 3, 1, Traits(3, 0, 0, 1, 0, 0, 0), NoRules(), false), nothingOwedRows});
    t.push_back(
        {"Betting 3", "Betting", Facing(2, 3, 1, Traits(3, 0, 0, 0, 0, 0, 0), NoRules(), false),
         Then(nothingOwedRows, {R("the board's trips", "trips", "7c 6d", "9s 9h 9c", kPaired)})});
    {
        TableSpec s{"Betting 4", "Betting", Preflop(6, 2, math1), {}};
        for (int place : {2, 3, 4, 6})
            for (const auto& [name, hole] : kPreflopHands)
                s.rows.push_back(R(name, "", hole, "", "", ToActAt(place)));
        t.push_back(s);
    }
    {
        // The pairs again with Math 2 and Math 3.
        TableSpec s{"Betting 5", "Betting", Preflop(6, 2, math1), {}};
        for (int math = 2; math <= 3; ++math)
            for (int place : {2, 3, 4, 6})
                for (std::size_t h = 1; h < 4; ++h)
                    s.rows.push_back(R(kPreflopHands[h].first, "", kPreflopHands[h].second, "", "",
                                       [math, place](Spot& sp) {
                                           sp.traits.Math = static_cast<std::uint8_t>(math);
                                           ToActAt(place)(sp);
                                       }));
        t.push_back(s);
    }
    t.push_back({"Betting 6", "Betting", Facing(2, 3, 2, math1), WithMadeHands(FlopRows())});
    t.push_back({"Betting 7", "Betting", Facing(2, 3, 2, Traits(0, 0, 0, 2, 0, 0, 0)),
                 WithMadeHands(FlopRows())});
    {
        // Top pair facing the first's bet, by the number of players and the
        // place to act.
        TableSpec s{"Betting 8", "Betting", Facing(2, 3, 2, math1), {}};
        const struct {
            int players, place;
        } places[] = {{2, 2}, {3, 2}, {3, 3}, {5, 2}, {5, 3}, {5, 4}, {5, 5}};
        for (const auto& p : places) {
            const int players = p.players, place = p.place;
            s.rows.push_back(
                R("top pair", "top pair", "Kd 7c", "Ks 9h 4c", kQuiet, [players, place](Spot& sp) {
                    sp.players = players;
                    ToActAt(place)(sp);
                }));
        }
        t.push_back(s);
    }
    t.push_back({"Betting 9", "Betting", Facing(3, 3, 2, math1),
                 Then({R("trips of jacks", "trips", "Jc Jd", "Js 8h 3c 2d", kQuiet),
                       R("trips of tens", "trips", "Tc Td", "Ts 8h 3c 2d", kQuiet),
                       R("trips of jacks", "trips", "Jc Jd", "Js 8h 3c 2d", kQuiet, RaisedOnIt),
                       R("trips of tens", "trips", "Tc Td", "Ts 8h 7c 2d", kStraight),
                       R("straight, jack high", "straight", "Jc 9d", "Ts 8h 7c 2d", kStraight),
                       R("top pair", "top pair", "Kc 7d", "Ks 8h 3c 2d", kQuiet),
                       R("flush draw", "no pair +flush draw", "Ah 5h", "Kh 7h 2c 9s", kTwoTwo)},
                      AnyHandOnEachBoard())});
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
