// The table shows the game in play: a seat taken out of the game between
// hands shows nothing, after Open nothing of the game before is left on the
// table, every way of clearing the reports shows the cleared game at once,
// and the antes show in the pot as soon as they are in.

#include <gtest/gtest.h>

#include <QAction>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "files/fileio.h"
#include "files/statefile.h"
#include "game/driver.h"
#include "support/report_setup.h"
#include "ui/dialogs.h"
#include "ui/entryfield.h"
#include "ui/pokerform.h"
#include "ui/reportwindows.h"
#include "ui/tablecolors.h"
#include "ui_support.h"

namespace {

class TableStateTest : public ProgramTest {
protected:
    TableStateTest() { defaultAnswer = kIdYes; }
    void SetUp() override {
        ProgramTest::SetUp();
        SetUpTable({.computers = true, .noDelays = true});
    }

    // Runs the menu item; act() gets the modal window it opens.
    void Menu(const char* item, const std::function<void()>& act = {}) {
        if (act) QTimer::singleShot(0, act);
        form().action(item)->trigger();
    }

    // Deals until a hand ends at a showdown with one winner: the table then
    // holds cards, a winner sign and a result. The winner's seat.
    int PlayToAShowdown() {
        for (int hand = 0; hand < 50; ++hand) {
            form().PlayHandFromUI();
            if (pv().NumWinners == 1 && pv().NumInHand >= 2) return pv().LeaderSeat;
        }
        ADD_FAILURE() << "no showdown in 50 hands";
        return 0;
    }

    bool CardShown(int seat, int card) { return form().SeatCardBox(seat, card)->tag() != nullptr; }

    // What the table shows at a seat, as one text: its cards, its winner
    // sign, its list's rows and colours.
    std::string SeatShows(int seat) {
        std::string s;
        for (int c = 1; c <= 2; ++c)
            if (CardShown(seat, c)) s += "card" + std::to_string(c) + " ";
        if (!form().WinSpot(seat)->isHidden()) s += "winner ";
        const PlyrInfoList* list = form().InfoList(seat);
        for (int row = 0; row < 4; ++row)
            if (!list->rowText(row).trimmed().isEmpty()) s += "row" + std::to_string(row) + " ";
        if (list->backgroundColor() != kFeltGreen) s += "highlighted ";
        return s;
    }

