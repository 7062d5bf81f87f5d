// The two bet pads as windows: their decisions' texts and exit codes,
// bounds and range messages, captions and hints, the spinner, the plus
// button, the pads' widths for their captions, the narrowed fixed-limit
// pad, the positions per seat, the close box and the menu.

#include "ui/betpads.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QStatusTipEvent>
#include <QTest>
#include <QTimer>

#include "engine/seats.h"
#include "game/livebet.h"
#include "ui/calculator.h"
#include "ui/pokerform.h"
#include "ui/program.h"
#include "ui/windowplace.h"
#include "ui_support.h"

namespace {

// Fixture for both bet pads: seat 8 is the one to act on street 2 with ten seats counted in the
// hand. Any question a pad asks is answered No until a test sets defaultAnswer to kIdYes.
class BetPadTest : public ProgramTest {
protected:
    BetPadTest() : ProgramTest(0) { defaultAnswer = kIdNo; }
    void SetUp() override {
        ProgramTest::SetUp();
        SetUpTable({.dealer = false, .deck = false});
        // The tests show the pads for seat 8, so CurrentSeat must match the seat passed to
        // SetPlayer.
        pv().CurrentSeat = 8;
        pv().Street = 2;
        pv().NumInHand = 10;
    }
    TYourBet& pad() { return *program->windows().YourBet; }
    TYourLimitBet& limitPad() { return *program->windows().YourLimitBet; }
    // Only Limit2 is written. The bounds the no-limit cases expect follow it, so these tests rely
    // on Street staying 2 wherever a limit matters.
    void setLimit(double v) { pv().BetLimits.Limit2 = Money(v); }
};

// Check/Call returns what the seat owes as two-decimal text, while Fold returns "0". Both give
// kPadDecision.
TEST_F(BetPadTest, DecisionsGiveTheirTextsAndExitCodes) {
    pv().ToCall[8] = Money(5);
    pv().PotOpen = 1;
    TYourBet& pad = *program->windows().YourBet;
    pad.SetPlayer(8);
    pad.CheckCall();
    EXPECT_EQ(pad.GetBetStr(), "5.00");
    EXPECT_EQ(pad.GetExitChar(), kPadDecision);
    pad.Fold();
    EXPECT_EQ(pad.GetBetStr(), "0");
    EXPECT_EQ(pad.GetExitChar(), kPadDecision);
    pad.Quit();  // answered No: nothing changes
    EXPECT_EQ(pad.GetExitChar(), kPadDecision);
    // Only the first Quit has shown its question so far, and it drew the default No.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Quit this hand?");
    defaultAnswer = kIdYes;
    // With Yes as the answer, Quit gives up the hand: the text is "0" and the exit code becomes
    // kPadQuit instead of kPadDecision.
    pad.Quit();
    EXPECT_EQ(pad.GetBetStr(), "0");
    EXPECT_EQ(pad.GetExitChar(), kPadQuit);
}

// The fixed-limit Bet/raise text is the call plus one limit: 5 owed + 20 = "25.00".
TEST_F(BetPadTest, FixedLimitBetRaisesByTheLargestBet) {
    pv().ToCall[8] = Money(5);
    pv().PotOpen = 1;
    setLimit(20);
    TYourLimitBet& pad = *program->windows().YourLimitBet;
    pad.SetPlayer(8);
    pad.BetRaise();
    EXPECT_EQ(pad.GetBetStr(), "25.00");
    EXPECT_EQ(pad.GetExitChar(), kPadDecision);
}

// What the user types stays as typed, but for keys the picture forbids (a
// letter, a third decimal): the range is checked on Bet/raise, which shows
// the range message, keeps the pad open and bets nothing; what is typed
// next replaces the refused amount.
TEST_F(BetPadTest, NoLimitPadRefusesAmountsOutsideItsBoundsAndAddsTheCall) {
    // shownValue is also what gets typed after a refusal, so it must lie within the case's bounds.
    // typedShows is the entry after the validator drops forbidden keys, and betText is the text of
    // the accepted decision.
    struct Case {
        const char* what;
        bool fixed;
        double owed, limit, bank;
        const char* shownValue;
        const char* typed;
        const char* typedShows;
        const char* message;  // empty: accepted
        const char* betText;
    };
    // Worked cases: with 5 owed, typing 10 bets "15.00" because the pad adds the call to the
    // raise. A stake of 6 under a limit of 20 lowers the top bound to 6.00. A fixed limit has a
    // single bound, so its message names one number.
    const Case cases[] = {
        {"nothing owed, no-limit", false, 0, 20, 500, "0.00", "25", "25",
         "Number must be 0.00 to 20.00", ""},
        {"nothing owed, no-limit, in range", false, 0, 20, 500, "0.00", "12", "12", "", "12.00"},
        {"fixed limits, one bound", true, 0, 10, 200, "10.00", "25", "25", "Number must be 10.00",
         ""},
        {"owed 5, raise by 10", false, 5, 20, 500, "0.00", "10", "10", "", "15.00"},
        {"bank below the limit", false, 0, 20, 6, "0.00", "7", "7", "Number must be 0.00 to 6.00",
         ""},
        {"above the top", false, 0, 100, 500, "0.00", "150", "150", "Number must be 0.00 to 100.00",
         ""},
        {"a minus sign", false, 0, 100, 500, "0.00", "-100", "-100",
         "Number must be 0.00 to 100.00", ""},
        {"four digits", false, 0, 100, 500, "0.00", "6000", "6000", "Number must be 0.00 to 100.00",
         ""},
        {"a sign alone", false, 0, 100, 500, "0.00", "-", "-", "Number must be 0.00 to 100.00", ""},
        {"a letter is refused", false, 0, 100, 500, "0.00", "1x", "1", "", "1.00"},
        {"two decimals at most", false, 0, 100, 500, "0.00", "12.345", "12.34", "", "12.34"},
        {"fixed limit with cents", true, 0, 2.5, 200, "2.50", "2.50", "2.50", "", "2.50"},
        {"half-dollar raise", false, 5, 20, 500, "0.00", "7.50", "7.50", "", "12.50"},
    };
    // Each case resets every input the bounds depend on: fixed or not, owed, whether the pot is
    // open, the stake and the limit. MarkerOkay stays off, and under it the stake caps the range.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shown.clear();
        pv().FixedLimits = c.fixed;
        pv().MarkerOkay = 0;
        pv().ToCall[8] = Money(c.owed);
        pv().PotOpen = c.owed > 0;
        pv().Stakes[8] = Money(c.bank);
        setLimit(c.limit);
        pad().SetPlayer(8);
        // On showing, a fixed-limit pad fills the entry with the limit ("10.00"), while the
        // no-limit pad fills it with "0.00".
        pad().show();
        EXPECT_EQ(pad().entry()->text(), c.shownValue);
        pad().entry()->setFocus();
        // Selecting all first makes the typed keys replace the shown value instead of joining it.
        pad().entry()->selectAll();
        QTest::keyClicks(pad().entry(), c.typed);
        EXPECT_EQ(pad().entry()->text(), c.typedShows);
        // Clicking the button itself runs the same path a user takes, so the range check and any
        // message both happen inside this click.
        QTest::mouseClick(pad().betRaiseButton(), Qt::LeftButton);
        if (*c.message) {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].caption, "Error");
            EXPECT_EQ(shown[0].text, c.message);
            EXPECT_TRUE(pad().isVisible());
            // A refused amount is no decision: the pad stays open and reports kPadClosed, just as
            // it does before any button is pressed.
            EXPECT_EQ(pad().GetExitChar(), kPadClosed);
            EXPECT_EQ(pad().entry()->text(), c.typedShows);
            // What the user types next goes into the amount, replacing the
            // refused one, and Bet/raise takes it.
            QCoreApplication::processEvents();
            // After the error box closes, keys go to whatever widget then has focus. The test
            // needs that widget to feed the amount entry.
            QWidget* typedInto = pad().focusWidget();
            ASSERT_NE(typedInto, nullptr);
            QTest::keyClicks(typedInto, c.shownValue);
            EXPECT_EQ(pad().entry()->text(), c.shownValue);
            QTest::mouseClick(pad().betRaiseButton(), Qt::LeftButton);
            // The in-range retry must not raise a second message, so the count stays at the one
            // from the refusal.
            EXPECT_EQ(shown.size(), 1u);
            EXPECT_EQ(pad().GetBetStr(), c.shownValue);
            EXPECT_EQ(pad().GetExitChar(), kPadDecision);
        } else {
            EXPECT_TRUE(shown.empty());
            EXPECT_FALSE(pad().isVisible());
            EXPECT_EQ(pad().GetBetStr(), c.betText);
            EXPECT_EQ(pad().GetExitChar(), kPadDecision);
        }
    }
}

