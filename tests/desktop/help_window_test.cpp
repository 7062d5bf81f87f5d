// The help window on a desktop with a window manager, used by keys and by
// mouse: F1 and Help from every window that has help bring it in front of
// that window at its topic, whether the help is new, open behind or was
// closed; the contents tree, links with Back and Forward, Find over every
// topic, the title, and the size and place it opens at.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "desktop/desktop_support.h"
#include "engine/money.h"
#include "support/report_setup.h"
#include "ui/betpads.h"
#include "ui/calculator.h"
#include "ui/dialogs.h"
#include "ui/help.h"
#include "ui/reportwindows.h"
#include "ui/strategieswindow.h"
#include "ui/windowplace.h"

namespace {

bool HelpReady() {
    return WaitFor([] {
        QWidget* help = ShownHelpWindow();
        return help && Ready(help);
    });
}

bool ClickAt(QPoint at) {
    return Xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

bool ClickOn(QWidget* w) { return ClickAt(w->mapToGlobal(w->rect().center())); }

bool ClickItem(QTreeWidget* tree, QTreeWidgetItem* item) {
    return item && ClickAt(tree->viewport()->mapToGlobal(tree->visualItemRect(item).center()));
}

// Whether the screen shows the help as it draws itself where it overlaps
// the window's frame: nothing of the window, or of anything else, over it.
bool HelpInFrontOf(QWidget* w, const QString& shot) {
    QWidget* help = ShownHelpWindow();
    if (!help) return false;
    Settle(400);
    const QRect overlap = help->geometry().intersected(OuterFrame(w));
    EXPECT_FALSE(overlap.isEmpty())
        << "the help does not overlap " << w->objectName().toStdString();
    const QImage screen = GrabScreen();
    screen.copy(OuterFrame(help).united(OuterFrame(w))).save(DesktopShotPath(shot));
    const QImage own = help->grab().toImage().copy(
        QRect(overlap.topLeft() - help->geometry().topLeft(), overlap.size()));
    return !overlap.isEmpty() && SameShare(screen, overlap, own) > 0.99;
}

class HelpDesktopTest : public DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        // A caret that blinks would differ between the screen and a grab.
        QApplication::setCursorFlashTime(0);
        answerBoxes();
    }
    void TearDown() override {
        CloseHelp();
        QApplication::setCursorFlashTime(1000);
        DesktopTest::TearDown();
    }

    // F1 on the main window; true when the help came up.
    bool f1OnMain() { return activateMain() && Xdotool({"key", "F1"}) && HelpReady(); }
};

// ---- F1 and Help from every window that has help ---------------------------------

