// The report windows and the two windows that change what they count: the
// menus' commands, "Clear all", the class editor, the standards, OK and
// Cancel, and screenshots after a few hundred hands.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>

#include "engine/deck.h"
#include "game/defaults.h"
#include "game/driver.h"
#include "reports/classes.h"
#include "reports/tallies.h"
#include "support/report_setup.h"
#include "ui/entryfield.h"
#include "ui/pokerform.h"
#include "ui/program.h"
#include "ui/reportlogic.h"
#include "ui/reportwindows.h"
#include "ui_support.h"

namespace {

// Fixture on ProgramTest with the whole program built. Message boxes are recorded in shown and
// answered from answers, with defaultAnswer set to No, and every tally is turned on in SetUp.
class ReportWindowsTest : public ProgramTest {
protected:
    // A clock that moves, so that the reseeded shuffles of many hands differ.
    ReportWindowsTest() : ProgramTest(1'000'000, 37) { defaultAnswer = kIdNo; }
    void SetUp() override {
        ProgramTest::SetUp();
        SetUpTable({.deck = false, .layout = false});
        ASSERT_NO_FATAL_FAILURE(AllTalliesOn(program->table()));
    }
    void TearDown() override {
        // Hides every top-level window except the main form, so no report window stays shown after
        // the test.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != static_cast<QWidget*>(&program->form())) w->hide();
    }
    ProgramWindows& w() { return program->windows(); }

    // Some figures to see cleared: a played hand number, moved banks, counters.
    void SomeFigures() {
        // Each value set here is one that FiguresCleared checks, and StateModified starts at 0 so
        // a test can see whether clearing marks the state.
        pv().TotalHands = 60;
        pv().Stakes[2] = pv().OrgStakes[2] + 80;
        pv().TotalWins[2] = 6;
        pv().LastCardTally[1][2][1].Had = 3;
        pv().ExtTally->Deals = 60;
        pv().ExtTally->Res7[1][6] = 10;
        pv().ExtTally->Win7[1][6] = 4;
        pv().StateModified = 0;
    }
    // True only when every figure set by SomeFigures is back at zero and seat 2's stake is back at
    // its original value.
    bool FiguresCleared() {
        return pv().TotalHands == 0 && pv().Stakes[2] == pv().OrgStakes[2] &&
               pv().TotalWins[2] == 0 && pv().LastCardTally[1][2][1].Had == 0 &&
               pv().ExtTally->Deals == 0 && pv().ExtTally->Res7[1][6] == 0;
    }

    // Seats 1..10 played by the computer with the table hidden, for hands.
    void PlayHands(int hands) {
        // All ten seats are played by the computer, with the table hidden and every delay at zero,
        // on a fresh shuffled deck. Afterwards auto-dealing is switched off again and the table
        // shown.
        Table& t = program->table();
        pv().AutoPlay.fill(1);
        pv().ShowTable = 0;
        pv().AutoDealRunning = 1;
        pv().SpeedyAutodeal = 1;
        pv().DelayForCard = pv().DelayForBet = pv().DelayForMessages = pv().DelayForPayoffs = 0;
        NewDeck(t);
        ShuffleDeck(t);
        for (int h = 0; h < hands; ++h) PlayHand(t);
        pv().AutoDealRunning = 0;
        pv().ShowTable = 1;
    }
};

TEST_F(ReportWindowsTest, ClearAllInEveryReportAsksAndClearsOnlyOnYes) {
    struct Report {
        const char* name;
        ReportWindow* window;
        const char* item;
        // Each cell shows one SomeFigures value: seat 2's wins, seat 1's Pairs>=King count, seat
        // 1's seventh-card flushes and seat 1's flush wins in the ties grid.
        int col, row;  // a cell that shows the figures of SomeFigures
        const char* before;
        const char* after;
    };
    const Report reports[] = {
        {"Wins", w().ReportWins, "ReportClearall", 2, 8, "6", "0"},
        {"LastCard", w().ReportLastCard, "Clearall1", 1, 3, "3", "0"},
        {"Extended", w().ReportExtended, "Clearall1", 1, 6, "10", "0"},
        {"Ties", w().ReportTies, "Clearall1", 1, 6, "4", "0"},
    };
    for (const Report& r : reports) {
        SCOPED_TRACE(r.name);
        SomeFigures();
        // Seat 1 and mode 3 make the chosen cells show seat 1's seventh-card figures.
        pv().LastCardPlayer = pv().ExtPlayer = 1;
        pv().ExtMode = 3;
        r.window->show();
        EXPECT_EQ(r.window->grid()->cellText(r.col, r.row).toStdString(), r.before);

        shown.clear();
        // No keeps every figure, leaves the state unmarked and leaves the grid as shown.
        answers = {kIdNo};
        r.window->action(r.item)->trigger();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, "Clear all reports?");
        EXPECT_EQ(shown[0].caption, "Reports");
        EXPECT_FALSE(FiguresCleared());
        EXPECT_EQ(pv().StateModified, 0);
        EXPECT_EQ(r.window->grid()->cellText(r.col, r.row).toStdString(), r.before);

        // Yes clears, marks the state and refreshes the open grid, so the cell reads "0" without
        // reopening.
        answers = {kIdYes};
        r.window->action(r.item)->trigger();
        EXPECT_TRUE(FiguresCleared());
        EXPECT_EQ(pv().StateModified, 1);
        EXPECT_EQ(r.window->grid()->cellText(r.col, r.row).toStdString(), r.after);
        r.window->hide();
    }
}