// Max fills the entry with the limit, 40.00, and Min with 0.00. The text of Bet/raise is then
// whatever the entry holds.
TEST_F(BetPadTest, MaxAndMinFillTheEntry) {
    pv().FixedLimits = 0;
    setLimit(40);
    pad().SetPlayer(8);
    pad().show();
    pad().MaxClick();
    EXPECT_EQ(pad().entry()->text(), "40.00");
    pad().MinClick();
    EXPECT_EQ(pad().entry()->text(), "0.00");
    pad().MaxClick();
    pad().BetRaise();
    EXPECT_EQ(pad().GetBetStr(), "40.00");
}

// An open pot turns Check/Bet into Call/Raise, changes the hints and puts the amount owed in the
// caption. Fold is shown and enabled only then. Either way, focus starts on Bet/raise.
TEST_F(BetPadTest, CaptionsAndHintsFollowTheOpenPot) {
    struct Case {
        bool open;
        const char* caption;
        const char* checkCall;
        const char* checkCallHint;
        const char* betRaise;
        const char* betRaiseHint;
        const char* entryHint;
    };
    const Case cases[] = {
        {false, "Your bet", "Check", "Check your hand", "Bet", "Bet amount in window",
         "Enter amount to bet"},
        {true, "$12.50 to you", "Call", "Call the bet to you", "Raise", "Raise amount in window",
         "Enter amount to raise"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        pv().PotOpen = c.open;
        pv().ToCall[8] = Money(c.open ? 12.5 : 0);
        pad().SetPlayer(8);
        pad().show();
        EXPECT_EQ(pad().windowTitle(), c.caption);
        EXPECT_EQ(pad().checkCallButton()->text(), c.checkCall);
        EXPECT_EQ(pad().checkCallButton()->statusTip(), c.checkCallHint);
        EXPECT_EQ(pad().betRaiseButton()->text(), c.betRaise);
        EXPECT_EQ(pad().betRaiseButton()->statusTip(), c.betRaiseHint);
        EXPECT_EQ(pad().entry()->statusTip(), c.entryHint);
        EXPECT_EQ(pad().foldButton()->isVisible(), c.open);
        EXPECT_EQ(pad().foldButton()->isEnabled(), c.open);
        EXPECT_EQ(pad().focusWidget(), pad().betRaiseButton());
        pad().CheckCall();
        // Check/Call gives the amount owed, 12.50, or 0.00 when nothing is owed.
        EXPECT_EQ(pad().GetBetStr(), c.open ? "12.50" : "0.00");
    }
}

// The no-limit spinner step grows with the limit but never shrinks on a later showing. Fold closes
// the pad between showings so that each show() starts fresh.
TEST_F(BetPadTest, SpinnerStepGrowsWithTheLargestBetAndWraps) {
    pv().FixedLimits = 0;
    pv().MarkerOkay = 1;
    pad().SetPlayer(8);
    struct Step {
        double limit;
        double step;
    };
    // 30 gives 2; 2000 gives 100; a later 30 keeps 100.
    for (const Step& s : {Step{10, 1}, Step{30, 2}, Step{2000, 100}, Step{30, 100}}) {
        setLimit(s.limit);
        pad().show();
        EXPECT_EQ(pad().spinStep(), s.step) << s.limit;
        pad().Fold();
    }
    // Fixed limits leave the step alone.
    pv().FixedLimits = 1;
    // Even a limit of 100000 leaves the step at the 100 reached earlier, because fixed limits
    // don't touch it.
    setLimit(100000);
    pad().show();
    EXPECT_EQ(pad().spinStep(), 100);
    pad().Fold();

    pv().FixedLimits = 0;
    setLimit(250);
    pad().show();
    EXPECT_EQ(pad().entry()->text(), "0.00");
    pad().SpinDown();  // below 0 wraps to the top
    EXPECT_EQ(pad().entry()->text(), "250.00");
    // At the top, 250, one more step up returns to 0 instead of going past the bound.
    pad().SpinUp();  // above the top wraps to 0
    EXPECT_EQ(pad().entry()->text(), "0.00");
    pad().SpinUp();
    pad().SpinUp();
    // With the step at 100, two ups from 0 go 0 → 100 → 200.
    EXPECT_EQ(pad().entry()->text(), "200.00");
    pad().Fold();
}

TEST_F(BetPadTest, PadsReopenWhereTheyWereLeftForEachSeat) {
    // A copy is taken before the loop so the end can check that moving seat 8's pad never wrote
    // seat 3's stored place.
    const TSeatLayout seat3 = pv().SeatLayout[3];
    // The pads' positions are counted from the table's corner, as the seats' are.
    const QPoint table = program->form().centralWidget()->mapToGlobal(QPoint(0, 0));
    for (BetPadBase* p :
         {static_cast<BetPadBase*>(&pad()), static_cast<BetPadBase*>(&limitPad())}) {
        SCOPED_TRACE(p->objectName().toStdString());
        pv().PotOpen = 1;
        p->SetPlayer(8);
        p->show();
        // A pad first opens at the seat's PadX/PadY, measured from the table's corner and not from
        // the screen.
        EXPECT_EQ(p->pos(), table + QPoint(pv().SeatLayout[8].PadX, pv().SeatLayout[8].PadY));
        // The pad is moved to a point off seat 8's stored place, so that reopening there shows the
        // move was remembered.
        p->move(300 + p->x() % 7, 200);
        const QPoint moved = p->pos();
        p->CheckCall();
        p->SetPlayer(3);
        p->show();
        EXPECT_EQ(p->pos(), table + QPoint(seat3.PadX, seat3.PadY));
        p->CheckCall();
        p->SetPlayer(8);
        p->show();
        // Seat 8's pad comes back where the user left it, even after seat 3 used the same window
        // at its own place.
        EXPECT_EQ(p->pos(), moved);
        p->CheckCall();
        EXPECT_EQ(pv().SeatLayout[3].PadX, seat3.PadX);
        EXPECT_EQ(pv().SeatLayout[3].PadY, seat3.PadY);
    }
}

TEST_F(BetPadTest, TheCloseBoxReturnsNoDecision) {
    for (BetPadBase* p :
         {static_cast<BetPadBase*>(&pad()), static_cast<BetPadBase*>(&limitPad())}) {
        SCOPED_TRACE(p->objectName().toStdString());
        p->SetPlayer(8);
        p->show();
        // A decision made on one showing must not carry over: the next show() resets the exit code
        // to kPadClosed.
        p->CheckCall();  // an earlier decision does not leak into the next showing
        p->show();
        EXPECT_EQ(p->GetExitChar(), kPadClosed);
        p->close();
        EXPECT_FALSE(p->isVisible());
        EXPECT_EQ(p->GetExitChar(), kPadClosed);
        // Closing with the box returns an empty bet text, which differs from Fold's "0".
        EXPECT_EQ(p->GetBetStr(), "");
        // Esc does not close a pad.
        p->show();
        QTest::keyClick(p, Qt::Key_Escape);
        EXPECT_TRUE(p->isVisible());
        // Fold is used to hide the pad, since Esc leaves it open.
        p->Fold();
    }
}

// On the fixed-limit pad, Quit is reached through the menu item Quit1, and on the no-limit pad
// through its own Quit. Either way a No leaves the pad open, and only a Yes closes it.
TEST_F(BetPadTest, QuitAsksFirstOnBothPads) {
    for (BetPadBase* p :
         {static_cast<BetPadBase*>(&pad()), static_cast<BetPadBase*>(&limitPad())}) {
        SCOPED_TRACE(p->objectName().toStdString());
        shown.clear();
        p->SetPlayer(8);
        p->show();
        defaultAnswer = kIdNo;
        if (p == &limitPad())
            p->menu()->findChild<QAction*>("Quit1")->trigger();
        else
            p->Quit();
        EXPECT_TRUE(p->isVisible());
        defaultAnswer = kIdYes;
        p->Quit();
        EXPECT_FALSE(p->isVisible());
        EXPECT_EQ(p->GetBetStr(), "0");
        EXPECT_EQ(p->GetExitChar(), kPadQuit);
        // Two questions are expected per pad: one for the refused Quit and one for the accepted
        // Quit.
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0].text, "Quit this hand?");
    }
}