// A window that has help: how it opens, its topic, and whether the second
// time it asks through a Help button or menu of its own.
class HelpFromWindowTest : public HelpDesktopTest,
                           public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        HelpDesktopTest::SetUp();
        SetUpTable({.computers = true});
        ASSERT_NO_FATAL_FAILURE(AllTalliesOn(program->table()));
        pv().AutoPlay[8] = 0;
        pv().CurrentSeat = 8;
        pv().PotOpen = 1;
        pv().ToCall[8] = Money(20);
    }

    // Shows the window named by the test modally, as the program does, runs
    // inside while it is up, and closes it.
    void whileShown(const std::function<void(QWidget*)>& inside) {
        const std::string name = GetParam();
        ProgramWindows& w = windows();
        const auto run = [&](QDialog* d, const std::function<void()>& open) {
            QTimer::singleShot(0, [&, d] {
                if (WaitFor([&] { return Ready(d); })) inside(d);
                d->reject();
            });
            open();
        };
        const auto command = [this](void (TPokerForm::*c)()) {
            return [this, c] { (form().*c)(); };
        };
        if (name == "DlgAutodeal") run(w.DlgAutodeal, command(&TPokerForm::autodealSettings1Click));
        if (name == "DlgNamesAndStakes")
            run(w.DlgNamesAndStakes, command(&TPokerForm::Namesandstakes2Click));
        if (name == "TexasSetup") run(w.TexasSetup, command(&TPokerForm::StrategiesDVfiles2Click));
        if (name == "ReportWins") run(w.ReportWins, command(&TPokerForm::WinsandStays1Click));
        if (name == "ReportLastCard")
            run(w.ReportLastCard, command(&TPokerForm::Lastcarddetails1Click));
        if (name == "ReportExtended")
            run(w.ReportExtended, command(&TPokerForm::Extendedreports1Click));
        if (name == "DlgReportStandards")
            run(w.DlgReportStandards, command(&TPokerForm::reportStandards1Click));
        if (name == "DlgSetBets") run(w.DlgSetBets, command(&TPokerForm::Bettinglimits1Click));
        if (name == "DlgActionControl")
            run(w.DlgActionControl, command(&TPokerForm::Actioncontrol1Click));
        if (name == "DlgRigTheGame") run(w.DlgRigTheGame, command(&TPokerForm::Rigthegame1Click));
        if (name == "HoleCardClasses")
            run(w.HoleCardClasses, command(&TPokerForm::hOlecardclasses1Click));
        if (name == "AboutBox") run(w.AboutBox, command(&TPokerForm::About1Click));
        if (name == "YourBet" || name == "PokerCalc") {
            w.YourBet->SetPlayer(8);
            run(w.YourBet, [&] { w.YourBet->exec(); });
        }
        if (name == "YourLimitBet" || name == "PlusButton") {
            w.YourLimitBet->SetPlayer(8);
            run(w.YourLimitBet, [&] { w.YourLimitBet->exec(); });
        }
    }

    // The calculator is opened from the no-limit pad's menu.
    void whileCalculatorShown(const std::function<void(QWidget*)>& inside) {
        whileShown([&](QWidget* pad) {
            QDialog* calc = windows().PokerCalc;
            QTimer::singleShot(0, [&, calc] {
                if (WaitFor([&] { return Ready(calc); })) inside(calc);
                calc->reject();
            });
            pad->findChild<QAction*>("PokerCalculator1")->trigger();
        });
    }

    // The window's topic; the About box's buttons open two.
    int topic(int round) const {
        const std::string name = GetParam();
        if (name == "AboutBox") return round == 1 ? 11 : 10;
        const std::map<std::string, int> topics = {
            {"DlgAutodeal", 100},      {"DlgNamesAndStakes", 104},  {"TexasSetup", 105},
            {"YourBet", 110},          {"YourLimitBet", 115},       {"PlusButton", 120},
            {"PokerCalc", 135},        {"ReportWins", 140},         {"ReportLastCard", 145},
            {"ReportExtended", 150},   {"DlgReportStandards", 155}, {"DlgSetBets", 160},
            {"DlgActionControl", 165}, {"DlgRigTheGame", 170},      {"HoleCardClasses", 175}};
        return topics.at(name);
    }

    // Asks for help as a user does: F1 the first time; the second time the
    // window's own Help button or menu where it has one.
    bool ask(QWidget* w, int round) {
        const std::string name = GetParam();
        // The plus button has a topic of its own; the pad's other buttons
        // the pad's.
        QPushButton* plus = windows().YourLimitBet->plusButton();
        if (name == "PlusButton") plus->setFocus();
        if (name == "YourLimitBet")
            for (QPushButton* b : w->findChildren<QPushButton*>())
                if (b != plus) {
                    b->setFocus();
                    break;
                }
        if (name == "AboutBox") {
            for (QPushButton* b : w->findChildren<QPushButton*>())
                if (b->text() == (round == 1 ? "Contact" : "License")) return ClickOn(b);
            return false;
        }
        if (round == 2) {
            if (name == "TexasSetup") return Xdotool({"key", "alt+h"});
            for (QPushButton* b : w->findChildren<QPushButton*>())
                if (b->text().remove('&') == "Help") return ClickOn(b);
        }
        return Xdotool({"key", "F1"});
    }

    // The help comes up in front of w at its topic, titled with it, and
    // takes a click though w is modal.
    void expectInFront(QWidget* w, int round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(HelpReady()) << "no help came up";
        const int context = topic(round);
        EXPECT_EQ(ShownHelpContext(), context);
        EXPECT_EQ(ShownHelpWindow()->windowTitle().toStdString(),
                  HelpWindowTitle(ProgramHelpTopics().at(context).title).toStdString());
        EXPECT_TRUE(HelpInFrontOf(w, QString("help-in-front-%1-%2").arg(GetParam()).arg(round)));
        auto* tree = HelpPart<QTreeWidget>("HelpContents");
        QTreeWidgetItem* other =
            tree->topLevelItem(tree->currentItem() == tree->topLevelItem(1) ? 2 : 1);
        ClickItem(tree, other);
        EXPECT_TRUE(WaitFor([&] { return tree->currentItem() == other; }, 3000))
            << "the help took no click";
    }
};

