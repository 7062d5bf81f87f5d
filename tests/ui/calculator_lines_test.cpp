// The odds calculator's lines for fixed situations: the holder line, the
// draw lines with their odds, pot odds, opponents, the board comparison,
// the up-card indicators and the help-card chances.

#include "ui/calculator.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>

#include "engine/deck.h"
#include "engine/handeval.h"
#include "game/defaults.h"
#include "support/card_text.h"
#include "ui/program.h"
#include "ui_support.h"

namespace {

using cardtext::Card;

// Fixture in which only seat 8 plays and is in the hand, made the current seat, so the
// calculator's lines all describe that seat.
class CalculatorTest : public ProgramTest {
protected:
    CalculatorTest() : ProgramTest(0) {}
    void SetUp() override {
        ProgramTest::SetUp();
        SetDefaults(program->table());
        // Every seat is cleared first so that no other seat's default state reaches the counts.
        for (int s : AllSeats()) pv().Playing[s] = pv().InHand[s] = 0;
        pv().Playing[8] = pv().InHand[8] = 1;
        pv().CurrentSeat = 8;
        calc = program->windows().PokerCalc;
    }
    // Seat 8 holds the two cards of hole; the board holds the cards of
    // board ("AS KD 2C"); the seat and the board are evaluated as in a hand.
    void Deal(const std::string& hole, const std::string& board) {
        // Both are emptied so cards from an earlier Deal in the same test cannot remain.
        pv().SeatCards[8] = {};
        pv().Board = {};
        // The hole text is "XX YY": characters 0-1 and 3-4 fill the 1-based card slots 1 and 2.
        pv().SeatCards[8][1] = Card(hole.substr(0, 2));
        pv().SeatCards[8][2] = Card(hole.substr(3, 2));
        int n = 0;
        // Steps 3 characters per card; i + 1 < size keeps only whole two-character cards, so "AS
        // KD 2C" reads at 0, 3 and 6 (n = 3), and an empty board gives n = 0, the hand before the
        // flop.
        for (std::size_t i = 0; i + 1 < board.size(); i += 3) {
            ++n;
            TCardRec c = Card(board.substr(i, 2));
            c.OnBoard = 1;
            pv().Board[n] = c;
            // Each board card also fills seat slots 3 onward, so the seat is evaluated on its hole
            // and board cards together.
            pv().SeatCards[8][n + 2] = c;
        }
        // Two hole cards plus n board cards: a three-card flop gives 5.
        pv().CardsDealt = static_cast<std::uint8_t>(2 + n);
        // The street is set before the evaluations and the refresh comes last, so the lines read
        // the evaluated state.
        SetStreet(pv());
        EvaluateSeat(pv(), 8);
        EvaluateBoard(pv());
        calc->Refresh();
    }
    std::string Line(int n) { return calc->line(n)->text().toStdString(); }
    // Every line of the label within it, none wrapped or cut.
    static bool ShowsWhole(const QLabel* label) {
        const QFontMetrics fm(label->font());
        const QRect room = label->contentsRect();
        const QStringList lines = label->text().split('\n');
        for (const QString& l : lines)
            if (fm.horizontalAdvance(l) > room.width()) return false;
        // Four lines, for example, need four line spacings of height.
        return lines.size() * fm.lineSpacing() <= room.height();
    }

