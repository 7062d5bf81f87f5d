/*
 * Checks the hand evaluator four ways: fixed edge cases with their score and record fields,
 * exhaustive category counts over all five- and seven-card hands, agreement with a slow
 * rule-by-rule StepEvaluator on random deals, and pinned hashes of every byte the evaluator
 * writes. Score carries the category in its hundreds (1 high card up to 9 straight flush) plus a
 * deciding rank, and Second a further rank. StepEvaluator sorts the cards into a 1-based array,
 * then fills its record in a fixed order: straight flush, fours, full house, flush, straight,
 * trips, pairs. Fours set the score outright; every later section sets it only while it is still
 * zero. The seat tests then drive EvaluateBoard, EvaluateAllSeats and ClearScores on a PokerVar.
 */
#include "engine/handeval.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <random>
#include <sstream>
#include <string>

#include "hands_support.h"

namespace {

using hands::Cards;
using hands::Text;

// ---------------------------------------------------------------------------
// A step-by-step evaluator written from the rules as they read, slow and
// plain: the fast evaluator must give exactly its outputs.
struct StepEvaluator {
    // Index 0 stays unused so that positions match the 1-based lists of the record; seven cards
    // fill c[1..7].
    std::array<TCardRec, 8> c{};  // 1-based sorted cards
    int n = 0;
    THandScore score;
    THandEvalFields rec;
    // Shared by the full-house, trips and pairs sections; a tripleRank of 0 means no triple was
    // found, and any nonzero value turns the pairs section off.
    int tripleRank = 0, triplePos = 0;

    // Marked serves as the scratch selection that fillList copies, so every new selection must
    // start from cleared marks.
    void clearMarks() {
        for (int i = 1; i <= n; ++i) c[i].Marked = 0;
    }
    template <std::size_t N>
    void fillList(OneBased<TCardRec, N>& list, int from) {
        // Copies the marked cards from c[from] on, in sorted order, until the list is full; slots
        // after the last copy keep whatever they held, so callers reset the list first.
        int k = 1;
        for (int i = from; i <= n && k <= static_cast<int>(N); ++i)
            if (c[i].Marked) list[k++] = c[i];
    }

    struct Found {
        // count is the number of cards in the best run, top its highest rank, and gaps the ranks
        // missing inside its window.
        int count = 0, top = 0, gaps = 0;
        OneBased<TCardRec, 5> cards;
    };

    // One walk down the cards after c[p], which starts the run: a card
    // continues it when its rank is at most expected (and, under suitRule,
    // it has c[p]'s suit). The walk stops below low, after a 2, or once the
    // run can no longer beat bestN (abandoned). The gap before the first
    // card that continues the run counts only with gapsFromFirst.
    struct Walk {
        // found counts c[p] itself; lowTop is the first card that continues the run and lowest the
        // last one, and lowest starts at 2 so that an ace-low walk with no other card adds no gap.
        int found = 1, gaps = 0, lowTop = 0, lowest = 2;
        bool abandoned = false;
    };
    Walk walkFrom(int p, int expected, int low, bool suitRule, bool gapsFromFirst, int bestN) {
        Walk w;
        clearMarks();
        c[p].Marked = 1;
        for (int q = p + 1; q <= n; ++q) {
            const int r = c[q].Rank;
            // The cards are sorted downward, so once one rank falls below low, no later card can
            // fit.
            if (r < low) break;
            bool ends = false;
            // A card whose rank equals the last card kept has r greater than expected (expected is
            // r-1), so pairs never lengthen a run: in Kd 9s 9c the run is Kd 9s.
            if (!(suitRule && c[q].Suit != c[p].Suit) && r <= expected) {
                // Counts the ranks skipped: with expected 9 and r 8, one gap.
                if (gapsFromFirst || w.found > 1) w.gaps += expected - r;
                ++w.found;
                w.lowest = r;
                if (!w.lowTop) w.lowTop = r;
                expected = r - 1;
                c[q].Marked = 1;
                if (r == 2) ends = true;
            }
            // found plus the cards still left is the most this run can reach; once that cannot
            // exceed bestN, the walk stops, and abandoned walks are never kept, so on a tie the
            // earlier, higher run stays.
            if (w.found + (n - q) <= bestN) {
                w.abandoned = true;
                break;
            }
            // Checked after the abandonment test, so a run that reaches a 2 can still be dropped
            // when it cannot beat bestN.
            if (ends) break;
        }
        return w;
    }
    // The marked run from c[p] becomes the best one.
    void keep(Found& best, int& bestN, int p, int count, int top, int gaps) {
        // Resetting to Found{} clears the card slots of an earlier, shorter run before the new one
        // is filled in.
        best = Found{};
        best.count = count;
        best.top = top;
        best.gaps = gaps;
        fillList(best.cards, p);
        bestN = count;
    }