TEST_F(ReportWindowsTest, WinsWindowToggleAndMenus) {
    TReportWins* wins = w().ReportWins;
    EXPECT_EQ(wins->windowTitle(), "Wins and Stays");
    EXPECT_EQ(wins->helpContext(), 140);
    EXPECT_TRUE(wins->windowState() & Qt::WindowMaximized);
    QStringList items;
    for (QAction* a : wins->menu()->actions()) items << a->text();
    EXPECT_EQ(items, (QStringList{"&Toggle #%", "&Clear all", "e&Xit"}));
    // The grid has the same 11 columns and 22 rows as BuildWinsReport.
    EXPECT_EQ(wins->grid()->columnCount(), 11);
    EXPECT_EQ(wins->grid()->rowCount(), 22);
    EXPECT_EQ(wins->grid()->columnWidth(5), 101);
    EXPECT_EQ(wins->grid()->rowHeight(5), 22);

    pv().TotalHands = 60;
    pv().TotalWins[2] = 6;
    wins->show();
    EXPECT_EQ(wins->grid()->cellText(2, 8).toStdString(), "6");
    wins->action("ReportToggle")->trigger();
    // The toggle switches to per cents of hands played: 6 of 60 is 10.00%.
    EXPECT_EQ(wins->grid()->cellText(2, 8).toStdString(), "10.00%");
    // The choice lasts from one opening to the next.
    wins->hide();
    wins->show();
    EXPECT_EQ(wins->grid()->cellText(2, 8).toStdString(), "10.00%");
    wins->action("ReportToggle")->trigger();
    EXPECT_EQ(wins->grid()->cellText(2, 8).toStdString(), "6");
    wins->action("ReportExit")->trigger();
    EXPECT_FALSE(wins->isVisible());
}

TEST_F(ReportWindowsTest, SeatsAndClassesWrapAndTheTiesWindowSharesTheSeat) {
    TReportLastCard* last = w().ReportLastCard;
    pv().LastCardPlayer = 10;
    pv().MoneyLostIncludesFolds = pv().PotOpenShowdownsOnly = 0;
    last->show();
    EXPECT_EQ(last->panel()->text().toStdString(), "#10 Juno");
    // Seat stepping wraps as WrapStep does: Next from 10 gives 1, and Previous from 1 gives 10.
    last->action("Nextplayer1")->trigger();
    EXPECT_EQ(pv().LastCardPlayer, 1);
    EXPECT_EQ(last->panel()->text().toStdString(), "#1 Amos");
    last->action("Previous1")->trigger();
    EXPECT_EQ(last->panel()->text().toStdString(), "#10 Juno");
    EXPECT_EQ(last->action("Previous1")->shortcut(), QKeySequence(Qt::Key_Minus));
    EXPECT_EQ(last->grid()->columnWidth(0), 120);
    EXPECT_EQ(last->grid()->columnWidth(1), 90);
    pv().MoneyLostIncludesFolds = pv().PotOpenShowdownsOnly = 1;
    // The flags were changed in pv directly, and RefreshLastCard rebuilds the caption from them.
    last->RefreshLastCard();
    EXPECT_EQ(last->panel()->text().toStdString(),
              "#10 Juno   $ Lost includes folds   Pot-open showdowns only");

    TReportExtended* ext = w().ReportExtended;
    pv().ExtPlayer = 1;
    pv().ExtMode = 3;
    ext->show();
    // The view items act as one choice: picking the hole-card view sets mode 0 and unchecks the
    // seventh-card item.
    EXPECT_TRUE(ext->action("N7thcard1")->isChecked());
    ext->action("Holecards1")->trigger();
    EXPECT_EQ(pv().ExtMode, 0);
    EXPECT_TRUE(ext->action("Holecards1")->isChecked());
    EXPECT_FALSE(ext->action("N7thcard1")->isChecked());
    pv().ExtHoleClass = 169;
    // Class stepping wraps over 1..169, as seats do over 1..10.
    ext->action("Next1")->trigger();
    EXPECT_EQ(pv().ExtHoleClass, 1);
    EXPECT_EQ(ext->panel()->text().toStdString(),
              "#1 Amos / Figures show hands with hole cards A~K");
    ext->action("Previous2")->trigger();
    EXPECT_EQ(pv().ExtHoleClass, 169);
    EXPECT_EQ(ext->panel()->text().toStdString(),
              "#1 Amos / Figures show hands with hole cards $32");
    ext->action("Previous1")->trigger();
    EXPECT_EQ(pv().ExtPlayer, 10);
    EXPECT_EQ(ext->grid()->columnWidth(0), 80);
    EXPECT_EQ(ext->grid()->columnWidth(2), 70);
    EXPECT_EQ(ext->grid()->columnWidth(3), 94);

    // The ties window reads ExtPlayer, the seat chosen in the extended window, so it opens at seat
    // 10; stepping there moves the extended window's seat too.
    TReportTies* ties = w().ReportTies;
    ties->show();
    EXPECT_EQ(ties->panel()->text().toStdString(),
              "#10 Juno / Figures show tied hands at showdown");
    ties->action("Nextplayer1")->trigger();
    EXPECT_EQ(ties->panel()->text().toStdString(), "#1 Amos / Figures show tied hands at showdown");
    ties->hide();
    ext->RefreshExtended();
    EXPECT_TRUE(ext->panel()->text().startsWith("#1 Amos /"));
}

