#include "engine/seats.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/random.h"
#include "support/fake_ui.h"

namespace {

struct SeatsTest : ::testing::Test {
    PokerVar pv;
    void seat(std::initializer_list<int> seats) {
        SeatOnly(pv, seats);
        pv.InHand = pv.Playing;
        CountPlayers(pv);
    }
};

TEST_F(SeatsTest, WalksWrapAndFindTheOnlySeat) {
    seat({4});
    EXPECT_EQ(NextSeated(pv, 4), 4);
    EXPECT_EQ(PrevSeated(pv, 4), 4);
    EXPECT_EQ(NextInHand(pv, 4), 4);
    EXPECT_EQ(PickDealer(pv), 4);

    seat({});
    EXPECT_EQ(NextSeated(pv, 3), 0);
    EXPECT_EQ(PrevSeated(pv, 3), 0);
    EXPECT_EQ(PickDealer(pv), 0);
    EXPECT_FALSE(AnySeated(pv));

    seat({2, 5, 9});
    EXPECT_EQ(NextSeated(pv, 0), 2);
    EXPECT_EQ(NextSeated(pv, 9), 2);
    EXPECT_EQ(PrevSeated(pv, 0), 9);
    EXPECT_EQ(PrevSeated(pv, 2), 9);
    EXPECT_EQ(pv.NumPlaying, 3);
}

TEST_F(SeatsTest, PickDealerLetsTheLowestSeatActFirstAfterTheButtonMoves) {
    struct Case {
        std::initializer_list<int> seats;
        int dealer, afterMove, firstToAct;
    } cases[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 9, 10, 1},
        {{2, 5, 9}, 5, 9, 2},
        {{3, 7}, 3, 7, 3},
    };
    for (const auto& c : cases) {
        seat(c.seats);
        EXPECT_EQ(PickDealer(pv), c.dealer);
        MoveDealer(pv);
        EXPECT_EQ(pv.Dealer, c.afterMove);
        EXPECT_EQ(SetFirstToAct(pv), c.firstToAct);
    }
}

TEST_F(SeatsTest, StopTheBuckKeepsTheButtonOnItsSeatOrTheNextOne) {
    seat({1, 3, 6});
    pv.StopTheBuck = 1;
    pv.PermanentBuck = 3;
    pv.Dealer = 6;
    MoveDealer(pv);
    EXPECT_EQ(pv.Dealer, 3);
    pv.PermanentBuck = 4;  // not playing: the next playing seat after it
    MoveDealer(pv);
    EXPECT_EQ(pv.Dealer, 6);
    pv.PermanentBuck = 0;  // never set by the program; treated as no seat
    MoveDealer(pv);
    EXPECT_EQ(pv.Dealer, 1);
}

TEST_F(SeatsTest, BettingOrderNumbersTheSeatsAfterTheReference) {
    seat({1, 3, 5, 8});
    SeatArray<std::uint8_t> order;
    EXPECT_EQ(BettingOrder(pv, 3, order), 4);
    EXPECT_EQ(order[5], 1);
    EXPECT_EQ(order[8], 2);
    EXPECT_EQ(order[1], 3);
    EXPECT_EQ(order[3], 0);
    EXPECT_EQ(order[2], 0);
    // The reference need not be in the hand; R = 0 leaves the table empty.
    EXPECT_EQ(BettingOrder(pv, 4, order), 5);
    EXPECT_EQ(order[5], 1);
    EXPECT_EQ(order[3], 4);
    BettingOrder(pv, 0, order);
    for (int s : AllSeats()) EXPECT_EQ(order[s], 0);
}

// Every set of seats in the hand (flags of any non-zero value) around every
// reference seat, against a plain walk from the reference.
TEST_F(SeatsTest, BettingOrderOfEveryHandAroundEverySeat) {
    for (unsigned hand = 0; hand < 1024; ++hand) {
        for (int s : AllSeats())
            pv.InHand[s] = (hand >> (s - 1) & 1) ? static_cast<flag>(s * 25) : 0;
        for (int r = 0; r <= kSeats; ++r) {
            SeatArray<std::uint8_t> want{};
            int next = 1;
            for (int i = 1; r != 0 && i < kSeats; ++i) {
                const int s = (r + i - 1) % kSeats + 1;
                if (pv.InHand[s]) want[s] = static_cast<std::uint8_t>(next++);
            }
            SeatArray<std::uint8_t> order;
            order.fill(99);
            ASSERT_EQ(BettingOrder(pv, r, order), next) << hand << " from " << r;
            ASSERT_EQ(order, want) << hand << " from " << r;
        }
    }
}

