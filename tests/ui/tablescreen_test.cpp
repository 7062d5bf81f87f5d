// The table screen on a real main window, and a whole hand played from the
// keyboard with a screenshot of every window afterwards.

#include "ui/tablescreen.h"

#include <gtest/gtest.h>

#include <QTest>

#include "engine/deck.h"
#include "engine/seats.h"
#include "ui/betpads.h"
#include "ui/calculator.h"
#include "ui/carddeck.h"
#include "ui/dialogs.h"
#include "ui/pokerform.h"
#include "ui/program.h"
#include "ui/reportwindows.h"
#include "ui/screenlogic.h"
#include "ui/smallwindows.h"
#include "ui_support.h"

namespace {

// A program with every seat taken, laid out as the start-up lays it out.
class TableScreenTest : public ProgramTest {
protected:
    TableScreenTest() { defaultAnswer = kIdNo; }
    void SetUp() override {
        ProgramTest::SetUp();
        SetUpTable({});
    }
    TTableScreen& screen() { return program->tableScreen(); }
};

TEST_F(TableScreenTest, LayoutFollowsTheClientArea) {
    const int client = form().ClientHeight();
    EXPECT_EQ(pv().BoardTop, client / 2 - 53);
    EXPECT_EQ(screen().bottomRowTop(), client / 2 - 53 + 108);
    EXPECT_EQ(screen().boardLeft(), (1024 - 415) / 2);
    EXPECT_EQ(form().BoardCardBox(3)->pos(), QPoint((1024 - 415) / 2 + 166, pv().BoardTop));
    const TSeatLayout& l = pv().SeatLayout[6];
    EXPECT_EQ(form().SeatCardBox(6, 2)->pos(), QPoint(l.X + 42, l.Y + 13));
    EXPECT_EQ(form().WinSpot(6)->pos(), QPoint(l.X - 4, l.Y + 45));
    EXPECT_EQ(form().InfoList(6)->geometry(), QRect(l.X + 12, l.Y + 112, 120, 40));
    pv().EnlargePlayersInfo = 1;
    screen().Relayout();
    EXPECT_EQ(form().InfoList(6)->geometry(), QRect(l.X + 12, l.Y + 88, 120, 64));
    const QLabel* label = form().infoLabel();
    EXPECT_EQ(label->y(), pv().BoardTop - 16 - 1);
    EXPECT_EQ(label->x(), form().BoardCardBox(3)->x() + 35 - 64);
}

TEST_F(TableScreenTest, StatusHeaderSections) {
    pv().TotalHands = 12;
    screen().ShowHandNo();
    screen().ShowBet(Money(20));
    pv().Pot = Money(123456789.5);
    screen().ShowPot();
    SectionHeader* h = form().statusHeader();
    EXPECT_EQ(h->section(0), "Hand #12");
    EXPECT_EQ(h->section(1), "Bet $20.00");
    EXPECT_EQ(h->section(2), "Pot $123456789.50");
    EXPECT_EQ(form().potPanel()->caption(), "$123456790");
    pv().NumWinners = 2;
    screen().ShowResult();
    EXPECT_EQ(h->section(3), "Winners Ties split pot ");
    // The main window made active again (a bet pad closed) keeps the texts
    // and drops only the hint of the window that had the pointer.
    h->SetSection(4, "Quit this hand");
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&form(), &activate);
    EXPECT_EQ(h->section(0), "Hand #12");
    EXPECT_EQ(h->section(3), "Winners Ties split pot ");
    EXPECT_EQ(h->section(4), "");
    screen().ClearStatus();
    EXPECT_EQ(h->section(1), "");
    EXPECT_EQ(h->section(2), "");
    EXPECT_EQ(h->section(3), "");
    EXPECT_EQ(form().potPanel()->caption(), "Pot $");
    EXPECT_EQ(h->sectionWidth(0), 247);
    // The result section is as wide as a result with a long name.
    EXPECT_GE(h->sectionWidth(3),
              h->fontMetrics().horizontalAdvance("Winner: Two Pairs Bartholomew "));
    EXPECT_EQ(h->sectionWidth(4), h->width() - 247 - 167 - 114 - h->sectionWidth(3));
}

TEST_F(TableScreenTest, DealerButtonMovesEvenWhileTheTableIsHidden) {
    pv().StopTheBuck = 1;
    pv().PermanentBuck = 4;
    pv().Playing[4] = 0;
    screen().MoveDealerButton();
    EXPECT_EQ(pv().Dealer, 5);
    const TSeatLayout& l = pv().SeatLayout[5];
    EXPECT_EQ(form().buckImage()->pos(), QPoint(l.X - 6, l.Y + 102));
    EXPECT_TRUE(form().buckImage()->isVisible());
    pv().StopTheBuck = 0;
    pv().ShowTable = 0;
    screen().MoveDealerButton();
    EXPECT_EQ(pv().Dealer, 6);
    EXPECT_EQ(form().buckImage()->pos(), QPoint(l.X - 6, l.Y + 102));
}