// List row r shows class r + 1. An empty class is listed as "unassigned", and the list opens at a
// fixed place inside the window.
TEST_F(ReportWindowsTest, ClassListPicksAClassOrOnlyHides) {
    TReportExtended* ext = w().ReportExtended;
    pv().ExtMode = 0;
    pv().ExtHoleClass = 1;
    pv().HoleClasses[5] = TClassPattern();
    ext->show();
    ext->action("Select1")->trigger();
    QListWidget* list = ext->classList();
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 169);
    EXPECT_EQ(list->item(0)->text().toStdString(), "A~K");
    EXPECT_EQ(list->item(4)->text().toStdString(), "unassigned");
    EXPECT_EQ(list->geometry(), QRect(200, 64, 146, 230));

    // A double click with nothing selected only hides the list.
    list->setCurrentRow(20, QItemSelectionModel::NoUpdate);
    list->clearSelection();
    ext->HoleCardListBoxDblClick();
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(pv().ExtHoleClass, 1);

    ext->action("Select1")->trigger();
    // Row 91 is class 92, "$AK".
    list->setCurrentRow(91);
    ext->HoleCardListBoxDblClick();
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(pv().ExtHoleClass, 92);
    EXPECT_TRUE(ext->panel()->text().endsWith("hole cards $AK"));

    // A click into the grid hides the list too.
    ext->action("Select1")->trigger();
    // A click into the grid's viewport hides the list without picking a class.
    QTest::mouseClick(ext->grid()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_FALSE(list->isVisible());
}

// By keys alone, as a user without a mouse goes: F6 opens the window, Alt+H
// the hole-card view, F10 the class list, where the arrows move, Enter
// picks the class as a double click does and Esc hides only the list.
TEST_F(ReportWindowsTest, ClassListTakesEnterAndEscFromTheKeyboard) {
    TReportExtended* ext = w().ReportExtended;
    QListWidget* list = ext->classList();
    pv().ExtMode = 3;
    pv().ExtHoleClass = 1;
    // Keys come through the window system to whatever has the focus.
    auto type = [](QWidget* window, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(window->windowHandle(), key, mods);
        QApplication::processEvents();
    };
    struct Seen {
        bool opened = false, listShown = false, listFocused = false;
        int modeAfterAltH = -1;
        int classAfterEnter = 0, classAfterEsc = 0, classAfterEmptyEnter = 0;
        bool listAfterEnter = true, listAfterEsc = true, windowAfterEsc = false;
        QString panelAfterEnter;
    } seen;
    // The menu command runs the window modally and does not return until it closes, so these steps
    // run from a zero timer inside that loop and record what they see in seen, to be checked
    // afterwards.
    QTimer::singleShot(0, [&] {
        seen.opened = QApplication::activeModalWidget() == ext;
        // Activates the window first, so the keys reach it.
        ext->activateWindow();
        QApplication::processEvents();
        type(ext, Qt::Key_H, Qt::AltModifier);
        seen.modeAfterAltH = pv().ExtMode;
        type(ext, Qt::Key_F10);
        seen.listShown = list->isVisible();
        seen.listFocused = list->hasFocus();
        // The list opens at the class on show, the first: three down is the fourth.
        for (int i = 0; i < 3; ++i) type(ext, Qt::Key_Down);
        type(ext, Qt::Key_Return);
        seen.listAfterEnter = list->isVisible();
        seen.classAfterEnter = pv().ExtHoleClass;
        seen.panelAfterEnter = ext->panel()->text();
        // Esc after moving: the list goes, the class and the window stay.
        type(ext, Qt::Key_F10);
        type(ext, Qt::Key_Down);
        type(ext, Qt::Key_Escape);
        seen.listAfterEsc = list->isVisible();
        seen.windowAfterEsc = ext->isVisible();
        seen.classAfterEsc = pv().ExtHoleClass;
        // Enter at once keeps the class on show.
        type(ext, Qt::Key_F10);
        // The keypad Enter key counts as Return; -1 records that the list stayed open.
        type(ext, Qt::Key_Enter);
        seen.classAfterEmptyEnter = list->isVisible() ? -1 : pv().ExtHoleClass;
        // With the list gone, Esc closes the window.
        type(ext, Qt::Key_Escape);
        // Ends the modal loop even if Esc failed to close the window, so the menu command below
        // returns.
        if (ext->isVisible()) ext->reject();
    });
    program->form().action("Extendedreports1")->trigger();
    EXPECT_TRUE(seen.opened);
    EXPECT_EQ(seen.modeAfterAltH, 0);
    EXPECT_TRUE(seen.listShown);
    EXPECT_TRUE(seen.listFocused);
    EXPECT_FALSE(seen.listAfterEnter);
    EXPECT_EQ(seen.classAfterEnter, 4);
    // The caption name is trimmed because HoleClassCaptionName pads it with blanks.
    EXPECT_TRUE(seen.panelAfterEnter.endsWith(
        "hole cards " + QString::fromStdString(HoleClassCaptionName(pv(), 4)).trimmed()))
        << seen.panelAfterEnter.toStdString();
    EXPECT_FALSE(seen.listAfterEsc);
    EXPECT_TRUE(seen.windowAfterEsc);
    EXPECT_EQ(seen.classAfterEsc, 4);
    EXPECT_EQ(seen.classAfterEmptyEnter, 4);
    EXPECT_FALSE(ext->isVisible());
}