TEST_F(SeatsTest, ClosingSeatIsTheNearestSeatInTheHandBefore) {
    seat({2, 5, 9});
    SetClosingSeat(pv, 2);
    EXPECT_EQ(pv.ClosingSeat, 9);
    pv.InHand[9] = 0;
    SetClosingSeat(pv, 2);
    EXPECT_EQ(pv.ClosingSeat, 5);
    SetClosingSeat(pv, 6);
    EXPECT_EQ(pv.ClosingSeat, 5);
}

TEST_F(SeatsTest, LiveBlindPositions) {
    seat({1, 2, 3, 4, 5, 6});
    pv.Dealer = 6;
    pv.FirstToAct = 1;
    pv.Street = 1;
    pv.LiveBlinds = 1;
    pv.BlindSeat1 = 1;
    pv.BlindSeat2 = 2;
    pv.PlayerRec[1][1].Action = kActBlind;
    pv.PlayerRec[2][1].Action = kActBlind;
    pv.OrderFromFirst[4] = 3;
    BettingOrder(pv, 1, pv.OrderFromFirst);

    EXPECT_TRUE(IsLiveBlind(pv, 1));
    EXPECT_EQ(OrderPosition(pv, 1), 5);  // six in the hand: the live blind acts last
    EXPECT_EQ(OrderPosition(pv, 4), 3);
    EXPECT_EQ(BlindRelativePosition(pv, 1), 1);  // blind 2 still gets its option
    EXPECT_EQ(BlindRelativePosition(pv, 2), 0);
    // Seat 4: seats 5 and 6 act after it, and both blinds get their option.
    EXPECT_EQ(BlindRelativePosition(pv, 4), 4);

    pv.LiveBlinds = 0;
    EXPECT_FALSE(IsLiveBlind(pv, 1));
    EXPECT_EQ(OrderPosition(pv, 1), 0);
    EXPECT_EQ(BlindRelativePosition(pv, 4), 2);

    // After a raise the order counts from the raiser.
    pv.RaiseMade = 1;
    pv.LastRaiser = 3;
    BettingOrder(pv, 3, pv.OrderFromRaiser);
    EXPECT_EQ(OrderPosition(pv, 1), 4);
    EXPECT_EQ(BlindRelativePosition(pv, 5), 3);  // 6, 1, 2 before the raiser
}

// Every table of seats in the hand, every acting seat and every raiser
// (including none and the acting seat itself) against a walk round the table.
TEST_F(SeatsTest, SeatsBehindUpToTheRaiserMatchAWalkRoundTheTable) {
    pv.RaiseMade = 1;
    for (unsigned mask = 0; mask < 1024; ++mask) {
        for (int s : AllSeats()) pv.InHand[s] = (mask >> (s - 1)) & 1;
        for (int seat : AllSeats())
            for (int r = 0; r <= kSeats; ++r) {
                pv.LastRaiser = static_cast<seat_t>(r);
                int expected = 0;
                for (int x = seat % kSeats + 1; x != seat && x != r; x = x % kSeats + 1)
                    expected += pv.InHand[x];
                ASSERT_EQ(BlindRelativePosition(pv, seat), expected)
                    << "mask " << mask << " seat " << seat << " raiser " << r;
            }
    }
}

TEST_F(SeatsTest, LiveWinnersAndFlags) {
    seat({2, 8});
    pv.AutoPlay.fill(1);
    pv.AutoPlay[8] = 0;
    EXPECT_EQ(CountLivePlayers(pv, pv.Playing), 1);
    pv.Winner[8] = 1;
    EXPECT_TRUE(LiveWinnerInHand(pv));
    pv.InHand[8] = 0;
    EXPECT_FALSE(LiveWinnerInHand(pv));

    SeatArray<flag> a, b;
    a[2] = a[3] = 1;
    b[3] = b[4] = 1;
    AndFlags(a, b, a);
    EXPECT_EQ(a[3], 1);
    EXPECT_EQ(a[2] + a[4], 0);

    pv.Stakes[2] = Money(2100.5);
    pv.OrgStakes[2] = Money(2000);
    EXPECT_EQ(NetResult(pv, 2), Money(100.5));
}

}  // namespace
