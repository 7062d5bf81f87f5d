// Topics 170 and 175: how rig patterns meet the deck, and how hole-card
// class patterns match. The deals are the program's own: StartHand draws
// every pattern from the shuffled deck exactly as a rigged game does, the
// clock stepping 17 milliseconds a hand; the classes are matched by the
// class table's own matcher.

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/deck.h"
#include "engine/seats.h"
#include "game/defaults.h"
#include "help_figures.h"
#include "reports/classes.h"
#include "support.h"
#include "tests/support/fake_ui.h"

namespace {

// Each Count, Share, Spread and Top call deals or divides by this many hands unless a count is
// passed.
constexpr int kDeals = 100000;
// Index of the board in RigRecord.Kinds; entries 1 to 10 are seats, so one map keyed by entry rigs
// seats and board alike.
constexpr int kBoard = 11;

using Cards = std::vector<TCardRec>;

// One rigged table reused by every figure: Rig sets the patterns, Deal plays out a deal's cards,
// and Seat, Board and Drawn read the result. The deck and clock are never rebuilt, so each figure
// starts wherever the one before left them.
class RigTable {
public:
    // The start time is what makes runs differ. MissFigures builds three tables with different
    // values to get three independent million-deal runs.
    explicit RigTable(std::uint32_t startMillis = 45'296'789) : ft_(startMillis, 17) {
        PokerVar& pv = ft_.pv();
        // Every seat is marked as playing before the defaults and the dealer are set, so a pattern
        // for any seat 1 to 10 has a seat to deal to.
        pv.Playing.fill(1);
        SetDefaults(ft_.table);
        PickDealer(pv);
        pv.AutoPlay.fill(1);
        pv.ShowTable = 0;
        pv.RiggedGame = 1;
        // With kinds on, the Kinds strings set by Rig are what StartHand draws from the deck.
        pv.RiggedKindsOn = 1;
        // The deck is built and shuffled once here; each Deal then draws from it through
        // StartHand.
        NewDeck(ft_.table);
        ShuffleDeck(ft_.table);
    }
    // Patterns for the seats 1..10 and the board (11); the others empty.
    void Rig(const std::map<int, const char*>& patterns) {
        // All eleven entries are cleared first, so patterns from the previous figure do not carry
        // over; only the map's keys are then set.
        for (int k = 1; k <= kBoard; ++k) ft_.pv().RigRecord.Kinds[k] = "";
        for (const auto& [k, p] : patterns) ft_.pv().RigRecord.Kinds[k] = p;
    }
    // One deal: the hole cards and the whole board.
    void Deal() {
        StartHand(ft_.table);
        DealCards(ft_.table, 3);
        DealCards(ft_.table, 1);
        DealCards(ft_.table, 1);
        // The fake UI log is cleared after every deal so it does not grow across 100,000 or a
        // million deals.
        ft_.fake.log.clear();
    }
    // Hole cards are stored 1-based, so the seat's two cards are entries 1 and 2, returned in
    // dealt order.
    Cards Seat(int s) const { return {ft_.table.pv.SeatCards[s][1], ft_.table.pv.SeatCards[s][2]}; }
    // Copies every board entry; the key functions look only at the first n cards they need.
    Cards Board() const { return Cards(ft_.table.pv.Board.begin(), ft_.table.pv.Board.end()); }
    // The pattern of entry k found cards in this deal.
    bool Drawn(int k) const {
        const PokerVar& pv = ft_.table.pv;
        // A rank of 0 in the first rigged card means the entry's pattern drew nothing this deal.
        return k == kBoard ? pv.RigBoard[1].Rank != 0 : pv.RigHole[k][1].Rank != 0;
    }

private:
    FakeTable ft_;
};

// Ranks in dealt order with no separator, such as "AA". RankChars is indexed from the deuce, so
// rank 2 reads index 0 and rank 14 reads index 12.
std::string RankText(const Cards& c, std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n && i < c.size(); ++i) s += RankChars[c[i].Rank - 2];
    return s;
}
// The ranks, highest first, as "A-Q-J-T".
std::string Ranks(Cards c, std::size_t n) {
    // The cut to the first n cards comes before the sort, so later cards never enter the key. A
    // board 5, 8, 2, J with n = 3 gives "8-5-2". The vector is taken by value, so the caller's
    // order is kept.
    c.resize(std::min(n, c.size()));
    std::sort(c.begin(), c.end(),
              [](const TCardRec& a, const TCardRec& b) { return a.Rank > b.Rank; });
    std::string s;
    for (const TCardRec& x : c) s += (s.empty() ? "" : "-") + std::string(1, RankChars[x.Rank - 2]);
    return s;
}
// Requires at least n cards. With n of 0 or 1 the loop does not run and the result is true.
bool OneSuit(const Cards& c, std::size_t n) {
    for (std::size_t i = 1; i < n; ++i)
        if (c[i].Suit != c[0].Suit) return false;
    return true;
}