// The class list opens at the class on show, highlighted and in sight; Down
// and Up move on from it and Enter picks where they stop.
TEST_F(ReportWindowsTest, ClassListOpensAtTheClassOnShow) {
    TReportExtended* ext = w().ReportExtended;
    QListWidget* list = ext->classList();
    struct Case {
        int shown;
        std::vector<Qt::Key> keys;
        int picked;
    };
    // The list does not wrap: Up at class 1 stays at 1 and Down at 169 stays at 169, unlike the
    // window's Next and Previous.
    const Case cases[] = {
        {92, {}, 92},
        {92, {Qt::Key_Down}, 93},
        {92, {Qt::Key_Up, Qt::Key_Up}, 90},
        {1, {Qt::Key_Down}, 2},
        {1, {Qt::Key_Up}, 1},
        {169, {Qt::Key_Up}, 168},
        {169, {Qt::Key_Down}, 169},
    };
    pv().ExtMode = 0;
    ext->show();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << c.shown << ", " << c.keys.size() << " keys");
        pv().ExtHoleClass = std::uint8_t(c.shown);
        ext->action("Select1")->trigger();
        ASSERT_TRUE(list->isVisible());
        ASSERT_EQ(list->currentRow(), c.shown - 1);
        EXPECT_EQ(list->selectedItems(), QList<QListWidgetItem*>{list->currentItem()});
        // The current item lies wholly inside the list's viewport, so the class on show is in
        // sight without scrolling.
        EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->currentItem())))
            << "out of sight";
        for (Qt::Key key : c.keys) QTest::keyClick(list, key);
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_FALSE(list->isVisible());
        EXPECT_EQ(pv().ExtHoleClass, c.picked);
    }
    ext->hide();
}

class ClassesWindowTest : public ReportWindowsTest {
protected:
    THoleCardClasses* win() { return w().HoleCardClasses; }
    ClassArrayEditor* ed() { return win()->editor(); }
    // Types text into the given row, replacing what stands there.
    void Type(int row, const char* text) {
        if (ed()->currentClass() != row) {
            ASSERT_TRUE(ed()->moveTo(row));
        }
        ed()->entry()->clear();
        QTest::keyClicks(ed()->entry(), text);
    }
};

TEST_F(ClassesWindowTest, EditorRefusesBadPatternsAndKeepsThemForCorrection) {
    win()->show();
    // Editor rows count from 0, so row 0 shows class 1.
    EXPECT_EQ(win()->toolTip(), "Symbols: AKQJT98765432GL$~");
    EXPECT_EQ(ed()->rowHeight(0), 17);
    EXPECT_EQ(ed()->item(0, 0)->text().toStdString(), "A~K");
    pv().StateModified = 0;

    struct Case {
        const char* typed;
        const char* shown;
        const char* error;  // nullptr: accepted
    };
    // Typed letters are turned to upper case and refused characters never reach the entry; a text
    // that is typed in is still checked on leaving the row.
    const Case cases[] = {
        {"9a", "9A", BadOrderText}, {"AKQ", "AKQ", TooManyCardsText},
        {"akp", "AKP", nullptr},   // P is no card symbol
        {"x#9h8", "98", nullptr},  // refused characters cannot be typed
        {"$t9", "$T9", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Type(3, c.typed);
        EXPECT_EQ(ed()->entry()->text().toStdString(), c.shown);
        shown.clear();
        // Down leaves the row, which checks the text and, if accepted, stores it and moves to row
        // 4.
        QTest::keyClick(ed()->entry(), Qt::Key_Down);
        if (c.error) {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].text, c.error);
            EXPECT_EQ(shown[0].caption, "Error");
            EXPECT_EQ(ed()->currentClass(), 3);  // the row stays open with the text as typed
            EXPECT_EQ(ed()->entry()->text().toStdString(), c.shown);
            // Both refused cases come before any accepted one, so the default "A~J" is still
            // stored.
            EXPECT_EQ(pv().HoleClasses[3], "A~J");
        } else {
            EXPECT_TRUE(shown.empty());
            EXPECT_EQ(ed()->currentClass(), 4);
            EXPECT_EQ(pv().HoleClasses[3], c.shown);
        }
    }
    EXPECT_EQ(pv().StateModified, 1);  // typing marks the state at once

    // OK refuses to close over a refused entry.
    Type(7, "9A");
    shown.clear();
    // A refused entry still open is checked by OK too, and the window stays open over it.
    win()->OKBtnClick();
    EXPECT_TRUE(win()->isVisible());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, BadOrderText);
}