    // Unticks Playing of the seats in Names, Stakes, and Who's In, and OK.
    void TakeOut(std::initializer_list<int> seats) {
        TDlgNamesAndStakes* d = windows().DlgNamesAndStakes;
        Menu("Namesandstakes2", [&] {
            for (int s : seats) QTest::mouseClick(d->PlyrPlaying[s], Qt::LeftButton);
            QTest::mouseClick(d->OKBtn, Qt::LeftButton);
        });
    }
};

TEST_F(TableStateTest, ASeatTakenOutBetweenHandsShowsNothing) {
    const int winner = PlayToAShowdown();
    ASSERT_NE(winner, 0);
    ASSERT_EQ(SeatShows(winner).rfind("card1 card2 winner row0 row1 ", 0), 0u) << SeatShows(winner);
    // Another seat, one that still shows its cards when the hand left one.
    int other = winner == 1 ? 2 : 1;
    for (int s : AllSeats())
        if (s != winner && CardShown(s, 1)) other = s;
    ASSERT_NE(SeatShows(other), "");

    TakeOut({winner, other});
    ASSERT_EQ(pv().Playing[winner], 0);
    ASSERT_EQ(pv().Playing[other], 0);

    struct Step {
        const char* what;
        std::function<void()> act;
    };
    const Step steps[] = {
        {"OK", [] {}},
        {"the next hand", [&] { form().PlayHandFromUI(); }},
        {"Expose hands", [&] { Menu("Exposehands1"); }},
        {"another hand", [&] { form().PlayHandFromUI(); }},
        {"Clear reports", [&] { Menu("Clearreports1"); }},  // answered Yes
        {"Clear table", [&] { Menu("Cleartable1"); }},
        {"Toggle names", [&] { Menu("Togglenames1"); }},
        {"Toggle names again", [&] { Menu("Togglenames1"); }},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(SeatShows(winner), "") << "after " << step.what;
        EXPECT_EQ(SeatShows(other), "") << "after " << step.what;
    }
    EXPECT_TRUE(shown.size() == 1 && shown[0].text == "Clear all reports?");
    // The seats still playing show their names and banks.
    for (int s : AllSeats()) {
        if (!pv().Playing[s]) continue;
        EXPECT_NE(SeatShows(s).find("row0 row1 "), std::string::npos) << s;
    }
}

TEST_F(TableStateTest, ClearReportsShowsTheHandCounterFromNought) {
    form().PlayHandFromUI();
    form().PlayHandFromUI();
    const SectionHeader* status = form().statusHeader();
    ASSERT_EQ(status->section(0), "Hand #2");
    Menu("Clearreports1");  // answered Yes
    EXPECT_EQ(pv().TotalHands, 0);
    EXPECT_EQ(status->section(0), "Hand #0");
}

// Clear all in any window that has it, and OK on a changed class table or
// standard (each answered Yes), clear the reports: the table then shows
// the hand counter from 0 and every bank back at its stake, as Alt+C does.
TEST_F(TableStateTest, EveryClearingOfTheReportsShowsTheClearedGame) {
    ASSERT_NO_FATAL_FAILURE(AllTalliesOn(program->table()));
    ProgramWindows& w = windows();
    // Clear all in the report window the item opens, then the window closes.
    const auto clearAllIn = [](ReportWindow* report, const char* clearAll) {
        return [report, clearAll] {
            report->action(clearAll)->trigger();
            report->reject();
        };
    };
    struct Case {
        const char* name;
        const char* item;  // of the main window's menus
        std::function<void()> act;
    };
    const Case cases[] = {
        {"Alt+C", "Clearreports1", {}},
        {"Wins and Stays", "WinsandStays1", clearAllIn(w.ReportWins, "ReportClearall")},
        {"Last-card Details", "Lastcarddetails1", clearAllIn(w.ReportLastCard, "Clearall1")},
        {"Extended Reports", "Extendedreports1", clearAllIn(w.ReportExtended, "Clearall1")},
        {"Tied Hands", "Extendedreports1",
         [&w] {
             QTimer::singleShot(0, [&w] {
                 w.ReportTies->action("Clearall1")->trigger();
                 w.ReportTies->reject();
             });
             w.ReportExtended->action("Ties1")->trigger();
             w.ReportExtended->reject();
         }},
        {"Hole-card Classes", "hOlecardclasses1",
         [&w] {
             w.HoleCardClasses->action("Clear1")->trigger();
             w.HoleCardClasses->OKBtnClick();
         }},
        {"Report Standards", "reportStandards1",
         [&w, this] {
             EntryField* first = w.DlgReportStandards->standardField(1);
             first->setText(pv().StandardChar[1] == 'A' ? "K" : "A");
             w.DlgReportStandards->OKBtnClick();
         }},
    };
    const SectionHeader* status = form().statusHeader();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form().PlayHandFromUI();
        form().PlayHandFromUI();
        ASSERT_NE(status->section(0), "Hand #0");
        std::vector<QString> banksBefore;
        for (int s : AllSeats()) banksBefore.push_back(form().InfoList(s)->rowText(1));
        shown.clear();
        Menu(c.item, c.act);  // every question answered Yes
        ASSERT_FALSE(shown.empty()) << "nothing asked";
        ASSERT_EQ(pv().TotalHands, 0) << "the reports were not cleared";
        EXPECT_EQ(status->section(0).toStdString(), "Hand #0");
        bool moved = false;
        for (int s : AllSeats()) {
            ASSERT_EQ(pv().Stakes[s], pv().OrgStakes[s]);
            const QString bank = form().InfoList(s)->rowText(1);
            EXPECT_EQ(bank.toStdString(), form().PlyrInfoGetItem(s, 1).toStdString())
                << "seat " << s;
            moved = moved || bank != banksBefore[static_cast<std::size_t>(s - 1)];
        }
        EXPECT_TRUE(moved) << "no bank had moved in the hands played";
    }
}