// Deals kDeals hands with the patterns and counts a key of each.
std::map<std::string, long> Count(RigTable& t, const std::map<int, const char*>& patterns,
                                  const std::function<std::string(RigTable&)>& key,
                                  int deals = kDeals) {
    // Each deal adds exactly one to one key, so the counts always sum to deals.
    t.Rig(patterns);
    std::map<std::string, long> counts;
    for (int i = 0; i < deals; ++i) {
        t.Deal();
        ++counts[key(t)];
    }
    return counts;
}

std::string Share(const std::map<std::string, long>& counts, const std::string& key,
                  int deals = kDeals, int decimals = 1) {
    // A key that never came counts as 0, so an outcome absent from the map prints as a zero share.
    const auto it = counts.find(key);
    return Percent(it == counts.end() ? 0 : it->second, deals, decimals);
}

// "min 18.9% (K-high), max 21.0% (T-high), 5 kinds".
std::string Spread(const std::map<std::string, long>& counts, int deals = kDeals) {
    // An empty map would leave minmax_element returning end, so it is answered before the call.
    if (counts.empty()) return "none";
    // On ties, minmax_element returns the first smallest and the last largest in the map's key
    // order.
    auto [lo, hi] =
        std::minmax_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; });
    return "least " + Percent(lo->second, deals) + " (" + lo->first + "), most " +
           Percent(hi->second, deals) + " (" + hi->first + "), " + std::to_string(counts.size()) +
           " kinds";
}

std::string Top(const std::map<std::string, long>& counts, int n, int deals = kDeals) {
    // Sorted by count, largest first; std::sort is not stable, so keys with equal counts may come
    // out in any order.
    std::vector<std::pair<std::string, long>> v(counts.begin(), counts.end());
    std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::string out;
    for (int i = 0; i < n && i < static_cast<int>(v.size()); ++i)
        out += (out.empty() ? "" : ", ") + v[static_cast<std::size_t>(i)].first + " " +
               Percent(v[static_cast<std::size_t>(i)].second, deals);
    return out;
}