// With nothing changed, OK closes without asking, leaves the figures, the dealer and both change
// flags as they were.
TEST_F(ClassesWindowTest, OkWithoutChangesClearsNothingAndAsksNothing) {
    SomeFigures();
    const int dealer = pv().Dealer;
    win()->show();
    win()->OKBtnClick();
    EXPECT_FALSE(win()->isVisible());
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(FiguresCleared());
    EXPECT_EQ(pv().Dealer, dealer);
    EXPECT_EQ(pv().ReportsChanged, 0);
    EXPECT_EQ(pv().StateModified, 0);

    // A change undone by hand is no change either.
    win()->show();
    // OK judges by the table as it stands, so typing AA over row 1 and then A~K back asks nothing.
    Type(1, "AA");
    Type(1, "A~K");
    win()->OKBtnClick();
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(FiguresCleared());
}

TEST_F(ClassesWindowTest, ChangedClassesAskAndClearOnlyOnYes) {
    const OneBased<TClassPattern, kHoleClasses> defaults = pv().HoleClasses;
    // The No pass runs first, and the defaults are put back before each pass.
    for (int answer : {int(kIdNo), int(kIdYes)}) {
        SCOPED_TRACE(answer);
        SomeFigures();
        pv().ReportsChanged = 0;
        pv().HoleClasses = defaults;
        shown.clear();
        win()->show();
        Type(2, "GTs");
        answers = {answer};
        win()->OKBtnClick();
        EXPECT_FALSE(win()->isVisible());
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].caption, "Confirm");
        EXPECT_EQ(shown[0].text,
                  "The changes made here cause all reports to be cleared.\n\nAccept changes and "
                  "clear reports?");
        if (answer == kIdYes) {
            // Typed lower case is stored upper case.
            EXPECT_EQ(pv().HoleClasses[2], "GTS");
            EXPECT_TRUE(FiguresCleared());
            EXPECT_EQ(pv().ReportsChanged, 1);
            EXPECT_EQ(pv().StateModified, 1);
        } else {
            // On No the window still closes, but the table is put back as it was when the window
            // opened.
            EXPECT_EQ(pv().HoleClasses, defaults);
            EXPECT_FALSE(FiguresCleared());
            EXPECT_EQ(pv().ReportsChanged, 0);
        }
    }
}

TEST_F(ClassesWindowTest, CancelAndEscapeRestoreTheClasses) {
    const OneBased<TClassPattern, kHoleClasses> defaults = pv().HoleClasses;
    win()->show();
    // Moving to row 6 stores "RR" in row 5 before the Clear.
    Type(5, "RR");
    ed()->moveTo(6);
    answers = {kIdYes};
    win()->action("Clear1")->trigger();
    EXPECT_TRUE(pv().HoleClasses[1].empty());
    // Cancel brings back the table as it was on opening, undoing both the typed entry and the
    // Clear.
    win()->CancelBtnClick();
    EXPECT_FALSE(win()->isVisible());
    EXPECT_EQ(pv().HoleClasses, defaults);

    shown.clear();
    win()->show();
    Type(5, "RR");
    ed()->moveTo(6);
    // Esc in the entry cancels the same way and asks nothing.
    QTest::keyClick(ed()->entry(), Qt::Key_Escape);
    EXPECT_FALSE(win()->isVisible());
    EXPECT_EQ(pv().HoleClasses, defaults);
    EXPECT_TRUE(shown.empty());
}