TEST_P(HelpFromWindowTest, HelpComesInFrontAtTheWindowsTopic) {
    // Open from the main window, then left behind the window opened after.
    ASSERT_TRUE(f1OnMain());
    bool asked = false;
    const auto inside = [&](QWidget* w) {
        ASSERT_TRUE(ShownHelpWindow()) << "the help closed when the window opened";
        ASSERT_TRUE(ask(w, 1));
        asked = true;
        expectInFront(w, 1);
        // Esc closes the help and gives the keys back to the window.
        Xdotool({"key", "Escape"});
        EXPECT_TRUE(WaitFor([] { return !ShownHelpWindow(); }));
        EXPECT_TRUE(WaitFor([&] { return Ready(w); })) << "the window did not get the keys back";
        ASSERT_TRUE(ask(w, 2));
        expectInFront(w, 2);
        Xdotool({"key", "Escape"});
        WaitFor([] { return !ShownHelpWindow(); });
    };
    if (std::string(GetParam()) == "PokerCalc")
        whileCalculatorShown(inside);
    else
        whileShown(inside);
    EXPECT_TRUE(asked) << "the window did not come up";
}

INSTANTIATE_TEST_SUITE_P(Windows, HelpFromWindowTest,
                         ::testing::Values("DlgAutodeal", "DlgNamesAndStakes", "TexasSetup",
                                           "YourBet", "YourLimitBet", "PlusButton", "PokerCalc",
                                           "ReportWins", "ReportLastCard", "ReportExtended",
                                           "DlgReportStandards", "DlgSetBets", "DlgActionControl",
                                           "DlgRigTheGame", "HoleCardClasses", "AboutBox"),
                         [](const auto& p) { return std::string(p.param); });

// The help is a window of its own: a click on the main window brings that
// in front, as any window in use is; F1 brings the help back in front.
TEST_F(HelpDesktopTest, F1OnTheMainWindowBringsTheHelpInFrontAgain) {
    ASSERT_TRUE(f1OnMain());
    EXPECT_EQ(ShownHelpContext(), 1);
    EXPECT_TRUE(HelpInFrontOf(&form(), "help-main-1"));
    const QRect bar = TitleBar(&form());
    ClickAt({bar.left() + bar.width() / 4, bar.center().y()});
    ASSERT_TRUE(WaitFor([&] { return Ready(&form()); }));
    ASSERT_TRUE(ShownHelpWindow());
    EXPECT_FALSE(HelpInFrontOf(&form(), "help-main-behind")) << "the help covers the window in use";
    ASSERT_TRUE(Xdotool({"key", "F1"}));
    ASSERT_TRUE(HelpReady());
    EXPECT_TRUE(HelpInFrontOf(&form(), "help-main-2"));
    // Closed by Esc, it gives the main window the keys; F1 opens it again.
    Xdotool({"key", "Escape"});
    ASSERT_TRUE(WaitFor([] { return !ShownHelpWindow(); }));
    ASSERT_TRUE(WaitFor([&] { return Ready(&form()); })) << "the main window did not get the keys";
    ASSERT_TRUE(Xdotool({"key", "F1"}));
    ASSERT_TRUE(HelpReady());
    EXPECT_TRUE(HelpInFrontOf(&form(), "help-main-3"));
}