// The fixed-limit pad hides Fold while nothing is owed, and unlike the no-limit pad it starts with
// focus on Check. Hiding Fold narrows the window but never changes the seat's stored PadX.
TEST_F(BetPadTest, FixedLimitPadNarrowsWithoutFoldAndStoresTheFullPadsPlace) {
    limitPad().SetPlayer(8);
    pv().PotOpen = 0;
    limitPad().show();
    EXPECT_FALSE(limitPad().foldButton()->isVisible());
    EXPECT_EQ(limitPad().windowTitle(), "Your bet");
    EXPECT_EQ(limitPad().checkCallButton()->text(), "Check");
    EXPECT_EQ(limitPad().betRaiseButton()->text(), "Bet");
    EXPECT_TRUE(limitPad().betRaiseButton()->isEnabled());
    EXPECT_EQ(limitPad().focusWidget(), limitPad().checkCallButton());
    const std::int16_t storedX = pv().SeatLayout[8].PadX;
    limitPad().CheckCall();
    EXPECT_EQ(pv().SeatLayout[8].PadX, storedX);

    pv().PotOpen = 1;
    pv().ToCall[8] = Money(10);
    limitPad().show();
    EXPECT_TRUE(limitPad().foldButton()->isVisible());
    EXPECT_EQ(limitPad().windowTitle(), "$10.00 to you");
    EXPECT_EQ(limitPad().checkCallButton()->text(), "Call");
    EXPECT_EQ(limitPad().checkCallButton()->statusTip(), "Call the bet to you");
    EXPECT_EQ(limitPad().betRaiseButton()->statusTip(), "Raise amount in window");
    limitPad().Fold();
    EXPECT_EQ(pv().SeatLayout[8].PadX, storedX);
}