TEST_F(ClassesWindowTest, OperationsSpreadClearDefaultAndSqueeze) {
    win()->show();
    QStringList items;
    for (QAction* a : win()->findChild<QMenu*>("Operations1")->actions())
        items << a->text() + " " + a->shortcut().toString();
    EXPECT_EQ(items, (QStringList{"&Spread F7", "&Clear F8", "&Default F9", "s&Queeze F10"}));

    // Spread in a full table changes nothing.
    ed()->moveTo(10);
    // The default table is full, so Spread at row 10 moves nothing.
    win()->action("Spread1")->trigger();
    EXPECT_EQ(pv().HoleClasses[10], "A~4");
    EXPECT_EQ(pv().HoleClasses[169], "$32");

    // Clear asks first; No keeps the classes.
    answers = {kIdNo};
    win()->action("Clear1")->trigger();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Clear all classes--are you sure?");
    EXPECT_EQ(shown[0].caption, "Hole-cardClasses");
    EXPECT_EQ(pv().HoleClasses[1], "A~K");
    answers = {kIdYes};
    win()->action("Clear1")->trigger();
    for (const TClassPattern& p : pv().HoleClasses) EXPECT_TRUE(p.empty());
    // In an emptied table the row is already empty, so Spread changes nothing there either.
    win()->action("Spread1")->trigger();
    for (const TClassPattern& p : pv().HoleClasses) EXPECT_TRUE(p.empty());

    // Five classes, room made at row 3.
    const char* five[] = {"AA", "KK", "QQ", "JJ", "TT"};
    for (int k = 1; k <= 5; ++k) Type(k, five[k - 1]);
    ed()->moveTo(3);
    win()->action("Spread1")->trigger();
    EXPECT_TRUE(pv().HoleClasses[3].empty());
    EXPECT_EQ(pv().HoleClasses[4], "QQ");
    EXPECT_EQ(pv().HoleClasses[6], "TT");
    // Editor row 3 shows class 4, which now holds QQ.
    EXPECT_EQ(ed()->item(3, 0)->text().toStdString(), "QQ");
    win()->action("sQueeze1")->trigger();
    EXPECT_EQ(pv().HoleClasses[3], "QQ");
    EXPECT_TRUE(pv().HoleClasses[6].empty());

    // Default asks too, and brings back the 169 classes.
    pv().MultiClassLimit = 4;
    shown.clear();
    answers = {kIdYes};
    win()->action("Default1")->trigger();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Set default classes--are you sure?");
    // Default puts back the default table, class 92 "$AK" included, sets the class limit to 0 and
    // refreshes the editor.
    EXPECT_EQ(pv().HoleClasses[92], "$AK");
    EXPECT_EQ(pv().MultiClassLimit, 0);
    EXPECT_EQ(ed()->item(91, 0)->text().toStdString(), "$AK");
    win()->CancelBtnClick();
}

// Default brings back the default classes and the counting in one class
// per hand: with a class limit of 3 that is a change, so OK asks and clears
// on Yes (No keeps the limit), and Cancel gives the limit back.
TEST_F(ClassesWindowTest, DefaultResetsTheClassLimitAsAChange) {
    const OneBased<TClassPattern, kHoleClasses> defaults = pv().HoleClasses;
    for (int answer : {int(kIdYes), int(kIdNo)}) {
        SCOPED_TRACE(answer);
        SomeFigures();
        pv().ReportsChanged = 0;
        pv().MultiClassLimit = 3;
        shown.clear();
        win()->show();
        // The first Yes answers Default's own question; the second answer goes to OK's Confirm, so
        // two boxes are recorded.
        answers = {kIdYes, answer};
        win()->action("Default1")->trigger();
        EXPECT_EQ(pv().MultiClassLimit, 0);
        EXPECT_EQ(pv().HoleClasses, defaults);
        win()->OKBtnClick();
        EXPECT_FALSE(win()->isVisible());
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[1].caption, "Confirm");
        EXPECT_EQ(pv().MultiClassLimit, answer == kIdYes ? 0 : 3);
        EXPECT_EQ(FiguresCleared(), answer == kIdYes);
        EXPECT_EQ(pv().ReportsChanged, answer == kIdYes ? 1 : 0);
    }

    pv().MultiClassLimit = 3;
    win()->show();
    answers = {kIdYes};
    win()->action("Default1")->trigger();
    EXPECT_EQ(pv().MultiClassLimit, 0);
    win()->CancelBtnClick();
    // Cancel puts back the limit that the window opened with.
    EXPECT_EQ(pv().MultiClassLimit, 3);
}

TEST_F(ClassesWindowTest, OkSqueezesARowLeftEmptyBySpread) {
    SetDefaults(program->table());
    // Only classes 1 to 5 are left, so Spread has room.
    for (int k = 6; k <= kHoleClasses; ++k) pv().HoleClasses[k] = TClassPattern();
    const OneBased<TClassPattern, kHoleClasses> five = pv().HoleClasses;
    win()->show();
    ed()->moveTo(3);
    win()->Spread1Click();
    EXPECT_TRUE(pv().HoleClasses[3].empty());
    // OK squeezes the gap out before comparing, so the table matches the one on opening and
    // nothing is asked.
    win()->OKBtnClick();
    // Squeezed back to what it was: nothing changed, nothing asked.
    EXPECT_EQ(pv().HoleClasses, five);
    EXPECT_TRUE(shown.empty());

    win()->show();
    ed()->moveTo(3);
    win()->Spread1Click();
    Type(3, "RR");
    answers = {kIdYes};
    win()->OKBtnClick();
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(pv().HoleClasses[3], "RR");
    // After Spread at 3, the old classes 3 to 5 sit at 4 to 6, and RR fills the gap.
    EXPECT_EQ(pv().HoleClasses[4], "A~J");
    EXPECT_EQ(pv().HoleClasses[6], "A~9");
}