void LeanFigures(RigTable& t) {
    ItemHeading("Why the deals lean to low cards: 100,000 deals a pattern");
    // Builds a key from the first n board cards, highest rank first, adding " one suit" only when
    // asked and all n share a suit. A flop of 4h 3h 2h with suited set gives "4-3-2 one suit".
    auto board = [](std::size_t n, bool suited) {
        return [n, suited](RigTable& r) {
            const Cards b = r.Board();
            return Ranks(b, n) + (suited && OneSuit(b, n) ? " one suit" : "");
        };
    };
    auto seat = [](RigTable& r) { return Ranks(r.Seat(1), 2); };

    auto c = Count(t, {{kBoard, "FFFFF"}}, board(5, true));
    std::printf("`FFFFF` (board): 6-5-4-3-2 of one suit %s; most often: %s\n",
                Share(c, "6-5-4-3-2 one suit").c_str(), Top(c, 3).c_str());
    c = Count(t, {{kBoard, "FFF"}}, board(3, true));
    std::printf("`FFF` (board): a flop of 4-3-2 of one suit %s; most often: %s\n",
                Share(c, "4-3-2 one suit").c_str(), Top(c, 3).c_str());
    c = Count(t, {{kBoard, "RRrr"}}, board(4, false));
    std::printf("`RRrr` (board): threes and deuces %s, aces and sevens %s; %s\n",
                Share(c, "3-3-2-2").c_str(), Share(c, "A-A-7-7").c_str(), Spread(c).c_str());
    c = Count(t, {{kBoard, "AIII"}}, board(4, false));
    std::printf("`AIII` (board): %s\n", Top(c, 4).c_str());
    c = Count(t, {{kBoard, "SSss"}}, [](RigTable& r) {
        const Cards b = r.Board();
        // The key depends only on the second and third cards. Board 9, 8, 7, 6 has second 8 and
        // third 7 = 8 - 1, so it is "four in a row". Third equal to second gives "sharing a rank";
        // anything else gives "two separate runs".
        const int second = b[1].Rank, third = b[2].Rank;
        return std::string(third == second       ? "sharing a rank"
                           : third == second - 1 ? "four in a row"
                                                 : "two separate runs");
    });
    std::printf("`SSss` (board): two separate runs %s, sharing a rank %s, four in a row %s\n",
                Share(c, "two separate runs").c_str(), Share(c, "sharing a rank").c_str(),
                Share(c, "four in a row").c_str());
    // Each pattern is rigged to seat 1 alone and keyed by its two ranks, high first, so a
    // three-deuce deal reads "3-2".
    for (const char* p : {"FF", "Rr", "II"}) {
        c = Count(t, {{1, p}}, seat);
        std::printf("`%s` (seat): three-deuce %s; most often: %s\n", p, Share(c, "3-2").c_str(),
                    Top(c, 3).c_str());
    }

    ItemHeading("Patterns whose first card decides the rest: the share of each first rank");
    // The key is the rank letter of the first board card, or of seat 1's first hole card.
    auto first = [](bool isBoard) {
        return [isBoard](RigTable& r) {
            return std::string(1, RankChars[(isBoard ? r.Board() : r.Seat(1))[0].Rank - 2]);
        };
    };
    // The entry number decides both where the pattern goes and which first card is read.
    for (const auto& [k, p] : std::vector<std::pair<int, const char*>>{
             {1, "RR"}, {kBoard, "RRR"}, {1, "SS"}, {kBoard, "SSSSS"}}) {
        c = Count(t, {{k, p}}, first(k == kBoard));
        std::printf("`%s` (%s): first card %s\n", p, k == kBoard ? "board" : "seat",
                    Spread(c).c_str());
    }

    ItemHeading("How to get high cards");
    c = Count(t, {{kBoard, "GTSSSS"}}, board(5, false));
    std::printf("`GTSSSS` (board): %s\n", Spread(c).c_str());
    c = Count(t, {{kBoard, "GJPLTP"}}, board(4, false));
    std::printf("`GJPLTP` (board): %s\n", Spread(c).c_str());
}

void AlternativeFigures(RigTable& t) {
    ItemHeading("Alternatives: which one comes");
    // Dealt order is kept, so a pair reads as two equal letters such as "KK".
    auto pair = [](RigTable& r) { return RankText(r.Seat(1), 2); };
    auto c = Count(t, {{1, "AA,KK,QQ"}}, pair);
    std::printf("`AA,KK,QQ` (seat): aces %s, kings %s, queens %s\n", Share(c, "AA").c_str(),
                Share(c, "KK").c_str(), Share(c, "QQ").c_str());
    c = Count(t, {{1, "AA,KK"}}, pair);
    std::printf("`AA,KK` (seat): aces %s, kings %s\n", Share(c, "AA").c_str(),
                Share(c, "KK").c_str());
    c = Count(t, {{1, "GTGT"}}, [](RigTable& r) {
        const Cards s = r.Seat(1);
        return s[0].Rank == s[1].Rank ? RankText(s, 2) : std::string("no pair");
    });
    // Totals every key except "no pair", giving the deals with any pair out of kDeals.
    long pairs = 0;
    for (const auto& [k, n] : c) pairs += k == "no pair" ? 0 : n;
    std::printf("`GTGT` (seat): a pair %s; pairs: %s\n", Percent(pairs, kDeals).c_str(),
                Top(c, 6).c_str());
}

