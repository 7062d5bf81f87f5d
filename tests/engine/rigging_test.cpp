/*
 * Tests card rigging: MatchKind draws cards of one token's shape from the deck, MatchKindsPattern
 * picks among a pattern's alternatives, and BuildRiggedKinds, LoadRiggedCards and StoreDealInRig
 * fill or save the rigged hole and board cards. RiggingTest gives each case a new deck and a fixed
 * random seed, so every run draws the same cards. Draws are checked for their shape, for leaving
 * the drawable part of the deck, for lowering DeckCount by the cards taken, and for keeping all 52
 * cards distinct.
 */
#include "engine/rigging.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/deck.h"
#include "engine/seats.h"
#include "support/card_text.h"
#include "support/fake_ui.h"

namespace {

using cardtext::EngineText;

// Joins EngineText of each card with single spaces; unset cards print as "--", so two empty slots
// read "-- --".
template <typename Cards>
std::string cardsText(const Cards& cards) {
    std::string s;
    for (const TCardRec& c : cards) s += (s.empty() ? "" : " ") + EngineText(c);
    return s;
}

// True when FindCard finds c within the first DeckCount entries of the deck, the cards still open
// to drawing; a drawn card must give false.
bool inPlay(const PokerVar& pv, const TCardRec& c) {
    return FindCard(pv.Deck, pv.DeckCount, c) != 0;
}

// freshDeck turns rigging off, builds a new deck, seeds the generator and shuffles once. rigKinds
// turns on both rigging switches and stores a pattern for one Kinds entry, a seat or kBoardKinds.
struct RiggingTest : OnFakeTable, ::testing::Test {
    // A new deck, one shuffle pass from a fixed seed.
    void freshDeck(std::uint32_t seed) {
        pv.RiggedGame = 0;
        NewDeck(t);
        t.rng.setSeed(seed);
        ShuffleOnce(t);
    }
    void rigKinds(int entry, const char* pattern) {
        pv.RiggedGame = 1;
        pv.RiggedKindsOn = 1;
        pv.RigRecord.Kinds[entry] = pattern;
    }
};

// Every kind of token, drawn from many shuffles: the cards always have the
// token's shape, and drawing keeps the deck a permutation.
struct KindCase {
    // token is the kind string; n is the size of the output vector; alwaysFits says whether
    // MatchKind must succeed on every shuffle; shape checks the cards drawn.
    const char* token;
    int n;
    bool alwaysFits;
    std::function<bool(const std::vector<TCardRec>&)> shape;
};

// Strictly falling ranks over the first count cards; two equal ranks fail.
bool descending(const std::vector<TCardRec>& c, std::size_t count) {
    for (std::size_t i = 1; i < count; ++i)
        if (c[i].Rank >= c[i - 1].Rank) return false;
    return true;
}
bool sameSuit(const std::vector<TCardRec>& c, std::size_t count) {
    for (std::size_t i = 1; i < count; ++i)
        if (c[i].Suit != c[0].Suit) return false;
    return true;
}
// True when every card from index from on is unset (rank 0), i.e. the token filled fewer slots
// than the vector holds.
bool restZero(const std::vector<TCardRec>& c, std::size_t from) {
    for (std::size_t i = from; i < c.size(); ++i)
        if (c[i].Rank) return false;
    return true;
}

const std::vector<KindCase>& kindCases() {
    static const std::vector<KindCase> cases = {
        {"AK", 2, true, [](auto& c) { return c[0].Rank == 14 && c[1].Rank == 13; }},
        {"A$K", 2, true,
         [](auto& c) { return c[0].Rank == 14 && c[1].Rank == 13 && sameSuit(c, 2); }},
        {"$AK", 2, true,
         [](auto& c) { return c[0].Rank == 14 && c[1].Rank == 13 && sameSuit(c, 2); }},
        {"A~K", 2, true,
         [](auto& c) { return c[0].Rank == 14 && c[1].Rank == 13 && c[0].Suit != c[1].Suit; }},
        {"RR", 2, true, [](auto& c) { return c[0].Rank == c[1].Rank; }},
        {"RRR", 5, true,
         [](auto& c) {
             // Three of a rank in the first three slots of five; slots 3 and 4 stay unset.
             return c[0].Rank == c[1].Rank && c[1].Rank == c[2].Rank && restZero(c, 3);
         }},
        {"RRrr", 5, true,
         [](auto& c) {
             // Two pairs, the first pair ranked above the second, with the fifth slot unset.
             return c[0].Rank == c[1].Rank && c[2].Rank == c[3].Rank && c[0].Rank > c[2].Rank &&
                    restZero(c, 4);
         }},
        {"RRRrr", 5, true,
         [](auto& c) {
             // A full house with the trips ranked above the pair.
             return c[0].Rank == c[1].Rank && c[1].Rank == c[2].Rank && c[3].Rank == c[4].Rank &&
                    c[0].Rank > c[3].Rank;
         }},
        {"AP", 2, true, [](auto& c) { return c[0].Rank == 14 && c[1].Rank == 14; }},
        {"PP", 2, true, [](auto& c) { return c[0].Rank == c[1].Rank; }},
        {"FF", 2, true, [](auto& c) { return sameSuit(c, 2) && descending(c, 2); }},
        {"FFFFF", 5, true, [](auto& c) { return sameSuit(c, 5) && descending(c, 5); }},
        {"AF", 2, true,
         [](auto& c) { return c[0].Rank == 14 && sameSuit(c, 2) && c[1].Rank < 14; }},
        {"SS", 2, true, [](auto& c) { return c[0].Rank >= 3 && c[1].Rank == c[0].Rank - 1; }},
        {"SSSSS", 5, true,
         [](auto& c) {
             for (int i = 1; i < 5; ++i)
                 if (c[i].Rank != c[i - 1].Rank - 1) return false;
             // Each rank one below the last; a top of 6 is the lowest allowed, e.g. 6-5-4-3-2.
             return c[0].Rank >= 6;  // never the five-high wheel
         }},
        {"II", 2, true,
         [](auto& c) {
             // The second card is below the first by at most 4 ranks, or at most 3 when the first
             // is 5 or lower: a 9 allows 5 to 8, a 5 allows 2 to 4.
             return c[1].Rank < c[0].Rank && c[0].Rank - c[1].Rank <= (c[0].Rank > 5 ? 4 : 3);
         }},
        {"AIII", 5, true,
         [](auto& c) {
             // An ace, then three falling cards no lower than ten, so three of K, Q, J, T; the
             // fifth slot stays unset.
             return c[0].Rank == 14 && descending(c, 4) && c[3].Rank >= 10 && restZero(c, 4);
         }},
        {"GT", 2, true, [](auto& c) { return c[0].Rank >= 10 && c[1].Rank == 0; }},
        {"GQJ", 2, true,
         [](auto& c) { return c[0].Rank >= 12 && c[1].Rank >= 11 && c[1].Rank <= c[0].Rank; }},
        {"L9", 2, true, [](auto& c) { return c[0].Rank >= 2 && c[0].Rank <= 9 && c[1].Rank == 0; }},
        {"AKQ", 2, true, [](auto& c) { return c[0].Rank == 14 && c[1].Rank == 13; }},
        {"AKE", 2, true, [](auto& c) { return c[0].Rank == 14 && c[1].Rank == 13; }},
        {"EA", 2, false, [](auto&) { return false; }},
        {"Ae", 2, false, [](auto&) { return false; }},
    };
    return cases;
}

// Each token runs over 300 seeded shuffles. A failed match must leave the deck as it was, all 52
// cards open and the output unset; a success must fit the shape and take each drawn card out of
// the drawable range.
TEST_F(RiggingTest, EveryTokenDrawsItsShape) {
    for (const KindCase& kc : kindCases()) {
        SCOPED_TRACE(kc.token);
        for (std::uint32_t seed = 1; seed <= 300; ++seed) {
            freshDeck(seed * 7919u);
            const auto before = pv.Deck;
            std::vector<TCardRec> out(static_cast<std::size_t>(kc.n));
            const bool ok = MatchKind(pv, kc.token, out);
            ASSERT_EQ(ok, kc.alwaysFits) << "seed " << seed;
            if (!ok) {
                EXPECT_EQ(pv.Deck, before);
                EXPECT_EQ(pv.DeckCount, 52);
                EXPECT_EQ(cardsText(out), kc.n == 2 ? "-- --" : "-- -- -- -- --");
                continue;
            }
            ASSERT_TRUE(kc.shape(out)) << cardsText(out);
            int drawnCount = 0;
            for (const TCardRec& c : out)
                if (c.Rank) {
                    ++drawnCount;
                    EXPECT_FALSE(inPlay(pv, c)) << EngineText(c);
                }
            // DeckCount falls by exactly the number of set cards in the output.
            EXPECT_EQ(pv.DeckCount, 52 - drawnCount);
            std::set<int> keys;
            // The whole Deck array, not only its first DeckCount entries, must still hold 52
            // distinct keys: drawing reorders cards but never loses or repeats one.
            for (const TCardRec& c : pv.Deck) keys.insert(CardKey(c));
            EXPECT_EQ(keys.size(), 52u);
        }
    }
}

TEST_F(RiggingTest, FirstCardOfAStraightLeavesRoomBelow) {
    // S as card 1 of SS is never a 2, and a board straight never the wheel.
    std::set<int> tops;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        freshDeck(seed);
        std::vector<TCardRec> out(5);
        ASSERT_TRUE(MatchKind(pv, "SSSSS", out));
        tops.insert(out[0].Rank);
    }
    // Over 400 seeds the lowest top card seen is a six and the highest an ace.
    EXPECT_EQ(*tops.begin(), 6);
    EXPECT_EQ(*tops.rbegin(), 14);
}