// A pad is as wide as its design, or as its caption needs beside a window
// manager's title-bar boxes, whichever is more; its controls keep their
// places. Without Fold the fixed-limit pad is 46 pixels narrower where its
// caption leaves the room, its right edge where the full pad's would be;
// the seat's stored place is the full pad's.
TEST_F(BetPadTest, PadsAreWideEnoughForTheirCaptionsWithTheControlsInPlace) {
    // Seat 8's stored left edge on screen. The no-limit pad sits there, and the fixed-limit pad's
    // full width ends relative to it.
    const int padX =
        pv().SeatLayout[8].PadX + program->form().centralWidget()->mapToGlobal(QPoint(0, 0)).x();
    struct Case {
        const char* what;
        bool limitPad;
        bool open;
        bool option;  // the live blind's option: the pot open, Fold hidden
        double owed;
        const char* caption;
    };
    // Each case sets a different caption length and Fold state, so the width rule is checked both
    // when the caption wins and when the design wins.
    const Case cases[] = {
        {"no-limit, $20.00 owed", false, true, false, 20, "$20.00 to you"},
        {"no-limit, nothing owed", false, false, false, 0, "Your bet"},
        {"no-limit, $1000.00 owed", false, true, false, 1000, "$1000.00 to you"},
        {"fixed-limit, $20.00 owed", true, true, false, 20, "$20.00 to you"},
        {"fixed-limit, nothing owed", true, false, false, 0, "Your bet"},
        {"fixed-limit, the live blind's option", true, true, true, 0, "$0.00 to you"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pv().PotOpen = c.open;
        pv().ToCall[8] = Money(c.owed);
        // For the option case: street 1, live blinds, no raise and seat 8's street-1 action a
        // blind. The pad then treats the open pot with nothing owed as the option, hiding Fold and
        // captioning "$0.00 to you".
        pv().Street = c.option ? 1 : 2;
        pv().LiveBlinds = c.option;
        pv().Dealer = 1;
        pv().RaiseMade = 0;
        pv().PlayerRec[8][1].Action = c.option ? kActBlind : kActNone;
        BetPadBase& p = c.limitPad ? static_cast<BetPadBase&>(limitPad()) : pad();
        // Geometries are read before show(). Comparing them afterwards proves that widening for a
        // caption moves no control.
        const QRect fold = p.foldButton()->geometry();
        const QRect bet = p.betRaiseButton()->geometry();
        p.SetPlayer(8);
        p.show();
        ASSERT_EQ(p.windowTitle(), c.caption);
        const int needed = CaptionWidth(p.windowTitle());
        EXPECT_GE(p.width(), needed) << "no room for the caption";
        EXPECT_EQ(p.foldButton()->geometry(), fold);
        EXPECT_EQ(p.betRaiseButton()->geometry(), bet);
        if (!c.limitPad) {
            // The no-limit pad is 164 by 68 unless the caption needs more width. It always keeps
            // the stored left edge.
            EXPECT_EQ(p.width(), std::max(164, needed));
            EXPECT_EQ(p.height(), 68);
            EXPECT_EQ(p.x(), padX);
        } else {
            const int full = std::max(limitPad().designWidth(), needed);
            const int narrow = limitPad().designWidth() - 46;
            EXPECT_EQ(p.foldButton()->isVisible(), c.open && !c.option);
            // Without Fold the pad is designWidth − 46 wide, or as wide as its caption needs if
            // that is more.
            EXPECT_EQ(p.width(), p.foldButton()->isVisible() ? full : std::max(narrow, needed));
            EXPECT_EQ(p.height(), 25);
            // Right edges are pinned: the left edge is padX + full − width. A narrowed pad
            // therefore shifts right by the width it lost.
            EXPECT_EQ(p.x() + p.width(), padX + full);
        }
        const std::int16_t storedX = pv().SeatLayout[8].PadX;
        p.CheckCall();
        // The shift for narrowing exists only on screen; the seat's stored place still belongs to
        // the full pad.
        EXPECT_EQ(pv().SeatLayout[8].PadX, storedX);
    }
    // The blind record and live blinds are cleared so that the plus check below isn't read as the
    // option.
    pv().PlayerRec[8][1].Action = kActNone;
    pv().LiveBlinds = 0;

    // The plus count back at 0 with nothing owed shows "$0.00 to you", wider
    // than "Your bet": the pad grows to the right, its stored place the same.
    pv().PotOpen = 0;
    pv().ToCall[8] = Money();
    limitPad().SetPlayer(8);
    limitPad().show();
    const int left = limitPad().x();
    const std::int16_t storedX = pv().SeatLayout[8].PadX;
    limitPad().PlusRightClick(false);
    // One right-click raises the plus count to 1, and the shifted one lowers it back to 0. At 0
    // the caption is the amount owed, even when that amount is nothing.
    limitPad().PlusRightClick(true);
    EXPECT_EQ(limitPad().windowTitle(), "$0.00 to you");
    EXPECT_GE(limitPad().width(), CaptionWidth("$0.00 to you"));
    // The wider caption grows the pad to the right: its left edge and stored place stay put.
    EXPECT_EQ(limitPad().x(), left);
    limitPad().CheckCall();
    EXPECT_EQ(pv().SeatLayout[8].PadX, storedX);
}

// The big blind's option on the fixed-limit pad: no Fold, Check hinted "No raise", Raise enabled.
// Then, once RaisesThisRound reaches MaximumRaises, Raise is disabled while Fold returns because
// 10 is owed.
TEST_F(BetPadTest, FixedLimitPadGivesTheLiveBlindItsOptionAndHonoursTheRaiseCap) {
    pv().Street = 1;
    pv().PotOpen = 1;
    pv().LiveBlinds = 1;
    pv().Dealer = 1;
    pv().RaiseMade = 0;
    pv().PlayerRec[8][1].Action = kActBlind;
    limitPad().SetPlayer(8);
    limitPad().show();
    EXPECT_FALSE(limitPad().foldButton()->isVisible());
    EXPECT_EQ(limitPad().checkCallButton()->text(), "Check");
    EXPECT_EQ(limitPad().checkCallButton()->statusTip(), "No raise");
    EXPECT_EQ(limitPad().betRaiseButton()->text(), "Raise");
    EXPECT_EQ(limitPad().betRaiseButton()->statusTip(), "Raise the bet");
    EXPECT_TRUE(limitPad().betRaiseButton()->isEnabled());
    limitPad().Fold();

    pv().PlayerRec[8][1].Action = kActNone;
    // Reaching the cap is what disables Bet/raise below, whatever is owed.
    pv().RaisesThisRound = pv().MaximumRaises;
    pv().ToCall[8] = Money(10);
    limitPad().show();
    EXPECT_TRUE(limitPad().foldButton()->isVisible());
    EXPECT_FALSE(limitPad().betRaiseButton()->isEnabled());
    limitPad().Fold();
}

// Both pads offer what the seat may do: Call and Fold to a seat that owes
// money, the small blind of live blinds included; Check and no Fold to a
// seat that owes nothing, the big blind's option included.
TEST_F(BetPadTest, BothPadsOfferCallAndFoldExactlyToASeatThatOwes) {
    struct Case {
        const char* what;
        bool open;
        bool liveBlind;  // the seat posted a live blind and nobody raised yet
        double owed;
        const char* caption;
        const char* checkCall;
        const char* checkCallHint;
        const char* betRaise;
        const char* limitRaiseHint;  // the no-limit pad's is "Raise amount in window"
        const char* checkCallText;
    };
    // Fold shows exactly where owed > 0. So the small blind, owing 5, gets Call and Fold, while
    // the big blind's option, owing 0, gets Check even though the pot is open.
    const Case cases[] = {
        {"the small blind owes $5.00", true, true, 5, "$5.00 to you", "Call", "Call the bet to you",
         "Raise", "Raise amount in window", "5.00"},
        {"the big blind's option", true, true, 0, "$0.00 to you", "Check", "No raise", "Raise",
         "Raise the bet", "0.00"},
        {"$10.00 owed on the flop", true, false, 10, "$10.00 to you", "Call", "Call the bet to you",
         "Raise", "Raise amount in window", "10.00"},
        {"an unopened pot", false, false, 0, "Your bet", "Check", "Check your hand", "Bet",
         "Bet amount in window", "0.00"},
    };
    for (const Case& c : cases) {
        for (BetPadBase* p :
             {static_cast<BetPadBase*>(&pad()), static_cast<BetPadBase*>(&limitPad())}) {
            SCOPED_TRACE(std::string(c.what) + ", " + p->objectName().toStdString());
            const bool limit = p == &limitPad();
            pv().Street = c.liveBlind ? 1 : 2;
            pv().PotOpen = c.open;
            pv().LiveBlinds = c.liveBlind;
            pv().Dealer = 1;
            pv().RaiseMade = 0;
            pv().PlayerRec[8][1].Action = c.liveBlind ? kActBlind : kActNone;
            pv().ToCall[8] = Money(c.owed);
            const bool owes = c.owed > 0;
            p->SetPlayer(8);
            p->show();
            EXPECT_EQ(p->windowTitle(), c.caption);
            EXPECT_EQ(p->foldButton()->isVisible(), owes);
            EXPECT_EQ(p->foldButton()->isEnabled(), owes);
            EXPECT_EQ(p->checkCallButton()->text(), c.checkCall);
            EXPECT_EQ(p->checkCallButton()->statusTip(), c.checkCallHint);
            EXPECT_EQ(p->betRaiseButton()->text(), c.betRaise);
            // The no-limit pad hints "Raise amount in window" whenever the pot is open, including
            // at the option. Only the fixed-limit pad says "Raise the bet" there.
            EXPECT_EQ(p->betRaiseButton()->statusTip(),
                      limit || !c.open ? c.limitRaiseHint : "Raise amount in window");
            EXPECT_TRUE(p->betRaiseButton()->isEnabled());
            if (!limit) {
                EXPECT_EQ(pad().entry()->statusTip(),
                          c.open ? "Enter amount to raise" : "Enter amount to bet");
            }
            // Check/Call closes the pad and gives the owed amount as text: "5.00", "10.00", or
            // "0.00" when nothing is owed.
            QTest::mouseClick(p->checkCallButton(), Qt::LeftButton);
            EXPECT_FALSE(p->isVisible());
            EXPECT_EQ(p->GetBetStr(), c.checkCallText);
            if (owes) {
                // The pad is shown again because the Check/Call click above closed it.
                p->show();
                QTest::mouseClick(p->foldButton(), Qt::LeftButton);
                EXPECT_EQ(p->GetBetStr(), "0");
                EXPECT_EQ(p->GetExitChar(), kPadDecision);
            }
        }
    }
    pv().PlayerRec[8][1].Action = kActNone;
    pv().LiveBlinds = 0;
}

// Plain right-clicks count up to two pluses, and a third stays "++". Shift right-clicks count down
// to 0, where the caption returns to the amount owed and stays there. A left-click closes the pad
// with the current pluses as its text.
TEST_F(BetPadTest, PlusButtonCountsRightClicksAndReturnsItsText) {
    pv().PotOpen = 1;
    pv().ToCall[8] = Money(10);
    limitPad().SetPlayer(8);
    limitPad().show();
    QPushButton* plus = limitPad().plusButton();
    struct Click {
        Qt::KeyboardModifiers mods;
        const char* caption;
    };
    for (const Click& c :
         {Click{Qt::NoModifier, "+"}, Click{Qt::NoModifier, "++"}, Click{Qt::NoModifier, "++"},
          Click{Qt::ShiftModifier, "+"}, Click{Qt::ShiftModifier, "$10.00 to you"},
          Click{Qt::ShiftModifier, "$10.00 to you"}, Click{Qt::NoModifier, "+"}}) {
        QTest::mouseClick(plus, Qt::RightButton, c.mods);
        EXPECT_EQ(limitPad().windowTitle(), c.caption);
        EXPECT_TRUE(limitPad().isVisible());
    }
    QTest::mouseClick(plus, Qt::LeftButton);
    EXPECT_FALSE(limitPad().isVisible());
    // The count was 1 after the last right-click, so the decision text is "+".
    EXPECT_EQ(limitPad().GetBetStr(), "+");
    EXPECT_EQ(limitPad().GetExitChar(), kPadDecision);

    // Each showing starts from no plus.
    limitPad().show();
    // show() resets the plus count, so "++" from an earlier showing can't leak into the next
    // decision.
    EXPECT_EQ(limitPad().plusCount(), 0);
    limitPad().PlusClick();
    // With no pluses, the plus button's decision is "0".
    EXPECT_EQ(limitPad().GetBetStr(), "0");
    limitPad().show();
    limitPad().PlusRightClick(false);
    limitPad().PlusRightClick(false);
    limitPad().PlusClick();
    EXPECT_EQ(limitPad().GetBetStr(), "++");
}

TEST_F(BetPadTest, MenusHintsAndTheInfoButton) {
    // Object name, menu text and status hint of the four items both pads share, in menu order.
    const char* const common[][3] = {
        {"PokerCalculator1", "&Poker Calculator", "Calculate odds, get info"},
        {"WinsandStays1", "&Wins and Stays", "View stats on wins, stays, etc."},
        {"LastcardDetails1", "&Last-card Details", "View stats on last-card action"},
        {"eXtendedreports1", "&Extended reports", "View extended stats"},
    };
    for (BetPadBase* p :
         {static_cast<BetPadBase*>(&pad()), static_cast<BetPadBase*>(&limitPad())}) {
        SCOPED_TRACE(p->objectName().toStdString());
        const QList<QAction*> items = p->menu()->actions();
        // The fixed-limit pad adds a separator and Quit after the shared items, making 6 against
        // 4.
        ASSERT_EQ(items.size(), p == &limitPad() ? 6 : 4);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(items[i]->objectName(), common[i][0]);
            EXPECT_EQ(items[i]->text(), common[i][1]);
            EXPECT_EQ(items[i]->statusTip(), common[i][2]);
        }
        if (p == &limitPad()) {
            EXPECT_TRUE(items[4]->isSeparator());
            EXPECT_EQ(items[5]->text(), "&Quit");
            EXPECT_EQ(items[5]->statusTip(), "Quit this hand");
        }
        // Without the extended tables the item refuses like the main menu.
        shown.clear();
        // The fixture obtains no extended tables, so the fourth item answers with the main menu's
        // refusal.
        items[3]->trigger();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, "Extended reports are off");
    }
    EXPECT_EQ(limitPad().plusButton()->toolTip(), "'Plus Button Method' of betting");
    EXPECT_EQ(limitPad().statusTip(), "Right click for info menu");

    // A control's hint shows in the main window's status bar.
    pad().SetPlayer(8);
    pad().show();
    QStatusTipEvent tip(pad().quitButton()->statusTip());
    QCoreApplication::sendEvent(pad().quitButton(), &tip);
    // Section 4 of the main window's status header is where a pad control's hint appears.
    EXPECT_EQ(program->form().statusHeader()->section(4), "Quit this hand");
    const TSeatLayout& l = pv().SeatLayout[8];
    // The info menu opens 50 pixels right of and 16 above the seat's stored pad place, in table
    // coordinates mapped to the screen.
    EXPECT_EQ(pad().infoMenuPoint(),
              program->form().centralWidget()->mapToGlobal(QPoint(l.PadX + 50, l.PadY - 16)));
    pad().Fold();
}