void MissFigures(RigTable& t) {
    ItemHeading("Patterns that come away with nothing, and earlier seats first");
    // Only the board is checked; the seats' patterns compete for the same cards.
    auto boardDrawn = [](RigTable& r) { return std::string(r.Drawn(kBoard) ? "drawn" : "none"); };
    auto c = Count(t, {{1, "JJ"}, {2, "JJ"}, {kBoard, "AIII"}}, boardDrawn);
    std::printf("`JJ` for seats 1 and 2, `AIII` on the board: the board got no cards %s\n",
                Share(c, "none").c_str());
    // The share moves by a few tenths from one 100,000 to the next: three
    // runs of a million deals, each from another time of day.
    constexpr int kMillion = 1000000;
    std::printf("  the same, three runs of 1,000,000 deals:");
    // Each run gets its own table and start time. The share is taken against kMillion, not the
    // default kDeals.
    for (std::uint32_t start : {45'296'789u, 12'345'678u, 67'890'123u}) {
        RigTable run(start);
        const auto m = Count(run, {{1, "JJ"}, {2, "JJ"}, {kBoard, "AIII"}}, boardDrawn, kMillion);
        std::printf(" %s", Share(m, "none", kMillion).c_str());
    }
    std::printf("\n");
    std::map<int, const char*> pairs;
    // Every seat AllSeats yields gets "RR", then the board gets "RRR".
    for (int s : AllSeats()) pairs[s] = "RR";
    pairs[kBoard] = "RRR";
    c = Count(t, pairs, boardDrawn);
    std::printf("`RR` for all ten seats, `RRR` on the board: the board got no cards %s\n",
                Share(c, "none").c_str());
    // The key joins seats 1 and 2 with seat 3's result. When all three draw, the prefix is empty
    // and the key is just "3 drawn".
    c = Count(t, {{1, "AA"}, {2, "AA"}, {3, "AA"}}, [](RigTable& r) {
        return std::string(r.Drawn(1) && r.Drawn(2) ? "" : "1 or 2 missed ") +
               (r.Drawn(3) ? "3 drawn" : "3 none");
    });
    std::printf("`AA` for seats 1, 2 and 3: %s\n", Top(c, 3).c_str());
    // Ranks sorts highest first and the ace is rank 14, so a five-to-ace run is counted under
    // "A-5-4-3-2".
    c = Count(t, {{kBoard, "SSSSS"}}, [](RigTable& r) { return Ranks(r.Board(), 5); });
    std::printf("`SSSSS` (board): 5-4-3-2-A %s (%s kinds)\n", Share(c, "A-5-4-3-2").c_str(),
                std::to_string(c.size()).c_str());
    c = Count(t, {{1, "SS"}}, [](RigTable& r) { return Ranks(r.Seat(1), 2); });
    // The lowest hand is printed only if the "3-2" key came at all.
    std::printf("`SS` (seat): ace-deuce %s; lowest: %s\n", Share(c, "A-2").c_str(),
                c.count("3-2") ? ("3-2 " + Share(c, "3-2")).c_str() : "none");
}