    // The first pass tries a window of top down to top-4 from each card; the second tries each
    // leading ace as rank 1 under a window topped by 5.
    Found windowSearch(bool suitRule) {
        Found best;
        int bestN = 0;
        bool done = false;
        for (int p = 1; p <= n - 1 && !done; ++p) {
            const int top = c[p].Rank;
            // Near the bottom the window is cut at 2: top 5 gives 5..2 rather than 5..1.
            const int low = top - 4 < 2 ? 2 : top - 4;
            const Walk w = walkFrom(p, top - 1, low, suitRule, true, bestN);
            if (!w.abandoned && w.found > bestN) {
                keep(best, bestN, p, w.found, top, w.gaps);
                if (w.found == 5) done = true;
            }
            // A run starting after p can hold at most n-p cards, so the scan ends once that cannot
            // beat bestN, or when p reaches n-1.
            if (!(p < n - 1 && n - p > bestN)) break;
        }
        // Five cards from the first pass already outrank any ace-low run, so the second pass is
        // skipped.
        if (done) return best;
        // Aces sort first, so this loop visits only the leading aces.
        for (int p = 1; p <= n - 1 && c[p].Rank == kAce; ++p) {
            const Walk w = walkFrom(p, 5, 0, suitRule, false, bestN);
            if (!w.abandoned && w.found > bestN) {
                // Ac 4d 3h Ks 9s: the first pass keeps A K (count 2); the ace walk takes 4 then 3,
                // giving count 3, top 4 (lowTop) and gaps 0+(3-2)=1. For Ah 2d it gives count 2,
                // top 2, gaps 0.
                keep(best, bestN, p, w.found, w.lowTop, w.gaps + (w.lowest - 2));
                if (w.found == 5) break;
            }
            if (!(p < n - 1 && n - p > bestN)) break;
        }
        return best;
    }

