// The main window's play commands: AutoDeal to its target, the Deal button,
// the guard of a running hand during a Continue wait, the menus' check
// marks, and the entry fields' picture classes.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "engine/seats.h"
#include "game/defaults.h"
#include "support/report_setup.h"
#include "ui/entrymasks.h"
#include "ui/pokerform.h"
#include "ui/program.h"
#include "ui/reportwindows.h"
#include "ui/smallwindows.h"
#include "ui_support.h"

namespace {

// Fixture on a table of computer players with no delays, so whole hands run inside one call.
class CommandsTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        SetUpTable({.computers = true, .noDelays = true});
    }
};

TEST_F(CommandsTest, AutoDealPlaysUpToItsTargetAndReports) {
    // Four hands in speedy mode; afterwards the running flag is cleared, the table shown again,
    // speedy mode kept and a completion box reported.
    pv().NumberToAutodeal = 4;
    pv().SpeedyAutodeal = 1;
    program->windows().DealForm->show();
    form().AutoDeal1Click();
    EXPECT_EQ(pv().TotalHands, 4);
    EXPECT_EQ(pv().AutoDealRunning, 0);
    EXPECT_EQ(pv().ShowTable, 1);
    EXPECT_EQ(pv().SpeedyAutodeal, 1);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().text, "4 AutoDeals completed.");
    // The AutoDeal window closes while the Deal window shown before stays up.
    EXPECT_FALSE(program->windows().AutoDealForm->isVisible());
    EXPECT_TRUE(program->windows().DealForm->isVisible());
    EXPECT_EQ(TAutoDealForm::MeterPercent(2500, 10000), 25);
    // 3 of 8 is 37.5 and rounds to 38; a zero total gives 0 instead of a division by zero.
    EXPECT_EQ(TAutoDealForm::MeterPercent(1, 8), 12);  // 12.5 to the even neighbour
    EXPECT_EQ(TAutoDealForm::MeterPercent(3, 8), 38);
    EXPECT_EQ(TAutoDealForm::MeterPercent(5, 0), 0);
}

// With the Deal window showing, Play Poker deals one hand and keeps the window up and the deal
// button on; with it hidden, the next hand is dealt without showing it.
TEST_F(CommandsTest, PlayPokerDealsThroughTheDealButtonWhenItShows) {
    TDealForm* deal = program->windows().DealForm;
    deal->show();
    form().PlayPoker1Click();
    EXPECT_EQ(pv().TotalHands, 1);
    EXPECT_TRUE(deal->isVisible());
    EXPECT_EQ(pv().UseDealButton, 1);
    deal->hide();
    form().PlayPoker1Click();
    EXPECT_EQ(pv().TotalHands, 2);
    EXPECT_FALSE(deal->isVisible());
}

TEST_F(CommandsTest, NoCommandStartsAHandInsideAContinueWait) {
    // Every computer action waits for Continue; meanwhile the user tries to
    // start hands by key, click, menu and the Deal button.
    pv().DelayForBet = 10000;
    TContinueForm* cont = program->windows().ContinueForm;
    int attempts = 0;
    QTimer poke;
    // The zero-interval timer fires whenever the event loop runs, including inside the Continue
    // wait; outside a wait it does nothing.
    QObject::connect(&poke, &QTimer::timeout, [&] {
        if (!form().waitingContinue()) return;
        // Only the first three waits try the five commands; every wait is then ended by clicking
        // Continue so the hand can finish.
        if (attempts++ < 3) {
            form().FormKeyUp(13);
            form().FormClick();
            form().PlayPoker1Click();
            form().replayLastdeal1Click();
            form().Getnewdeck1Click();
        }
        cont->button()->click();
    });
    poke.start(0);
    form().PlayHandFromUI();
    poke.stop();
    EXPECT_GT(attempts, 0);
    // Exactly one hand was played and none is active, so no attempt started a second hand.
    EXPECT_EQ(pv().TotalHands, 1);
    EXPECT_EQ(pv().HandActive, 0);
    EXPECT_FALSE(form().HandRunning());
}

TEST_F(CommandsTest, MenuCheckMarksFollowTheOptions) {
    // Keeping extended reports is on but they are unavailable, so their menu item stays unchecked.
    pv().KeepExtended = 1;
    pv().ExtendedAvailable = 0;
    pv().KeepHole = 1;
    pv().ExtTallyOn[0] = 1;
    pv().UseDealButton = 1;
    form().MenuClick();
    EXPECT_FALSE(form().action("eXtendedreportsON1")->isChecked());
    EXPECT_TRUE(form().action("HolecarddetailsON1")->isChecked());
    EXPECT_TRUE(form().action("usedealButton1")->isChecked());
    EXPECT_EQ(form().action("AutoDeal1")->shortcut(), QKeySequence(Qt::Key_F8));
    EXPECT_EQ(form().action("Clearreports1")->statusTip(),
              "Clear all reports--reset players' stakes, restart report statistics");
}

TEST_F(CommandsTest, ExtendedReportsWithoutTheirTablesAreRefused) {
    // Without extended tallies, the command only shows an error box.
    form().Extendedreports1Click();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "Error");
    EXPECT_EQ(shown[0].text, "Extended reports are off");
}