// With antes and no blinds the pot panel and the status bar show the pot
// once the antes are in: while the hole cards are dealt and when the first
// seat acts, not only after the first bet.
TEST_F(TableStateTest, TheAntesShowInThePotOnceTheyAreIn) {
    pv().BetLimits.Ante = Money(2.5);
    pv().BlindsOn = pv().DealerPaysOn = 0;
    int players = 0;
    for (int s : AllSeats()) players += pv().Playing[s];
    const QString pot = QString::number(2.5 * players, 'f', 2);
    Table& t = program->table();
    using Shown = std::pair<QString, QString>;  // the pot panel, the status bar's pot
    std::vector<Shown> atFirstCard, atFirstDecision;
    const auto shows = [this] {
        return Shown{form().potPanel()->caption(), form().statusHeader()->section(2)};
    };
    const auto dealt = t.OnCardDealt;
    t.OnCardDealt = [&](int seat, int card) {
        if (atFirstCard.empty()) atFirstCard.push_back(shows());
        dealt(seat, card);
    };
    t.DecisionSource = [&](Table&) {
        if (atFirstDecision.empty()) atFirstDecision.push_back(shows());
        return int{kDecideCall};
    };
    form().PlayHandFromUI();
    const std::vector<Shown> expected = {{"$" + pot, "Pot $" + pot}};
    EXPECT_EQ(atFirstCard, expected) << "while the hole cards are dealt";
    EXPECT_EQ(atFirstDecision, expected) << "when the first seat acts";
}

TEST_F(TableStateTest, AfterOpenTheTableShowsOnlyTheOpenedGame) {
    // The game to open: seats 3 and 9 out, another name and bank.
    QTemporaryDir dir;
    const std::string file = (dir.path() + "/other.PKR").toStdString();
    for (int s : AllSeats()) pv().Playing[s] = s != 3 && s != 9;
    pv().PlayerName[1] = "Opened";
    pv().Stakes[1] = Money(777);
    pv().TotalHands = 12;
    ASSERT_TRUE(WriteStateFile(program->table(), file, "DuRiRarivo"));
    SetUpTable({.computers = true, .noDelays = true});  // the game in play

    ASSERT_NE(PlayToAShowdown(), 0);
    pv().TurnAllUp = 1;
    Menu("Exposehands1");  // every hand face up, with the winner marks

    // The hand played is given up.
    form().chooseFile = [&](bool) { return QString::fromStdString(file); };
    const std::string inPlay = pv().StateFileName;
    answers = {kIdNo};
    Menu("LoadaState1");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Save " + NameInText(inPlay) + " before quitting?");
    ASSERT_EQ(pv().StateFileName, file);

    for (int box = 1; box <= 25; ++box)
        EXPECT_EQ(form().CardBox(box)->tag(), nullptr) << "card box " << box;
    for (int s : AllSeats()) {
        const PlyrInfoList* list = form().InfoList(s);
        const std::string expected = pv().Playing[s] ? "row0 row1 " : "";
        EXPECT_EQ(SeatShows(s), expected) << "seat " << s;
        EXPECT_EQ(list->backgroundColor(), kFeltGreen) << "seat " << s;
    }
    EXPECT_EQ(form().InfoList(1)->rowText(0), "Opened");
    EXPECT_EQ(form().InfoList(1)->rowText(1), "$777");
    const SectionHeader* status = form().statusHeader();
    EXPECT_EQ(status->section(0), "Hand #12");
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(status->section(i), "") << "section " << i;
    EXPECT_EQ(form().potPanel()->caption(), "Pot $");
    EXPECT_TRUE(form().buckImage()->isHidden());

    // The opened game plays on from there.
    form().PlayHandFromUI();
    EXPECT_EQ(pv().TotalHands, 13);
    EXPECT_EQ(SeatShows(3), "");
    EXPECT_EQ(SeatShows(9), "");
}

}  // namespace