    // Resets every output first, so one StepEvaluator serves every deal.
    void run(const TCardRec* src, int cardCount) {
        n = cardCount;
        score = {};
        rec = {};
        tripleRank = triplePos = 0;
        for (int i = 1; i <= n; ++i) c[i] = src[i - 1];
        // Bubble sort swaps only on a strictly lower rank, so equal ranks keep their input order;
        // the test compares the fast evaluator's sorted cards, with their OnBoard bytes, against
        // this order.
        for (bool swapped = true; swapped;) {
            swapped = false;
            for (int i = 1; i < n; ++i)
                if (c[i].Rank < c[i + 1].Rank) {
                    std::swap(c[i], c[i + 1]);
                    swapped = true;
                }
        }
        auto set = [&](int v) { score.Score = static_cast<std::uint16_t>(v); };
        // straight flush
        Found sf = windowSearch(true);
        rec.StrFlushCount = sf.count;
        rec.StrFlushTop = sf.top;
        rec.StrFlushGaps = sf.gaps;
        rec.StrFlushCards = sf.cards;
        if (sf.count >= 5) set(900 + sf.top);
        // fours
        if (n >= 4)
            for (int p = 1; p <= n - 3; ++p)
                if (c[p].Rank == c[p + 3].Rank) {
                    // The cards are sorted, so c[p] and c[p+3] sharing a rank means four equal
                    // ranks; this score overrides any earlier one.
                    rec.FoursRank = c[p].Rank;
                    set(800 + c[p].Rank);
                    clearMarks();
                    for (int i = p; i <= p + 3; ++i) c[i].Marked = 1;
                    fillList(rec.FoursCards, p);
                    break;
                }
        // full house
        if (n >= 3) {
            for (int p = 1; p <= n - 2; ++p)
                if (c[p].Rank == c[p + 2].Rank && c[p].Rank != rec.FoursRank) {
                    tripleRank = c[p].Rank;
                    triplePos = p;
                    break;
                }
            if (tripleRank && n >= 5)
                for (int p = 1; p <= n - 1; ++p) {
                    const int r = c[p].Rank;
                    // The pair may be the top two cards of a second triple: Kh Kd Kc 9s 9h 9d 2c
                    // gives 713 with Second 9.
                    if (r == c[p + 1].Rank && r != rec.FoursRank && r != tripleRank) {
                        rec.FullTrips = tripleRank;
                        rec.FullPair = r;
                        for (int k = 0; k < 3; ++k) rec.FullCards[k + 1] = c[triplePos + k];
                        rec.FullCards[4] = c[p];
                        rec.FullCards[5] = c[p + 1];
                        for (auto& x : rec.FullCards) x.Marked = 1;
                        // Under fours the full house is still recorded, but the score stays in the
                        // 800s.
                        if (!score.Score) {
                            set(700 + tripleRank);
                            score.Second = r;
                        }
                        break;
                    }
                }
        }
        // flush
        {
            int best = 0;
            bool counted[8] = {};
            for (int p = 1; p <= n - 1; ++p) {
                // Each suit is counted once, from its highest card, because any earlier card of
                // that suit would already have started its count; suit & 7 indexes the flags.
                if (!counted[c[p].Suit & 7]) {
                    counted[c[p].Suit & 7] = true;
                    int count = 0;
                    clearMarks();
                    for (int q = p; q <= n; ++q)
                        if (c[q].Suit == c[p].Suit) {
                            ++count;
                            c[q].Marked = 1;
                        }
                    // A strict comparison keeps the earlier suit on a tie, the one with the higher
                    // top card.
                    if (count > best) {
                        best = count;
                        rec.FlushCount = count;
                        rec.FlushSuit = c[p].Suit;
                        rec.FlushTop = c[p].Rank;
                        rec.FlushCards = {};
                        fillList(rec.FlushCards, p);
                    }
                }
                // A suit first met after p has at most n-p cards, and the last card never starts a
                // count: for Kd 9s 9c the scan stops after p=2, leaving FlushCards Kd.
                if (!(p + 1 < n && n - p > best)) break;
            }
            if (rec.FlushCount >= 5) {
                // The count is capped at 5, however many cards of the suit there are.
                rec.FlushCount = 5;
                if (!score.Score) set(600 + rec.FlushTop);
            }
        }
        // straight
        Found st = windowSearch(false);
        rec.StraightCount = st.count;
        rec.StraightTop = st.top;
        rec.StraightGaps = st.gaps;
        rec.StraightCards = st.cards;
        if (st.count >= 5 && !score.Score) set(500 + st.top);
        // trips
        if (tripleRank && !rec.FullTrips) {
            rec.TripsRank = tripleRank;
            for (int k = 0; k < 3; ++k) {
                rec.TripsCards[k + 1] = c[triplePos + k];
                rec.TripsCards[k + 1].Marked = 1;
            }
            if (!score.Score) set(400 + tripleRank);
        }
        // pairs
        if (!tripleRank) {
            int p = 1;
            while (p <= n - 1 && c[p].Rank != c[p + 1].Rank) ++p;
            // With no pair the score is the highest card, and the pair fields of the record stay
            // zero.
            if (p > n - 1) {
                if (!score.Score) set(100 + c[1].Rank);
                return;
            }
            // The search for a second pair starts after the first one; four kings give two pairs
            // of rank 13, as an edge case expects.
            int q = p + 2;
            while (q <= n - 1 && c[q].Rank != c[q + 1].Rank) ++q;
            if (q <= n - 1) {
                rec.TwoPairHigh = c[p].Rank;
                rec.TwoPairLow = c[q].Rank;
                const int pos[4] = {p, p + 1, q, q + 1};
                for (int k = 0; k < 4; ++k) {
                    rec.TwoPairCards[k + 1] = c[pos[k]];
                    rec.TwoPairCards[k + 1].Marked = 1;
                }
                if (!score.Score) {
                    set(300 + c[p].Rank);
                    score.Second = c[q].Rank;
                }
            } else {
                rec.PairRank = c[p].Rank;
                rec.PairCards[1] = c[p];
                rec.PairCards[2] = c[p + 1];
                rec.PairCards[1].Marked = rec.PairCards[2].Marked = 1;
                if (!score.Score) set(200 + c[p].Rank);
            }
        }
    }
};

// Everything one EvaluateHand call writes for the cards of a text.
struct Result {
    THandScore score;
    THandEvalRec rec;
    TSevenCards sorted;
};

Result Evaluate(const std::string& text) {
    const std::vector<TCardRec> cards = Cards(text);
    Result r;
    // The sorted output goes into r.sorted's items, and the count comes from the parsed card list.
    EvaluateHand(cards.data(), r.sorted.items.data(), r.score, static_cast<int>(cards.size()),
                 r.rec);
    return r;
}

// "Field=value" checks against a record: numbers for the byte fields, card
// texts (joined without blanks) for the card lists.
std::string Field(const THandEvalFields& e, const std::string& name) {
    // Card lists are compared as their text with the blanks removed, such as AhAd.
    auto cards = [](const auto& list) {
        std::string s = Text(list);
        std::erase(s, ' ');
        return s;
    };
    const std::map<std::string, int> bytes = {
        {"StraightCount", e.StraightCount}, {"StraightTop", e.StraightTop},
        {"StraightGaps", e.StraightGaps},   {"FlushCount", e.FlushCount},
        {"FlushTop", e.FlushTop},           {"FlushSuit", e.FlushSuit},
        {"StrFlushCount", e.StrFlushCount}, {"StrFlushTop", e.StrFlushTop},
        {"StrFlushGaps", e.StrFlushGaps},   {"FoursRank", e.FoursRank},
        {"TripsRank", e.TripsRank},         {"PairRank", e.PairRank},
        {"TwoPairHigh", e.TwoPairHigh},     {"TwoPairLow", e.TwoPairLow},
        {"FullTrips", e.FullTrips},         {"FullPair", e.FullPair}};
    if (auto it = bytes.find(name); it != bytes.end()) return std::to_string(it->second);
    if (name == "StraightCards") return cards(e.StraightCards);
    if (name == "FlushCards") return cards(e.FlushCards);
    if (name == "StrFlushCards") return cards(e.StrFlushCards);
    if (name == "FoursCards") return cards(e.FoursCards);
    if (name == "TripsCards") return cards(e.TripsCards);
    if (name == "PairCards") return cards(e.PairCards);
    if (name == "TwoPairCards") return cards(e.TwoPairCards);
    if (name == "FullCards") return cards(e.FullCards);
    // An unknown name returns text that no expected value can match, so a misspelt check fails and
    // shows the name.
    return "no field " + name;
}

struct EdgeCase {
    const char* cards;
    int score;
    int second;
    // Fields not listed here are not checked; Second is 0 except in the full-house and two-pair
    // rows.
    const char* fields;  // "Name=value ..."
};

const EdgeCase kEdgeCases[] = {
    {"As Ks Qh Jh Th 9h 8h", 912, 0,
     "StrFlushCards=QhJhTh9h8h StrFlushCount=5 StrFlushTop=12 StrFlushGaps=0 FlushCount=5 FlushTop=12 "
     "FlushSuit=3 StraightCount=5 StraightTop=14 StraightCards=AsKsQhJhTh"},
    {"Td 9d 9c 8c 6h 5c 2c", 209, 0,
     "StrFlushCount=3 StrFlushTop=9 StrFlushGaps=2 StrFlushCards=9c8c5c PairRank=9 PairCards=9d9c "
     "FlushCount=4 FlushSuit=5 FlushTop=9 FlushCards=9c8c5c2c StraightCount=4 StraightTop=10 StraightGaps=1"},
    {"Ah 2d 3c 4s 5h 9d Kc", 505, 0,
     "StraightCards=Ah5h4s3c2d StraightCount=5 StraightTop=5 StraightGaps=0"},
    {"Ah 6d 5c 4s 3h 2d", 506, 0, "StraightCards=6d5c4s3h2d StraightTop=6 StraightCount=5"},
    {"9h 8d 6c 5s 2h", 109, 0,
     "StraightCount=4 StraightTop=9 StraightGaps=1 StraightCards=9h8d6c5s FlushCount=2 FlushTop=9 FlushCards=9h2h"},
    {"Ac 4d 3h Ks 9s", 114, 0,
     "StraightCount=3 StraightTop=4 StraightGaps=1 StraightCards=Ac4d3h FlushCount=2 FlushTop=13 FlushSuit=6"},
    {"Ah Ad 5c 3s 9h", 214, 0,
     "StraightCount=3 StraightTop=5 StraightGaps=2 PairRank=14 PairCards=AhAd"},
    {"Kh Kd Kc 9s 9h 9d 2c", 713, 9,
     "TripsRank=0 FullTrips=13 FullPair=9 FullCards=KhKdKc9s9h PairRank=0 TwoPairHigh=0"},
    {"Ah Ad Ac As Kh Kd Kc", 814, 0,
     "FoursRank=14 FoursCards=AhAdAcAs TripsRank=13 TripsCards=KhKdKc FullTrips=0 PairRank=0 TwoPairHigh=0"},
    {"Kh Kd Kc Ks", 813, 0,
     "FoursCards=KhKdKcKs TwoPairHigh=13 TwoPairLow=13 TwoPairCards=KhKdKcKs"},
    {"Ah Ad Kc Ks Qh Qd Jc", 314, 13,
     "TwoPairHigh=14 TwoPairLow=13 TwoPairCards=AhAdKcKs PairRank=0"},
    {"Ah Kd", 114, 0, "StraightCount=2 StraightTop=14 FlushCount=1 FlushCards=Ah"},
    {"Ah Ad", 214, 0, "PairRank=14 StraightCount=1"},
    {"Ah 2d", 114, 0, "StraightCount=2 StraightTop=2 StraightGaps=0 StraightCards=Ah2d"},
    {"Ah Jh 9h 5h 2h Kd Qc", 614, 0,
     "FlushCards=AhJh9h5h2h FlushCount=5 StraightCount=4 StraightTop=14 StraightGaps=0 StraightCards=AhKdQcJh"},
};

// Running every case through one record checks that EvaluateHand resets all of the record,
// whatever an earlier hand left in it.
TEST(HandEvaluator, EdgeCases) {
    // One record evaluated again for each case must answer for its new
    // cards, whatever was read of it before.
    THandEvalRec reused;
    for (const EdgeCase& ec : kEdgeCases) {
        SCOPED_TRACE(ec.cards);
        const Result r = Evaluate(ec.cards);
        const std::vector<TCardRec> cards = Cards(ec.cards);
        TCardRec sorted[7];
        THandScore score;
        EvaluateHand(cards.data(), sorted, score, static_cast<int>(cards.size()), reused);
        // A fresh record from Evaluate is the reference for the reused one.
        EXPECT_EQ(reused.Fields(), r.rec.Fields());
        EXPECT_EQ(r.score.Score, ec.score);
        EXPECT_EQ(r.score.Second, ec.second);
        std::istringstream in(ec.fields);
        for (std::string item; in >> item;) {
            // Each item is split at its first '='; the name goes to Field and the rest is the
            // expected text.
            const auto eq = item.find('=');
            EXPECT_EQ(Field(r.rec.Fields(), item.substr(0, eq)), item.substr(eq + 1)) << item;
        }
        // Every card in StraightCards comes back marked, and empty slots (rank 0) unmarked.
        for (const TCardRec& card : r.rec.StraightCards())
            EXPECT_EQ(card.Marked, card.Rank ? 1 : 0);
    }
}

// Every five-card hand once: the categories come out in their known numbers.
TEST(HandEvaluator, FiveCardCategoryCounts) {
    std::array<TCardRec, 52> deck = cardtext::FullDeck();
    std::array<long, 10> counts{};
    TCardRec hand[5], sorted[5];
    THandScore score;
    THandEvalRec rec;
    // Strictly increasing indices visit each of the 2,598,960 five-card hands once.
    for (int a = 0; a < 48; ++a)
        for (int b = a + 1; b < 49; ++b)
            for (int c = b + 1; c < 50; ++c)
                for (int d = c + 1; d < 51; ++d)
                    for (int e = d + 1; e < 52; ++e) {
                        hand[0] = deck[a], hand[1] = deck[b], hand[2] = deck[c], hand[3] = deck[d],
                        hand[4] = deck[e];
                        EvaluateHand(hand, sorted, score, 5, rec);
                        // Score/100 is the category index, 1 for high card up to 9 for straight
                        // flush.
                        ++counts[score.Score / 100];
                    }
    // These are the standard five-card counts; index 0 stays 0 because every hand scores at least
    // 100.
    const std::array<long, 10> known{0,     1302540, 1098240, 123552, 54912,
                                     10200, 5108,    3744,    624,    40};
    EXPECT_EQ(counts, known);
}

// Every seven-card hand once, each counted by its best five: the categories
// come out in their known numbers. A long check (seconds), run on its own.
TEST(HandEvaluatorLong, SevenCardCategoryCounts) {
    const std::array<TCardRec, 52> deck = cardtext::FullDeck();
    std::array<long, 10> counts{};
    TCardRec hand[7], sorted[7];
    THandScore score;
    THandEvalRec rec;
    // Same scheme with seven indices: 133,784,560 hands.
    for (int a = 0; a < 46; ++a) {
        hand[0] = deck[a];
        for (int b = a + 1; b < 47; ++b) {
            hand[1] = deck[b];
            for (int c = b + 1; c < 48; ++c) {
                hand[2] = deck[c];
                for (int d = c + 1; d < 49; ++d) {
                    hand[3] = deck[d];
                    for (int e = d + 1; e < 50; ++e) {
                        hand[4] = deck[e];
                        for (int f = e + 1; f < 51; ++f) {
                            hand[5] = deck[f];
                            for (int g = f + 1; g < 52; ++g) {
                                hand[6] = deck[g];
                                EvaluateHand(hand, sorted, score, 7, rec);
                                ++counts[score.Score / 100];
                            }
                        }
                    }
                }
            }
        }
    }
    const std::array<long, 10> known{0,       23294460, 58627800, 31433400, 6461620,
                                     6180020, 4047644,  3473184,  224848,   41584};
    EXPECT_EQ(counts, known);
}

// On random deals of two to seven cards the evaluator gives exactly what the
// step-by-step rules give: score, every record field and the sorted cards.
TEST(HandEvaluator, AgreesWithStepByStepRules) {
    std::mt19937 rng(20240611);
    std::array<TCardRec, 52> deck = cardtext::FullDeck();
    StepEvaluator step;
    for (int round = 0; round < 300000; ++round) {
        // The hand size cycles through 2..7.
        const int n = 2 + round % 6;
        // Partial shuffle; every fourth deal draws from one or two suits to
        // make flushes and straight flushes common.
        const int span = round % 4 == 0 ? 13 + 13 * (round / 4 % 2) : 52;
        // On the narrow rounds span picks one or two suits and offset a start of 0, 13 or 26; span
        // 26 with offset 26 ends exactly at card 51.
        const int offset = round % 4 == 0 ? 13 * (round / 8 % 3) : 0;
        TCardRec src[7];
        std::array<int, 52> idx;
        for (int i = 0; i < span; ++i) idx[static_cast<std::size_t>(i)] = offset + i;
        for (int i = 0; i < n; ++i) {
            // A partial Fisher-Yates shuffle: the first n idx entries become a draw without
            // repeats from the span.
            std::uniform_int_distribution<int> pick(i, span - 1);
            std::swap(idx[static_cast<std::size_t>(i)], idx[static_cast<std::size_t>(pick(rng))]);
            src[i] = deck[static_cast<std::size_t>(idx[static_cast<std::size_t>(i)])];
            // The first two cards count as hole cards, the rest as board cards.
            src[i].OnBoard = static_cast<std::uint8_t>(i >= 2);
        }
        TSevenCards sorted;
        THandScore score;
        THandEvalRec rec;
        EvaluateHand(src, sorted.items.data(), score, n, rec);
        step.run(src, n);
        bool same = score == step.score && rec.Fields() == step.rec;
        // Both sorted lists are 1-based, and sameCard plus OnBoard must match at each position.
        for (int i = 1; i <= n; ++i)
            same = same && sorted[i].sameCard(step.c[i]) && sorted[i].OnBoard == step.c[i].OnBoard;
        if (!same) {
            std::string t;
            for (int i = 0; i < n; ++i) t += Text(src[i]) + " ";
            FAIL() << "differs on " << t << " score " << score.Score << " vs " << step.score.Score;
        }
    }
}

// The card numbers 0..51 in order, for DrawCard to draw from.
std::array<int, 52> OrderedDeck() {
    std::array<int, 52> deck;
    for (int i = 0; i < 52; ++i) deck[static_cast<std::size_t>(i)] = i;
    return deck;
}

// The i-th card of a seeded deal: a card drawn from deck[i..] (the numbers
// 0..51, or with narrow 0..19: the aces and the low ranks of two suits, for
// straights, flushes and ace-low windows) is swapped to deck[i].
TCardRec DrawCard(std::mt19937& rng, std::array<int, 52>& deck, int i, bool narrow) {
    // With narrow, c in 0..19 gives ranks 2..6 for c%10 below 5 and 10..14 above, in two suits:
    // c=7 is rank 12 of kHearts, c=13 rank 5 of kHearts+1.
    const int span = narrow ? 20 : 52;
    // Swapping the drawn number into deck[i] leaves deck[i..] holding only undrawn numbers, so no
    // card repeats within a deal.
    std::swap(deck[static_cast<std::size_t>(i)],
              deck[static_cast<std::size_t>(
                  i + static_cast<int>(rng() % static_cast<unsigned>(span - i)))]);
    const int c = deck[static_cast<std::size_t>(i)];
    return narrow ? MakeCard(c % 10 < 5 ? 2 + c % 10 : 10 + c % 10 - 5, kHearts + c / 10 % 2)
                  : MakeCard(2 + c % 13, kHearts + c / 13);
}

// Seeded deals of two to seven cards with any Marked and OnBoard bytes: a
// hash of everything the evaluator writes (sorted cards, score, record) is
// pinned, so a faster evaluator must give the same bytes.
TEST(HandEvaluator, SeededDealsKeepTheirOutputs) {
    std::mt19937 rng(977);
    // A 64-bit FNV-1a hash: the offset basis here, the prime in mix.
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](const void* data, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) {
            hash ^= static_cast<const unsigned char*>(data)[i];
            hash *= 1099511628211ull;
        }
    };
    for (int round = 0; round < 200000; ++round) {
        const int n = 2 + static_cast<int>(rng() % 6);
        // Every third deal from the aces and the low ranks of two suits, for
        // straights, flushes and ace-low windows.
        const bool narrow = round % 3 == 0;
        std::array<int, 52> deck = OrderedDeck();
        TCardRec src[7];
        for (int i = 0; i < n; ++i) {
            src[i] = DrawCard(rng, deck, i, narrow);
            // Input marks are set at random, so the pinned hash also covers how the evaluator
            // treats cards that arrive marked.
            src[i].Marked = static_cast<std::uint8_t>(rng() % 4 == 0);
            src[i].OnBoard = static_cast<std::uint8_t>(rng() % 2);
        }
        TSevenCards sorted;
        THandScore score;
        THandEvalRec rec;
        EvaluateHand(src, sorted.items.data(), score, n, rec);
        // Only the n written entries of the sorted cards are hashed.
        mix(sorted.items.data(), sizeof(TCardRec) * static_cast<std::size_t>(n));
        const std::uint16_t scores[2] = {score.Score, score.Second};
        mix(scores, sizeof scores);
        const THandEvalFields fields = rec.Fields();
        mix(&fields, sizeof fields);
    }
    EXPECT_EQ(hash, 4860180880744813446ull);
}

