// The table screen's arithmetic and texts, without a window.

#include "ui/screenlogic.h"

#include <gtest/gtest.h>

#include "engine/seats.h"
#include "ui/uitext.h"

namespace {

// Each case pairs one ScreenMetrics with the board top and bottom-row top that ComputeRowTops must
// return for it.
struct RowCase {
    ScreenMetrics m;
    int boardTop;
    int bottomRowTop;
};

TEST(TableLayout, RowTopsFollowClientHeightAndScreenHeight) {
    // From the first case to the fourth, the third value grows by 240 and both tops grow by 120.
    // The second and third cases differ only by one in the second value, and that moves the bottom
    // row from 98 to 108 below the board.
    const RowCase cases[] = {
        {{800, 600, 460}, 177, 285},
        {{640, 480, 460}, 177, 275},  // a short screen puts the bottom row 98 below the board
        {{640, 481, 460}, 177, 285},
        {{1024, 768, 700}, 297, 405},
    };
    for (const RowCase& c : cases) {
        const RowTops r = ComputeRowTops(c.m);
        // The two heights are streamed so a failing case names the screen it came from.
        EXPECT_EQ(r.boardTop, c.boardTop) << c.m.screenHeight << " " << c.m.clientHeight;
        EXPECT_EQ(r.bottomRowTop, c.bottomRowTop) << c.m.screenHeight << " " << c.m.clientHeight;
    }
}

// Slots 1 to 5 run left to right along the top row at x = 4 + 159·k (4, 163, 322, 481, 640). Slots
// 6 to 10 come back right to left along the row whose top is passed in (285 here).
TEST(TableLayout, SlotsRunClockwiseInTwoRowsOfFive) {
    const int expectedX[10] = {4, 163, 322, 481, 640, 640, 481, 322, 163, 4};
    for (int slot = 1; slot <= 10; ++slot) {
        const Pixel p = SlotPosition(slot, 800, 285);
        EXPECT_EQ(p.x, expectedX[slot - 1]) << slot;
        EXPECT_EQ(p.y, slot <= 5 ? 0 : 285) << slot;
    }
    // Slots 0 and 11 lie outside 1 to 10, so SlotPosition returns the x given as the fourth
    // argument instead of a computed one.
    EXPECT_EQ(SlotPosition(0, 800, 285, 77).x, 77);
    EXPECT_EQ(SlotPosition(11, 800, 285, 78).x, 78);
}

// With an 800-wide client the first card stands at 192 and each next card 83 further right (192 +
// 83·(i−1)). All five share the board top that is passed in.
TEST(TableLayout, BoardCardsStandCentred83Apart) {
    EXPECT_EQ(BoardLeft(800), 192);
    const int xs[5] = {192, 275, 358, 441, 524};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(BoardCardPosition(800, 177, i), (Pixel{xs[i - 1], 177}));
}

TEST(TableLayout, BetPadsStayOnScreenAtTheRight) {
    PokerVar pv;
    // FixedLayout must run before InitPadPositions, which places each seat's pad from the layout
    // it fills in.
    FixedLayout(pv, 800, 285);
    InitPadPositions(pv, 800);
    // 628 is 800 − 172, so the pad's right edge sits exactly on the screen's right edge.
    EXPECT_EQ(pv.SeatLayout[5].PadX, 628);  // 645 + 172 would pass 800
    EXPECT_EQ(pv.SeatLayout[4].PadX, 486);
    EXPECT_EQ(pv.SeatLayout[1].PadX, 9);
    // A bottom-row seat's pad sits 70 below that row's top.
    EXPECT_EQ(pv.SeatLayout[7].PadY, 285 + 70);
    EXPECT_EQ(pv.SeatLayout[7].Slot, 7);
}

// A 1024×768 screen gives a window 530 high, while the two smaller screens are filled whole.
TEST(TableLayout, MainWindowBoundsOnGivenScreens) {
    EXPECT_EQ(MainWindowBounds(1024, 768), (Bounds{0, 0, 1024, 530}));
    EXPECT_EQ(MainWindowBounds(640, 480), (Bounds{0, 0, 640, 480}));
    EXPECT_EQ(MainWindowBounds(800, 530), (Bounds{0, 0, 800, 530}));
}

// For these sizes the allowed corners run from x 2 to 693 (800 − 106 − 1) and from y 2 to 443 (500
// − 35 − 20 − 2). Each limit is tested with the value one past it.
TEST(TableLayout, PotPanelStaysInsideTheTable) {
    // Client 800 x 500, panel 106 x 35, header 20.
    struct Case {
        int x, y;
        bool allowed;
    } cases[] = {{2, 2, true},      {1, 2, false},    {2, 1, false},    {693, 100, true},
                 {694, 100, false}, {100, 443, true}, {100, 444, false}};
    for (const Case& c : cases)
        EXPECT_EQ(PotDropAllowed(c.x, c.y, 800, 500, 106, 35, 20), c.allowed) << c.x << "," << c.y;
}

// The index is 13 × suit position + rank, with the ace counted as 1. For example, the ace of clubs
// is 1 and the king is 13, the two of hearts is 26 + 2 = 28, and the ace of spades is 39 + 1 = 40.
TEST(CardPictures, IndexBySuitThenRankWithTheAceFirst) {
    struct Case {
        int rank, suit, index;
    } cases[] = {{kAce, kClubs, 1}, {13, kClubs, 13},  {kAce, kDiamonds, 14},
                 {2, kHearts, 28},  {13, kSpades, 52}, {kAce, kSpades, 40}};
    for (const Case& c : cases) EXPECT_EQ(CardImageIndex(MakeCard(c.rank, c.suit)), c.index);
    // CardBoxIndex turns a position and a card number into one box number; the board position's
    // fifth card is box 25.
    EXPECT_EQ(CardBoxIndex(3, 2), 6);
    EXPECT_EQ(CardBoxIndex(kBoardPosition, 5), 25);
}

// Cents are dropped only for a whole amount of 10 or more: 25 gives "25" but 7 gives "7.00". A
// negative whole amount such as -30 keeps them, and 10 is the smallest amount that drops them.
TEST(MoneyTexts, FormatMoneyDropsCentsOnlyOnWholeAmountsOfTenOrMore) {
    struct Case {
        double amount;
        const char* text;
    } cases[] = {{25, "25"}, {25.5, "25.50"}, {7, "7.00"}, {-30, "-30.00"},
                 {10, "10"}, {9.99, "9.99"},  {0, "0.00"}, {1000000, "1000000"}};
    for (const Case& c : cases) EXPECT_EQ(FormatMoney(Money(c.amount)), c.text) << c.amount;
}

// The panel keeps its cents up to 99999999.99 and shows a larger pot as whole dollars. The status
// line always keeps the cents.
TEST(StatusTexts, PotPanelLosesItsCentsAboveTheLargestEightDigitPot) {
    PokerVar pv;
    pv.Pot = Money(123.5);
    EXPECT_EQ(PotPanelText(pv), "$123.50");
    EXPECT_EQ(PotStatusText(pv), "Pot $123.50");
    pv.Pot = Money(99999999.99);
    EXPECT_EQ(PotPanelText(pv), "$99999999.99");
    pv.Pot = Money(123456789.25);
    EXPECT_EQ(PotPanelText(pv), "$123456789");
    EXPECT_EQ(PotStatusText(pv), "Pot $123456789.25");
}

// RoleStatusText reads the seat's action on the current street. On street 3 it gives "1st Bettor"
// even though that street's record is still empty.
TEST(StatusTexts, HandNumberBetAndRoles) {
    PokerVar pv;
    pv.TotalHands = 42;
    EXPECT_EQ(HandNoText(pv), "Hand #42");
    EXPECT_EQ(BetText(Money(20)), "Bet $20.00");
    pv.PlayerName[3] = "Cyrus";
    pv.Street = 1;
    pv.PlayerRec[3][1].Action = kActBlind;
    EXPECT_EQ(RoleStatusText(pv, 3), "Blind Cyrus");
    pv.PlayerRec[3][1].Action = kActOpen;
    EXPECT_EQ(RoleStatusText(pv, 3), "Opener Cyrus");
    pv.Street = 3;
    EXPECT_EQ(RoleStatusText(pv, 3), "1st Bettor Cyrus");
    EXPECT_EQ(RaiserStatusText(pv, 3), "Raiser Cyrus");
}

// Every seat plays itself, and seat 4 is the sole winner, still in the hand and the leader. Its
// category label carries a leading space, a tab and a control byte that the expected texts show
// trimmed to "Fours".
class ResultTexts : public ::testing::Test {
protected:
    void SetUp() override {
        for (int s : AllSeats()) pv.AutoPlay[s] = 1;
        pv.PlayerName[4] = "Delia";
        pv.CategoryLabel[4] = " Fours\t\x01";
        pv.LeaderSeat = 4;
        pv.Winner[4] = 1;
        pv.InHand[4] = 1;
        pv.NumWinners = 1;
    }
    PokerVar pv;
};

// With two winners the text names neither the player nor the category.
TEST_F(ResultTexts, TwoWinnersSplitThePot) {
    pv.NumWinners = 2;
    EXPECT_EQ(ResultStatusText(pv), "Winners Ties split pot ");
}

TEST_F(ResultTexts, AShowdownNamesTheWinningCategory) {
    pv.NumInHand = 2;
    EXPECT_EQ(ResultStatusText(pv), "Winner: Fours Delia ");
}

// With one seat left in the hand the status line leaves out the category. FirstResultText still
// shows it, both when all cards are turned up and when the winner is not played by the computer.
TEST_F(ResultTexts, AWinnerEverybodyLeftShowsNoCategory) {
    pv.NumInHand = 1;
    EXPECT_EQ(ResultStatusText(pv), "Winner Delia ");
    pv.TurnAllUp = 1;
    EXPECT_EQ(FirstResultText(pv), "Winner: Fours");
    pv.TurnAllUp = 0;
    pv.AutoPlay[4] = 0;  // a live winner still in the hand shows the hand
    EXPECT_EQ(FirstResultText(pv), "Winner: Fours");
}

// Every seat is playing and in the hand with its default name and a 1000 bank, on street 2.
class InfoRows : public ::testing::Test {
protected:
    void SetUp() override {
        for (int s : AllSeats()) {
            pv.Playing[s] = 1;
            pv.InHand[s] = 1;
            pv.PlayerName[s] = DefaultNames[s];
            pv.Stakes[s] = Money(1000);
        }
        pv.Street = 2;
    }
    PokerVar pv;
};

// Row 0 is the name, or "#" with the seat number when ShowNames is 0. Row 1 is the bank rounded to
// whole dollars: 1234.75 gives "$1235".
TEST_F(InfoRows, NameOrSeatNumberAndBankWithoutCents) {
    EXPECT_EQ(InfoRowText(pv, 7, 0), "Gideon");
    pv.ShowNames = 0;
    EXPECT_EQ(InfoRowText(pv, 7, 0), "#7");
    pv.Stakes[7] = Money(1234.75);
    EXPECT_EQ(InfoRowText(pv, 7, 1), "$1235");
    // Half a dollar rounds away from zero, as in every amount shown.
    for (auto [bank, text] :
         {std::pair{1998.5, "$1999"}, {2000.5, "$2001"}, {2001.5, "$2002"}, {-0.5, "$-1"}}) {
        pv.Stakes[7] = Money(bank);
        EXPECT_EQ(InfoRowText(pv, 7, 1), text) << bank;
    }
    pv.Playing[7] = 0;
    // A seat that is not playing has all four rows blank.
    for (int row = 0; row < 4; ++row) EXPECT_EQ(InfoRowText(pv, 7, row), "");
}

// Row 3 of a folded seat names a count fixed by the street it folded on: street 2 gives 5 and
// street 1 gives 2. Row 2 shows the seat's action on the current street only.
TEST_F(InfoRows, FoldedRowNamesTheCardsHeldWhenFolding) {
    pv.InHand[5] = 0;
    pv.PlayerRec[5][2].Action = kActFold;
    EXPECT_EQ(InfoRowText(pv, 5, 3), "Folded 5");
    pv.PlayerRec[6][1].Action = kActFold;
    pv.InHand[6] = 0;
    EXPECT_EQ(InfoRowText(pv, 6, 3), "Folded 2");
    EXPECT_EQ(InfoRowText(pv, 6, 2), "");  // no action on this street
    pv.PlayerRec[4][2].Action = kActRaise;
    EXPECT_EQ(InfoRowText(pv, 4, 2), "RAISE");
}

// Blanking a row's action text clears SkipActionText, so the next call shows "CALL".
TEST_F(InfoRows, SkipActionTextBlanksOneRowOnce) {
    pv.PlayerRec[4][2].Action = kActCall;
    pv.SkipActionText = 1;
    EXPECT_EQ(InfoRowText(pv, 4, 2), "");
    EXPECT_EQ(pv.SkipActionText, 0);
    EXPECT_EQ(InfoRowText(pv, 4, 2), "CALL");
    // A seat still in the hand leaves the flag for the next row that uses it.
    pv.SkipActionText = 1;
    pv.HandActive = 1;
    EXPECT_EQ(InfoRowText(pv, 4, 3), "");
    EXPECT_EQ(pv.SkipActionText, 1);
}

// Between hands, row 3 joins the category and rank labels, but only while more than one seat is in
// the hand.
TEST_F(InfoRows, HandLabelBetweenHandsOnlyWhenTheHandIsSeen) {
    pv.CategoryLabel[2] = "One Pair";
    pv.RankLabel[2] = " Sixes";
    pv.NumInHand = 2;
    EXPECT_EQ(InfoRowText(pv, 2, 3), "One Pair Sixes");
    pv.HandActive = 1;
    EXPECT_EQ(InfoRowText(pv, 2, 3), "");
    pv.HandActive = 0;
    pv.NumInHand = 1;  // the computer player everybody left keeps its cards hidden
    EXPECT_EQ(InfoRowText(pv, 2, 3), "");
}

// UiText turns the suit bytes and byte 0x80 into their symbols, and TableText turns them back into
// the same bytes. Cut80 caps a string at 80 characters and leaves an 80-character string as it is.
TEST(UiEdge, SuitBytesBecomeSymbolsAndBack) {
    const std::string bytes = std::string("A") + char(kHearts) + "K" + char(kSpades) + "\x80";
    const QString shown = UiText(bytes);
    EXPECT_EQ(shown, QString::fromUtf8("A\u2665K\u2660\u20ac"));
    EXPECT_EQ(TableText(shown), bytes);
    EXPECT_EQ(Cut80(std::string(81, 'x')).size(), 80u);
    EXPECT_EQ(Cut80(std::string(80, 'x')).size(), 80u);
}

// Every byte a table text can hold comes back from the screen as itself
// (the five codes the code page leaves unused too), and a character the
// table holds is exactly one that comes back.
TEST(UiEdge, EveryByteComesBackAndOnlyHeldCharactersDo) {
    // Builds a string of all 256 byte values, in order, for the round trip.
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(TableText(UiText(all)), all);
    for (QChar c : UiText(all)) EXPECT_TRUE(TableTextHolds(c)) << int(c.unicode());
    // Letters the code page lacks, a code its table gives another character,
    // half of a character beyond 16 bits, a suit's byte as a control code.
    for (int c : {0x011E, 0x015F, 0x0080, 0xD83C, 0x0003})
        EXPECT_FALSE(TableTextHolds(QChar(c))) << c;
    // A '?' is held, so a question mark counts as a character the table can store.
    EXPECT_TRUE(TableTextHolds(QChar(u'?')));
}

}  // namespace