// Seat 8 is taken out of the hand so the calculator's first line shows the seat's name followed by
// "Not in hand".
TEST_F(BetPadTest, TheMenuOpensTheCalculatorForTheSeatToAct) {
    pv().InHand[8] = 0;
    TPokerCalc* calc = program->windows().PokerCalc;
    QString seen;
    QTimer::singleShot(0, calc, [&] {
        seen = calc->line(1)->text();
        calc->accept();
    });
    pad().SetPlayer(8);
    pad().show();
    pad().menu()->findChild<QAction*>("PokerCalculator1")->trigger();
    EXPECT_EQ(seen, QString::fromStdString(pv().PlayerName[8].str()) + " Not in hand");
    // Using the calculator from the menu leaves the pad open; no decision has been made.
    EXPECT_TRUE(pad().isVisible());
    pad().Fold();
}

TEST_F(BetPadTest, F1OpensThePadsTopicAndThePlusButtonsOwn) {
    struct Case {
        QWidget* target;
        int topic;
    };
    // F1 on each pad opens that pad's own help topic. On the plus button it opens a topic of its
    // own instead of its pad's.
    for (const Case& c :
         {Case{&pad(), 110}, Case{&limitPad(), 115}, Case{limitPad().plusButton(), 120}}) {
        SendKey(c.target, QEvent::KeyPress, Qt::Key_F1);
        EXPECT_EQ(ShownHelpTopic(), c.topic) << c.target->objectName().toStdString();
    }
}

}  // namespace