// The build for processors without the vector instructions gives the same
// bytes as the one this processor runs, on seeded deals of one to seven
// cards with any marks, empty cards and cards given twice.
TEST(HandEvaluator, PlainBuildGivesTheSameOutputs) {
    std::mt19937 rng(31337);
    for (int round = 0; round < 300000; ++round) {
        // Sizes 1..7, so single cards are covered here.
        const int n = 1 + static_cast<int>(rng() % 7);
        std::array<int, 52> deck = OrderedDeck();
        TCardRec src[7];
        for (int i = 0; i < n; ++i) {
            src[i] = DrawCard(rng, deck, i, round % 3 == 0);
            const unsigned odds = rng() % 16;
            // One card in 16 is blanked and one in 16 copies an earlier card; a copy at i=0 has
            // nothing to copy and is skipped.
            if (odds == 0) src[i] = TCardRec{};
            if (odds == 1 && i > 0) src[i] = src[rng() % static_cast<unsigned>(i)];
            src[i].Marked = static_cast<std::uint8_t>(rng() % 4 == 0);
            src[i].OnBoard = static_cast<std::uint8_t>(rng() % 2);
        }
        TCardRec sorted[7] = {}, plainSorted[7] = {};
        THandScore score, plainScore;
        THandEvalRec rec, plainRec;
        EvaluateHand(src, sorted, score, n, rec);
        EvaluateHandPlain(src, plainSorted, plainScore, n, plainRec);
        const bool same =
            std::equal(sorted, sorted + n, plainSorted) && score == plainScore && rec == plainRec;
        if (!same) {
            std::string t;
            for (int i = 0; i < n; ++i) t += Text(src[i]) + " ";
            FAIL() << "builds differ on " << t;
        }
    }
}