TEST_F(TableScreenTest, RabbitHuntHatchesTheUndealtBoardCardsFromTheDeck) {
    pv().TotalHands = 3;
    pv().LastReplayHand = 0;
    pv().CardsDealt = 5;
    pv().NextCard = 20;
    screen().RabbitHunt();
    const TCardDeck& deck = *program->windows().CardDeck;
    for (int i = 4; i <= 5; ++i) {
        CardPaintBox* box = form().BoardCardBox(i);
        EXPECT_EQ(box->tag(), deck.CardBitmap(pv().Deck[16 + i])) << i;
        EXPECT_EQ(box->surface().pixel(8, 4), qRgb(0, 0, 0));
    }
    EXPECT_EQ(pv().NextCard, 20);
    const QImage first = form().BoardCardBox(4)->surface();
    screen().RabbitHunt();
    EXPECT_EQ(form().BoardCardBox(4)->surface(), first);
    // A complete board leaves the table alone; no hand since the load says so.
    pv().CardsDealt = 7;
    screen().RabbitHunt();
    EXPECT_TRUE(shown.empty());
    pv().CardsDealt = 5;
    pv().LastReplayHand = 3;
    screen().RabbitHunt();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Deal first!");
}

TEST_F(TableScreenTest, TimedMessagesFlashBelowTenSecondsAndWaitFromThere) {
    screen().TimedMessage("New deck in play!", 20);
    TFlashForm* flash = program->windows().FlashForm;
    EXPECT_FALSE(flash->isVisible());
    EXPECT_EQ(flash->label()->text(), "New deck in play!");
    EXPECT_EQ(flash->y(), 166);
    EXPECT_EQ(flash->x(), (1024 - flash->width()) / 2);
    EXPECT_TRUE(shown.empty());
    screen().TimedMessage("Dealing to Showdown", 10000);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "Notice");
    EXPECT_EQ(shown[0].text, "Dealing to Showdown");
}

TEST_F(TableScreenTest, ClearingASeatBlanksOneActionRowOnce) {
    pv().Street = 1;
    pv().PlayerRec[2][1].Action = kActCall;
    screen().ClearSeatAction(2);
    EXPECT_EQ(form().InfoList(2)->rowText(2), "");
    screen().RefreshSeat(2);
    EXPECT_EQ(form().InfoList(2)->rowText(2), "CALL");
    pv().ShowTable = 0;
    screen().ClearSeatAction(3);
    EXPECT_EQ(pv().SkipActionText, 1);
}

TEST_F(TableScreenTest, AHandFromEnterRunsToItsPayoutWithTheTableDrawn) {
    for (int s : AllSeats()) pv().AutoPlay[s] = 1;
    pv().DelayForCard = 0;
    pv().DelayForBet = 0;
    pv().DelayForPayoffs = 0;
    pv().DelayForMessages = 1;
    pv().TurnAllUp = 1;
    Money before;
    for (int s : AllSeats()) before += pv().Stakes[s];

    SendKey(&form(), QEvent::KeyPress, Qt::Key_Return);
    SendKey(&form(), QEvent::KeyRelease, Qt::Key_Return);

    EXPECT_EQ(pv().TotalHands, 1);
    EXPECT_EQ(pv().HandActive, 0);
    EXPECT_FALSE(form().HandRunning());
    EXPECT_GE(pv().NumWinners, 1);
    // The pot went to the winners, less at most the rake.
    Money after;
    for (int s : AllSeats()) after += pv().Stakes[s];
    EXPECT_LE(after, before);
    EXPECT_GE(after, before - pv().MaximumRake);
    SectionHeader* h = form().statusHeader();
    EXPECT_EQ(h->section(0), "Hand #1");
    EXPECT_EQ(h->section(3).left(6), "Winner");
    // Every card dealt is on the table.
    for (int s : AllSeats()) {
        if (pv().InHand[s]) {
            EXPECT_NE(form().SeatCardBox(s, 1)->tag(), nullptr) << s;
        }
    }
    for (int i = 1; i <= 5; ++i) {
        if (pv().Board[i].Rank) {
            EXPECT_NE(form().BoardCardBox(i)->tag(), nullptr) << i;
        }
    }
    EXPECT_TRUE(form().buckImage()->isVisible());

    EXPECT_TRUE(form().grab().save(ScreenshotPath("PokerForm")));
    const ProgramWindows& w = program->windows();
    const QList<QWidget*> others = {w.DlgAutodeal,        w.ReportWins,       w.DlgNamesAndStakes,
                                    w.DlgSetBets,         w.DlgActionControl, w.DlgMachineInfo,
                                    w.ReportLastCard,     w.ReportExtended,   w.HoleCardClasses,
                                    w.DlgReportStandards, w.DealForm,         w.DlgRigTheGame,
                                    w.ReportTies,         w.AutoDealForm,     w.PokerCalc,
                                    w.CardDeck,           w.FlashForm,        w.YourBet,
                                    w.YourLimitBet,       w.TexasSetup,       w.AboutBox,
                                    w.ContinueForm};
    w.FlashForm->Flash("Dealing to Showdown");
    for (QWidget* window : others)
        EXPECT_TRUE(window->grab().save(ScreenshotPath(window->objectName())))
            << window->objectName().toStdString();
    w.FlashForm->hide();
}

}  // namespace
