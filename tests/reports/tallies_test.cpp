/*
 * Tests the report tallies against hands set up by hand. The fixture turns every tally on, sets
 * every seat's standard to 13 and builds the default hole classes. Deal lays out hole and board
 * cards and runs the engine's evaluation, player count and winner steps. EndOfHand then runs the
 * end-of-hand tallies in a fixed order, so each test can check the counters, the two-half
 * last-card table, the extended table and the hole-class tables. ClearReportsTest dirties every
 * report to check that clearing, asked or not, resets them and leaves classes and standards alone.
 */
#include "reports/tallies.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/handeval.h"
#include "engine/seats.h"
#include "engine/winners.h"
#include "game/driver.h"
#include "reports/classes.h"
#include "support/card_text.h"
#include "support/fake_ui.h"
#include "support/report_setup.h"

namespace {

using cardtext::Cards;

// A table with every report table obtained and every tally switched on.
struct TallyTest : ::testing::Test {
    // Declared before pv so the table exists when pv binds to it.
    FakeTable ft;
    PokerVar& pv = ft.pv();

    void SetUp() override {
        // Standard 13 is the boundary that RiverFoldsCount… computes its half with (score % 100 <
        // 13), so both must change together.
        pv.Standard.fill(13);
        // Folded seats' losses go into MoneyLost by default; the river-fold test switches this off
        // for its second pass.
        pv.MoneyLostIncludesFolds = 1;
        // Stops the test if the tables could not be obtained, since later steps dereference
        // ExtTally and the hole tables.
        ASSERT_NO_FATAL_FAILURE(AllTalliesOn(ft.table));
        // MultiClassLimitCountsLaterMatchingClasses overwrites these classes with its own list.
        BuildDefaultClasses(pv);
    }

    // Deals the board to the seats of holes and evaluates them as the driver
    // does; folded seats saw the whole board, foldedEarly seats only the cards
    // before the last one. Then decides the winners among the seats in the hand.
    void Deal(const std::string& board, const std::map<int, std::string>& holes,
              const std::set<int>& folded = {}, const std::set<int>& foldedEarly = {}) {
        const auto b = Cards(board);
        // Two hole cards plus the board: "" gives 2, "Kh9d5c" gives 5, a five-card board gives 7.
        pv.CardsDealt = static_cast<std::uint8_t>(2 + b.size());
        for (const auto& [s, hole] : holes) {
            const auto h = Cards(hole);
            pv.Playing[s] = 1;
            // A seat in either fold set is still Playing but out of the hand.
            pv.InHand[s] = !folded.contains(s) && !foldedEarly.contains(s);
            // Hole cards go in slots 1 and 2 of a seat's cards; the board cards it saw follow from
            // slot 3.
            pv.SeatCards[s][1] = h[0];
            pv.SeatCards[s][2] = h[1];
            // With a five-card board a foldedEarly seat gets board cards in slots 3..6 only; an
            // empty board stays at 0 instead of going to -1.
            const int seen =
                foldedEarly.contains(s) && !b.empty() ? std::ssize(b) - 1 : std::ssize(b);
            for (int k = 0; k < seen; ++k) pv.SeatCards[s][k + 3] = b[k];
            // HoleCards keeps the higher rank first; on equal ranks the first card given stays
            // first.
            pv.HoleCards[s][1] = h[0].Rank >= h[1].Rank ? h[0] : h[1];
            pv.HoleCards[s][2] = h[0].Rank >= h[1].Rank ? h[1] : h[0];
        }
        // The board is one-based, as the seat slots are.
        for (int k = 0; k < std::ssize(b); ++k) pv.Board[k + 1] = b[k];
        EvaluateBoard(pv);
        EvaluateAllSeats(pv);
        // A seat that folded before the last card keeps the score of the cards it saw.
        for (int s : foldedEarly) {
            --pv.CardsDealt;
            EvaluateSeat(pv, s);
            ++pv.CardsDealt;
        }
        // The seat counts CountPlayers leaves (NumInHand, asserted by several tests) are in place
        // before the winners are decided.
        CountPlayers(pv);
        DetermineWinners(pv);
    }