// A 64-bit digest of everything one evaluation writes: the sorted cards,
// the score words and the whole record.
struct OutputDigest {
    std::uint64_t hash = 0x243F6A8885A308D3ull;
    void mixWord(std::uint64_t w) {
        // Each word is xored in, multiplied by an odd constant, and the high bits are folded down.
        hash = (hash ^ w) * 0x9E3779B97F4A7C15ull;
        hash ^= hash >> 29;
    }
    void mixBytes(const void* data, std::size_t size) {
        // The bytes are read in 8-byte words, and a short last word is zero-padded: 20 bytes give
        // words of 8, 8 and 4 bytes.
        for (std::size_t at = 0; at < size; at += 8) {
            std::uint64_t w = 0;
            std::memcpy(&w, static_cast<const char*>(data) + at,
                        std::min<std::size_t>(8, size - at));
            mixWord(w);
        }
    }
    void add(const TCardRec* src, int n) {
        TCardRec sorted[7];
        THandScore score;
        THandEvalRec rec;
        EvaluateHand(src, sorted, score, n, rec);
        mixBytes(sorted, sizeof(TCardRec) * static_cast<std::size_t>(n));
        // Score and Second are packed into one word.
        mixWord(std::uint64_t{score.Score} << 16 | score.Second);
        const THandEvalFields fields = rec.Fields();
        mixBytes(&fields, sizeof fields);
    }
};