// Twenty cards (five ranks times four suits) leave the drawable range, so 52 - 20 = 32 remain.
TEST_F(RiggingTest, OrHigherFailsWhenNothingHighIsLeft) {
    freshDeck(5);
    // Put every ten or better behind the cards in play.
    for (int rank = 10; rank <= 14; ++rank)
        for (int suit = kHearts; suit <= kSpades; ++suit) RemoveCard(pv, MakeCard(rank, suit));
    ASSERT_EQ(pv.DeckCount, 32);
    std::vector<TCardRec> out(2);
    EXPECT_FALSE(MatchKind(pv, "GT", out));
    // With every ten or better gone, the only card of nine or higher left is a nine, so G9 must
    // draw one.
    EXPECT_TRUE(MatchKind(pv, "G9", out));
    EXPECT_EQ(out[0].Rank, 9);
}

// Three seats each ask for AA, but four aces exist: seats 1 and 2 take all four and seat 3 stays
// unset. Both counts end at 52 - 4 = 48.
TEST_F(RiggingTest, PairsForThreeSeatsRunOutOfAces) {
    pv.Playing.fill(1);
    NewDeck(t);
    rigKinds(1, "AA");
    rigKinds(2, "AA");
    rigKinds(3, "AA");
    t.rng.setSeed(42);
    BuildRiggedKinds(t);
    EXPECT_EQ(pv.RigHole[1][1].Rank, 14);
    EXPECT_EQ(pv.RigHole[1][2].Rank, 14);
    EXPECT_EQ(pv.RigHole[2][1].Rank, 14);
    EXPECT_EQ(pv.RigHole[2][2].Rank, 14);
    EXPECT_EQ(cardsText(pv.RigHole[3]), "-- --");
    EXPECT_EQ(pv.DeckCount, 48);
    EXPECT_EQ(pv.DeckCountSaved, 48);
}