    TPokerCalc* calc = nullptr;
};

TEST_F(CalculatorTest, DrawLinesAndTheirOdds) {
    struct Case {
        const char* what;
        const char* hole;
        const char* board;
        const char* draws;
    };
    // A river deal shows "-" because no card is left to come, while a hand with no draws shows an
    // empty line.
    const Case cases[] = {
        {"river", "AH 7C", "AS KD 2C 9H 4S", "-"},
        {"pair on the flop", "AH 7C", "AS KD 2C",
         "Pair into Two Pairs Odds to 1 =     1.86\nPair into Trips Odds to 1 =    11.50"},
        {"pocket pair before the flop", "9H 9D", "", "Pair into Trips Odds to 1 =     4.26"},
        {"pair, four flush and four straight", "9H 8H", "9C 7H 6H",
         "Pair into Two Pairs Odds to 1 =     1.86\nPair into Trips Odds to 1 =    11.50\n"
         "Four Flush into Flush Odds to 1 =     1.86\nFour Straight into Straight Odds to 1 =     "
         "2.23"},
        {"two pairs and four flush on the turn", "9H 8H", "9C 8D 6H 2H",
         "Two Pairs into Full House Odds to 1 =    10.11\nFour Flush into Flush Odds to 1 =     "
         "4.00"},
        {"made flush", "9H 8H", "KH 2H 5H", "Board into higher Flush Odds to 1 =    24.00"},
        {"pair on the board only", "AH 7C", "KS KD 2C", ""},
        {"two pairs on the turn", "AH 7C", "AS 7D 2C 9H",
         "Two Pairs into Full House Odds to 1 =    10.11"},
        {"trips on the flop", "AH AC", "AS 7D 2C", "Trips into Full House Odds to 1 =     3.17"},
        {"ace-high straight", "AH KD", "QS JC TC", ""},
        {"nine-high straight", "9H 8D", "7S 6C 5C",
         "Straight into higher Str't Odds to 1 =     5.25"},
        {"open-ended six to nine", "9H 8D", "7S 6C 2D",
         "Four Straight into Straight Odds to 1 =     2.23"},
        {"jack to ace", "AH KD", "QS JC 2D", "Inside Str't into Straight Odds to 1 =     5.25"},
        {"ace to four", "AH 2D", "3S 4C 9D", "Inside Str't into Straight Odds to 1 =     5.25"},
        {"two to five", "2H 3D", "4S 5C 9D", "Inside Str't into Straight Odds to 1 =     5.25"},
        {"gap", "9H 8D", "6S 5C KD", "Inside Str't into Straight Odds to 1 =     5.25"},
        {"four flush", "AH 7H", "KH 2H 9C", "Four Flush into Flush Odds to 1 =     1.86"},
    };
    for (const Case& c : cases) {
        // Names the failing case in the test output.
        SCOPED_TRACE(c.what);
        Deal(c.hole, c.board);
        EXPECT_EQ(Line(3), c.draws);
        // Checks that the draw lines also fit the label's area, not only that their text is right.
        EXPECT_TRUE(ShowsWhole(calc->line(3))) << "the draw lines do not fit their label";
    }
    // The text builder of a pair keeps its two ways on one line.
    Deal("AH 7C", "AS KD 2C");
    EXPECT_EQ(calc->PairDrawText(),
              "Pair into Two Pairs Odds to 1 =     1.86 Pair into Trips Odds to 1 =    11.50");
}

TEST_F(CalculatorTest, HolderLineAndSeatsOutOfTheHand) {
    Deal("AH 7C", "AS KD 2C");
    const std::string name = pv().PlayerName[8].str();
    EXPECT_EQ(Line(1), name + " holds One Pair Aces ");
    // The top rank of the holder's pair of aces is 14.
    EXPECT_EQ(pv().CalcHandTopRank, 14);
    EXPECT_EQ(Line(6), "Hand is higher than the board.");
    EXPECT_EQ(Line(8), "# Help cards");

    pv().InHand[8] = 0;
    calc->Refresh();
    EXPECT_EQ(Line(1), name + " Not in hand");
    for (int n : {3, 4, 5, 6, 7, 8, 9, 10}) EXPECT_EQ(Line(n), "") << n;
    pv().Playing[8] = 0;
    calc->Refresh();
    EXPECT_EQ(Line(1), name + " Not in game");

    // The head is cut to 17 characters.
    pv().Playing[8] = pv().InHand[8] = 1;
    // The 16-character name plus its space fits the 17-character head, so it stays whole before "
    // holds".
    pv().PlayerName[8] = "Sixteen letters!";
    calc->Refresh();
    EXPECT_EQ(Line(1).substr(0, 22), "Sixteen letters! holds");
}

TEST_F(CalculatorTest, TheBoardThatPlaysIsNotBeaten) {
    // The board's ten-to-ace straight is the best hand and the 2 and 3 add nothing to it.
    Deal("2H 3D", "TS JC QD KH AS");
    EXPECT_EQ(Line(6), "Hand is NOT higher than the board.");
}

TEST_F(CalculatorTest, RiverChancesAndHelpCards) {
    Deal("AH 7C", "AS KD 2C 9H 4S");
    // On the river the chance is 0 and the odds show 999999.00 instead of a division by zero.
    EXPECT_EQ(Line(9), "Chances  =     0.00");
    EXPECT_EQ(Line(10), "Odds to 1 = 999999.00");

    Deal("AH 7C", "AS KD 2C");
    // HelpCards is set directly, so Refresh is needed before the lines show 9.
    pv().HelpCards = 9;
    calc->Refresh();
    EXPECT_EQ(Line(9), "Chances  =     0.35");
    EXPECT_EQ(calc->helpCardField()->value(), 9);
    // Changing the field writes the value back to HelpCards and recomputes the chance and odds
    // lines without a separate Refresh.
    calc->helpCardField()->setValue(30);  // as typed or spun
    EXPECT_EQ(pv().HelpCards, 30);
    EXPECT_EQ(Line(9), "Chances  =     0.87");
    EXPECT_EQ(Line(10), "Odds to 1 =     0.15");
    // The field's range is 1 to 30.
    EXPECT_EQ(calc->helpCardField()->minimum(), 1);
    EXPECT_EQ(calc->helpCardField()->maximum(), 30);
}

// Nothing owed divides the pot by the round limit (12 / 2 = 6.00); a bet owed divides by that bet
// (12 / 3 = 4.00); an empty pot shows no quotient.
TEST_F(CalculatorTest, PotOddsLine) {
    Deal("AH 7C", "AS KD 2C");
    struct Case {
        double owed, pot, limit;
        const char* line;
    };
    const Case cases[] = {
        {0, 12, 2, "Bet is  0.00   Pot  12.00   Pot / limit  6.00 "},
        {3, 12, 2, "Bet is  3.00   Pot  12.00   Pot / bet  4.00 "},
        {0, 0, 2, "Bet is  0.00   Pot  0.00"},
        // Nothing owed under a round limit of 0: no quotient, no failure.
        {0, 12, 0, "Bet is  0.00   Pot  12.00   Pot / limit  - "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        pv().ToCall[8] = Money(c.owed);
        pv().Pot = Money(c.pot);
        pv().BetLimits.Limit2 = Money(c.limit);
        EXPECT_EQ(calc->PotOddsText(), c.line);
    }
}

TEST_F(CalculatorTest, OpponentsLine) {
    Deal("AH 7C", "AS KD 2C");
    pv().PotOpen = 0;
    // Before the pot opens, no counts are shown at all.
    EXPECT_EQ(calc->OpponentsText(), "Pot is not open");
    pv().PotOpen = 1;
    pv().RaiseMade = 0;
    pv().OrderFromFirst[8] = 3;
    // With no raise, the seat's position from the first bettor gives the count already in.
    EXPECT_EQ(calc->OpponentsText(), "3 already in:");
    pv().RaiseMade = 1;
    pv().NumInHand = 5;
    pv().OrderFromRaiser[8] = 2;
    pv().RaisesThisRound = 1;
    // Five in the hand minus seat 8 itself gives 4 opponents; "raise" takes an s from 2 raises on.
    EXPECT_EQ(calc->OpponentsText(), "4 opponents, 2 in since last raise, 1 raise");
    pv().RaisesThisRound = 2;
    EXPECT_EQ(calc->OpponentsText(), "4 opponents, 2 in since last raise, 2 raises");
    calc->Refresh();
    EXPECT_EQ(Line(5), "4 opponents, 2 in since last raise, 2 raises");
}

TEST_F(CalculatorTest, UpCardIndicators) {
    struct Case {
        const char* board;
        const char* line;
    };
    // A paired board shows Trips, suited connected cards show Straight and Flush, an unconnected
    // board or no board shows nothing.
    const Case cases[] = {
        {"KH KD 7C", "Up-card indicators:  Trips"},
        {"7H 8H 9H", "Up-card indicators:  Straight, Flush"},
        {"2H 7D KC", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board);
        Deal("AS 4C", c.board);
        EXPECT_EQ(Line(7), c.line);
    }
    Deal("AS 4C", "7H 8H 9H");
    // Shown before the grab so the screenshot has the laid-out window; hidden again afterwards.
    program->windows().PokerCalc->show();
    EXPECT_TRUE(calc->grab().save(ScreenshotPath("PokerCalcLines")));
    calc->hide();
}

}  // namespace