// Every hand of n cards from the deck, the cards in deck order.
template <typename Visit>
void EveryHand(int n, Visit visit) {
    const std::array<TCardRec, 52> deck = cardtext::FullDeck();
    // at holds strictly increasing deck indices, starting at 0..n-1.
    std::array<int, 7> at{};
    for (int i = 0; i < n; ++i) at[static_cast<std::size_t>(i)] = i;
    TCardRec hand[7];
    for (;;) {
        for (int i = 0; i < n; ++i)
            hand[i] = deck[static_cast<std::size_t>(at[static_cast<std::size_t>(i)])];
        visit(hand);
        int i = n - 1;
        while (i >= 0 && at[static_cast<std::size_t>(i)] == 52 - n + i) --i;
        if (i < 0) return;
        ++at[static_cast<std::size_t>(i)];
        // Every index after the one raised restarts just above its neighbour, which keeps the
        // indices increasing.
        for (int j = i + 1; j < n; ++j)
            at[static_cast<std::size_t>(j)] = at[static_cast<std::size_t>(j - 1)] + 1;
    }
}

// Every hand of two to seven cards, a million seeded deals of each size in
// any order with any Marked and OnBoard bytes (every third from few ranks
// and two suits), and seeded deals with empty or repeated cards: the digest
// of each size's outputs is pinned, so a change of the evaluator must give
// the same bytes for each of them.
TEST(HandEvaluatorLong, EveryHandKeepsItsOutputs) {
    // The arrays are indexed by hand size, so entries 0 and 1 stay 0.
    std::array<std::uint64_t, 8> every{}, seeded{};
    for (int n = 2; n <= 7; ++n) {
        OutputDigest d;
        EveryHand(n, [&d, n](const TCardRec* hand) { d.add(hand, n); });
        every[static_cast<std::size_t>(n)] = d.hash;
    }
    // One generator feeds both the seeded and the odd loops, so the odd digests depend on the
    // seeded loop running first with the same draws.
    std::mt19937 rng(4441);
    for (int n = 2; n <= 7; ++n) {
        OutputDigest d;
        for (int round = 0; round < 1000000; ++round) {
            std::array<int, 52> deck = OrderedDeck();
            TCardRec src[7];
            for (int i = 0; i < n; ++i) {
                src[i] = DrawCard(rng, deck, i, round % 3 == 0);
                const unsigned marks = rng() % 8;
                // Bit 0 of marks sets Marked and bit 1 sets OnBoard.
                src[i].Marked = static_cast<std::uint8_t>(marks & 1);
                src[i].OnBoard = static_cast<std::uint8_t>(marks >> 1 & 1);
            }
            d.add(src, n);
        }
        seeded[static_cast<std::size_t>(n)] = d.hash;
    }
    // Deals no table makes, which must still come out as before: empty
    // cards among the cards, and a card given twice.
    std::array<std::uint64_t, 8> odd{};
    for (int n = 2; n <= 7; ++n) {
        OutputDigest d;
        for (int round = 0; round < 200000; ++round) {
            TCardRec src[7];
            for (int i = 0; i < n; ++i) {
                // Cards are drawn with replacement, so repeats also come up by chance.
                const int c = static_cast<int>(rng() % 52);
                src[i] = MakeCard(2 + c % 13, kHearts + c / 13);
                const unsigned odds = rng() % 8;
                // One card in 8 is blanked and one in 8 copies an earlier card of the deal.
                if (odds == 0) src[i] = TCardRec{};
                if (odds == 1 && i > 0) src[i] = src[rng() % static_cast<unsigned>(i)];
                src[i].Marked = static_cast<std::uint8_t>(rng() % 2);
            }
            d.add(src, n);
        }
        odd[static_cast<std::size_t>(n)] = d.hash;
    }
    EXPECT_EQ(odd,
              (std::array<std::uint64_t, 8>{0, 0, 11918842949784028152ull, 377371797494471514ull,
                                            12994482637452541419ull, 10700475083286177642ull,
                                            18046037262996457297ull, 13788908457991658894ull}));
    const std::array<std::uint64_t, 8> knownEvery{0,
                                                  0,
                                                  2927646370593225807ull,
                                                  2656933141972012864ull,
                                                  9428655272881454310ull,
                                                  14814413416483869072ull,
                                                  7060385131567312325ull,
                                                  8779308400765745192ull};
    const std::array<std::uint64_t, 8> knownSeeded{0,
                                                   0,
                                                   17738507255379313512ull,
                                                   7521197544204145973ull,
                                                   195402858976810582ull,
                                                   7737822561683760725ull,
                                                   18378833219305241225ull,
                                                   15840095749502431968ull};
    EXPECT_EQ(every, knownEvery);
    EXPECT_EQ(seeded, knownSeeded);
}

