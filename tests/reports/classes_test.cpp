#include "reports/classes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "support/card_text.h"
#include "support/report_setup.h"

namespace {

using cardtext::Cards;

bool Matches(const std::string& pattern, const std::string& cards) {
    const auto list = Cards(cards);
    return MatchPattern(pattern, list.data(), static_cast<int>(list.size()));
}

TEST(ClassPatternTest, SymbolsMatchTheirHands) {
    struct Case {
        const char* pattern;
        const char* cards;
        bool match;
    } cases[] = {
        // Different suits: the second card is rejected by the suit check.
        {"A~K", "AsKs", false},
        {"A~K", "AsKh", true},
        {"~AK", "AsKs", true},
        {"$AK", "AsKs", true},
        {"$AK", "AsKh", false},
        {"AK$", "AsKs", false},
        {"AK$", "AsKh", false},
        // Same-rank runs: RR a pair, Rr two different ranks.
        {"RR", "AsAh", true},
        {"RR", "7d7c", true},
        {"RR", "AsKh", false},
        {"Rr", "AsAh", false},
        {"Rr", "AsKh", true},
        {"R~R", "AsKh", true},
        {"R~R", "AsKs", false},
        // P pairs the card before; alone it takes any card.
        {"AP", "AsAh", true},
        {"AP", "KsKh", false},
        {"AP", "AsKh", false},
        {"P", "7d2c", true},
        {"AKP", "AsKh", false},
        // Straight and inside runs.
        {"SS", "KsQh", true},
        {"SS", "5s4h", true},
        {"SS", "As2h", false},
        {"SS", "KsJh", false},
        {"II", "Ks9h", true},
        {"II", "Ks8h", false},
        {"III", "KsTd9h", true},
        {"III", "KsTd8h", false},
        // At-least / at-most modes with the retry after a failed P or S.
        {"G9P", "9s9h", true},
        {"G9P", "AsAh", true},
        {"G9P", "8s8h", false},
        {"G9P", "As9h", false},
        {"L8P", "8s8h", true},
        {"L8P", "2s2h", true},
        {"L8P", "9s9h", false},
        {"L8P", "8s3h", false},
        {"GTS", "KsQh", true},
        {"GTS", "Ks5h", false},
        {"GTs", "Ts2h", true},
        {"GTs", "As3h", true},
        {"GTs", "9s2h", false},
        {"GTE2", "Ks2h", true},
        {"GTE2", "Ks3h", false},
        // Same-suit runs.
        {"FF", "AsKs", true},
        {"FF", "AsKh", false},
        {"Af", "AsKh", true},
        {"AF", "AsKh", false},
        {"AF", "AsKs", true},
        // Characters outside the language fail when reached, never before.
        {"ak", "AsKh", false},
        {"Ap", "AsAh", false},
        {"A#", "AsKh", false},
        {"#A", "AsKh", false},
        {"A", "AsKh", true},
        {"", "AsKh", true},
        // Longer card lists: a passed-over card is lost; runs restart one card on.
        {"sss", "AsKh9d8c7s", true},
        {"SSS", "KsQhJd5c2s", true},
        {"AQ", "AsKhQd", true},
        {"QA", "AsKhQd", false},
        {"FFF", "AsKhQsJd9s", true},
        {"RRR", "AsAhKdKcKs", true},
        {"ARR", "AsAhKdKc", true},
        {"ARR", "AsAhAdKc", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Matches(c.pattern, c.cards), c.match) << c.pattern << " on " << c.cards;
}

TEST(ClassPatternTest, AnyBytesMatchSafelyAgainstAnyCardCount) {
    std::mt19937 gen(20261214);
    std::uniform_int_distribution<int> byte(0, 255), len(0, 7), count(0, 7), rank(2, 14),
        suit(3, 6);
    const std::string symbols = "$23456789AEFGIJKLPQRSTaefgijklpqrst~RrSsIiFf";
    for (int round = 0; round < 20000; ++round) {
        std::string pattern;
        const int l = len(gen);
        for (int k = 0; k < l; ++k)
            pattern += round % 2 ? static_cast<char>(byte(gen))
                                 : symbols[static_cast<std::size_t>(byte(gen)) % symbols.size()];
        // The list is exactly n cards long, so a read past it shows under the sanitizers.
        std::vector<TCardRec> cards(static_cast<std::size_t>(count(gen)));
        for (auto& c : cards) c = MakeCard(rank(gen), suit(gen));
        std::sort(cards.begin(), cards.end(), [](auto a, auto b) { return a.Rank > b.Rank; });
        const PatternMatch m =
            MatchPatternDetail(pattern, cards.data(), static_cast<int>(cards.size()));
        EXPECT_LE(m.failedFirst, static_cast<int>(pattern.size()));
        if (cards.empty()) {
            EXPECT_EQ(m.matched, pattern.empty());
        }
    }
}

TEST(ClassPatternTest, ValidatePatternCodesAndRewrites) {
    struct Case {
        const char* in;
        int maximum;
        bool ok;
        int code;
        const char* out;
    } cases[] = {
        {"9A", 2, false, kBadOrderCode, "9A"},
        {"9a", 2, false, kBadOrderCode, "9A"},
        {"a9kq", 5, false, kBadOrderCode, "A9Kq"},
        {"AKQ", 2, false, kTooManyCardsCode, "AKQ"},
        {"A K", 2, true, 0, "AK"},
        {"ak", 2, true, 0, "AK"},
        {"AKP", 2, true, 0, "AKP"},
        {"AA", 2, true, 0, "AA"},
        {"g9p", 2, true, 0, "G9p"},
        {"$ t 9", 2, true, 0, "$T9"},
        {"RRS", 2, false, kTooManyCardsCode, "RRS"},
        {"AKQJT", 5, true, 0, "AKQJT"},
        {"AKQJT9", 5, false, kTooManyCardsCode, "AKQJT9"},
        {"lie", 2, true, 0, "Lie"},
    };
    for (const auto& c : cases) {
        TClassPattern p(c.in);
        std::uint8_t code = 99;
        EXPECT_EQ(ValidatePattern(p, c.maximum, code), c.ok) << c.in;
        EXPECT_EQ(code, c.code) << c.in;
        EXPECT_EQ(p.str(), c.out) << c.in;
    }
    TClassPattern akp("AKP");
    std::uint8_t code = 0;
    ASSERT_TRUE(ValidatePattern(akp, 2, code));
    for (const char* hand : {"AsKh", "AsKs"}) EXPECT_FALSE(Matches(akp.str(), hand));
}

struct DefaultClassesTest : ::testing::Test {
    PokerVar pv;
    void SetUp() override { BuildDefaultClasses(pv); }
};

TEST_F(DefaultClassesTest, TableReadsInItsOrder) {
    pv.MultiClassLimit = 7;
    BuildDefaultClasses(pv);
    EXPECT_EQ(pv.MultiClassLimit, 0);
    const std::pair<int, const char*> entries[] = {
        {1, "A~K"}, {12, "A~2"}, {13, "K~Q"}, {78, "3~2"},  {79, "AA"},
        {85, "88"}, {91, "22"},  {92, "$AK"}, {159, "$72"}, {169, "$32"},
    };
    for (const auto& [k, text] : entries) EXPECT_EQ(pv.HoleClasses[k].str(), text);
}

TEST_F(DefaultClassesTest, EveryTwoCardHandMatchesExactlyOneClass) {
    std::vector<TCardRec> deck;
    for (int suit = kHearts; suit <= kSpades; ++suit)
        for (int rank = 2; rank <= 14; ++rank) deck.push_back(MakeCard(rank, suit));
    int hands = 0;
    std::vector<int> perClass(kHoleClasses + 1, 0);
    for (std::size_t a = 0; a < deck.size(); ++a) {
        for (std::size_t b = a + 1; b < deck.size(); ++b) {
            TCardRec hi = deck[a], lo = deck[b];
            if (lo.Rank > hi.Rank) std::swap(hi, lo);
            const TCardRec list[2] = {hi, lo};
            int matched = 0, first = 0;
            for (int k = 1; k <= kHoleClasses; ++k) {
                if (MatchPattern(pv.HoleClasses[k].view(), list, 2)) {
                    ++matched;
                    if (first == 0) first = k;
                }
            }
            ASSERT_EQ(matched, 1) << int(hi.Rank) << "/" << int(hi.Suit) << " " << int(lo.Rank)
                                  << "/" << int(lo.Suit);
            EXPECT_EQ(first, DefaultClassOf(hi, lo));
            pv.HoleCards[3][1] = hi;
            pv.HoleCards[3][2] = lo;
            EXPECT_EQ(MatchClass(pv, 3, 1), first);
            EXPECT_EQ(MatchClass(pv, 3, first + 1), 0);
            ++perClass[static_cast<std::size_t>(first)];
            ++hands;
        }
    }
    EXPECT_EQ(hands, 1326);
    // 12 combinations of each off-suit hand, 6 of each pair, 4 of each suited hand.
    for (int k = 1; k <= kHoleClasses; ++k)
        EXPECT_EQ(perClass[static_cast<std::size_t>(k)], k <= 78 ? 12 : k <= 91 ? 6 : 4) << k;
}

TEST_F(DefaultClassesTest, NamedHandsFindTheirClass) {
    struct Case {
        const char* cards;
        int cls;
    } cases[] = {{"AsKs", 92}, {"AsKh", 1},   {"7d2c", 68},
                 {"8h8c", 85}, {"3s2s", 169}, {"AdAc", 79}};
    for (const auto& c : cases) {
        const auto list = Cards(c.cards);
        pv.HoleCards[1][1] = list[0];
        pv.HoleCards[1][2] = list[1];
        EXPECT_EQ(MatchClass(pv, 1, 1), c.cls) << c.cards;
    }
}

TEST_F(DefaultClassesTest, EmptyEntryEndsTheTableAndSearchesStopPastTheLast) {
    const auto list = Cards("7d2c");
    pv.HoleCards[2][1] = list[0];
    pv.HoleCards[2][2] = list[1];
    pv.HoleClasses[10] = "";
    EXPECT_EQ(MatchClass(pv, 2, 1), 0);
    EXPECT_EQ(MatchClass(pv, 2, 11), 68);
    EXPECT_EQ(MatchClass(pv, 2, 170), 0);
    EXPECT_EQ(MatchClass(pv, 2, 255), 0);
}

// A class that fails on its first symbol hides only classes that would fail
// the same way: a G or L pattern comes back to its first position through the
// retry, and a run of another length is another symbol.
TEST_F(DefaultClassesTest, SkippingAfterAFirstSymbolFailureKeepsResults) {
    struct Case {
        const char* first;
        const char* second;
        const char* cards;
        int cls;
    } cases[] = {
        {"GTS", "GTs", "Ks5h", 2}, {"RR", "R~R", "AsKh", 2}, {"SS", "S", "Ks5h", 2},
        {"A", "AK", "KsQh", 0},    {"Q", "QQ", "KsQh", 1},
    };
    for (const auto& c : cases) {
        pv.HoleClasses[1] = c.first;
        pv.HoleClasses[2] = c.second;
        pv.HoleClasses[3] = "";
        const auto list = Cards(c.cards);
        pv.HoleCards[4][1] = list[0];
        pv.HoleCards[4][2] = list[1];
        EXPECT_EQ(MatchClass(pv, 4, 1), c.cls) << c.first << " " << c.second;
    }
}

// An edited table whose classes tell suits, order and runs apart: the
// remembered first class of every two cards, in either order, is the class a
// plain walk over the patterns finds.
TEST_F(DefaultClassesTest, RememberedClassesEqualAPlainSearchForEveryTwoCards) {
    const char* patterns[] = {"$AK", "A~K", "KR", "GQ$F", "$FF", "GTF", "RR",
                              "L9~", "LTI", "~S", "S",    "A",   "Ff",  "$"};
    int k = 1;
    for (const char* p : patterns) pv.HoleClasses[k++] = p;
    pv.HoleClasses[k] = "";
    const auto plainFirst = [&](const TCardRec* cards) {
        for (int c = 1; c <= kHoleClasses && !pv.HoleClasses[c].empty(); ++c)
            if (MatchPattern(pv.HoleClasses[c].view(), cards, 2)) return c;
        return 0;
    };
    std::vector<int> found(kHoleClasses + 1, 0);
    for (int a = 0; a < 52; ++a) {
        for (int b = 0; b < 52; ++b) {
            if (a == b) continue;
            const TCardRec cards[2] = {MakeCard(2 + a / 4, kHearts + a % 4),
                                       MakeCard(2 + b / 4, kHearts + b % 4)};
            pv.HoleCards[6][1] = cards[0];
            pv.HoleCards[6][2] = cards[1];
            const int expected = plainFirst(cards);
            ASSERT_EQ(MatchClass(pv, 6, 1), expected) << a << " " << b;
            ++found[static_cast<std::size_t>(expected)];
        }
    }
    // The table is not one where everything lands in one class.
    EXPECT_GT(std::count_if(found.begin(), found.end(), [](int n) { return n > 0; }), 8);
}

// The same cards searched again after the table was edited find the edited
// classes, also when only a pattern's text changes and not its length.
TEST_F(DefaultClassesTest, SearchFollowsEditsOfTheTable) {
    const auto list = Cards("AsKh");
    pv.HoleCards[5][1] = list[0];
    pv.HoleCards[5][2] = list[1];
    EXPECT_EQ(MatchClass(pv, 5, 1), 1);
    pv.HoleClasses[1] = "Q~J";
    EXPECT_EQ(MatchClass(pv, 5, 1), 0);
    pv.HoleClasses[7] = "A~K";
    EXPECT_EQ(MatchClass(pv, 5, 1), 7);
    pv.HoleClasses[1] = "A~K";
    EXPECT_EQ(MatchClass(pv, 5, 1), 1);
    pv.HoleClasses[1] = "";
    EXPECT_EQ(MatchClass(pv, 5, 1), 0);
}

}  // namespace
