#include "engine/queries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "engine/handeval.h"
#include "hands_support.h"

namespace {

struct QueriesTest : ::testing::Test {
    PokerVar pv;
    void deal(const char* hole, const char* board) { hands::Deal(pv, {{5, hole}}, board); }
};

TEST_F(QueriesTest, BeforeTheFlop) {
    deal("9h 9d", "");
    EXPECT_FALSE(BoardHasCard(pv, 9, 0));
    EXPECT_EQ(FirstBoardCardAbove(pv, 2, 0), 0);
    EXPECT_EQ(OverpairRank(pv, 5), 9);
    EXPECT_TRUE(BeatsBoard(pv, 5));
    EXPECT_EQ(OvercardToPair(pv, 5), 0);
}

TEST_F(QueriesTest, Overpair) {
    deal("9h 9d", "9c 5s 2d");
    EXPECT_EQ(OverpairRank(pv, 5), 9);  // a board nine does not spoil it
    deal("9h 9d", "Tc 5s 2d");
    EXPECT_EQ(OverpairRank(pv, 5), 0);
    deal("9h 8d", "2c 5s 3d");
    EXPECT_EQ(PocketPairRank(pv, 5), 0);
}

struct MadeCase {
    const char* hole;
    const char* board;
    int pair, twoPairs, trips, fours, full;
    bool usesHole;
};

// The Hole*Rank answers and HandUsesHoleCard for one seat.
const MadeCase kMade[] = {
    {"As 3d", "8h 8d Kc", 0, 0, 0, 0, 0, false},        // pair on the board
    {"Ks 3d", "8h 8d Kc", 0, 13, 0, 0, 0, true},        // two pairs with a hole king
    {"As 3d", "8h 8d Kc Kd 2c", 0, 0, 0, 0, 0, false},  // board two pairs, ace kicker only
    {"8s 3d", "8h 8d Kc", 0, 0, 8, 0, 0, true},
    {"As 3d", "8h 8d 8c", 0, 0, 0, 0, 0, false},
    {"8s 3d", "8h 8d 8c", 0, 8, 0, 8, 0, true},  // the quad also stands as two pairs
    {"As 3d", "8h 8d 8c 8s", 0, 0, 0, 0, 0, false},
    {"Ks 3d", "8h 8d 8c Kc", 0, 0, 0, 0, 13, true},  // eights full of kings, the king a hole card
    {"3s 2d", "8h 8d 8c Kc Kd", 0, 0, 0, 0, 0, false},
    {"Ah 5d", "Ks 9c 5s", 5, 0, 0, 0, 0, true},
    {"Ah 4d", "Ks 9c 5s", 0, 0, 0, 0, 0, true},  // high card always uses a hole card
};

TEST_F(QueriesTest, MadeWithAHoleCard) {
    for (const MadeCase& mc : kMade) {
        SCOPED_TRACE(std::string(mc.hole) + " / " + mc.board);
        deal(mc.hole, mc.board);
        EXPECT_EQ(HolePairRank(pv, 5), mc.pair);
        EXPECT_EQ(HoleTwoPairsRank(pv, 5), mc.twoPairs);
        EXPECT_EQ(HoleTripsRank(pv, 5), mc.trips);
        EXPECT_EQ(HoleFoursRank(pv, 5), mc.fours);
        EXPECT_EQ(HoleFullHouseRank(pv, 5), mc.full);
        EXPECT_EQ(HandUsesHoleCard(pv, 5), mc.usesHole);
    }
}

TEST_F(QueriesTest, OvercardToPair) {
    deal("9h 2d", "Kc 9s 4d");
    EXPECT_EQ(OvercardToPair(pv, 5), 13);
    deal("Ah 2d", "Kc As 4d");
    EXPECT_EQ(OvercardToPair(pv, 5), 0);
    deal("Kh 4d", "Kc 9s 4s");  // two pairs: no one pair, so the highest board card
    EXPECT_EQ(OvercardToPair(pv, 5), 13);
    EXPECT_EQ(FirstBoardCardAbove(pv, 9, kSpades), 0);
    EXPECT_EQ(FirstBoardCardAbove(pv, 2, kSpades), 9);
}

TEST_F(QueriesTest, HoleCardsInFlush) {
    std::uint8_t rank = 99;
    deal("2h 3c", "Ah Kh 9h 7h 4h");
    EXPECT_EQ(HoleCardsInFlush(pv, 5, 5, rank), 0);  // the 2 is not among the top five
    EXPECT_EQ(rank, 0);
    EXPECT_FALSE(HandUsesHoleCard(pv, 5));
    deal("Qh 3h", "Ah Kh 9h 7h 4h");
    EXPECT_EQ(HoleCardsInFlush(pv, 5, 5, rank), 1);  // the 3 is not among the top five
    EXPECT_EQ(rank, 12);
    deal("Qh 8h", "Ah Kh 9h 7h 4h");
    EXPECT_EQ(HoleCardsInFlush(pv, 5, 5, rank), 2);
    EXPECT_EQ(rank, 12);
    deal("Qh 8h", "Ah 9h 7c");
    EXPECT_EQ(HoleCardsInFlush(pv, 5, 5, rank), 0);  // four hearts: below the minimum
    EXPECT_EQ(HoleCardsInFlush(pv, 5, 4, rank), 2);
    EXPECT_EQ(rank, 12);
}

TEST_F(QueriesTest, HoleCardsInStraight) {
    std::uint8_t rank = 0;
    deal("Ah 2d", "3c 4s 5h");
    EXPECT_EQ(HoleCardsInStraight(pv, 5, 5, rank), 2);
    EXPECT_EQ(rank, 2);  // the wheel's ace stands first, the next hole card names it
    deal("Ah Kc", "3c 4s 5h 2d");
    EXPECT_EQ(HoleCardsInStraight(pv, 5, 5, rank), 1);
    EXPECT_EQ(rank, 14);
    deal("9h 8d", "Tc Js 2h");
    EXPECT_EQ(HoleCardsInStraight(pv, 5, 5, rank), 0);
    EXPECT_EQ(HoleCardsInStraight(pv, 5, 4, rank), 2);
    EXPECT_EQ(rank, 9);
    deal("9h 8h", "7h 6h 5h");
    EXPECT_EQ(HoleCardsInStrFlush(pv, 5, 5, rank), 2);
    EXPECT_EQ(rank, 9);
    EXPECT_TRUE(HandUsesHoleCard(pv, 5));
}

// The yes-or-no draw checks answer as the counting walks do, for every card
// count and need, also when the board marks of the window cards are mixed up
// the way a damaged saved game could leave them.
TEST_F(QueriesTest, HoleCardChecksAgreeWithTheCounts) {
    std::mt19937 gen(1214);
    std::vector<std::string> deck = cardtext::DeckTexts();
    for (int round = 0; round < 2000; ++round) {
        std::shuffle(deck.begin(), deck.end(), gen);
        const std::string board = cardtext::StreetBoard(deck, round, 2);
        const std::string hole = deck[0] + " " + deck[1];
        deal(hole.c_str(), board.c_str());
        if (round % 3 == 0) {
            for (TCardRec& c : pv.SeatCards[5]) c.OnBoard = static_cast<std::uint8_t>(gen() % 2);
            EvaluateSeat(pv, 5);
        }
        for (int m = 0; m <= 6; ++m) {
            std::uint8_t rank = 0;
            ASSERT_EQ(HoleCardInFlush(pv, 5, m), HoleCardsInFlush(pv, 5, m, rank) != 0)
                << hole << " / " << board << " m=" << m;
            ASSERT_EQ(HoleCardInStraight(pv, 5, m), HoleCardsInStraight(pv, 5, m, rank) != 0)
                << hole << " / " << board << " m=" << m;
        }
    }
}

TEST_F(QueriesTest, CardsHeld) {
    deal("Kh 7d", "Kd 9c 7s 7h");
    EXPECT_TRUE(HasHoleCard(pv, 5, 13, 0));
    EXPECT_TRUE(HasHoleCard(pv, 5, 13, kHearts));
    EXPECT_FALSE(HasHoleCard(pv, 5, 13, kDiamonds));
    EXPECT_TRUE(BoardHasCard(pv, 13, kDiamonds));
    EXPECT_FALSE(BoardHasCard(pv, 13, kHearts));
    EXPECT_TRUE(BothHoleCardsAbove(pv, 5, 6));
    EXPECT_FALSE(BothHoleCardsAbove(pv, 5, 7));
    EXPECT_EQ(CountRank(pv.SortedCards[5], 6, 7), 3);
    EXPECT_EQ(CountRank(pv.SortedCards[5], 0, 7), 0);
    EXPECT_EQ(HighestUnpairedRank(pv, 5), 9);
    deal("Kh Kd", "9c 7s 7h");
    EXPECT_EQ(HighestUnpairedRank(pv, 5), 9);
    deal("Kh Kd", "7c 7s");
    EXPECT_EQ(HighestUnpairedRank(pv, 5), 0);
}

TEST_F(QueriesTest, BeatsBoard) {
    deal("Ah 2d", "Kc Ks 9d");
    EXPECT_FALSE(BeatsBoard(pv, 5));  // the board's pair of kings, the ace only a kicker
    deal("Ah 9h", "Kc Ks 9d");
    EXPECT_TRUE(BeatsBoard(pv, 5));
}

struct FacingCase {
    int action;
    int actionCount;
    bool raiseMade;
    bool facing;
};

const FacingCase kFacing[] = {
    {kActCheck, 1, true, true},  // checked, then a raise came in
    {kActNone, 0, true, true},   {kActBlind, 1, true, true},   {kActCall, 1, true, false},
    {kActRaise, 1, true, false}, {kActOpen, 1, true, false},   {kActFold, 1, true, true},
    {kActFold, 2, true, false},  {kActCheck, 1, false, false},  // no raise this round
};

TEST_F(QueriesTest, FirstFacingBet) {
    pv.CurrentSeat = 3;
    pv.Street = 2;
    for (const FacingCase& fc : kFacing) {
        SCOPED_TRACE(std::to_string(fc.action) + "/" + std::to_string(fc.actionCount));
        pv.RaiseMade = fc.raiseMade;
        pv.PlayerRec[3][2].Action = static_cast<std::uint8_t>(fc.action);
        pv.PlayerRec[3][2].ActionCount = static_cast<std::uint8_t>(fc.actionCount);
        EXPECT_EQ(FirstFacingBet(pv), fc.facing);
    }
}

}  // namespace