struct SeatEvalTest : ::testing::Test {
    PokerVar pv;
};

TEST_F(SeatEvalTest, SeatScoreHoldsCategoryBoardKeepsSecondRank) {
    hands::Deal(pv, {{2, "Kh 9d"}, {5, "As 2c"}}, "Kd 9s 9c");
    // The expectations show a seat's Second equal to the hundreds digit of its Score (709 gives 7,
    // 209 gives 2), while the board keeps its own second rank, 0 for a single pair.
    EXPECT_EQ(pv.Score[2], (THandScore{709, 7}));
    EXPECT_EQ(pv.Score[5], (THandScore{209, 2}));
    EXPECT_EQ(pv.BoardScore, (THandScore{209, 0}));
    EXPECT_EQ(Text(pv.SortedCards[2]), "Kh Kd 9d 9s 9c");
    EXPECT_EQ(Text(pv.SortedBoard), "Kd 9s 9c");
    // A three-card board lists only its own cards.
    EXPECT_EQ(Text(pv.BoardEval.StraightCards()), "Kd 9s");
    // With Kd 9s 9c the flush scan stops after its second card, leaving only Kd.
    EXPECT_EQ(Text(pv.BoardEval.FlushCards()), "Kd");
    // Board cards keep their OnBoard byte in the record's lists.
    EXPECT_EQ(pv.BoardEval.PairCards()[1].OnBoard, 1);
}