// The worked examples of topic 170: how often each deal has the shape the
// table gives it, over 10,000 deals.
void ExampleFigures(RigTable& t) {
    ItemHeading("Worked examples: deals with the shape given, of 10,000");
    // Each example deals 10,000 hands on the shared table, which goes on from where MissFigures
    // left it.
    constexpr int kExamples = 10000;
    auto rank = [](const TCardRec& c) { return static_cast<int>(c.Rank); };
    // Each example holds a pattern, whether it rigs the board or seat 1, and a test on the cards
    // in dealt order.
    struct Example {
        const char* pattern;
        bool board;
        std::function<bool(const Cards&)> shape;
    };
    const std::vector<Example> examples = {
        {"AK", false, [&](const Cards& c) { return rank(c[0]) == 14 && rank(c[1]) == 13; }},
        {"A$K", false,
         [&](const Cards& c) {
             return rank(c[0]) == 14 && rank(c[1]) == 13 && c[0].Suit == c[1].Suit;
         }},
        {"A~K", false,
         [&](const Cards& c) {
             return rank(c[0]) == 14 && rank(c[1]) == 13 && c[0].Suit != c[1].Suit;
         }},
        {"$T9", false,
         [&](const Cards& c) {
             return rank(c[0]) == 10 && rank(c[1]) == 9 && c[0].Suit == c[1].Suit;
         }},
        {"RR", false, [&](const Cards& c) { return rank(c[0]) == rank(c[1]); }},
        {"AP", false, [&](const Cards& c) { return rank(c[0]) == 14 && rank(c[1]) == 14; }},
        {"G9P", false, [&](const Cards& c) { return rank(c[0]) == rank(c[1]) && rank(c[0]) >= 9; }},
        {"L8P", false, [&](const Cards& c) { return rank(c[0]) == rank(c[1]) && rank(c[0]) <= 8; }},
        {"SS", false, [&](const Cards& c) { return rank(c[0]) == rank(c[1]) + 1; }},
        {"72", false, [&](const Cards& c) { return rank(c[0]) == 7 && rank(c[1]) == 2; }},
        {"$65", false,
         [&](const Cards& c) {
             return rank(c[0]) == 6 && rank(c[1]) == 5 && c[0].Suit == c[1].Suit;
         }},
        {"44", false, [&](const Cards& c) { return rank(c[0]) == 4 && rank(c[1]) == 4; }},
        {"L3", false, [&](const Cards& c) { return rank(c[0]) <= 3; }},
        {"FF", false, [&](const Cards& c) { return c[0].Suit == c[1].Suit; }},
        {"AF", false, [&](const Cards& c) { return rank(c[0]) == 14 && c[0].Suit == c[1].Suit; }},
        {"FFF", true, [&](const Cards& c) { return OneSuit(c, 3); }},
        {"RRR", true,
         [&](const Cards& c) { return rank(c[0]) == rank(c[1]) && rank(c[1]) == rank(c[2]); }},
        {"SSSSS", true,
         [&](const Cards& c) {
             for (int i = 1; i < 5; ++i)
                 if (rank(c[static_cast<std::size_t>(i)]) != rank(c[0]) - i) return false;
             // Each card must be one rank below the card before it. The first card must be at
             // least 6, so 9-8-7-6-5 passes; a run starting from 5 would need rank 1, which never
             // occurs.
             return rank(c[0]) >= 6;
         }},
        {"FFFFF", true, [&](const Cards& c) { return OneSuit(c, 5); }},
        {"RRrr", true,
         [&](const Cards& c) {
             return rank(c[0]) == rank(c[1]) && rank(c[2]) == rank(c[3]) && rank(c[0]) > rank(c[2]);
         }},
        {"RRRrr", true,
         [&](const Cards& c) {
             return rank(c[0]) == rank(c[1]) && rank(c[1]) == rank(c[2]) &&
                    rank(c[3]) == rank(c[4]) && rank(c[0]) > rank(c[3]);
         }},
        {"AIII", true,
         [&](const Cards& c) {
             // The set drops repeats, so size 3 means three different ranks. The bounds keep all
             // three between 10 and 13.
             std::set<int> r{rank(c[1]), rank(c[2]), rank(c[3])};
             return rank(c[0]) == 14 && r.size() == 3 && *r.begin() >= 10 && *r.rbegin() <= 13;
         }},
        {"GJGJ,L5", true,
         [&](const Cards& c) { return (rank(c[0]) >= 11 && rank(c[1]) >= 11) || rank(c[0]) <= 5; }},
    };
    for (const Example& e : examples) {
        // Rig clears every other entry, so only this pattern is active.
        t.Rig({{e.board ? kBoard : 1, e.pattern}});
        int fits = 0;
        for (int i = 0; i < kExamples; ++i) {
            t.Deal();
            // The bool adds as 0 or 1.
            fits += e.shape(e.board ? t.Board() : t.Seat(1));
        }
        std::printf("`%s` (%s): %s\n", e.pattern, e.board ? "board" : "seat",
                    Thousands(fits).c_str());
    }
}

