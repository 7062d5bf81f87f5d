// The main window: its windows in order, its bounds, the table view's card
// boxes and lists, the pauses and polls, and the close query.

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>

#include "engine/deck.h"
#include "engine/seats.h"
#include "ui/betpads.h"
#include "ui/carddeck.h"
#include "ui/pokerform.h"
#include "ui/program.h"
#include "ui/screenlogic.h"
#include "ui/smallwindows.h"
#include "ui/tablecolors.h"
#include "ui/windowplace.h"
#include "ui_support.h"

namespace {

// The fixture sets defaultAnswer to kIdCancel for every test; tests that need another answer to a
// box queue it in answers, as the close tests do.
class MainWindowTest : public ProgramTest {
protected:
    MainWindowTest() { defaultAnswer = kIdCancel; }

    // Posts rather than sends, so the key waits in the queue where the polls and FlushInput look
    // for it instead of reaching the window's handlers at once. Qt's queue owns the posted event.
    void postKey(QEvent::Type type, int key) {
        QCoreApplication::postEvent(&form(), new QKeyEvent(type, key, Qt::NoModifier));
    }
    // Both positions are (5, 5) on the window. The buttons state is the button itself for a press
    // and NoButton for a release, as Qt reports them once a button is up.
    void postButton(QEvent::Type type, Qt::MouseButton button) {
        QCoreApplication::postEvent(
            &form(), new QMouseEvent(type, QPointF(5, 5), QPointF(5, 5), button,
                                     type == QEvent::MouseButtonRelease ? Qt::NoButton : button,
                                     Qt::NoModifier));
    }
};

// Only the main window may be visible after start-up; every other top-level window is built
// hidden, in this exact order.
TEST_F(MainWindowTest, WindowsAreCreatedInTheirFixedOrderAndOnlyTheMainWindowShows) {
    const QStringList expected = {"PokerForm",         "DlgAutodeal",        "ReportWins",
                                  "DlgNamesAndStakes", "DlgSetBets",         "DlgActionControl",
                                  "DlgMachineInfo",    "ReportLastCard",     "ReportExtended",
                                  "HoleCardClasses",   "DlgReportStandards", "DealForm",
                                  "DlgRigTheGame",     "ReportTies",         "AutoDealForm",
                                  "PokerCalc",         "CardDeck",           "FlashForm",
                                  "YourBet",           "YourLimitBet",       "TexasSetup",
                                  "AboutBox",          "ContinueForm"};
    EXPECT_EQ(program->creationOrder(), expected);
    EXPECT_TRUE(form().isVisible());
    // Only direct children that are windows are checked, so the card boxes, lists and panels
    // inside the form may be visible.
    for (QWidget* w : form().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w->isWindow()) {
            EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
        }
    }
    EXPECT_EQ(form().windowTitle(), "Corvale Series Texas Holdem");
    // The current seat starts at 1.
    EXPECT_EQ(pv().CurrentSeat, 1);
}

TEST_F(MainWindowTest, BoundsFollowTheScreen) {
    // The bounds are the window's outer edges, frame included.
    EXPECT_EQ(form().frameGeometry(), QRect(0, 0, 1024, 530));
    // The old program goes first, so form() and pv() refer to the new program's windows and state
    // afterwards.
    program.reset();
    program = std::make_unique<Program>(QSize(640, 480), &clock);
    EXPECT_EQ(form().frameGeometry(), QRect(0, 0, 640, 480));
}

// Seat 3 sits in slot 3, whose hole cards are boxes 5 and 6; the assertion ties box 6 to
// SeatCardBox(3, 2). Only that second hole card has its three corner pixels (0,0), (1,0) and (0,1)
// painted in the colour at (4, 2). The first hole card and the board card keep felt green there.
TEST_F(MainWindowTest, SecondHoleCardTakesTheCornerFixOthersDoNot) {
    pv().SeatLayout[3].Slot = 3;
    const TCardRec card = MakeCard(kAce, kSpades);
    form().DrawSeatCardFace(card, 3, 1);
    form().DrawSeatCardFace(card, 3, 2);
    form().DrawSeatCardFace(card, kBoardPosition, 2);
    const QRgb green = kFeltGreen.rgb();
    CardPaintBox* first = form().CardBox(5);
    CardPaintBox* second = form().CardBox(6);
    CardPaintBox* board = form().BoardCardBox(2);
    ASSERT_EQ(second, form().SeatCardBox(3, 2));
    const QRgb inner = second->surface().pixel(4, 2);
    for (QPoint p : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1)}) {
        EXPECT_EQ(second->surface().pixel(p), inner);
        EXPECT_EQ(first->surface().pixel(p), green);
        EXPECT_EQ(board->surface().pixel(p), green);
    }
    EXPECT_NE(inner, green);
    // Card boxes are numbered 1 to 25, and the fifth board card is the last, box 25.
    EXPECT_EQ(form().CardBox(0), nullptr);
    EXPECT_EQ(form().CardBox(26), nullptr);
    EXPECT_EQ(form().BoardCardBox(5), form().CardBox(25));
}