TEST_F(SeatEvalTest, BeforeTheFlopBoardRecordClearedScoreKept) {
    // A preset board score must survive EvaluateBoard before the flop.
    pv.BoardScore = THandScore{305, 4};
    const TCardRec pair[2] = {hands::Card("9h"), hands::Card("9d")};
    TCardRec sorted[2];
    THandScore score;
    // Filling BoardEval with a pair record first makes the clearing visible.
    EvaluateHand(pair, sorted, score, 2, pv.BoardEval);
    ASSERT_EQ(pv.BoardEval.PairRank(), 9);
    // Two cards dealt means no board cards yet.
    pv.CardsDealt = 2;
    EvaluateBoard(pv);
    EXPECT_EQ(pv.BoardEval.Fields(), THandEvalFields{});
    EXPECT_EQ(pv.BoardScore, (THandScore{305, 4}));
}

TEST_F(SeatEvalTest, AllSeatsCoversSeatsInHandOrHoldingTheLastCard) {
    hands::Deal(pv, {{1, "Ah Ad"}, {4, "Kh Kd"}, {6, "Qh Qd"}}, "2c 3c 4s");
    // Seat 4 folded but holds the cards; seat 6 folded before the flop.
    pv.InHand[4] = 0;
    pv.InHand[6] = 0;
    // Clearing the fifth SeatCards slot leaves seat 6 without the last card, so it is not
    // evaluated.
    pv.SeatCards[6][5] = TCardRec{};
    // Seat 9 was never dealt; this stale card must be cleared.
    pv.SortedCards[9][1] = hands::Card("7h");
    // ClearScores runs before EvaluateAllSeats, and the expectations rely on that order.
    ClearScores(pv);
    EvaluateAllSeats(pv);
    EXPECT_EQ(pv.Score[1].Score, 214);
    EXPECT_EQ(pv.Score[4].Score, 213);
    EXPECT_EQ(pv.Score[6].Score, 0);
    EXPECT_EQ(pv.SortedCards[6], TSevenCards{});
    EXPECT_EQ(pv.SortedCards[9], TSevenCards{});
}

TEST_F(SeatEvalTest, ClearScoresBlanksLabelsOnlyWithTheTableShown) {
    for (flag shown : {flag{1}, flag{0}}) {
        hands::Deal(pv, {{3, "Ah Ad"}}, "2c 3c 4s");
        pv.CategoryLabel[3] = "One Pair";
        pv.RankLabel[3] = " Aces";
        pv.ShowTable = shown;
        ClearScores(pv);
        EXPECT_EQ(pv.Score[3], THandScore{});
        EXPECT_EQ(pv.BoardScore, THandScore{});
        // With the table shown, both labels become ten blanks; without it, they keep their text.
        EXPECT_EQ(pv.CategoryLabel[3], shown ? "          " : "One Pair");
        EXPECT_EQ(pv.RankLabel[3], shown ? "          " : " Aces");
    }
}

}  // namespace
