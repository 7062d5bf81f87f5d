#include "engine/sidepots.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/betting.h"
#include "engine/blinds.h"
#include "money_fixture.h"

namespace {

struct SidePotsTest : MoneyTableTest, ::testing::Test {
    struct Pot {
        double amount;
        std::set<int> eligible;
    };
    void expectPots(const std::vector<Pot>& pots) {
        ASSERT_EQ(pv.PotCount, pots.size());
        for (int n = 1; n <= std::ssize(pots); ++n) {
            EXPECT_EQ(pv.Pots[n].Amount, Money(pots[n - 1].amount)) << "pot " << n;
            std::set<int> eligible;
            for (int s : AllSeats())
                if (pv.Pots[n].Eligible[s]) eligible.insert(s);
            EXPECT_EQ(eligible, pots[n - 1].eligible) << "pot " << n;
        }
        for (int s : AllSeats()) EXPECT_EQ(pv.PlayerRec[s][pv.Street].PutIn, Money()) << s;
    }
    // One betting round's money: (seat, amount) pairs; a seat whose amount
    // equals its bank goes all in.
    void round(int street, std::initializer_list<std::pair<int, double>> bets,
               std::initializer_list<int> folded = {}) {
        pv.Street = static_cast<std::uint8_t>(street);
        for (auto [s, a] : bets) putIn(s, a);
        for (int s : folded) fold(s);
        BuildSidePots(pv);
    }
    void scores(const std::vector<std::pair<int, int>>& byseat) {
        for (auto [s, score] : byseat) pv.Score[s].Score = static_cast<std::uint16_t>(score);
    }
    std::vector<Money> banks() {
        std::vector<Money> b;
        for (int s : AllSeats()) b.push_back(pv.Stakes[s]);
        return b;
    }
    // Gives the seats their scores, notes the banks in before (seat s at
    // s - 1) and runs the showdown.
    void showdown(const std::vector<std::pair<int, int>>& byseat) {
        scores(byseat);
        before = banks();
        Showdown(t);
    }
    std::vector<Money> before;
};

TEST_F(SidePotsTest, TiedWinnersShareWholeCents) {
    struct Case {
        double amount;
        std::vector<int> winners;
        double share;
    } cases[] = {
        {10, {1, 2}, 5},
        {10, {1, 2, 3}, 3.33},
        {0.30, {2, 7}, 0.15},
        {20.01, {1, 2}, 10},
        {0.29, {1, 2}, 0.14},
        {7.55, {4}, 7.55},
        {0.02, {1, 2, 3}, 0},
        {0, {1}, 0},
        {-5, {1}, 0},
        // Two all-ins of a bank held a step below 2227.35 still pay 2227.35 each.
        {4454.6999999955296, {1, 2}, 2227.35},
        {0.004, {1}, 0},
    };
    for (const Case& c : cases) {
        seat({{1, 100}, {2, 100}, {3, 100}, {4, 100}, {7, 100}});
        pv.Pot = Money(c.amount);
        pv.Winner.fill(0);
        for (int s : c.winners) pv.Winner[s] = 1;
        pv.NumWinners = static_cast<std::uint8_t>(c.winners.size());
        AwardToWinners(t, Money(c.amount));
        for (int s : AllSeats()) {
            const bool won = pv.Winner[s] != 0;
            if (!pv.Playing[s]) continue;
            EXPECT_EQ(pv.Stakes[s], Money(100) + (won ? Money(c.share) : Money()))
                << c.amount << " seat " << s;
            EXPECT_EQ(pv.HandNet[s], won ? Money(c.share) : Money());
        }
        EXPECT_EQ(pv.Pot, Money(c.amount));
    }
}

TEST_F(SidePotsTest, RoundMoneyIsLayeredByAllInLevels) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, double>> banks, bets;
        std::vector<int> folded;
        std::vector<Pot> pots;
    } cases[] = {
        {"one all-in",
         {{1, 50}, {2, 500}, {3, 500}},
         {{1, 50}, {2, 100}, {3, 100}},
         {},
         {{150, {1, 2, 3}}, {100, {2, 3}}}},
        {"a folded seat's money below the all-in joins the main pot",
         {{1, 50}, {2, 500}, {3, 500}, {4, 500}},
         {{1, 50}, {2, 100}, {3, 100}, {4, 20}},
         {4},
         {{170, {1, 2, 3}}, {100, {2, 3}}}},
        {"a folded seat's money above the all-in is layered like the rest",
         {{1, 50}, {2, 500}, {3, 500}, {4, 500}},
         {{1, 50}, {2, 100}, {3, 100}, {4, 80}},
         {4},
         {{200, {1, 2, 3}}, {130, {2, 3}}}},
        {"two all-in levels",
         {{1, 20}, {2, 50}, {3, 500}, {4, 500}},
         {{1, 20}, {2, 50}, {3, 100}, {4, 100}},
         {},
         {{80, {1, 2, 3, 4}}, {90, {2, 3, 4}}, {100, {3, 4}}}},
        {"equal amounts keep one pot",
         {{1, 500}, {2, 500}, {3, 500}},
         {{1, 30}, {2, 30}, {3, 30}},
         {},
         {{90, {1, 2, 3}}}},
        {"nobody bet: every seat in the hand contends for the main pot",
         {{1, 500}, {2, 500}, {3, 500}},
         {},
         {2},
         {{0, {1, 3}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seat({});
        for (auto [s, b] : c.banks) {
            pv.Playing[s] = pv.InHand[s] = 1;
            pv.Stakes[s] = Money(b);
        }
        CountPlayers(pv);
        for (auto [s, a] : c.bets) putIn(s, a);
        for (int s : c.folded) fold(s);
        BuildSidePots(pv);
        expectPots(c.pots);
    }
}

// Whole first rounds through the engine's own steps (antes, the dealer's
// fee, blinds, decisions, the refund, the pots, the rake, the showdown).
// No seat may win from another more than it matched itself.
TEST_F(SidePotsTest, EachSeatWinsAtMostWhatItMatchedOfEveryOther) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, double>> banks;
        int dealer;
        double ante, fee, blind1, blind2;
        std::vector<std::pair<int, double>> actions;  // amounts added; 0 checks or folds
        int rakePercent;
        std::vector<Pot> pots;  // after the rake
        std::vector<std::pair<int, int>> scores;
        std::vector<std::pair<int, double>> nets;
    } cases[] = {
        {"a short all-in against a folded blind",
         {{1, 60}, {2, 60}, {3, 0.01}},
         3,
         0,
         0,
         0.5,
         5,
         {{3, 5}, {1, 9.5}, {2, 0}},
         0,
         {{0.03, {1, 3}}, {9.98, {1}}},
         {{3, 900}, {1, 500}, {2, 100}},
         {{3, 0.02}, {1, 4.98}, {2, -5}}},
        {"all in by the ante",
         {{1, 0.3}, {2, 60}},
         2,
         5,
         0,
         0,
         0,
         {{2, 0}},
         0,
         {{0.6, {1, 2}}},
         {{1, 900}, {2, 500}},
         {{1, 0.3}, {2, -0.3}}},
        {"a seat that put nothing in wins nothing of a blind",
         {{1, 60}, {2, 2}, {3, 0.03}},
         10,
         0,
         0,
         0,
         2,
         {{1, 0}},
         0,
         {{0, {2, 3}}},
         {{3, 900}, {2, 500}, {1, 100}},
         {{1, 0}, {2, 0}, {3, 0}}},
        {"a quit at the first turn after the blinds",
         {{5, 1000}, {6, 1000}, {7, 1000}, {8, 1000}, {10, 1000}},
         5,
         0,
         0,
         10,
         20,
         {},
         0,
         {{20, {6, 7}}},
         {{8, 900}, {10, 800}, {6, 500}, {7, 100}, {5, 50}},
         {{6, 10}, {7, -10}, {8, 0}, {10, 0}, {5, 0}}},
        {"the second blind below the first, a three-way tie",
         {{1, 60}, {2, 60}, {3, 0.3}},
         3,
         0,
         0,
         1,
         0.01,
         {{3, 1}, {2, 0}},
         0,
         {{0.03, {1, 2, 3}}, {0.58, {1, 3}}},
         {{1, 50}, {2, 50}, {3, 50}},
         {{1, 0}, {2, 0}, {3, 0}}},
        {"the rake in proportion to the pots",
         {{1, 4}, {2, 12}, {3, 30}, {4, 100}},
         4,
         1,
         0,
         5,
         10,
         {{3, 29}, {4, 29}, {2, 19}},
         5,
         {{15.48, {1, 2, 3, 4}}, {23.22, {2, 3, 4}}, {34.8, {3, 4}}},
         {{1, 900}, {2, 800}, {3, 700}, {4, 100}},
         {{1, 11.48}, {2, 11.22}, {3, 4.8}, {4, -30}}},
        {"the dealer's fee is everyone's, with the main pot",
         {{1, 60}, {2, 60}, {3, 60}, {4, 0.5}},
         1,
         0,
         1,
         1,
         2,
         {{4, 2}, {1, 1}, {2, 1}},
         0,
         {{3, {1, 2, 3, 4}}, {1.5, {1, 2, 3}}, {2, {2, 3}}},
         {{4, 900}, {1, 800}, {2, 100}, {3, 50}},
         {{4, 2.5}, {1, -0.5}, {2, 0}, {3, -2}}},
        {"a quit after the dealer's fee: the fee to the best hand in",
         {{1, 60}, {2, 60}, {3, 60}, {4, 60}},
         1,
         0,
         1,
         1,
         2,
         {},
         0,
         {{1, {1, 2, 3, 4}}, {2, {2, 3}}},
         {{4, 900}, {1, 800}, {2, 100}, {3, 50}},
         {{4, 1}, {1, -1}, {2, 1}, {3, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seat(c.banks);
        ft.fake.log.clear();
        TBetLimits& limits = pv.BetLimits;
        limits.Ante = Money(c.ante);
        limits.DealerPaysAmount = Money(c.fee);
        limits.Blind1 = Money(c.blind1);
        limits.Blind2 = Money(c.blind2);
        pv.DealerPaysOn = c.fee > 0;
        pv.DealerPays = 0;
        pv.BlindsOn = c.blind1 > 0 || c.blind2 > 0;
        pv.RakePercent = static_cast<std::uint8_t>(c.rakePercent);
        pv.MaximumRake = Money(2.5);
        pv.Dealer = static_cast<seat_t>(c.dealer);
        if (c.ante > 0) CollectAntes(t);
        NewBettingRound(pv);
        SetFirstToAct(pv);
        if (pv.BlindsOn || pv.DealerPaysOn) PostBlinds(t);
        for (auto [s, amount] : c.actions) ApplyAction(t, s, Money(amount));
        RefundUncalled(t);
        BuildSidePots(pv);
        if (pv.RakePercent) TakeRake(t);
        expectPots(c.pots);
        showdown(c.scores);
        for (auto [s, net] : c.nets) EXPECT_EQ(pv.HandNet[s], Money(net)) << "seat " << s;
    }
}

TEST_F(SidePotsTest, LaterRoundsFillThePotTheAllInSeatCannotWin) {
    // A side pot is open: the next round's bets go into it.
    seat({{1, 50}, {2, 500}, {3, 500}});
    round(1, {{1, 50}, {2, 100}, {3, 100}});
    round(2, {{2, 30}, {3, 30}});
    expectPots({{150, {1, 2, 3}}, {160, {2, 3}}});

    // The all-in was matched exactly: the next round's money still may not
    // go to it, so it opens a pot of its own.
    seat({{1, 50}, {2, 500}, {3, 500}, {4, 500}});
    round(1, {{1, 50}, {2, 50}, {3, 50}, {4, 50}});
    round(2, {{2, 100}, {3, 100}, {4, 100}}, {4});
    expectPots({{200, {1, 2, 3}}, {300, {2, 3}}});

    // All in by the ante: the main pot holds what seat 1 matched of every
    // seat; the rest of the antes goes with the bets to a pot among the others.
    seat({{1, 0.5}, {2, 500}, {3, 500}});
    pv.BetLimits.Ante = Money(1);
    CollectAntes(t);
    round(1, {{2, 10}, {3, 10}});
    expectPots({{1.5, {1, 2, 3}}, {21, {2, 3}}});
}

TEST_F(SidePotsTest, TenDifferentAllInLevelsStayWithinNinePots) {
    seat({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}});
    round(1, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}});
    expectPots({{10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                {9, {2, 3, 4, 5, 6, 7, 8, 9, 10}},
                {8, {3, 4, 5, 6, 7, 8, 9, 10}},
                {7, {4, 5, 6, 7, 8, 9, 10}},
                {6, {5, 6, 7, 8, 9, 10}},
                {5, {6, 7, 8, 9, 10}},
                {4, {7, 8, 9, 10}},
                {3, {8, 9, 10}},
                {3, {9, 10}}});
    // A later round cannot open a tenth pot either.
    pv.Stakes[10] = Money(5);
    round(2, {{10, 5}});
    EXPECT_EQ(pv.PotCount, 9);
    EXPECT_EQ(pv.Pots[9].Amount, Money(8));
}

TEST_F(SidePotsTest, ShowdownPaysEveryPotAmongItsOwnContendersLastFirst) {
    struct Case {
        const char* name;
        int a, b, c;  // scores; below 100 equal scores tie
        double wonA, wonB, wonC;
        int overallWinners;
    } cases[] = {
        {"all-in seat best", 900, 500, 400, 150, 100, 0, 1},
        {"deep stack best", 100, 500, 400, 0, 250, 0, 1},
        {"side pot split", 90, 50, 50, 150, 50, 50, 1},
        {"everything split", 50, 50, 50, 50, 100, 100, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seat({{1, 50}, {2, 500}, {3, 500}});
        ft.fake.log.clear();
        pv.DelayForMessages = 700;
        round(1, {{1, 50}, {2, 100}, {3, 100}});
        showdown({{1, c.a}, {2, c.b}, {3, c.c}});
        EXPECT_EQ(pv.Stakes[1] - before[0], Money(c.wonA));
        EXPECT_EQ(pv.Stakes[2] - before[1], Money(c.wonB));
        EXPECT_EQ(pv.Stakes[3] - before[2], Money(c.wonC));
        EXPECT_EQ(ft.fake.calls("TimedMessage"),
                  (std::vector<std::string>{"TimedMessage Side Pot #2:  $100 700",
                                            "TimedMessage Side Pot #1:  $150 700"}));
        EXPECT_EQ(pv.NumWinners, c.overallWinners);
        EXPECT_EQ(pv.InHand[1] + pv.InHand[2] + pv.InHand[3], 3);
    }
}

// A pot the rake leaves without a cent is neither announced nor paid: the
// seat all in for it wins nothing, and the one pot left is paid without a
// side-pot message.
TEST_F(SidePotsTest, APotTheRakeEmptiedIsNotAnnouncedOrPaid) {
    seat({{1, 0.01}, {2, 500}});
    ft.fake.log.clear();
    pv.ShowTable = 1;
    pv.Pots[1] = {Money(0.01), {}};
    pv.Pots[2] = {Money(100), {}};
    pv.Pots[1].Eligible[1] = pv.Pots[1].Eligible[2] = pv.Pots[2].Eligible[2] = 1;
    pv.PotCount = 2;
    pv.Pot = Money(100.01);
    TakeRakeFromPots(pv, Money(1));
    EXPECT_EQ(pv.Pots[1].Amount, Money(0.01));
    EXPECT_EQ(pv.Pots[2].Amount, Money(99));
    TakeRakeFromPots(pv, Money(99.01));
    EXPECT_EQ(pv.Pots[1].Amount, Money());
    EXPECT_EQ(pv.Pots[2].Amount, Money());
    pv.Pots[2].Amount = Money(5);
    showdown({{1, 900}, {2, 500}});
    EXPECT_EQ(pv.Stakes[1], before[0]);
    EXPECT_EQ(pv.Stakes[2] - before[1], Money(5));
    EXPECT_TRUE(ft.fake.calls("TimedMessage").empty());
    EXPECT_EQ(pv.Winner[1], 1);  // the best hand of the whole hand, for the tallies
}

TEST_F(SidePotsTest, AContenderLeftAloneWinsItsPotWhateverItHolds) {
    seat({{1, 50}, {2, 500}, {3, 500}});
    round(1, {{1, 50}, {2, 100}, {3, 100}});
    round(2, {}, {3});
    showdown({{1, 300}, {2, 101}, {3, 900}});
    EXPECT_EQ(pv.Stakes[2] - before[1], Money(100));
    EXPECT_EQ(pv.Stakes[1] - before[0], Money(150));
    EXPECT_EQ(pv.Stakes[3], before[2]);
}

// Seat 5 stays short in round 1 without being all in (its blind's option
// never came), seat 1 is all in: each pot is contested by the seats whose
// money reached it, so the pots nest and seat 5 cannot win seat 3's last
// dollar, nor seat 3 lose its own.
TEST_F(SidePotsTest, AShortSeatThatIsNotAllInWinsOnlyWhatItMatched) {
    seat({{1, 1.5}, {3, 500}, {5, 500}, {9, 500}});
    round(1, {{1, 1.5}, {3, 2}, {5, 1}, {9, 2}});
    round(2, {{3, 10}, {5, 10}, {9, 10}});
    expectPots({{6, {1, 3, 5, 9}}, {28.5, {3, 5, 9}}, {2, {3, 9}}});
    showdown({{1, 300}, {3, 500}, {5, 900}, {9, 100}});
    EXPECT_EQ(pv.Stakes[5] - before[4], Money(34.5));
    EXPECT_EQ(pv.Stakes[3] - before[2], Money(2));
    EXPECT_EQ(pv.Stakes[1], before[0]);
}

// Seat 1 folds with more in than anyone still in the hand (only a refund
// that never came leaves it so): its money above every stake stays with the
// top pot, and no pot is left without a contender.
TEST_F(SidePotsTest, MoneyAboveEveryStakeInTheHandStaysWithTheTopPot) {
    seat({{1, 500}, {3, 1}, {5, 500}, {7, 500}});
    round(1, {{1, 2}, {3, 1}, {5, 1}, {7, 2}});  // seat 5 short, not all in
    expectPots({{4, {1, 3, 5, 7}}, {2, {1, 7}}});
    round(2, {{1, 20}, {5, 20}}, {1, 7});
    expectPots({{4, {3, 5}}, {42, {5}}});
}

// Seat 1 is all in by its ante. The blinds' round would open a pot that
// seat 1 cannot win, but both blinds fold ("bet or get out" folds a blind
// that owes nothing, the other blind then folds to it): their money is left
// to seat 1, not paid to nobody.
TEST_F(SidePotsTest, ARoundWhoseBettorsAllFoldIsLeftToTheSeatAllInBeforeIt) {
    seat({{1, 0.3}, {2, 100}, {3, 100}});
    pv.BetLimits.Ante = Money(1);
    CollectAntes(t);
    round(1, {{2, 2}, {3, 0.5}}, {2, 3});
    expectPots({{4.8, {1}}});
    showdown({{1, 100}, {2, 900}, {3, 900}});
    EXPECT_EQ(pv.Stakes[1], Money(4.8));
    EXPECT_EQ(pv.HandNet[1], Money(4.5));
}

TEST_F(SidePotsTest, EveryoneCheckedAndTheAntesStillGoToTheBestHand) {
    seat({{1, 100}, {2, 100}, {3, 100}});
    pv.BetLimits.Ante = Money(1);
    CollectAntes(t);
    for (int street = 1; street <= 4; ++street) round(street, {});
    showdown({{1, 200}, {2, 700}, {3, 300}});
    EXPECT_EQ(pv.Stakes[2], Money(102));
    EXPECT_EQ(pv.Winner[2], 1);
    EXPECT_EQ(pv.NumWinners, 1);
    EXPECT_TRUE(ft.fake.calls("TimedMessage").empty());
}

TEST_F(SidePotsTest, CreditPlayPaysThePotTotalOnce) {
    seat({{1, -20}, {2, 500}, {3, 500}});
    pv.MarkerOkay = 1;
    pv.Pot = Money(300);
    showdown({{1, 800}, {2, 500}, {3, 400}});
    EXPECT_EQ(pv.Stakes[1], Money(280));
    EXPECT_EQ(pv.Stakes[2], Money(500));
    EXPECT_TRUE(ft.fake.calls("TimedMessage").empty());
}

}  // namespace