// Topic 175: every two-card hand against the default classes and the
// worked examples.
void ClassFigures() {
    TopicHeading("175 Hole-card Classes");
    // A fresh table with defaults is used only for its HoleClasses; nothing is dealt.
    FakeTable ft;
    PokerVar& pv = ft.pv();
    SetDefaults(ft.table);
    std::vector<std::pair<Cards, std::string>> hands;  // higher card first, and its kind
    // b > a visits each unordered pair once, 52 × 51 / 2 = 1,326 hands. Index 12 is rank 14 of
    // kHearts, and index 13 is the deuce of the next suit.
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b) {
            TCardRec x = MakeCard(2 + a % 13, kHearts + a / 13);
            TCardRec y = MakeCard(2 + b % 13, kHearts + b / 13);
            // The higher card goes first, so kinds read "AKs" or "AKo"; a pair gets no suffix.
            if (y.Rank > x.Rank) std::swap(x, y);
            std::string kind{RankChars[x.Rank - 2], RankChars[y.Rank - 2]};
            if (x.Rank != y.Rank) kind += x.Suit == y.Suit ? 's' : 'o';
            hands.push_back({{x, y}, kind});
        }
    ItemHeading("The default classes against all 1,326 two-card hands");
    std::map<int, std::set<std::string>> kindsOfClass;
    int unmatched = 0, matchingTwo = 0;
    for (const auto& [cards, kind] : hands) {
        int found = 0, matches = 0;
        // Classes are tried in order 1 to 169. found keeps the first match and matches counts them
        // all.
        for (int k = 1; k <= 169; ++k) {
            if (!MatchPattern(pv.HoleClasses[k].view(), cards.data(), 2)) continue;
            ++matches;
            if (!found) found = k;
        }
        unmatched += found == 0;
        matchingTwo += matches > 1;
        // A hand is filed only under its first matching class.
        if (found) kindsOfClass[found].insert(kind);
    }
    int offsuit = 0, pairs = 0, suited = 0, oneKind = 0;
    // Each class is placed by its alphabetically first kind: two letters is a pair, an 's' suffix
    // is one suit, anything else two suits.
    for (const auto& [k, kinds] : kindsOfClass) {
        oneKind += kinds.size() == 1;
        const std::string& kind = *kinds.begin();
        (kind.size() == 2 ? pairs : kind[2] == 's' ? suited : offsuit) += 1;
        (void)k;
    }
    std::printf(
        "hands matching no class %d, more than one class %d; classes used %zu, each one starting "
        "hand: %d\n",
        unmatched, matchingTwo, kindsOfClass.size(), oneKind);
    // The ranges take the classes as ordered two-suit first, then pairs, then one-suit, using the
    // group sizes counted above.
    std::printf("two suits: classes %d to %d; pairs: %d to %d; one suit: %d to %d\n", 1, offsuit,
                offsuit + 1, offsuit + pairs, offsuit + pairs + 1, offsuit + pairs + suited);
    // Prints the pattern text of class 1, of the first and last class of each group, and of class
    // 169.
    std::printf("class 1 %s, %d %s, %d %s, %d %s, %d %s, %d %s\n", pv.HoleClasses[1].str().c_str(),
                offsuit, pv.HoleClasses[offsuit].str().c_str(), offsuit + 1,
                pv.HoleClasses[offsuit + 1].str().c_str(), offsuit + pairs,
                pv.HoleClasses[offsuit + pairs].str().c_str(), offsuit + pairs + 1,
                pv.HoleClasses[offsuit + pairs + 1].str().c_str(), 169,
                pv.HoleClasses[169].str().c_str());

    ItemHeading(
        "Worked examples and pitfalls: the starting hands each matches (s one suit, o two)");
    // Each pattern is matched against all 1,326 hands. combos counts hands, and kinds collects
    // their distinct starting-hand names.
    for (const char* p :
         {"AA",  "A~K",  "$AK",  "$T9",  "RR",    "G9P", "L8P", "AF",  "$GAGT", "GT~GT", "SS",
          "GTS", "$65",  "7~2",  "43",   "II",    "R",   "K",   "QQ",  "98",    "AI",    "KS",
          "GJ",  "GJGJ", "LTLT", "GTE2", "G8~G8", "A$K", "AK$", "AKP", "PP",    "AP"}) {
        std::set<std::string> kinds;
        int combos = 0;
        for (const auto& [cards, kind] : hands)
            if (MatchPattern(p, cards.data(), 2)) {
                kinds.insert(kind);
                ++combos;
            }
        std::string list;
        // Up to 14 kinds are listed in full; more are summarised by their count and the
        // alphabetically first one.
        if (kinds.size() <= 14)
            for (const std::string& k : kinds) list += (list.empty() ? "" : " ") + k;
        else
            list = std::to_string(kinds.size()) + " kinds, from " + *kinds.begin();
        std::printf("`%s`: %d hands; %s\n", p, combos, list.empty() ? "none" : list.c_str());
    }
}

}  // namespace

void PrintRigFigures() {
    TopicHeading("170 Rig the Game");
    // The first four figure sets share this table, so each one's deals depend on the deck state
    // the previous set left. ClassFigures uses its own table.
    RigTable t;
    AlternativeFigures(t);
    LeanFigures(t);
    MissFigures(t);
    ExampleFigures(t);
    ClassFigures();
}