// The face is 71 by 96 pixels, and a pixel is blackened only if x and y are both above zero, x is
// a multiple of 8 and y a multiple of 4. That gives x = 8 to 64 (8 columns) and y = 4 to 92 (23
// rows), 184 points in all. Every other pixel equals the deck's bitmap.
TEST_F(MainWindowTest, HatchBlackensEveryEighthColumnOfEveryFourthRow) {
    form().DrawHatchedBoardCard(MakeCard(7, kDiamonds), 4);
    const QImage& s = form().BoardCardBox(4)->surface();
    const QImage& face = *program->windows().CardDeck->CardBitmap(MakeCard(7, kDiamonds));
    int hatched = 0;
    for (int x = 0; x < 71; ++x)
        for (int y = 0; y < 96; ++y) {
            const bool onGrid = x > 0 && x % 8 == 0 && y > 0 && y % 4 == 0;
            if (onGrid) {
                EXPECT_EQ(s.pixel(x, y), qRgb(0, 0, 0)) << x << "," << y;
                ++hatched;
            } else {
                EXPECT_EQ(s.pixel(x, y), face.pixel(x, y)) << x << "," << y;
            }
        }
    EXPECT_EQ(hatched, 8 * 23);
    // A repaint through the paint handler keeps the hatch; a new picture
    // drops it, also for later repaints.
    const QImage hatchedCard = s;
    // s is a reference to the live surface, so the copy in hatchedCard is what the repaint is
    // compared with. Pixel (8, 4) is a grid point, so it shows whether the hatch is still there.
    form().FlopCard1Paint(form().BoardCardBox(4));
    EXPECT_EQ(s, hatchedCard);
    form().DrawCardFace(MakeCard(7, kDiamonds), form().BoardCardBox(4));
    EXPECT_EQ(s.pixel(8, 4), face.pixel(8, 4));
    form().FlopCard1Paint(form().BoardCardBox(4));
    EXPECT_EQ(s.pixel(8, 4), face.pixel(8, 4));
}

// The mark changes row 93 but not row 94 at x = 10, so its lowest row is 93.
TEST_F(MainWindowTest, BoardCardCarriesItsWinnerMarkOncePerHand) {
    form().DrawSeatCardFace(MakeCard(9, kClubs), kBoardPosition, 3);
    CardPaintBox* box = form().BoardCardBox(3);
    const QImage plain = box->surface();
    form().MarkBoardCard(3);
    const QImage marked = box->surface();
    EXPECT_NE(marked, plain);
    EXPECT_EQ(marked.pixel(10, 94), plain.pixel(10, 94));  // below the mark
    EXPECT_NE(marked.pixel(10, 93), plain.pixel(10, 93));
    // A second mark in the same hand draws nothing, even over a fresh picture.
    form().FlopCard1Paint(box);
    form().MarkBoardCard(3);
    EXPECT_EQ(box->surface(), plain);
    form().ResetBoardMarks();
    form().MarkBoardCard(3);
    EXPECT_EQ(box->surface(), marked);
}

// With ShowNames off, the first row shows the seat number and the second the stake. A winner shows
// its spot and turns the list lime; clearing the winner turns it back to felt green.
TEST_F(MainWindowTest, InformationListsShowTheirRowsAndWinnerColours) {
    for (int s : AllSeats()) pv().Playing[s] = 1;
    pv().PlayerName[7] = "Gideon";
    pv().Stakes[7] = Money(500);
    pv().ShowNames = 0;
    form().RefreshInfoLists();
    PlyrInfoList* list = form().InfoList(7);
    EXPECT_EQ(list->rowText(0), "#7");
    EXPECT_EQ(list->rowText(1), "$500");
    form().ShowWinnerAt(7);
    EXPECT_TRUE(form().WinSpot(7)->isVisible());
    EXPECT_EQ(list->backgroundColor(), kLime);
    form().ClearWinnerAt(7);
    EXPECT_FALSE(form().WinSpot(7)->isVisible());
    EXPECT_EQ(list->backgroundColor(), kFeltGreen);
    // With the table hidden nothing is fetched, and the one-shot blank waits.
    pv().ShowTable = 0;
    pv().ShowNames = 1;
    pv().SkipActionText = 1;
    form().RefreshInfoList(7);
    EXPECT_EQ(list->rowText(0), "#7");
    EXPECT_EQ(pv().SkipActionText, 1);
}