// Seat 5 is not seated yet still takes its rigged aces, and over 100 clock starts no seated seat
// is ever dealt either of them.
TEST_F(RiggingTest, SeatOutOfPlayStillTakesItsCards) {
    SeatOnly(pv, {1, 2, 3});
    NewDeck(t);
    rigKinds(5, "AA");
    for (std::uint32_t clock = 1000; clock < 1100; ++clock) {
        ft.clock = SteppingClock(clock * 977u);
        StartHand(t);
        DealCards(t, 5);
        const TCardRec a = pv.RigHole[5][1], b = pv.RigHole[5][2];
        ASSERT_EQ(a.Rank, 14);
        ASSERT_EQ(b.Rank, 14);
        for (int s : {1, 2, 3})
            for (const TCardRec& c : pv.SeatCards[s]) {
                EXPECT_FALSE(c.sameCard(a));
                EXPECT_FALSE(c.sameCard(b));
            }
    }
}

// Two tables with the same seed, one pattern ending in empty alternatives; five hands later both
// must hold the same rigged hole cards and the same deck order.
TEST_F(RiggingTest, TrailingSeparatorsGiveTheSameDeals) {
    FakeTable other;
    for (auto* table : {&t, &other.table}) {
        table->pv.Playing.fill(1);
        NewDeck(*table);
        table->pv.RiggedGame = table->pv.RiggedKindsOn = 1;
        table->rng.setSeed(77);
    }
    pv.RigRecord.Kinds[4] = "AA";
    other.pv().RigRecord.Kinds[4] = "AA, ,";
    for (int hand = 0; hand < 5; ++hand) {
        BuildRiggedKinds(t);
        BuildRiggedKinds(other.table);
        EXPECT_EQ(pv.RigHole, other.pv().RigHole);
        EXPECT_EQ(pv.Deck, other.pv().Deck);
    }
}