// ---- Size and place ----------------------------------------------------------------

// A cell of a table of the topic shown that takes more than one line.
struct WrappedCell {
    int column = 0;
    QTextBlock block;
};

std::vector<WrappedCell> WrappedCells(QTextBrowser* text) {
    std::vector<WrappedCell> wrapped;
    for (QTextBlock b = text->document()->begin(); b.isValid(); b = b.next()) {
        QTextCursor c(b);
        if (QTextTable* table = c.currentTable();
            table && b.layout() && b.layout()->lineCount() > 1)
            wrapped.push_back({table->cellAt(c).column(), b});
    }
    return wrapped;
}

// The strategy tables' third column says in words what differs from row
// to row (the board, or the place, the betting and the others' traits, up
// to a few sentences).
constexpr int kSpotColumn = 2;

class HelpSizeTest : public DesktopTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { StartOn(GetParam()); }
    void TearDown() override {
        CloseHelp();
        DesktopTest::TearDown();
    }
};

// Large enough for the strategy topic's tables whole, where the screen
// allows, and never larger than the screen.
TEST_P(HelpSizeTest, OpensWithTheStrategyTablesWholeWithinTheScreen) {
    ASSERT_TRUE(activateMain() && Xdotool({"key", "F1"}) && HelpReady());
    QWidget* help = ShownHelpWindow();
    const QRect screen = help->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(OuterFrame(help))) << "the frame leaves the screen";
    EXPECT_GE(help->width(), std::min(960, screen.width() - 20));
    // The strategy topic, chosen in the contents.
    auto* tree = HelpPart<QTreeWidget>("HelpContents");
    ASSERT_TRUE(ClickItem(tree, ContentsItem(tree, {"Strategies"})));
    ASSERT_TRUE(WaitFor([] { return ShownHelpContext() == 105; }));
    auto* text = HelpPart<QTextBrowser>("HelpText");
    int tables = 0;
    for (QTextFrame* f : text->document()->rootFrame()->childFrames())
        tables += qobject_cast<QTextTable*>(f) != nullptr;
    EXPECT_GE(tables, 20);
    const std::vector<WrappedCell> wrapped = WrappedCells(text);
    if (screen.width() >= 1280) {
        // A hand's name, its cards and the figures of each level lie on one
        // line. Only the words of a row's spot may wrap, in their column,
        // and only where the window is as wide as the screen lets it be.
        const bool screenWide = OuterFrame(help).width() == screen.width();
        for (const WrappedCell& cell : wrapped) {
            EXPECT_EQ(cell.column, kSpotColumn) << "wraps: " << cell.block.text().toStdString();
            EXPECT_TRUE(screenWide) << "wraps in a window narrower than the screen: "
                                    << cell.block.text().toStdString();
        }
    }
    // For review: the first cell that wraps, as the screen shows it.
    if (!wrapped.empty()) {
        text->setTextCursor(QTextCursor(wrapped.front().block));
        text->ensureCursorVisible();
    }
    Settle(300);
    GrabScreen().save(DesktopShotPath(QString("help-size-%1").arg(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, HelpSizeTest,
                         ::testing::Values("800x600", "1280x1024", "1920x1080"),
                         [](const auto& p) { return std::string(p.param); });

TEST_F(HelpDesktopTest, KeepsThePlaceAndSizeTheUserGivesIt) {
    ASSERT_TRUE(f1OnMain());
    QWidget* help = ShownHelpWindow();
    const QString id = QString::number(help->winId());
    // As a user drags the window and its corner.
    ASSERT_TRUE(Xdotool({"windowmove", id, "60", "50", "windowsize", id, "900", "640"}));
    ASSERT_TRUE(WaitFor([&] { return help->size() == QSize(900, 640); }));
    Settle(300);
    const QRect frame = OuterFrame(help);
    Xdotool({"key", "Escape"});
    ASSERT_TRUE(WaitFor([] { return !ShownHelpWindow(); }));
    // F1 from another window reopens it there.
    QDialog* strategies = windows().TexasSetup;
    QRect again;
    QTimer::singleShot(0, [&] {
        if (WaitFor([&] { return Ready(strategies); }) && Xdotool({"key", "F1"}) && HelpReady()) {
            Settle(300);
            again = OuterFrame(ShownHelpWindow());
        }
        strategies->reject();
    });
    form().StrategiesDVfiles2Click();
    EXPECT_EQ(again, frame);
}

// ---- Contents, links, Find ---------------------------------------------------------

TEST_F(HelpDesktopTest, TheContentsLeadToATableByKeysAndByMouse) {
    ASSERT_TRUE(f1OnMain());
    auto* tree = HelpPart<QTreeWidget>("HelpContents");
    auto* text = HelpPart<QTextBrowser>("HelpText");
    QTreeWidgetItem* strategies = ContentsItem(tree, {"Strategies"});
    ASSERT_TRUE(ClickItem(tree, strategies));
    ASSERT_TRUE(WaitFor([] { return ShownHelpContext() == 105; }));
    EXPECT_EQ(ShownHelpWindow()->windowTitle().toStdString(), "CV Texas Holdem Help - Strategies");
    // Keys: + opens an entry, Down moves on, Enter shows the entry chosen.
    const auto downTo = [&](const QString& title) {
        for (int i = 0; i < 30 && tree->currentItem()->text(0) != title; ++i) {
            Xdotool({"key", "Down"});
            Settle(30);
        }
        return tree->currentItem()->text(0) == title;
    };
    Xdotool({"key", "plus"});
    ASSERT_TRUE(WaitFor([&] { return strategies->isExpanded(); }));
    ASSERT_TRUE(downTo("Traits"));
    Xdotool({"key", "plus"});
    ASSERT_TRUE(downTo("Tight"));
    Xdotool({"key", "plus"});
    ASSERT_TRUE(downTo("Table Tight 1"));
    text->verticalScrollBar()->setValue(0);
    Xdotool({"key", "Return"});
    EXPECT_TRUE(WaitFor([&] { return TopLine(text).startsWith("Table Tight 1. "); }))
        << TopLine(text).toStdString();
    // Up goes back to "Tight", - closes it and + opens it again.
    Xdotool({"key", "Up"});
    ASSERT_TRUE(WaitFor([&] { return tree->currentItem()->text(0) == "Tight"; }));
    Xdotool({"key", "minus"});
    EXPECT_TRUE(WaitFor([&] { return !tree->currentItem()->isExpanded(); }));
    Xdotool({"key", "plus"});
    EXPECT_TRUE(WaitFor([&] { return tree->currentItem()->isExpanded(); }));
    // The mouse: a click on another table's entry.
    QTreeWidgetItem* table2 = nullptr;
    for (int i = 0; i < tree->currentItem()->childCount(); ++i)
        if (tree->currentItem()->child(i)->text(0) == "Table Tight 2")
            table2 = tree->currentItem()->child(i);
    ASSERT_NE(table2, nullptr);
    ClickItem(tree, table2);
    EXPECT_TRUE(WaitFor([&] { return TopLine(text).startsWith("Table Tight 2. "); }))
        << TopLine(text).toStdString();
}

TEST_F(HelpDesktopTest, ALinkLeadsToItsTableAndBackReturns) {
    ASSERT_TRUE(f1OnMain());
    OpenHelp(105, &form());
    ASSERT_TRUE(HelpReady());
    auto* text = HelpPart<QTextBrowser>("HelpText");
    auto* back = HelpPart<QPushButton>("HelpBack");
    // The first link to Table Bluff 4, brought into sight.
    const QString address = HelpLinkAddress({105, "Table Bluff 4"});
    int at = -1;
    for (QTextBlock b = text->document()->begin(); b.isValid() && at < 0; b = b.next())
        for (auto f = b.begin(); !f.atEnd() && at < 0; ++f)
            if (f.fragment().charFormat().anchorHref() == address) at = f.fragment().position();
    ASSERT_GE(at, 0);
    QTextCursor c(text->document());
    c.setPosition(at + 1);
    text->setTextCursor(c);
    text->ensureCursorVisible();
    Settle(200);
    QScrollBar* bar = text->verticalScrollBar();
    const int before = bar->value();
    const int line = TopLineHeight(text);
    ASSERT_TRUE(ClickAt(text->viewport()->mapToGlobal(text->cursorRect(c).center())));
    ASSERT_TRUE(WaitFor([&] { return TopLine(text).startsWith("Table Bluff 4. "); }))
        << TopLine(text).toStdString();
    const int table = bar->value();
    // Back by the button, Forward and Back again by the keys: at the line
    // that was at the top.
    const auto backWhereItWas = [&] {
        return WaitFor([&] { return std::abs(bar->value() - before) < line; });
    };
    ClickOn(back);
    EXPECT_TRUE(backWhereItWas()) << bar->value() << " " << before;
    Xdotool({"key", "alt+Right"});
    EXPECT_TRUE(WaitFor([&] { return bar->value() == table; }));
    Xdotool({"key", "alt+Left"});
    EXPECT_TRUE(backWhereItWas()) << bar->value() << " " << before;
}

TEST_F(HelpDesktopTest, FindByKeysGoesThroughEveryTopic) {
    ASSERT_TRUE(f1OnMain());
    auto* field = HelpPart<QLineEdit>("HelpFind");
    auto* text = HelpPart<QTextBrowser>("HelpText");
    auto* status = HelpPart<QLabel>("HelpFindStatus");
    const auto highlighted = [&] {
        const QList<QTextEdit::ExtraSelection> s = text->extraSelections();
        return s.size() == 1 ? s[0].cursor.selectedText().toLower() : QString();
    };
    Xdotool({"key", "ctrl+f"});
    ASSERT_TRUE(WaitFor([&] { return field->hasFocus(); }));
    Xdotool({"type", "--delay", "20", "Rigged"});
    Xdotool({"key", "Return"});
    ASSERT_TRUE(WaitFor([&] { return highlighted() == "rigged"; }));
    EXPECT_EQ(ShownHelpContext(), 1);
    // F3 goes on into the next topic that holds it, Shift+F3 back.
    for (int i = 0; i < 20 && ShownHelpContext() == 1; ++i) {
        Xdotool({"key", "F3"});
        Settle(50);
    }
    const int next = ShownHelpContext();
    EXPECT_NE(next, 1);
    EXPECT_EQ(highlighted().toStdString(), "rigged");
    EXPECT_EQ(ShownHelpWindow()->windowTitle().toStdString(),
              HelpWindowTitle(ProgramHelpTopics().at(next).title).toStdString());
    Xdotool({"key", "shift+F3"});
    EXPECT_TRUE(WaitFor([] { return ShownHelpContext() == 1; }));
    EXPECT_EQ(highlighted().toStdString(), "rigged");
    // Nothing to find: said in the window.
    Xdotool({"key", "ctrl+a"});
    Xdotool({"type", "--delay", "20", "qqzzxx"});
    Xdotool({"key", "Return"});
    EXPECT_TRUE(WaitFor([&] { return status->text() == "Not found" && status->isVisible(); }));
    // Esc leaves the field; a second Esc closes the window.
    Xdotool({"key", "Escape"});
    EXPECT_TRUE(WaitFor([&] { return text->hasFocus(); }));
    EXPECT_TRUE(ShownHelpWindow());
    Xdotool({"key", "Escape"});
    EXPECT_TRUE(WaitFor([] { return !ShownHelpWindow(); }));
    EXPECT_TRUE(WaitFor([&] { return Ready(&form()); }));
}

}  // namespace