// The rightmost accepted x is w - 107, and the panel moves there; one pixel further is refused and
// the panel stays put. Downwards, h - 57 is accepted and h - 56 refused.
TEST_F(MainWindowTest, PotPanelDragStopsInsideTheTable) {
    const int w = form().ClientWidth(), h = form().ClientHeight();
    EXPECT_TRUE(form().FormDragOver(w - 106 - 1, 100));
    EXPECT_EQ(form().potPanel()->pos(), QPoint(w - 107, 100));
    EXPECT_FALSE(form().FormDragOver(w - 106, 100));
    EXPECT_EQ(form().potPanel()->pos(), QPoint(w - 107, 100));
    EXPECT_TRUE(form().FormDragOver(50, h - 35 - 20 - 2));
    EXPECT_FALSE(form().FormDragOver(50, h - 35 - 20 - 1));
}

// Counts the events that reach it.
class EventCounter : public QObject {
public:
    int count = 0;
    // Only QEvent::User is counted; everything goes on to QObject::event, so other events are
    // handled as usual.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) ++count;
        return QObject::event(e);
    }
};

// Neither pause dispatches the posted event; it arrives only through the test's own processEvents
// call.
TEST_F(MainWindowTest, PauseHandlesNoEvents) {
    EventCounter counter;
    QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
    form().Pause(60);
    EXPECT_EQ(counter.count, 0);
    form().Pause(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.count, 1);
}

// A poll looks only at the first pending key: behind A, the Esc is not found and both stay queued.
// Each matching poll takes one message, so a right press and its release answer true twice. Then
// the queue is empty.
TEST_F(MainWindowTest, PollsTakeOneMessageAndOtherKeysHideTheSoughtOne) {
    form().FlushInput();
    postKey(QEvent::KeyPress, Qt::Key_A);
    postKey(QEvent::KeyPress, Qt::Key_Escape);
    EXPECT_FALSE(form().EscOrRightClick());
    EXPECT_EQ(form().pendingInput().size(), 2u);
    form().FlushInput();

    postButton(QEvent::MouseButtonPress, Qt::RightButton);
    postButton(QEvent::MouseButtonRelease, Qt::RightButton);
    EXPECT_TRUE(form().EscOrRightClick());
    EXPECT_TRUE(form().EscOrRightClick());
    EXPECT_FALSE(form().EscOrRightClick());

    // The failed Esc poll takes nothing, so the Enter press, the Enter release and the left click
    // each answer one Enter poll.
    postKey(QEvent::KeyPress, Qt::Key_Return);
    postKey(QEvent::KeyRelease, Qt::Key_Return);
    postButton(QEvent::MouseButtonPress, Qt::LeftButton);
    EXPECT_FALSE(form().EscOrRightClick());  // Enter is the first key: no Esc behind it
    EXPECT_TRUE(form().EnterOrLeftClick());
    EXPECT_TRUE(form().EnterOrLeftClick());
    EXPECT_TRUE(form().EnterOrLeftClick());  // the click
    EXPECT_FALSE(form().EnterOrLeftClick());
    // The polls took the messages without dispatching them, so no hand was played.
    EXPECT_EQ(pv().TotalHands, 0);  // nothing reached the window's own handlers
}

// FlushInput empties the window's pending keys and clicks, so no Enter poll finds the release or
// the press afterwards. The counter's event is delivered by the time of the check without any
// processEvents call of the test's own, and no hand was played.
TEST_F(MainWindowTest, FlushDropsKeysAndClicksButLeavesOtherEvents) {
    EventCounter counter;
    postKey(QEvent::KeyRelease, Qt::Key_Return);
    postButton(QEvent::MouseButtonPress, Qt::LeftButton);
    QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
    form().FlushInput();
    EXPECT_TRUE(form().pendingInput().empty());
    EXPECT_FALSE(form().EnterOrLeftClick());
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(pv().TotalHands, 0);
}

// While a hand is on, close is refused and one Information box explains why.
TEST_F(MainWindowTest, CloseIsRefusedDuringAHand) {
    pv().HandActive = 1;
    EXPECT_FALSE(form().close());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "Information");
    EXPECT_EQ(shown[0].text, "Finish the hand first!");
    pv().HandActive = 0;
}