    // The end-of-hand tallies in the driver's order.
    void EndOfHand() {
        TallyHandResults(pv);
        // The last-card table only counts a hand that reached seven cards.
        if (pv.CardsDealt == 7) TallyLastCard(pv, 7);
        // Deals grows before the hole classes are tallied, and only when the first extended switch
        // is on are they tallied at all.
        ++pv.ExtTally->Deals;
        if (pv.CardsDealt == 7 && pv.ExtTallyOn[0]) TallyHoleClasses(pv);
        TallyExtended(pv);
    }

    // Sums a seat's counts over every class and category; 0 means no class counted the seat.
    int HoleCount(const THoleTally& t, int seat) const {
        int n = 0;
        for (const auto& cls : t)
            for (int c : cls[seat]) n += c;
        return n;
    }
    // Compares the whole table against a value-initialized one, so any non-zero field makes it
    // non-empty.
    bool LastCardEmpty() const { return pv.LastCardTally == TLastCardTable{}; }
    // half is 0 for the lower half, 1 for the upper.
    const TLastCardRec& Rec(int seat, int category, int half) const {
        return pv.LastCardTally[seat][category][static_cast<std::size_t>(half)];
    }
};

TEST_F(TallyTest, StaysFollowTheCardsOut) {
    // Each number of cards dealt names the one counter it should raise; 0, 3 and 4 raise none.
    struct Case {
        int cardsDealt;
        TSeatCounts PokerVar::*counts;
    } cases[] = {{2, &PokerVar::StayedFor5},
                 {5, &PokerVar::StayedFor6},
                 {6, &PokerVar::StayedFor7},
                 {7, &PokerVar::Showdowns},
                 {0, nullptr},
                 {3, nullptr},
                 {4, nullptr}};
    for (const auto& c : cases) {
        // Counters accumulate, so each case starts from cleared reports and seat flags.
        ClearAllReports(ft.table);
        pv.Playing = {};
        pv.InHand = {};
        // Seat 6 plays but is out of the hand, so it must be counted by no counter.
        for (int s : {1, 4, 6}) pv.Playing[s] = 1;
        for (int s : {1, 4}) pv.InHand[s] = 1;
        pv.CardsDealt = static_cast<std::uint8_t>(c.cardsDealt);
        TallyStays(pv);
        for (TSeatCounts PokerVar::*a : {&PokerVar::StayedFor5, &PokerVar::StayedFor6,
                                         &PokerVar::StayedFor7, &PokerVar::Showdowns}) {
            for (int s : AllSeats()) {
                // Only the named counter, and only for the in-hand seats 1 and 4, should hold a 1;
                // nullptr matches no counter, so those cases expect all zeros.
                const int want = a == c.counts && (s == 1 || s == 4) ? 1 : 0;
                EXPECT_EQ((pv.*a)[s], want) << "cards " << c.cardsDealt << " seat " << s;
            }
        }
    }
}

TEST_F(TallyTest, HandWonByFoldsBeforeTheFlop) {
    // With no board and two seats folded, seat 3 alone is in the hand holding a pair of nines.
    Deal("", {{1, "AsKh"}, {2, "7d2c"}, {3, "9h9d"}}, /*folded*/ {1, 2});
    ASSERT_EQ(pv.NumInHand, 1);
    TallyRoundEnd(ft.table);  // the round that ended the hand
    EndOfHand();
    EXPECT_EQ(pv.StayedFor5, TSeatCounts{});
    EXPECT_EQ(pv.TotalWins[3], 1);
    EXPECT_EQ(pv.OtherWins[3], 1);
    EXPECT_EQ(pv.ShowdownWins[3], 0);
    // The lone winner is a won hand, not a showdown, yet its pair is still entered among the
    // winning hands.
    EXPECT_EQ(pv.WinningHands[kOnePair][3], 1);
    for (int s : {1, 2}) {
        EXPECT_EQ(pv.TotalWins[s], 0);
        EXPECT_EQ(pv.ShowdownLosses[s], 0);  // folded seats are not in the hand
        EXPECT_EQ(pv.ExtTally->NonWins[s], 1);
    }
    EXPECT_EQ(pv.ExtTally->Wins[3], 1);
    EXPECT_EQ(pv.ExtTally->Deals, 1);
    // With only two cards dealt, neither the seven-card results, the last-card table nor the hole
    // classes are counted.
    EXPECT_EQ(pv.ExtTally->Res7, TSeatCategoryCounts{});
    EXPECT_TRUE(LastCardEmpty());
    EXPECT_EQ(HoleCount(*pv.HoleTallyAll, 3), 0);
}

TEST_F(TallyTest, ThreeWaySplitWithTheSeventhCard) {
    // Three jack-high straights share the pot; seat 9's nine-high straight loses.
    Deal("9s8d7c2h2s", {{2, "JhTc"}, {5, "JsTd"}, {7, "JcTh"}, {9, "6h5d"}});
    ASSERT_EQ(pv.NumWinners, 3);
    for (int s : {2, 5, 7}) pv.HandNet[s] = Money(10);
    pv.HandNet[9] = Money(-30);
    EndOfHand();
    for (int s : {2, 5, 7}) {
        EXPECT_EQ(pv.TotalWins[s], 1);
        EXPECT_EQ(pv.ShowdownWins[s], 1);
        EXPECT_EQ(pv.WinningHands[kStraight][s], 1);
        EXPECT_EQ(pv.ExtTally->Win7[s][kStraight], 1);
        // Three winners fill tie slot 2, as TiesCountByTheNumberOfWinners maps them.
        EXPECT_EQ(pv.ExtTally->Tied[s][kStraight][2], 1);
        // 11 % 100 is below the standard 13, so the jack-high straight goes to half 0; seat 9's
        // nine-high straight lands there too.
        EXPECT_EQ(Rec(s, kStraight, 0).Won, 1);  // jack high, below the standard king
        EXPECT_EQ(Rec(s, kStraight, 0).MoneyWon, Money(10));
        EXPECT_EQ(HoleCount(*pv.HoleTallyWins, s), 1);
    }
    EXPECT_EQ(pv.ShowdownLosses[9], 1);
    EXPECT_EQ(pv.ExtTally->Res7[9][kStraight], 1);
    EXPECT_EQ(pv.ExtTally->Win7[9][kStraight], 0);
    EXPECT_EQ(Rec(9, kStraight, 0).Lost, 1);
    EXPECT_EQ(Rec(9, kStraight, 0).MoneyLost, Money(-30));
    EXPECT_EQ(HoleCount(*pv.HoleTallyAll, 9), 1);
    EXPECT_EQ(HoleCount(*pv.HoleTallyWins, 9), 0);
}

TEST_F(TallyTest, TiesCountByTheNumberOfWinners) {
    // Pairs of (number of winners, tie slot): one winner fills no slot, two to five fill slots 1
    // to 4, and anything above five stays in slot 4.
    const std::pair<int, int> slots[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {10, 4}};
    for (const auto& [winners, slot] : slots) {
        // Only the extended tables are cleared, so each case starts with empty tie slots.
        ClearExtTables(pv);
        pv.Playing[1] = pv.InHand[1] = pv.Winner[1] = 1;
        pv.SeatCards[1][7] = MakeCard(5, kClubs);
        pv.Score[1] = {605, kFlush};
        pv.CardsDealt = 7;
        pv.NumWinners = static_cast<std::uint8_t>(winners);
        TallyExtended(pv);
        // For one winner slot is 0, which no t matches, so every slot must be zero.
        for (int t = 1; t <= 4; ++t)
            EXPECT_EQ(pv.ExtTally->Tied[1][kFlush][t], static_cast<int>(t) == slot ? 1 : 0)
                << winners;
        EXPECT_EQ(pv.ExtTally->Win7[1][kFlush], 1);
    }
}

TEST_F(TallyTest, RiverFoldsCountAndKnowWhenTheyWouldHaveWon) {
    struct Case {
        const char* board;
        const char* leader;
        const char* folder;
        int category;
        bool foldedWin;
    } cases[] = {
        {"Kh9d5c3s2h", "AhQd", "KsKd", kTrips, true},      // better category
        {"KsQd9c4h2s", "Ah5d", "Ac6d", kHighCard, true},   // better kicker
        {"KsQd9c4h2s", "Ah6d", "Ac5d", kHighCard, false},  // worse kicker
        {"KsQd9c7h5s", "4h3d", "4c2d", kHighCard, true},   // a tie counts as a win
        {"KsQd9c7h5s", "KhJd", "Ac4d", kHighCard, false},  // lower category
        {"9s8d7c2h2s", "JhTc", "JsTd", kStraight, true},   // equal straights
    };
    // Each case runs once with folds counted in MoneyLost and once without.
    for (int includeFolds : {1, 0}) {
        for (const auto& c : cases) {
            ClearAllReports(ft.table);
            pv.MoneyLostIncludesFolds = static_cast<flag>(includeFolds);
            Deal(c.board, {{1, c.leader}, {6, c.folder}}, /*folded*/ {6});
            pv.HandNet[1] = Money(25);
            pv.HandNet[6] = Money(-15);
            EndOfHand();
            const int cat = pv.Score[6].Second;
            ASSERT_EQ(cat, c.category) << c.folder;
            // Half 0 only for one pair to flush with last two score digits under 13; e.g. ace high
            // is outside that range, so it goes to half 1.
            const int half =
                cat >= kOnePair && cat <= kFlush && pv.Score[6].Score % 100 < 13 ? 0 : 1;
            const TLastCardRec& r = Rec(6, cat, half);
            EXPECT_EQ(r.Had, 1) << c.folder;
            EXPECT_EQ(r.Folded, 1) << c.folder;
            // A fold counts as neither won nor lost.
            EXPECT_EQ(r.Won + r.Lost, 0) << c.folder;
            EXPECT_EQ(r.FoldedWin, c.foldedWin ? 1 : 0) << c.board << " " << c.folder;
            EXPECT_EQ(r.MoneyLost, includeFolds ? Money(-15) : Money()) << c.folder;
            EXPECT_EQ(pv.ExtTally->NonWins[6], 1);
            EXPECT_EQ(pv.ExtTally->Res7[6][cat], 1);  // a river fold still holds 7 cards
        }
    }
}

TEST_F(TallyTest, FoldBeforeTheRiverLeavesTheLastCardTableAlone) {
    // Seat 6 folds before the river, so it saw six cards and no last-card record may hold it.
    Deal("Kh9d5c3s2h", {{1, "AhQd"}, {6, "KsKd"}}, {}, /*foldedEarly*/ {6});
    EndOfHand();
    for (int c = 1; c <= 9; ++c)
        for (int h : {0, 1}) EXPECT_EQ(Rec(6, c, h), TLastCardRec{});
    // AhQd on this board is ace high; 14 is not below 13, so it lands in the upper half.
    EXPECT_EQ(Rec(1, kHighCard, 1).Won, 1);
    EXPECT_EQ(HoleCount(*pv.HoleTallyAll, 6), 0);
    EXPECT_EQ(pv.ExtTally->NonWins[6], 1);
}

TEST_F(TallyTest, LastCardHalvesFollowTheStandardRank) {
    struct Case {
        // Category is score / 100 and the half test is score % 100 < standard for categories 2 to
        // 6: 312 with 13 gives 12 < 13, half 0; 602 with 2 gives 2 < 2 false, half 1.
        int score, standard, half;
    } cases[] = {
        {312, 13, 0},  // two pairs, queens up, standard king
        {313, 13, 1},  // at the standard goes up
        {212, 13, 0}, {214, 14, 1}, {509, 10, 0}, {602, 2, 1},
        {614, 2, 1},  // a flush of any height with standard 2
        {105, 14, 1}, {702, 14, 1}, {802, 14, 1}, {905, 14, 1},  // always the upper half
    };
    // Seat 2 is set up directly as a lone winner with a seventh card, and TallyLastCard is called
    // alone.
    for (const auto& c : cases) {
        ClearAllReports(ft.table);
        pv.Playing[2] = pv.InHand[2] = pv.Winner[2] = 1;
        pv.SeatCards[2][7] = MakeCard(3, kHearts);
        pv.Score[2] = {static_cast<std::uint16_t>(c.score),
                       static_cast<std::uint16_t>(c.score / 100)};
        pv.Standard[2] = static_cast<std::uint8_t>(c.standard);
        TallyLastCard(pv, 7);
        EXPECT_EQ(Rec(2, c.score / 100, c.half).Had, 1) << c.score << " std " << c.standard;
        // The record is in one half only; the other half of the same category stays empty.
        EXPECT_EQ(Rec(2, c.score / 100, 1 - c.half).Had, 0) << c.score << " std " << c.standard;
    }
}

TEST_F(TallyTest, PotOpenShowdownsOnlyAndCardCounts) {
    // A hand is counted only when n is 7 and either the pot-open rule is off or the pot was open.
    struct Case {
        int onlyOpened, potOpen, n;
        bool counted;
    } cases[] = {{1, 0, 7, false}, {1, 1, 7, true},  {0, 0, 7, true},  {0, 1, 5, false},
                 {0, 1, 6, false}, {0, 1, 4, false}, {0, 1, 8, false}, {0, 1, 255, false}};
    for (const auto& c : cases) {
        ClearAllReports(ft.table);
        Deal("Kh9d5c3s2h", {{1, "AhQd"}, {2, "7s6s"}});
        pv.PotOpenShowdownsOnly = static_cast<flag>(c.onlyOpened);
        pv.PotOpen = static_cast<flag>(c.potOpen);
        TallyLastCard(pv, c.n);
        EXPECT_EQ(LastCardEmpty(), !c.counted) << c.onlyOpened << c.potOpen << " n " << c.n;
    }
}

TEST_F(TallyTest, MultiClassLimitCountsLaterMatchingClasses) {
    const char* classes[] = {"RR", "AA", "GTs", "G9P", "$AK"};
    const int count = static_cast<int>(std::size(classes));
    // Classes sit from index 1, and the empty text after the last marks the end of the list.
    for (int k = 0; k < count; ++k) pv.HoleClasses[k + 1] = classes[k];
    pv.HoleClasses[count + 1] = "";
    struct Case {
        int limit;
        std::set<int> counted;
    } cases[] = {{0, {1}}, {1, {1, 2}}, {2, {1, 2, 3}}, {3, {1, 2, 3, 4}}, {200, {1, 2, 3, 4}}};
    for (const auto& c : cases) {
        ClearExtTables(pv);
        pv.MultiClassLimit = static_cast<std::uint8_t>(c.limit);
        Deal("Kh9d5c3s2h", {{4, "AsAh"}, {8, "7d2c"}});
        EndOfHand();
        for (int k = 1; k <= 6; ++k) {
            const int want = c.counted.contains(k) ? 1 : 0;
            // The hole tables index class, then seat, then category.
            EXPECT_EQ((*pv.HoleTallyAll)[k][4][kOnePair], want) << c.limit << " " << k;
            EXPECT_EQ((*pv.HoleTallyWins)[k][4][kOnePair], want) << c.limit << " " << k;
        }
        EXPECT_EQ(HoleCount(*pv.HoleTallyAll, 8), 0);  // 7-2 matches no class
    }
}

TEST_F(TallyTest, ExtendedTalliesAsOfTheFifthAndSixthCard) {
    // A three-card board means five cards dealt; seat 5 folds and must stay out of Res5.
    Deal("Kh9d5c", {{1, "KsKd"}, {3, "9s8s"}, {5, "Qh2c"}}, /*folded*/ {5});
    TallyExtendedAt5th(pv);
    // The second Deal overwrites the seat cards for the sixth-card tally while the extended table
    // keeps its fifth-card counts.
    Deal("Kh9d5c9h", {{1, "KsKd"}, {3, "9s8s"}, {5, "Qh2c"}}, {5});
    TallyExtendedAt6th(pv);
    const TExtTally& x = *pv.ExtTally;
    // KsKd with Kh makes trips; 9s8s with 9d makes one pair.
    EXPECT_EQ(x.Res5[1][kTrips], 1);
    EXPECT_EQ(x.Win5[1][kTrips], 1);
    EXPECT_EQ(x.Res5[3][kOnePair], 1);
    EXPECT_EQ(x.Win5[3][kOnePair], 0);
    EXPECT_EQ(x.Res5[5], (OneBased<std::int32_t, 9>{}));
    // Adding 9h lifts the kings to a full house and the nines to trips.
    EXPECT_EQ(x.Res6[1][kFullHouse], 1);
    EXPECT_EQ(x.Win6[1][kFullHouse], 1);
    EXPECT_EQ(x.Res6[3][kTrips], 1);
    // Neither tally at five or six cards touches the seven-card wins.
    EXPECT_EQ(x.Win7, TSeatCategoryCounts{});
}

TEST_F(TallyTest, ResultsWithACategoryOutsideTheTableCountOnlyTheWin) {
    // Only seat 7 is set up; NumInHand 2 makes its win a showdown win.
    pv.InHand[7] = pv.Winner[7] = 1;
    pv.NumInHand = 2;
    pv.Score[7] = {0, 0};
    TallyHandResults(pv);
    EXPECT_EQ(pv.TotalWins[7], 1);
    EXPECT_EQ(pv.ShowdownWins[7], 1);
    // Category 0 lies outside WinningHands, so no row of it is raised.
    for (const TSeatCounts& w : pv.WinningHands) EXPECT_EQ(w[7], 0);
}

TEST_F(TallyTest, MissingHoleTablesLeaveTheExtendedTableWorking) {
    // With the hole tables freed and their switch off, the extended table must still count and
    // clear.
    FreeHoleTables(pv);
    pv.ExtTallyOn[0] = 0;
    Deal("9s8d7c2h2s", {{2, "JhTc"}, {9, "6h5d"}});
    EndOfHand();
    TallyHoleClasses(pv);  // even when called, nothing to count into
    EXPECT_FALSE(pv.HoleTallyAll);
    EXPECT_FALSE(pv.HoleTallyWins);
    EXPECT_EQ(pv.ExtTally->Win7[2][kStraight], 1);
    ClearExtTables(pv);
    EXPECT_EQ(pv.ExtTally->Win7[2][kStraight], 0);

    // With every extended table freed, each tally and clear must do nothing and raise no error
    // dialog.
    FreeAllExtTables(pv);
    EXPECT_FALSE(pv.ExtTally);
    ClearExtTables(pv);
    TallyExtended(pv);
    TallyExtendedAt5th(pv);
    ClearAllReports(ft.table);
    EXPECT_TRUE(ft.fake.calls("ShowError").empty());
}

struct ClearReportsTest : TallyTest {
    // Puts something into every report, bank and counter that clearing resets.
    void Dirty() {
        for (int s : AllSeats()) {
            pv.Playing[s] = 1;
            // Each seat's starting bank differs, so Stakes == OrgStakes checks that every seat's
            // bank is put back.
            pv.OrgStakes[s] = Money(1000 + s);
            pv.Stakes[s] = Money(5);
            pv.HandNet[s] = Money(-3);
        }
        for (TSeatCounts* a : {&pv.StayedFor5, &pv.StayedFor6, &pv.StayedFor7, &pv.Showdowns,
                               &pv.ShowdownWins, &pv.ShowdownLosses, &pv.OtherWins, &pv.TotalWins})
            a->fill(4);
        for (TSeatCounts& a : pv.WinningHands) a.fill(2);
        pv.LastCardTally[10][9][1].MoneyLost = Money(-7);
        pv.ExtTally->Deals = 9;
        pv.ExtTally->Reserved[1] = 3;
        (*pv.HoleTallyAll)[169][10][9] = 1;
        (*pv.HoleTallyWins)[1][1][1] = 1;
        // TotalHands, LastReplayHand and Dealer are counters that clearing resets.
        pv.TotalHands = 77;
        pv.LastReplayHand = 70;
        pv.Dealer = 4;
        // Classes and standards are dirtied too, to show that clearing leaves them.
        pv.HoleClasses[3] = "XY";
        pv.Standard[2] = 9;
    }
    void ExpectCleared() {
        EXPECT_EQ(pv.TotalHands, 0);
        EXPECT_EQ(pv.LastReplayHand, 0);
        EXPECT_EQ(pv.Stakes, pv.OrgStakes);
        EXPECT_EQ(pv.HandNet, SeatArray<Money>{});
        for (TSeatCounts* a : {&pv.StayedFor5, &pv.StayedFor6, &pv.StayedFor7, &pv.Showdowns,
                               &pv.ShowdownWins, &pv.ShowdownLosses, &pv.OtherWins, &pv.TotalWins})
            EXPECT_EQ(*a, TSeatCounts{});
        for (const TSeatCounts& a : pv.WinningHands) EXPECT_EQ(a, TSeatCounts{});
        EXPECT_TRUE(LastCardEmpty());
        EXPECT_EQ(pv.ExtTally->Deals, 0);
        EXPECT_EQ(pv.ExtTally->Reserved[1], 0);
        EXPECT_EQ(HoleCount(*pv.HoleTallyAll, 10) + HoleCount(*pv.HoleTallyWins, 1), 0);
        EXPECT_EQ(pv.Dealer, 9);  // picked anew: two seats before the lowest seated seat
        // Classes and standards belong to the windows, not to the reports.
        EXPECT_EQ(pv.HoleClasses[3], "XY");
        EXPECT_EQ(pv.Standard[2], 9);
    }
};

TEST_F(ClearReportsTest, ClearAllReportsResetsEveryReportAndBank) {
    Dirty();
    ClearAllReports(ft.table);
    ExpectCleared();
    // Clearing without asking does not mark the state modified.
    EXPECT_EQ(pv.StateModified, 0);
}

TEST_F(ClearReportsTest, AskClearReportsClearsOnlyOnYes) {
    Dirty();
    // The No answer must leave every report, the dealer and the modified flag as they were, with
    // no redraw.
    ft.fake.yesNoAnswers = {kIdNo};
    EXPECT_FALSE(AskClearReports(ft.table));
    EXPECT_EQ(pv.TotalHands, 77);
    EXPECT_EQ(pv.ExtTally->Deals, 9);
    EXPECT_EQ(pv.Dealer, 4);
    EXPECT_EQ(pv.StateModified, 0);
    EXPECT_TRUE(ft.fake.calls("RefreshTable").empty());

    ft.fake.yesNoAnswers = {kIdYes};
    EXPECT_TRUE(AskClearReports(ft.table));
    ExpectCleared();
    EXPECT_EQ(pv.StateModified, 1);
    // The table shows the cleared game: hand counter and banks.
    EXPECT_EQ(ft.fake.calls("RefreshTable").size(), 1u);
    // The prompt was shown once per ask, two in all.
    EXPECT_EQ(ft.fake.calls("MessageBoxYesNo"),
              (std::vector<std::string>(2, "MessageBoxYesNo Reports: Clear all reports?")));
}

TEST_F(TallyTest, AllocationGivesZeroedTablesAndFreeingEmptiesTheReferences) {
    // Existing tables hold data so the test can see that allocating again hands back zeroed
    // tables.
    pv.ExtTally->Deals = 5;
    (*pv.HoleTallyAll)[2][3][4] = 6;
    ASSERT_TRUE(AllocExtTable(ft.table));
    ASSERT_TRUE(AllocHoleTables(ft.table));
    EXPECT_EQ(pv.ExtTally->Deals, 0);
    EXPECT_EQ((*pv.HoleTallyAll)[2][3][4], 0);
    EXPECT_TRUE(pv.HoleTallyWins);
    // Freeing the hole tables leaves the extended table in place.
    FreeHoleTables(pv);
    EXPECT_TRUE(pv.ExtTally);
    EXPECT_FALSE(pv.HoleTallyAll || pv.HoleTallyWins);
    FreeAllExtTables(pv);
    EXPECT_FALSE(pv.ExtTally);
    EXPECT_TRUE(ft.fake.calls("ShowError").empty());
}

}  // namespace