// Over 200 seeds the set of shapes seen must equal the expected set exactly: every alternative
// turns up and nothing else does.
TEST_F(RiggingTest, PatternAlternatives) {
    struct Case {
        const char* pattern;
        int n;
        std::set<std::string> shapes;  // rank letters of the cards drawn, "-" unrigged
    };
    const Case cases[] = {
        {"A K", 2, {"A-", "K-"}},    {"AA, KK, QQ", 2, {"AA", "KK", "QQ"}},
        {"A", 5, {"A----"}},         {"$A$K$Q$JT", 5, {"AKQ--", "JT---"}},
        {"#AA", 2, {"AA"}},  // a stray character is skipped
        {"A\x01K", 2, {"A-", "K-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        std::set<std::string> seen;
        for (std::uint32_t seed = 1; seed <= 200; ++seed) {
            freshDeck(seed * 31u);
            std::vector<TCardRec> out(static_cast<std::size_t>(c.n));
            ASSERT_TRUE(MatchKindsPattern(t, c.pattern, out));
            std::string shape;
            // Rank letters come from RankChars indexed by rank minus 2, so rank 14 maps to index
            // 12.
            for (const TCardRec& card : out) shape += card.Rank ? RankChars[card.Rank - 2] : '-';
            seen.insert(shape);
            if (std::string(c.pattern) == "$A$K$Q$JT" && shape == "AKQ--") {
                // Each "$" flips the same-suit switch: only the queen follows the king's suit.
                EXPECT_EQ(out[2].Suit, out[1].Suit);
            }
        }
        EXPECT_EQ(seen, c.shapes);
    }
}

// None of these patterns can fit: a token that never matches, an empty string, stray characters
// only and separators only. The output starts filled with a two of hearts so that clearing it
// shows.
TEST_F(RiggingTest, PatternThatNeverFitsReshufflesAndLeavesCardsUnrigged) {
    for (const char* pattern : {"EA", "", "####", ", ,"}) {
        SCOPED_TRACE(pattern);
        freshDeck(9);
        std::vector<TCardRec> out(2, MakeCard(2, kHearts));
        const std::uint32_t seedBefore = t.rng.seed();
        EXPECT_FALSE(MatchKindsPattern(t, pattern, out));
        EXPECT_EQ(cardsText(out), "-- --");
        EXPECT_EQ(pv.DeckCount, 52);
        EXPECT_NE(t.rng.seed(), seedBefore);  // the cards in play were reshuffled
    }
}

// Fixed cards load only with rigging on and kinds off; rigging off or kinds on leaves the hole and
// river unset.
TEST_F(RiggingTest, FixedCardsInForceFollowTheSwitches) {
    pv.RigRecord.RiggedHole[3][1] = MakeCard(14, kSpades);
    pv.RigRecord.RiggedBoard[5] = MakeCard(2, kClubs);
    struct Case {
        flag rigged, kinds;
        const char* hole3;
        const char* river;
    };
    const Case cases[] = {{1, 0, "AS --", "2C"}, {0, 0, "-- --", "--"}, {1, 1, "-- --", "--"}};
    for (const Case& c : cases) {
        pv.RiggedGame = c.rigged;
        pv.RiggedKindsOn = c.kinds;
        pv.RigHole[7][2] = MakeCard(9, kHearts);  // stale cards never survive
        LoadRiggedCards(pv);
        EXPECT_EQ(cardsText(pv.RigHole[3]), c.hole3);
        EXPECT_EQ(EngineText(pv.RigBoard[5]), c.river);
        EXPECT_EQ(cardsText(pv.RigHole[7]), "-- --");
    }
}

// After the hole cards and flop for seats 2 and 6, the saved rig holds the dealt hole cards and
// the three flop cards marked OnBoard. The turn and river are cleared, even the 3h set before,
// seat 1 stays unset, and Kinds is left alone.
TEST_F(RiggingTest, StoreDealAfterAFlopEnding) {
    SeatOnly(pv, {2, 6});
    NewDeck(t);
    StartHand(t);
    DealCards(t, 3);
    pv.RigRecord.Kinds[2] = "RR";
    pv.RigRecord.RiggedBoard[5] = MakeCard(3, kHearts);
    StoreDealInRig(pv);
    EXPECT_EQ(cardsText(pv.RigRecord.RiggedHole[2]),
              cardsText(std::vector{pv.SeatCards[2][1], pv.SeatCards[2][2]}));
    EXPECT_EQ(cardsText(pv.RigRecord.RiggedHole[6]),
              cardsText(std::vector{pv.SeatCards[6][1], pv.SeatCards[6][2]}));
    EXPECT_EQ(cardsText(pv.RigRecord.RiggedHole[1]), "-- --");
    for (int b = 1; b <= 3; ++b) {
        EXPECT_EQ(pv.RigRecord.RiggedBoard[b], pv.Board[b]);
        EXPECT_EQ(pv.RigRecord.RiggedBoard[b].OnBoard, 1);
    }
    EXPECT_EQ(EngineText(pv.RigRecord.RiggedBoard[4]), "--");
    EXPECT_EQ(EngineText(pv.RigRecord.RiggedBoard[5]), "--");
    EXPECT_EQ(pv.RigRecord.Kinds[2], "RR");
}

TEST_F(RiggingTest, RiggedKindsDealTheirCards) {
    pv.Playing.fill(1);
    NewDeck(t);
    rigKinds(8, "A$K");
    rigKinds(kBoardKinds, "RRR");
    for (std::uint32_t clock = 1; clock <= 50; ++clock) {
        ft.clock = SteppingClock(clock * 123457u);
        StartHand(t);
        DealCards(t, 5);
        EXPECT_EQ(pv.SeatCards[8][1].Rank, 14);
        EXPECT_EQ(pv.SeatCards[8][2].Rank, 13);
        EXPECT_EQ(pv.SeatCards[8][1].Suit, pv.SeatCards[8][2].Suit);
        EXPECT_EQ(pv.Board[1].Rank, pv.Board[2].Rank);
        EXPECT_EQ(pv.Board[2].Rank, pv.Board[3].Rank);
        // Ten seats of two cards plus five board cards make 25, so any repeated card lowers the
        // key count.
        std::set<int> keys;
        for (int s : AllSeats())
            for (int c = 1; c <= 2; ++c) keys.insert(CardKey(pv.SeatCards[s][c]));
        for (int b = 1; b <= 5; ++b) keys.insert(CardKey(pv.Board[b]));
        EXPECT_EQ(keys.size(), 25u) << "a card was dealt twice";
    }
}

// LeadingRun keeps the prefix of characters found in KindSymbols and stops at the first other one:
// "AK$x,QQ" stops at 'x'. A leading comma or empty input gives an empty run.
TEST(RigTextTest, LeadingRunAndRemoveBlanks) {
    EXPECT_EQ(LeadingRun("AK$x,QQ", KindSymbols()), "AK$");
    EXPECT_EQ(LeadingRun(",AK", KindSymbols()), "");
    EXPECT_EQ(LeadingRun("", KindSymbols()), "");

    // RemoveBlanks strips every space in place, both from std::string and from ShortString.
    std::string s = " A K ,Q Q ";
    RemoveBlanks(s);
    EXPECT_EQ(s, "AK,QQ");
    ShortString<7> p = "A K Q";
    RemoveBlanks(p);
    EXPECT_EQ(p, "AKQ");
}

}  // namespace