// The question is cut to 80 characters: "Save " (5) plus the 70-letter name plus " befo" (5).
// Cancel refuses the close and keeps StateModified at 1. No lets the window close without saving
// and clears the flag.
TEST_F(MainWindowTest, CloseAsksToSaveAChangedGame) {
    pv().StateModified = 1;
    pv().StateFileName = std::string(70, 'G');
    answers = {kIdCancel};
    EXPECT_FALSE(form().close());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "Yes or No");
    EXPECT_EQ(shown[0].text, "Save " + std::string(70, 'G') + " befo");  // cut to 80
    EXPECT_EQ(pv().StateModified, 1);
    answers = {kIdNo};
    EXPECT_TRUE(form().close());
    EXPECT_EQ(pv().StateModified, 0);
}

// While the deal window shows, neither of the first two key codes nor a click on the window deals,
// and UseDealButton is 1. Hiding the window sets it back to 0.
TEST_F(MainWindowTest, EnterAndClicksDoNothingWhileTheDealWindowShows) {
    pv().TotalHands = 0;
    program->windows().DealForm->show();
    EXPECT_FALSE(form().FormKeyUp(13));
    EXPECT_FALSE(form().FormKeyUp(89));
    form().FormClick();
    EXPECT_EQ(pv().TotalHands, 0);
    EXPECT_EQ(pv().UseDealButton, 1);
    program->windows().DealForm->hide();
    EXPECT_EQ(pv().UseDealButton, 0);
    EXPECT_FALSE(form().FormKeyUp(65));
}

// A release counts only after its own press reached the same widget. A lone Enter release, as from
// a dialog closed by Enter, deals nothing, while a press and release of Y on the window deals one
// hand. The deal button follows the same rule.
TEST_F(MainWindowTest, OnlyAKeyPressedOnTheWindowPlaysWhenReleased) {
    SetUpTable({.computers = true, .noDelays = true});
    const std::int32_t hands = pv().TotalHands;
    // The release of an Enter that closed a dialog reaches the window alone.
    SendKey(&form(), QEvent::KeyRelease, Qt::Key_Return);
    EXPECT_EQ(pv().TotalHands, hands);
    SendKey(&form(), QEvent::KeyPress, Qt::Key_Y);
    SendKey(&form(), QEvent::KeyRelease, Qt::Key_Y);
    EXPECT_EQ(pv().TotalHands, hands + 1);
    TDealForm* deal = windows().DealForm;
    deal->show();
    SendKey(deal->dealButton(), QEvent::KeyRelease, Qt::Key_Return);
    EXPECT_EQ(pv().TotalHands, hands + 1);
    SendKey(deal->dealButton(), QEvent::KeyPress, Qt::Key_Return);
    SendKey(deal->dealButton(), QEvent::KeyRelease, Qt::Key_Return);
    EXPECT_EQ(pv().TotalHands, hands + 2);
    deal->hide();
}

// The zero-delay timer fires inside WaitContinue's wait. Either the button or the close box ends
// the wait, and the window is titled with the text given and hidden afterwards.
TEST_F(MainWindowTest, ContinueWaitEndsByItsButtonOrItsCloseBox) {
    TContinueForm* cont = program->windows().ContinueForm;
    QTimer::singleShot(0, cont->button(), &QPushButton::click);
    form().WaitContinue("Delayed");
    EXPECT_FALSE(form().waitingContinue());
    EXPECT_EQ(cont->windowTitle(), "Delayed");
    EXPECT_FALSE(cont->isVisible());
    QTimer::singleShot(0, cont, &QWidget::close);
    form().WaitContinue("Delayed");
    EXPECT_FALSE(form().waitingContinue());
}

// Each stored position holds the frame's y first, then x: the frame at (100, 200) is stored as
// {200, 100}. Slot 1 holds the bet pad in use: YourBet while FixedLimits is 0 and YourLimitBet
// once it is 1. Slot 2 holds the pot panel and slot 3 the deal window.
TEST_F(MainWindowTest, SaveStoresThePadInUseThePotPanelAndTheDealWindow) {
    ProgramWindows& w = program->windows();
    // The positions are those of the windows' outer frames.
    PlaceFrame(w.YourBet, {100, 200});
    PlaceFrame(w.YourLimitBet, {300, 400});
    PlaceFrame(w.DealForm, {350, 483});
    form().potPanel()->move(9, 173);
    pv().UseFixedLimitPad = 1;
    pv().FixedLimits = 0;
    form().StoreWindowPositions();
    EXPECT_EQ(pv().WindowPos[1], (TWindowPos{200, 100}));
    EXPECT_EQ(pv().WindowPos[2], (TWindowPos{173, 9}));
    EXPECT_EQ(pv().WindowPos[3], (TWindowPos{483, 350}));
    pv().FixedLimits = 1;
    form().StoreWindowPositions();
    EXPECT_EQ(pv().WindowPos[1], (TWindowPos{400, 300}));
}

}  // namespace