class StandardsTest : public ReportWindowsTest {
protected:
    TDlgReportStandards* win() { return w().DlgReportStandards; }
};

TEST_F(StandardsTest, ShowsTheSeatsStandardsAndOptions) {
    pv().Standard[4] = 10;
    pv().MoneyLostIncludesFolds = 0;
    pv().PotOpenShowdownsOnly = 1;
    win()->show();
    EXPECT_EQ(win()->windowTitle(), "Report Standards");
    EXPECT_EQ(win()->helpContext(), 155);
    EXPECT_EQ(win()->seatLabel(8)->text().toStdString(), "#8 You");
    // The fields show each seat's standard as a rank character: 13 is K and 10 is T.
    EXPECT_EQ(win()->standardField(1)->text().toStdString(), "K");
    EXPECT_EQ(win()->standardField(4)->text().toStdString(), "T");
    EXPECT_FALSE(win()->moneyLostIncludes()->isChecked());
    EXPECT_TRUE(win()->potOpenShowdowns()->isChecked());
    // Only rank characters can be typed, turned to upper case.
    QLineEdit* f = win()->standardField(2);
    f->clear();
    // x is refused and q turns to Q.
    QTest::keyClicks(f, "xq");
    EXPECT_EQ(f->text().toStdString(), "Q");
    win()->reject();
    // Closing with reject leaves the standard at 13 even though the field shows Q.
    EXPECT_EQ(pv().Standard[2], 13);  // Cancel stores nothing
}