TEST(StartUp, AFirstStartWritesTheDefaultsAndDrawsTheTable) {
    TestApp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString before = QDir::currentPath();
    // Runs in a temporary directory so the state file written at first start lands there; the old
    // directory is restored after the block.
    QDir::setCurrent(dir.path());
    {
        SteppingClock clock{45'296'789, 0};
        Program program(QSize(1024, 768), &clock);
        std::vector<BoxContents> shown;
        // Records every box and answers each with 1.
        program.messages().answerer = [&](const BoxContents& s) {
            shown.push_back(s);
            return 1;
        };
        program.StartUp({});
        const PokerVar& pv = program.table().pv;
        EXPECT_EQ(pv.StateModified, 0);
        EXPECT_TRUE(QFile::exists(dir.filePath("DuRiRarivo.pkr")));
        EXPECT_EQ(program.form().InfoList(1)->rowText(0), "Amos");
        EXPECT_EQ(program.form().InfoList(8)->rowText(0), "You");
        EXPECT_EQ(program.windows().DealForm->isVisible(), pv.UseDealButton != 0);
        // Seat 5's pad lies at 4 + 4 * 204 + 5 = 825.
        EXPECT_EQ(pv.SeatLayout[5].PadX, 4 + 4 * 204 + 5);
        EXPECT_TRUE(program.form().grab().save(ScreenshotPath("PokerFormAtStart")));
    }
    QDir::setCurrent(before);
}

// The menus' Alt keys where the user types them: from the Deal window they
// run the main window's commands; after Alt alone, which puts the menu bar
// in keyboard mode, Alt+H runs its one command and opens no menu ("&Help"
// of the main window, "&Hole" of the extended reports).
TEST_F(CommandsTest, AnAltKeyRunsItsOneCommandWhereverItIsTyped) {
    // All tallies on so the extended reports window can open.
    ASSERT_NO_FATAL_FAILURE(AllTalliesOn(program->table()));
    pv().TotalHands = pv().LastReplayHand + 1;
    pv().CardsDealt = 5;
    TDealForm* deal = program->windows().DealForm;
    TReportExtended* ext = program->windows().ReportExtended;
    struct Case {
        const char* what;
        QWidget* window;
        bool altFirst;
        Qt::Key key;
        QAction* runs;
    };
    const Case cases[] = {
        {"hunt from the Deal window", deal, false, Qt::Key_H, form().action("rabbitHunt1")},
        {"names from the Deal window", deal, false, Qt::Key_N, form().action("Togglenames1")},
        {"hunt after Alt alone", &form(), true, Qt::Key_H, form().action("rabbitHunt1")},
        {"hole cards", ext, false, Qt::Key_H, ext->action("Holecards1")},
        {"hole cards after Alt alone", ext, true, Qt::Key_H, ext->action("Holecards1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QSignalSpy ran(c.runs, &QAction::triggered);
        QWidget* popup = nullptr;
        bool keyboardMode = false;
        QAction* highlighted = nullptr;
        const auto type = [&] {
            c.window->activateWindow();
            QApplication::processEvents();
            auto* bar = c.window->findChild<QMenuBar*>();
            if (c.altFirst) {
                QTest::keyClick(c.window->windowHandle(), Qt::Key_Alt);
                // Alt alone should give the menu bar the keyboard focus; that is recorded here.
                keyboardMode = bar->hasFocus();
            }
            // Through the window, as the window system hands keys over: to
            // the widget with the focus when the key comes.
            QTest::keyClick(c.window->windowHandle(), c.key, Qt::AltModifier);
            QApplication::processEvents();
            // Any popup counts as an opened menu; it is closed so the next case begins without it.
            popup = QApplication::activePopupWidget();
            if (popup) popup->close();
            // A highlighted menu bar action means the bar stayed in keyboard mode.
            if (bar) highlighted = bar->activeAction();
        };
        if (c.window == ext) {
            // Opening the extended reports does not return until the window closes, so the keys
            // are typed from a timer that fires once it is open, and reject closes it.
            QTimer::singleShot(0, [&] {
                type();
                ext->reject();
            });
            form().Extendedreports1Click();
        } else {
            if (c.window == deal) deal->show();
            type();
            deal->hide();
        }
        if (c.altFirst) {
            EXPECT_TRUE(keyboardMode) << "Alt alone left the menu bar as it was";
        }
        // The command ran exactly once, no menu opened and the bar left keyboard mode.
        EXPECT_EQ(ran.count(), 1);
        EXPECT_EQ(popup, nullptr) << "a menu opened";
        EXPECT_EQ(highlighted, nullptr) << "the menu bar stayed in keyboard mode";
    }
}

TEST(PictureClasses, EachClassAcceptsItsCharactersAndForcesItsCase) {
    struct Case {
        int cls;
        char typed;
        char stored;  // 0: refused
    } cases[] = {{1, 'e', 'E'}, {1, '~', '~'}, {1, 'b', 0}, {1, 'C', 0},   {2, 't', 'T'},
                 {2, 'e', 0},   {3, 'h', 'H'}, {3, 'x', 0}, {4, 'a', 'a'}, {4, ',', ','},
                 {4, ' ', ' '}, {4, 'p', 0},   {4, 'E', 0}, {5, '2', 0}};
    for (const Case& c : cases) {
        const QChar got = PictureClassChar(c.cls, QChar(c.typed));
        // A refused character comes back as the null QChar.
        EXPECT_EQ(got, c.stored ? QChar(c.stored) : QChar()) << c.cls << " " << c.typed;
    }
    // Each mask character gives the class of its place; "ahk" uses three places, is upper-cased in
    // place and accepted.
    PictureMaskValidator v("3322");
    QString input = "ahk";
    int pos = 0;
    EXPECT_EQ(v.validate(input, pos), QValidator::Acceptable);
    EXPECT_EQ(input, "AHK");
    // Five characters against the four-place mask "3322" are refused.
    input = "ahkqt";
    EXPECT_EQ(v.validate(input, pos), QValidator::Invalid);
}

}  // namespace