TEST_F(StandardsTest, OkAsksOnlyWhenSomethingChanged) {
    struct Case {
        const char* name;
        std::function<void(TDlgReportStandards*)> edit;
        int answer;
        bool asked;
        std::uint8_t seat3;
        flag potOpen;
    };
    // A retyped same rank or an emptied field leaves every standard as it was, so OK asks nothing.
    // A real change asks, and only Yes stores it and clears the reports.
    const Case cases[] = {
        {"nothing", [](TDlgReportStandards*) {}, kIdYes, false, 13, 0},
        {"same rank retyped", [](TDlgReportStandards* d) { d->standardField(3)->setText("K"); },
         kIdYes, false, 13, 0},
        {"emptied field", [](TDlgReportStandards* d) { d->standardField(3)->clear(); }, kIdYes,
         false, 13, 0},
        {"J, No", [](TDlgReportStandards* d) { d->standardField(3)->setText("J"); }, kIdNo, true,
         13, 0},
        {"J, Yes", [](TDlgReportStandards* d) { d->standardField(3)->setText("J"); }, kIdYes, true,
         11, 0},
        {"pot-open, No", [](TDlgReportStandards* d) { d->potOpenShowdowns()->setChecked(true); },
         kIdNo, true, 13, 0},
        {"pot-open, Yes", [](TDlgReportStandards* d) { d->potOpenShowdowns()->setChecked(true); },
         kIdYes, true, 13, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pv().Standard.fill(13);
        pv().PotOpenShowdownsOnly = 0;
        pv().ReportsChanged = 0;
        SomeFigures();
        shown.clear();
        answers = {c.answer};
        win()->show();
        // Edits are made after show, which fills the fields from pv.
        c.edit(win());
        win()->OKBtnClick();
        EXPECT_FALSE(win()->isVisible());
        EXPECT_EQ(shown.size(), c.asked ? 1u : 0u);
        const bool cleared = c.asked && c.answer == kIdYes;
        EXPECT_EQ(FiguresCleared(), cleared);
        EXPECT_EQ(pv().ReportsChanged, cleared ? 1 : 0);
        EXPECT_EQ(pv().StateModified, cleared ? 1 : 0);
        EXPECT_EQ(pv().Standard[3], c.seat3);
        EXPECT_EQ(pv().PotOpenShowdownsOnly, c.potOpen);
    }
}

// Each settings window is run modally from the main form's Reports menu and closed from a zero
// timer inside that loop. OK without a change asks nothing and clears nothing; with a change it
// asks once and, on Yes, clears and marks the reports changed.
TEST_F(ReportWindowsTest, ReportsMenuOpensTheSettingsWindowsModally) {
    // Each window is closed from inside its modal loop: first with OK and
    // nothing changed, then with a change accepted.
    struct Case {
        const char* item;
        QWidget* window;
        std::function<void()> change;
        std::function<void()> ok;
    };
    const Case cases[] = {
        {"hOlecardclasses1", w().HoleCardClasses,
         [this] {
             ClassArrayEditor* ed = w().HoleCardClasses->editor();
             ed->moveTo(1);
             // The text is left in the entry without leaving the row, and OK still takes it as a
             // change.
             ed->entry()->setText("AA");
         },
         [this] { w().HoleCardClasses->OKBtnClick(); }},
        {"reportStandards1", w().DlgReportStandards,
         [this] { w().DlgReportStandards->moneyLostIncludes()->toggle(); },
         [this] { w().DlgReportStandards->OKBtnClick(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        for (bool change : {false, true}) {
            SomeFigures();
            shown.clear();
            answers = {kIdYes};
            bool seen = false;
            // Capturing by reference is sound because trigger blocks in the modal loop until the
            // window closes, so the timer fires while c, change and seen still exist.
            QTimer::singleShot(0, [&] {
                seen = c.window->isVisible() && QApplication::activeModalWidget() == c.window;
                if (change) c.change();
                c.ok();
            });
            program->form().action(c.item)->trigger();
            EXPECT_TRUE(seen);
            EXPECT_FALSE(c.window->isVisible());
            EXPECT_EQ(shown.size(), change ? 1u : 0u);
            EXPECT_EQ(FiguresCleared(), change);
            EXPECT_EQ(pv().ReportsChanged, change ? 1 : 0);
        }
    }
}

// Each grid window opens large enough for its whole grid: every column and
// row in sight, the totals row included, with nothing to scroll to.
TEST_F(ReportWindowsTest, GridWindowsOpenWithTheirWholeGridInSight) {
    for (ReportWindow* r :
         std::vector<ReportWindow*>{w().ReportTies, w().ReportExtended, w().ReportLastCard}) {
        SCOPED_TRACE(r->objectName().toStdString());
        r->show();
        QApplication::processEvents();
        StringGrid* g = r->grid();
        const int lastCol = g->columnCount() - 1, lastRow = g->rowCount() - 1;
        // The last column's right edge lies within the viewport; the next check does the same for
        // the last row, the totals.
        EXPECT_LE(g->columnViewportPosition(lastCol) + g->columnWidth(lastCol),
                  g->viewport()->width());
        EXPECT_LE(g->rowViewportPosition(lastRow) + g->rowHeight(lastRow), g->viewport()->height());
        EXPECT_EQ(g->horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(g->verticalScrollBar()->maximum(), 0);
        r->hide();
    }
}

TEST_F(ReportWindowsTest, ScreenshotsAfterAFewHundredHands) {
    // PlayHands increments both TotalHands and ExtTally->Deals once per hand, as the two checks
    // after it confirm.
    PlayHands(300);
    ASSERT_EQ(pv().TotalHands, 300);
    ASSERT_EQ(pv().ExtTally->Deals, 300);
    pv().LastCardPlayer = 8;
    pv().ExtPlayer = 8;
    pv().ExtMode = 3;
    struct Shot {
        QWidget* window;
        const char* file;
    };
    const Shot shots[] = {
        {w().ReportWins, "reports_wins"},         {w().ReportLastCard, "reports_lastcard"},
        {w().ReportExtended, "reports_extended"}, {w().ReportTies, "reports_ties"},
        {w().HoleCardClasses, "reports_classes"}, {w().DlgReportStandards, "reports_standards"},
    };
    // Each window is shown and its events run before the grab, so the picture has its figures
    // drawn.
    for (const Shot& s : shots) {
        s.window->show();
        QApplication::processEvents();
        EXPECT_TRUE(s.window->grab().save(ScreenshotPath(s.file))) << s.file;
        s.window->hide();
    }
    // The class view of the class seat 8 saw the river with most often.
    auto classTotal = [&](int k) {
        std::int32_t sum = 0;
        for (int c = 1; c <= 9; ++c) sum += (*pv().HoleTallyAll)[k][8][c];
        return sum;
    };
    // The strict > keeps the lowest class number on a tie, and the check after the loop needs at
    // least one class to have been counted.
    int best = 1;
    for (int k = 2; k <= kHoleClasses; ++k)
        if (classTotal(k) > classTotal(best)) best = k;
    ASSERT_GT(classTotal(best), 0);
    TReportExtended* ext = w().ReportExtended;
    ext->show();
    ext->action("Holecards1")->trigger();
    ext->action("Select1")->trigger();
    ext->classList()->setCurrentRow(best - 1);
    QApplication::processEvents();
    EXPECT_TRUE(ext->grab().save(ScreenshotPath("reports_extended_classlist")));
    ext->HoleCardListBoxDblClick();
    QApplication::processEvents();
    EXPECT_TRUE(ext->grab().save(ScreenshotPath("reports_extended_class")));
    // The extended Totals row sums the same nine categories, so it equals the count that picked
    // the class.
    EXPECT_EQ(ext->grid()->cellText(1, 10).toInt(), classTotal(best));
}

}  // namespace
