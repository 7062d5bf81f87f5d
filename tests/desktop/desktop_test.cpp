// The program on a real X server with a window manager: what the window
// manager and real fonts do to the windows, seen on the screen.

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <cstring>

#include "desktop/desktop_support.h"
#include "engine/deck.h"
#include "engine/handeval.h"
#include "support/card_text.h"
#include "support/report_setup.h"
#include "ui/betpads.h"
#include "ui/calculator.h"
#include "ui/carddeck.h"
#include "ui/dialogs.h"
#include "ui/help.h"
#include "ui/reportwindows.h"
#include "ui/rigdialog.h"
#include "ui/smallwindows.h"
#include "ui/tablewidgets.h"
#include "ui/windowplace.h"

namespace {

std::string ParamName(const ::testing::TestParamInfo<const char*>& p) { return p.param; }

QWidget* HelpWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "HelpWindow") return w;
    return nullptr;
}

// A screenshot taken by a second program while this one is busy.
class LaterShot {
public:
    LaterShot(const QString& path, int delayMillis) : path_(path) {
        process_.start(QCoreApplication::applicationFilePath(),
                       {"--grab", path, QString::number(delayMillis)});
    }
    QImage take() {
        if (!process_.waitForFinished(15000) || process_.exitCode() != 0) return {};
        return QImage(path_).convertToFormat(QImage::Format_RGB32);
    }

private:
    QString path_;
    QProcess process_;
};

// ---- The notice ------------------------------------------------------------------

TEST_F(DesktopTest, NoticeShowsItsTextDuringItsPause) {
    SetUpTable({.computers = true, .noDelays = true});
    LaterShot shot(DesktopShotPath("notice-during-pause"), 1500);
    program->tableScreen().TimedMessage("New deck in play!", 4000);
    const QImage screen = shot.take();
    ASSERT_FALSE(screen.isNull());
    // The label's text is dark on the button face: its pixels are not all
    // the background.
    const QRect client = windows().FlashForm->geometry();
    int dark = 0;
    for (int y = client.top(); y <= client.bottom(); ++y)
        for (int x = client.left(); x <= client.right(); ++x)
            if (qGray(screen.pixel(x, y)) < 96) ++dark;
    EXPECT_GT(dark, 30) << "the notice is blank during its pause";
}

// ---- The bet pads at three screen sizes ------------------------------------------

class PadPlaceTest : public DesktopTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { StartOn(GetParam()); }
};

TEST_P(PadPlaceTest, LivePlayersCardCornersShowAboveThePadFrame) {
    SetUpTable({.computers = true});
    pv().AutoPlay[8] = 0;
    pv().PotOpen = 1;
    pv().ToCall[8] = Money(20);
    const int slot = pv().SeatLayout[8].Slot;
    form().DrawSeatCardFace(TCardRec{12, 6, 0, 0}, slot, 1);
    form().DrawSeatCardFace(TCardRec{13, 3, 0, 0}, slot, 2);
    for (BetPadBase* pad : {static_cast<BetPadBase*>(windows().YourBet),
                            static_cast<BetPadBase*>(windows().YourLimitBet)}) {
        SCOPED_TRACE(pad->objectName().toStdString());
        pad->SetPlayer(8);
        ShowPainted(pad, 3000);
        Settle(300);
        const QImage screen = GrabScreen();
        const QRect frame = OuterFrame(pad);
        screen.copy(frame.adjusted(-120, -120, 120, 20))
            .save(DesktopShotPath(QString("pad-%1-%2").arg(pad->objectName(), GetParam())));
        for (int c = 1; c <= 2; ++c) {
            CardPaintBox* box = form().SeatCardBox(8, c);
            // The first card only where the second leaves it in sight.
            const int inSight = c == 1 ? form().SeatCardBox(8, 2)->x() - box->x() : box->width();
            const QRect top(box->mapToGlobal(QPoint(0, 0)), QSize(inSight, 40));
            EXPECT_LE(top.bottom(), frame.top()) << "card " << c;
            EXPECT_EQ(SameShare(screen, top, box->surface().copy(0, 0, inSight, 40)), 1.0)
                << "card " << c;
        }
        pad->hide();
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, PadPlaceTest,
                         ::testing::Values("800x600", "1280x1024", "1920x1080"), ParamName);

// ---- The bet pads' captions ------------------------------------------------------

// The pads' title bars show their captions whole at the pads' opening size:
// the same pixels as the title bar of the pad made wide shows.
TEST_F(DesktopTest, PadsShowTheirCaptionsWhole) {
    SetUpTable({.computers = true});
    pv().AutoPlay[8] = 0;
    struct Case {
        const char* shot;
        bool limitPad;
        bool open;
        bool option;  // the live blind's option: Fold hidden with a bet owed
        const char* caption;
    };
    const Case cases[] = {
        {"pad-caption-nolimit-owed", false, true, false, "$20.00 to you"},
        {"pad-caption-nolimit-bet", false, false, false, "Your bet"},
        {"pad-caption-limit-owed", true, true, false, "$20.00 to you"},
        {"pad-caption-limit-bet", true, false, false, "Your bet"},
        {"pad-caption-limit-option", true, true, true, "$20.00 to you"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        pv().PotOpen = c.open;
        pv().ToCall[8] = Money(c.open ? 20 : 0);
        pv().Street = c.option ? 1 : 2;
        pv().LiveBlinds = c.option;
        pv().Dealer = 1;
        pv().RaiseMade = 0;
        pv().PlayerRec[8][1].Action = c.option ? kActBlind : kActNone;
        BetPadBase* pad = c.limitPad ? static_cast<BetPadBase*>(windows().YourLimitBet)
                                     : static_cast<BetPadBase*>(windows().YourBet);
        pad->SetPlayer(8);
        ShowPainted(pad, 3000);
        pad->activateWindow();
        ASSERT_TRUE(WaitFor([&] { return Ready(pad); }));
        ASSERT_EQ(pad->windowTitle(), c.caption);
        Settle(300);
        const QImage opening = GrabScreen();
        const QRect bar = TitleBar(pad);
        opening.copy(OuterFrame(pad)).save(DesktopShotPath(c.shot));
        pad->setFixedWidth(400);
        Settle(300);
        const QImage wide = GrabScreen();
        const QImage caption = CaptionPicture(wide, TitleBar(pad));
        ASSERT_FALSE(caption.isNull()) << "no caption in the wide title bar";
        EXPECT_TRUE(ShowsCaption(opening, bar, caption)) << "the caption is cut";
        pad->hide();
        Settle(100);
    }
    pv().PlayerRec[8][1].Action = kActNone;
}

// The Deal window and the Continue window ("Delayed"), small as they are,
// show their captions whole too.
TEST_F(DesktopTest, SmallWindowsShowTheirCaptionsWhole) {
    SetUpTable({.computers = true});
    windows().ContinueForm->setWindowTitle("Delayed");
    for (QWidget* w : {static_cast<QWidget*>(windows().DealForm),
                       static_cast<QWidget*>(windows().ContinueForm)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        ShowPainted(w, 3000);
        Settle(300);
        const QImage opening = GrabScreen();
        const QRect bar = TitleBar(w);
        opening.copy(OuterFrame(w)).save(DesktopShotPath("caption-" + w->objectName()));
        w->setFixedWidth(400);
        Settle(300);
        const QImage caption = CaptionPicture(GrabScreen(), TitleBar(w));
        ASSERT_FALSE(caption.isNull()) << "no caption in the wide title bar";
        EXPECT_TRUE(ShowsCaption(opening, bar, caption)) << "the caption is cut";
        w->hide();
        Settle(100);
    }
}

// ---- Every window's and box's caption ---------------------------------------------

// Whether the title bar of w, on the screen at its opening size, shows its
// caption whole: the same pixels as its title bar shows once w is made
// wide. Saves a screenshot of the opening frame as shot. w is left wide.
::testing::AssertionResult CaptionWhole(QWidget* w, const QString& shot) {
    Settle(300);
    const QImage opening = GrabScreen();
    const QRect bar = TitleBar(w);
    opening.copy(OuterFrame(w)).save(DesktopShotPath(shot));
    const int openingWidth = w->width();
    // A maximised window's title bar spans the screen, and its look changes
    // with the window's state: the room is all that can be held against it.
    if (w->isMaximized()) {
        if (openingWidth >= CaptionWidth(w->windowTitle())) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "a maximised window too narrow for its caption";
    }
    const int wide = std::max(w->width() + 300, 600);
    w->setMinimumWidth(wide);
    w->setMaximumWidth(wide);
    w->resize(wide, w->height());
    Settle(300);
    const QImage caption = CaptionPicture(GrabScreen(), TitleBar(w));
    if (caption.isNull())
        return ::testing::AssertionFailure() << "no caption in the wide title bar";
    if (!ShowsCaption(opening, bar, caption))
        return ::testing::AssertionFailure()
               << "the caption is cut: " << openingWidth << " wide at its opening";
    return ::testing::AssertionSuccess();
}

// Every window of the program and every kind of message box, opened as the
// program opens them, shows its caption whole in its title bar.
TEST_F(DesktopTest, EveryWindowAndBoxShowsItsCaptionWhole) {
    SetUpTable({.computers = true});
    ASSERT_NO_FATAL_FAILURE(AllTalliesOn(program->table()));
    ProgramWindows& w = windows();
    QtMessages& m = program->messages();
    w.YourBet->SetPlayer(8);
    w.YourLimitBet->SetPlayer(8);
    w.ContinueForm->setWindowTitle("Delayed");
    const auto helpWindow = [] {
        OpenHelp(105);
        return HelpWindow();
    };
    // The windows, shown as they open.
    struct WindowCase {
        const char* name;
        std::function<QWidget*()> open;
        const char* caption;
    };
    const auto asIs = [](QWidget* win) { return [win] { return win; }; };
    const auto flash = [&w](const char* text) {
        return [&w, text] {
            w.FlashForm->Flash(text);
            return static_cast<QWidget*>(w.FlashForm);
        };
    };
    const WindowCase windowCases[] = {
        {"DlgAutodeal", asIs(w.DlgAutodeal), "AutoDeal Settings"},
        {"ReportWins", asIs(w.ReportWins), "Wins and Stays"},
        {"DlgNamesAndStakes", asIs(w.DlgNamesAndStakes), "Names, Stakes, and Who's In"},
        {"DlgSetBets", asIs(w.DlgSetBets), "Set Betting Limits"},
        {"DlgActionControl", asIs(w.DlgActionControl), "Action Control"},
        {"DlgMachineInfo", asIs(w.DlgMachineInfo), "Machine Info"},
        {"ReportLastCard", asIs(w.ReportLastCard), "Last-Card Details"},
        {"ReportExtended", asIs(w.ReportExtended), "Extended Reports"},
        {"HoleCardClasses", asIs(w.HoleCardClasses), "Hole-card Classes"},
        {"DlgReportStandards", asIs(w.DlgReportStandards), "Report Standards"},
        {"DealForm", asIs(w.DealForm), "Deal"},
        {"DlgRigTheGame", asIs(w.DlgRigTheGame), "Rig the Game"},
        {"ReportTies", asIs(w.ReportTies), "Tied Hands - Last Card"},
        {"AutoDealForm", asIs(w.AutoDealForm), "AutoDeal"},
        {"PokerCalc", asIs(w.PokerCalc), "Poker Calculator"},
        {"CardDeck", asIs(w.CardDeck), "Card Deck"},
        {"YourBet", asIs(w.YourBet), "Your bet"},
        {"YourLimitBet", asIs(w.YourLimitBet), "Your bet"},
        {"TexasSetup", asIs(w.TexasSetup), "Strategies"},
        {"AboutBox", asIs(w.AboutBox), "About"},
        {"ContinueForm", asIs(w.ContinueForm), "Delayed"},
        {"HelpWindow", helpWindow, "CV Texas Holdem Help - Strategies"},
        {"FlashForm-short", flash("Check"), "Notice"},
        {"FlashForm-new-deck", flash("New deck in play!"), "Notice"},
    };
    for (const WindowCase& c : windowCases) {
        SCOPED_TRACE(c.name);
        QWidget* win = c.open();
        ASSERT_NE(win, nullptr);
        ShowPainted(win, 3000);
        if (!win->testAttribute(Qt::WA_ShowWithoutActivating)) {
            win->activateWindow();
            EXPECT_TRUE(WaitFor([&] { return Ready(win); }));
        }
        EXPECT_EQ(win->windowTitle(), c.caption);
        EXPECT_TRUE(CaptionWhole(win, QString("caption-%1").arg(c.name)));
        win->hide();
        Settle(100);
    }

    // The message boxes, each with the shortest text the program gives it,
    // and the file dialogs.
    struct BoxCase {
        const char* name;
        std::function<void()> ask;
        const char* caption;
    };
    const BoxCase boxCases[] = {
        {"ShowError", [&m] { m.ShowError("Deal first!"); }, "Error"},
        {"ShowNotice", [&m] { m.ShowNotice("New deck in play!"); }, "Notice"},
        {"AskYesNo", [&m] { AskYesNo(m, "Stop?"); }, "Yes or No"},
        {"AskYesNoEsc", [&m] { AskYesNoEsc(m, "Save GAME.PKR before quitting?"); }, "Yes or No"},
        {"Confirm", [&m] { m.Confirm("Accept changes and clear reports?"); }, "Confirm"},
        {"MessageBoxYesNo", [&m] { m.MessageBoxYesNo("Clear all reports?", "Reports"); },
         "Reports"},
        {"MessageBoxYesNo-classes",
         [&m] { m.MessageBoxYesNo("Clear all classes--are you sure?", "Hole-cardClasses"); },
         "Hole-cardClasses"},
        {"MessageBoxYesNoCancel",
         [&m] { m.MessageBoxYesNoCancel("Save GAME.PKR before quitting?", "Yes or No"); },
         "Yes or No"},
        {"ErrorDlg", [&m] { m.ErrorDlg("Extended reports are off"); }, "Error"},
        {"Information", [&m] { m.Information("Finish the hand first!"); }, "Information"},
        {"TimedMessage-long", [this] { program->tableScreen().TimedMessage("Check", 10000); },
         "Notice"},
        {"OpenDialog",
         [this] {
             pv().StateModified = 0;
             form().LoadaState1Click();
         },
         "Open a Game"},
        {"SaveAsDialog", [this] { form().SaveTheStateAsClick(); }, "Save the Game"},
    };
    for (const BoxCase& c : boxCases) {
        SCOPED_TRACE(c.name);
        bool checked = false;
        QTimer::singleShot(0, [&] {
            QWidget* box = nullptr;
            WaitFor([&] { return (box = QApplication::activeModalWidget()) && Ready(box); });
            if (box) {
                EXPECT_EQ(box->windowTitle(), c.caption);
                // Its title bar on the screen, where the box was placed.
                EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(OuterFrame(box)));
                EXPECT_TRUE(CaptionWhole(box, QString("caption-box-%1").arg(c.name)));
                checked = true;
            }
            // Never left open, whatever happened.
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->done(0);
        });
        c.ask();
        EXPECT_TRUE(checked) << "no box came up";
        Settle(100);
    }
}

// ---- Help from a modal window ----------------------------------------------------

class ModalHelpTest : public DesktopTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ModalHelpTest, HelpFromAModalWindowComesAboveItAndTakesAClick) {
    answerBoxes();
    SetUpTable({.computers = true});
    QDialog* modal = nullptr;
    if (std::strcmp(GetParam(), "AutoDealSettings") == 0) {
        modal = windows().DlgAutodeal;
    } else {
        pv().PotOpen = 1;
        windows().YourBet->SetPlayer(8);
        modal = windows().YourBet;
    }
    bool opened = false, above = false, clicked = false;
    QTimer::singleShot(0, [&] {
        if (WaitFor([&] { return Ready(modal); }) && Xdotool({"key", "F1"})) {
            QWidget* help = HelpWindow();
            opened = WaitFor([&] { return help = HelpWindow(), help && Ready(help); });
            if (opened) {
                // Over the modal window, so that the two overlap.
                PlaceFrame(help, FramePosition(modal) + QPoint(30, 30));
                Settle(500);
                const QImage screen = GrabScreen();
                screen.copy(OuterFrame(help).united(OuterFrame(modal)))
                    .save(DesktopShotPath(QString("help-over-%1").arg(GetParam())));
                const QRect overlap = help->geometry().intersected(OuterFrame(modal));
                const QImage own = help->grab().toImage().copy(
                    QRect(overlap.topLeft() - help->geometry().topLeft(), overlap.size()));
                above = !overlap.isEmpty() && SameShare(screen, overlap, own) > 0.9;
                auto* tree = help->findChild<QTreeWidget*>();
                QTreeWidgetItem* item =
                    tree->topLevelItem(tree->currentItem() == tree->topLevelItem(3) ? 4 : 3);
                const QPoint at =
                    tree->viewport()->mapToGlobal(tree->visualItemRect(item).center());
                Xdotool(
                    {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
                clicked = WaitFor([&] { return tree->currentItem() == item; }, 3000);
                help->hide();
            }
        }
        modal->reject();
    });
    modal->exec();
    EXPECT_TRUE(opened) << "F1 opened no help";
    EXPECT_TRUE(above) << "the help is not above the modal window";
    EXPECT_TRUE(clicked) << "the help took no click";
}

INSTANTIATE_TEST_SUITE_P(Windows, ModalHelpTest,
                         ::testing::Values("AutoDealSettings", "NoLimitPad"), ParamName);

// ---- The window in use is in front ------------------------------------------------

// The share of the window's client area that the screen shows as the window
// draws it; 1 when nothing lies over it. over must overlap the window's
// frame, or covering could not show.
double ShownShare(QWidget* w, QWidget* over, const QString& shot) {
    Settle(500);
    const QRect frame = OuterFrame(w), cover = OuterFrame(over);
    EXPECT_TRUE(frame.intersects(cover)) << over->objectName().toStdString() << " does not overlap "
                                         << w->objectName().toStdString();
    const QImage screen = GrabScreen();
    screen.copy(frame.united(cover)).save(DesktopShotPath(shot));
    return SameShare(screen, w->geometry(), w->grab().toImage());
}

// Moves the window's frame so that it lies over the middle of target's.
void PlaceOver(QWidget* w, QWidget* target) {
    const QRect t = OuterFrame(target);
    PlaceFrame(w, t.center() - QPoint(w->width() / 2, w->height() / 2));
    WaitFor([&] { return OuterFrame(w).intersects(t); }, 2000);
}

class InFrontTest : public DesktopTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        // A caret that blinks would differ between the screen and a grab.
        QApplication::setCursorFlashTime(0);
        answerBoxes();
        SetUpTable({.computers = true});
        ASSERT_NO_FATAL_FAILURE(AllTalliesOn(program->table()));
    }
    void TearDown() override {
        QApplication::setCursorFlashTime(1000);
        DesktopTest::TearDown();
    }
};

// The calculator and the reports that a pad's menu opens come above the pad.
class PadMenuTest : public InFrontTest {};

TEST_P(PadMenuTest, WhatThePadsMenuOpensIsAboveThePad) {
    pv().AutoPlay[8] = 0;
    pv().CurrentSeat = 8;
    pv().PotOpen = 1;
    pv().ToCall[8] = Money(20);
    BetPadBase* pad = windows().YourBet;
    QDialog* opened = std::strcmp(GetParam(), "PokerCalculator1") == 0
                          ? static_cast<QDialog*>(windows().PokerCalc)
                          : static_cast<QDialog*>(windows().ReportWins);
    pad->SetPlayer(8);
    double share = 0;
    QTimer::singleShot(0, [&] {
        if (WaitFor([&] { return Ready(pad); })) {
            QTimer::singleShot(0, [&] {
                if (WaitFor([&] { return Ready(opened); })) {
                    PlaceOver(pad, opened);
                    share = ShownShare(opened, pad, QString("in-front-pad-%1").arg(GetParam()));
                }
                opened->reject();
            });
            pad->findChild<QAction*>(GetParam())->trigger();
            // Back above the main window once the window closes.
            Settle(300);
            EXPECT_EQ(ShownShare(pad, &form(), "in-front-pad-after"), 1.0);
        }
        pad->reject();
    });
    pad->exec();
    EXPECT_EQ(share, 1.0) << "the pad covers the window its menu opened";
}

INSTANTIATE_TEST_SUITE_P(Menu, PadMenuTest, ::testing::Values("PokerCalculator1", "WinsandStays1"),
                         ParamName);

// Dialogs, reports and help opened while the Deal window is up come above
// it; it is above the main window again once they close.
class DealWindowTest : public InFrontTest {};

TEST_P(DealWindowTest, WhatTheUserOpensIsAboveTheDealWindow) {
    const QString name = GetParam();
    TDealForm* deal = windows().DealForm;
    deal->show();
    PlaceFrame(deal, {350, 483});
    ASSERT_TRUE(activateMain());
    ASSERT_TRUE(WaitFor([&] { return deal->windowHandle()->isExposed(); }));
    const bool help = name == "Help";
    QDialog* opened = nullptr;
    void (TPokerForm::*command)() = nullptr;
    if (name == "DlgSetBets" || help) {
        opened = windows().DlgSetBets;
        command = &TPokerForm::Bettinglimits1Click;
    } else if (name == "DlgActionControl") {
        opened = windows().DlgActionControl;
        command = &TPokerForm::Actioncontrol1Click;
    } else if (name == "DlgNamesAndStakes") {
        opened = windows().DlgNamesAndStakes;
        command = &TPokerForm::Namesandstakes2Click;
    } else if (name == "ReportWins") {
        opened = windows().ReportWins;
        command = &TPokerForm::WinsandStays1Click;
    } else {
        opened = windows().DlgRigTheGame;
        command = &TPokerForm::Rigthegame1Click;
    }
    double share = 0;
    QTimer::singleShot(0, [&] {
        if (WaitFor([&] { return Ready(opened); })) {
            QWidget* front = opened;
            if (help) {
                Xdotool({"key", "F1"});
                WaitFor([&] { return (front = HelpWindow()) && Ready(front); });
            }
            // Where the window does not meet the Deal window at its design
            // position, it is put where that lies.
            if (front && !OuterFrame(front).intersects(OuterFrame(deal))) PlaceOver(front, deal);
            if (front) share = ShownShare(front, deal, "in-front-deal-" + name);
            if (help && front) front->hide();
        }
        opened->reject();
    });
    (form().*command)();
    EXPECT_EQ(share, 1.0) << "the Deal window covers " << name.toStdString();
    Settle(300);
    EXPECT_EQ(ShownShare(deal, &form(), "in-front-deal-after"), 1.0)
        << "the Deal window is not above the main window";
    deal->hide();
}

INSTANTIATE_TEST_SUITE_P(Windows, DealWindowTest,
                         ::testing::Values("DlgSetBets", "DlgActionControl", "DlgNamesAndStakes",
                                           "ReportWins", "DlgRigTheGame", "Help"),
                         ParamName);

// ---- Cancel cancels ---------------------------------------------------------------

// A field that fails its check (a card used twice, a pattern out of order)
// holds the dialog at neither Cancel, Esc nor the close box: each closes it
// at the first press, shows no message and stores nothing.
class RigCancelTest : public DesktopTest,
                      public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(RigCancelTest, ClosesAtTheFirstPressWithABadFieldTyped) {
    const char* const fieldName = GetParam().first;
    const char* const closeBy = GetParam().second;
    answerBoxes();
    SetUpTable({.computers = true});
    pv().RigRecord.RiggedHole[1][1] = MakeCard(14, kHearts);
    pv().RiggedGame = 1;
    const TRigRecord before = pv().RigRecord;
    TDlgRigTheGame* d = windows().DlgRigTheGame;
    const bool card = std::strcmp(fieldName, "P2C1") == 0;
    bool typed = false, closed = false;
    QTimer::singleShot(0, [&] {
        if (WaitFor([&] { return Ready(d); })) {
            d->OvcNotebook1->setCurrentIndex(card ? 1 : 2);
            auto* field = d->findChild<EntryField*>(fieldName);
            const auto clickOn = [](QWidget* w) {
                const QPoint at = w->mapToGlobal(w->rect().center());
                return Xdotool(
                    {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
            };
            Settle(200);
            clickOn(field);
            WaitFor([&] { return field->hasFocus(); }, 2000);
            Xdotool({"type", card ? "AH" : "KA"});
            typed = WaitFor([&] { return field->text() == (card ? "AH" : "KA"); }, 2000);
            if (std::strcmp(closeBy, "Cancel") == 0)
                clickOn(d->CancelBtn);
            else
                Xdotool({"key", closeBy});
            closed = WaitFor([&] { return !d->isVisible(); }, 3000);
        }
        // Never left open, whatever happened.
        if (d->isVisible()) d->done(QDialog::Rejected);
    });
    form().Rigthegame1Click();
    EXPECT_TRUE(typed);
    EXPECT_TRUE(closed) << "the dialog stayed open";
    EXPECT_TRUE(shown.empty()) << shown.front().text;
    EXPECT_EQ(pv().RigRecord, before);
    EXPECT_EQ(pv().RiggedGame, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RigCancelTest,
    ::testing::Values(std::pair{"P2C1", "Cancel"}, std::pair{"efKinds1", "Cancel"},
                      std::pair{"P2C1", "Escape"}, std::pair{"efKinds1", "alt+F4"}),
    [](const auto& p) {
        return std::string(p.param.first) + "_" +
               (std::strcmp(p.param.second, "alt+F4") == 0 ? "CloseBox" : p.param.second);
    });

// ---- Closing the main window -----------------------------------------------------

TEST_F(DesktopTest, ClosingTheMainWindowWithHelpOpenEndsTheProgram) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess holdem;
    holdem.setWorkingDirectory(dir.path());
    holdem.start(HOLDEM_PROGRAM, {});
    ASSERT_TRUE(holdem.waitForStarted(10000));
    const QString pid = QString::number(holdem.processId());
    // Finds the program's window by its caption, brings it to the front and
    // types the keys (whose window may be gone when xdotool looks again).
    const auto found = [&pid](const QString& caption) {
        // A search can fail while the program's windows come and go: asked again.
        return WaitFor(
            [&] {
                return Xdotool(
                    {"search", "--all", "--onlyvisible", "--pid", pid, "--name", caption}, 5000);
            },
            20000);
    };
    const auto typeOn = [&](const QString& caption, const QString& keys) {
        if (!found(caption)) return false;
        Xdotool({"search", "--all", "--onlyvisible", "--pid", pid, "--name", caption,
                 "windowactivate", "--sync", "key", keys});
        return true;
    };
    // The first start finds no saved game: its error box, then the defaults.
    ASSERT_TRUE(typeOn("^Error$", "Return"));
    ASSERT_TRUE(typeOn("^Corvale Series Texas Holdem$", "F1"));
    ASSERT_TRUE(found("^CV Texas Holdem Help - The table$"));
    ASSERT_TRUE(typeOn("^Corvale Series Texas Holdem$", "alt+F4"));
    // xdotool stops at the window it closed, before it lets the keys go.
    Xdotool({"keyup", "alt", "F4"});
    const bool ended = holdem.waitForFinished(10000);
    if (!ended) holdem.kill();
    EXPECT_TRUE(ended) << "the program still runs with its main window closed";
}

// ---- Enter that closes a dialog --------------------------------------------------

class EnterClosesTest : public DesktopTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(EnterClosesTest, EnterThatClosesADialogDealsNoHand) {
    SetUpTable({.computers = true, .noDelays = true});
    program->windows().DealForm->hide();
    ASSERT_TRUE(activateMain());
    const std::int32_t hands = pv().TotalHands;
    bool pressed = false;
    QTimer::singleShot(0, [&] {
        QWidget* modal = nullptr;
        WaitFor([&] {
            return modal = QApplication::activeModalWidget(),
                   modal && modal->windowHandle() && modal->windowHandle()->isExposed();
        });
        if (modal) {
            modal->activateWindow();
            WaitFor([&] { return modal->isActiveWindow(); });
        }
        // The key goes down on the dialog and comes up once it is gone.
        pressed = modal && modal->isActiveWindow() && Xdotool({"keydown", "Return"});
        QTimer::singleShot(400, [] { Xdotool({"keyup", "Return"}); });
        // Never left open, whatever happened.
        QTimer::singleShot(8000, [] {
            if (QWidget* open = QApplication::activeModalWidget()) open->close();
        });
    });
    form().action(GetParam())->trigger();
    Settle(1500);
    EXPECT_TRUE(pressed);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(pv().TotalHands, hands) << "the release of Enter dealt a hand";
    // Enter typed on the table still deals.
    ASSERT_TRUE(activateMain());
    Xdotool({"key", "Return"});
    EXPECT_TRUE(WaitFor([&] { return pv().TotalHands == hands + 1; }));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, EnterClosesTest,
                         ::testing::Values("Machineinfo1", "autodealSettings1", "HelpontheWeb1"),
                         ParamName);

// ---- Alt+H -------------------------------------------------------------------------

TEST_F(DesktopTest, AltHHuntsTheRabbitAndShowsTheHoleCardsReport) {
    answerBoxes();
    SetUpTable({.computers = true});
    // A hand that ended on the flop.
    pv().TotalHands = pv().LastReplayHand + 1;
    pv().CardsDealt = 5;
    ASSERT_TRUE(activateMain());
    Xdotool({"key", "alt+h"});
    EXPECT_TRUE(WaitFor([&] {
        return form().BoardCardBox(4)->tag() && form().BoardCardBox(5)->tag();
    })) << "Alt+H hunted no rabbit";
    EXPECT_TRUE(shown.empty());

    ASSERT_NO_FATAL_FAILURE(AllTalliesOn(program->table()));
    pv().ExtMode = 3;
    TReportExtended* ext = windows().ReportExtended;
    bool holeCards = false;
    QTimer::singleShot(0, [&] {
        if (WaitFor([&] { return Ready(ext); }) && Xdotool({"key", "alt+h"}))
            holeCards = WaitFor([&] { return pv().ExtMode == 0; }, 3000);
        ext->reject();
    });
    form().Extendedreports1Click();
    EXPECT_TRUE(holeCards) << "Alt+H did not switch the extended reports to hole cards";
}

// What Qt writes while it lives (such as "Ambiguous shortcut overload").
class QtWarnings {
public:
    QtWarnings() : previous_(qInstallMessageHandler(&QtWarnings::note)) { texts().clear(); }
    ~QtWarnings() { qInstallMessageHandler(previous_); }
    QString all() const { return texts().join("\n"); }

private:
    static QStringList& texts() {
        static QStringList t;
        return t;
    }
    static void note(QtMsgType, const QMessageLogContext&, const QString& m) { texts() << m; }
    QtMessageHandler previous_;
};

// Closes the modal windows that open meanwhile and notes their names.
class ModalCloser {
public:
    ModalCloser() {
        timer_.callOnTimeout([this] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                closed << modal->objectName();
                modal->reject();
            }
        });
        timer_.start(50);
    }
    QStringList closed;

private:
    QTimer timer_;
};

TEST_F(DesktopTest, MenuKeysWorkFromTheDealWindowAsFromTheMainWindow) {
    answerBoxes();
    SetUpTable({.computers = true});
    // A hand that ended on the flop.
    pv().TotalHands = pv().LastReplayHand + 1;
    pv().CardsDealt = 5;
    const std::uint8_t names = pv().ShowNames;
    TDealForm* deal = windows().DealForm;
    deal->show();
    PlaceFrame(deal, {350, 483});
    ModalCloser modals;
    const QtWarnings warnings;
    struct Case {
        const char* key;
        std::function<bool()> done;
    };
    const Case cases[] = {
        {"alt+h", [&] { return form().BoardCardBox(4)->tag() && form().BoardCardBox(5)->tag(); }},
        {"alt+n", [&] { return pv().ShowNames != names; }},
        {"F5", [&] { return modals.closed.contains("ReportWins"); }},
        {"ctrl+F7", [&] { return modals.closed.contains("DlgSetBets"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        deal->activateWindow();
        ASSERT_TRUE(WaitFor([&] { return Ready(deal) && deal->dealButton()->hasFocus(); }));
        Xdotool({"key", c.key});
        EXPECT_TRUE(WaitFor(c.done, 3000)) << "the key did nothing from the Deal window";
    }
    EXPECT_FALSE(warnings.all().contains("Ambiguous")) << warnings.all().toStdString();
    EXPECT_TRUE(shown.empty());
    deal->hide();
}

// ---- One key, one command, after a dialog opened and closed by keys --------------

// A dialog opened by its menu's keys and closed by a key, in a window whose
// Alt+H runs a command while a menu title of that window or the main
// window's has the letter H too.
struct KeyedDialog {
    const char* name;    // the case's name
    const char* window;  // typed in: "main", "deal" (the Deal window) or "ext" (Extended Reports)
    QStringList open;    // the keys that open it, one xdotool key each
    const char* dialog;  // its object name
    const char* close;   // the key that closes it
};

void PrintTo(const KeyedDialog& c, std::ostream* os) { *os << c.name; }

class KeyedDialogTest : public DesktopTest, public ::testing::WithParamInterface<KeyedDialog> {
protected:
    // Opens and closes the dialog by keys, then presses Alt+H twice: each
    // press runs command once and opens no menu.
    void openCloseThenAltH(QWidget* typedIn, QAction* command) {
        const KeyedDialog& c = GetParam();
        typedIn->activateWindow();
        ASSERT_TRUE(WaitFor([&] { return Ready(typedIn); }));
        bool opened = false, closed = false;
        QTimer::singleShot(0, [&] {
            for (const QString& k : c.open) {
                Xdotool({"key", k});
                Settle(150);
            }
        });
        QTimer watch;
        watch.callOnTimeout([&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (opened || !modal || modal->objectName() != c.dialog || !Ready(modal)) return;
            opened = true;
            watch.stop();
            Settle(200);
            Xdotool({"key", c.close});
            closed = WaitFor([&] { return !modal->isVisible(); }, 3000);
            if (modal->isVisible()) modal->close();
        });
        watch.start(50);
        ASSERT_TRUE(WaitFor([&] { return closed; }, 8000))
            << c.dialog << (opened ? " stayed open" : " did not open");
        Settle(300);
        // No menu bar is left with the focus, to take letters for its menus.
        for (QWidget* w : {typedIn, static_cast<QWidget*>(&form())})
            EXPECT_FALSE(qobject_cast<QMenuBar*>(w->focusWidget()))
                << w->objectName().toStdString() << "'s menu bar kept the focus";

        int runs = 0;
        const auto counted = QObject::connect(command, &QAction::triggered, [&] { ++runs; });
        for (int press = 1; press <= 2; ++press) {
            SCOPED_TRACE(press);
            Xdotool({"key", "alt+h"});
            EXPECT_TRUE(WaitFor([&] { return runs == press; }, 3000)) << "Alt+H ran nothing";
            Settle(400);
            EXPECT_EQ(runs, press);
            QWidget* menu = QApplication::activePopupWidget();
            EXPECT_EQ(menu, nullptr) << "a menu opened";
            if (menu) menu->close();
        }
        QObject::disconnect(counted);
    }
};

TEST_P(KeyedDialogTest, AltHThenRunsItsCommandOnceAndOpensNoMenu) {
    const KeyedDialog& c = GetParam();
    answerBoxes();
    SetUpTable({.computers = true});
    // A hand that ended on the flop: each Alt+H hunts.
    pv().TotalHands = pv().LastReplayHand + 1;
    pv().CardsDealt = 5;
    TDealForm* deal = windows().DealForm;
    deal->hide();
    if (std::strcmp(c.window, "main") == 0) {
        openCloseThenAltH(&form(), form().action("rabbitHunt1"));
    } else if (std::strcmp(c.window, "deal") == 0) {
        deal->show();
        PlaceFrame(deal, {350, 483});
        openCloseThenAltH(deal, form().action("rabbitHunt1"));
        deal->hide();
    } else {
        ASSERT_NO_FATAL_FAILURE(AllTalliesOn(program->table()));
        TReportExtended* ext = windows().ReportExtended;
        QTimer::singleShot(0, [&] {
            if (WaitFor([&] { return Ready(ext); }))
                openCloseThenAltH(ext, ext->findChild<QAction*>("Holecards1"));
            ext->reject();
        });
        form().Extendedreports1Click();
    }
    EXPECT_TRUE(shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, KeyedDialogTest,
    ::testing::Values(
        KeyedDialog{"RigFromDeal", "deal", {"alt+t", "r"}, "DlgRigTheGame", "Return"},
        KeyedDialog{"ActionControlFromDeal", "deal", {"ctrl+F4"}, "DlgActionControl", "Escape"},
        KeyedDialog{"NamesFromDeal", "deal", {"alt+s", "n"}, "DlgNamesAndStakes", "Escape"},
        KeyedDialog{"AutoDealSettingsFromDeal", "deal", {"alt+p", "s"}, "DlgAutodeal", "Return"},
        KeyedDialog{"StandardsFromDeal", "deal", {"alt+r", "s"}, "DlgReportStandards", "Escape"},
        KeyedDialog{"MachineInfoFromDeal", "deal", {"alt+r", "i"}, "DlgMachineInfo", "Return"},
        KeyedDialog{"RigFromMain", "main", {"alt+t", "r"}, "DlgRigTheGame", "Return"},
        KeyedDialog{"BettingLimitsFromMain", "main", {"alt+t", "b"}, "DlgSetBets", "Escape"},
        KeyedDialog{"ClassesFromMain", "main", {"alt+r", "o"}, "HoleCardClasses", "Escape"},
        KeyedDialog{"WinsAndStaysFromMain", "main", {"F5"}, "ReportWins", "Escape"},
        KeyedDialog{"TiesFromExtendedReports", "ext", {"alt+t"}, "ReportTies", "Escape"}),
    [](const auto& p) { return std::string(p.param.name); });

// ---- Geometry ----------------------------------------------------------------------

class GeometryTest : public DesktopTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { StartOn(GetParam()); }
};

TEST_P(GeometryTest, WindowsSitWhereTheirDesignPutsThem) {
    answerBoxes();
    SetUpTable({.computers = true});
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The main window's bounds are its outer frame.
    EXPECT_EQ(OuterFrame(&form()), QRect(0, 0, screen.width(), std::min(screen.height(), 530)));

    ProgramWindows& w = windows();
    const std::vector<QWidget*> centredWindows = {
        w.AutoDealForm,  w.ContinueForm,      w.AboutBox,        w.PokerCalc,
        w.DlgAutodeal,   w.DlgNamesAndStakes, w.DlgSetBets,      w.DlgActionControl,
        w.DlgRigTheGame, w.ReportExtended,    w.HoleCardClasses, w.DlgReportStandards,
        w.TexasSetup};
    for (QWidget* win : centredWindows) {
        SCOPED_TRACE(win->objectName().toStdString());
        QRect first;
        for (int showing = 0; showing < 2; ++showing) {
            ShowPainted(win, 3000);
            // The window manager frames the window, then it is put in place.
            const auto centred = [&] {
                const QRect f = OuterFrame(win);
                return f.width() > win->width() &&
                       std::abs(f.center().x() - screen.center().x()) <= 1 &&
                       std::abs(f.center().y() - screen.center().y()) <= 1;
            };
            EXPECT_TRUE(WaitFor(centred, 3000))
                << "not centred on the screen: frame at " << OuterFrame(win).x() << ","
                << OuterFrame(win).y();
            const QRect frame = OuterFrame(win);
            if (showing == 0)
                first = frame;
            else
                EXPECT_EQ(frame, first) << "it reopened elsewhere";
            win->hide();
            Settle(100);
        }
    }
    // No minimise or maximise button on the small windows and the pads.
    for (QWidget* win : std::vector<QWidget*>{w.DealForm, w.FlashForm, w.ContinueForm, w.YourBet,
                                              w.YourLimitBet}) {
        SCOPED_TRACE(win->objectName().toStdString());
        EXPECT_FALSE(win->windowFlags() &
                     (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(win->windowFlags() & Qt::CustomizeWindowHint);
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, GeometryTest, ::testing::Values("800x600", "1280x1024"),
                         ParamName);

// ---- Whole content at the opening size -------------------------------------------

// The rows of the screen's area r with some dark pixel (text), counted in
// bands of touching rows: the lines of text the area shows.
int TextLines(const QImage& screen, const QRect& r) {
    int lines = 0;
    bool inLine = false;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        bool ink = false;
        for (int x = r.left(); x <= r.right() && !ink; ++x) ink = qGray(screen.pixel(x, y)) < 96;
        if (ink && !inLine) ++lines;
        inLine = ink;
    }
    return lines;
}

// A pair, a flush draw and a straight draw: four draw lines in sight, each
// as the label draws it.
TEST_F(DesktopTest, CalculatorShowsEveryDrawLine) {
    SetUpTable({.computers = true});
    for (int s : AllSeats()) pv().Playing[s] = pv().InHand[s] = 0;
    pv().Playing[8] = pv().InHand[8] = 1;
    pv().CurrentSeat = 8;
    pv().SeatCards[8] = {};
    pv().Board = {};
    const std::vector<TCardRec> cards = cardtext::Cards("9h 8h 9c 7h 6h");
    for (std::size_t i = 0; i < cards.size(); ++i) {
        TCardRec c = cards[i];
        if (i >= 2) {
            c.OnBoard = 1;
            pv().Board[static_cast<int>(i) - 1] = c;
        }
        pv().SeatCards[8][static_cast<int>(i) + 1] = c;
    }
    pv().CardsDealt = 5;
    SetStreet(pv());
    EvaluateSeat(pv(), 8);
    EvaluateBoard(pv());
    TPokerCalc* calc = windows().PokerCalc;
    ShowPainted(calc, 3000);
    ASSERT_TRUE(WaitFor([&] { return calc->windowHandle()->isExposed(); }));
    Settle(300);
    const QImage screen = GrabScreen();
    screen.copy(OuterFrame(calc)).save(DesktopShotPath("calculator-draw-lines"));
    QLabel* draws = calc->line(3);
    ASSERT_EQ(draws->text().count('\n'), 3) << draws->text().toStdString();
    const QRect onScreen(draws->mapToGlobal(QPoint(0, 0)), draws->size());
    EXPECT_TRUE(calc->geometry().contains(onScreen));
    EXPECT_EQ(SameShare(screen, onScreen, draws->grab().toImage()), 1.0);
    EXPECT_EQ(TextLines(screen, onScreen), 4) << "the draw label shows not every line";
    calc->hide();
}

// The Tied Hands window: its last column and its Totals row in sight.
TEST_F(DesktopTest, TiedHandsShowsItsWholeGrid) {
    answerBoxes();
    SetUpTable({.computers = true});
    ASSERT_NO_FATAL_FAILURE(AllTalliesOn(program->table()));
    TReportTies* ties = windows().ReportTies;
    ShowPainted(ties, 3000);
    ASSERT_TRUE(WaitFor([&] { return ties->windowHandle()->isExposed(); }));
    Settle(300);
    const QImage screen = GrabScreen();
    screen.copy(OuterFrame(ties)).save(DesktopShotPath("tied-hands"));
    StringGrid* grid = ties->grid();
    const int lastCol = grid->columnCount() - 1, lastRow = grid->rowCount() - 1;
    EXPECT_EQ(grid->cellText(0, lastRow), "Totals...");
    EXPECT_EQ(grid->cellText(lastCol, 0), "Tied 4");
    for (const QPoint cell : {QPoint(lastCol, 0), QPoint(0, lastRow), QPoint(lastCol, lastRow)}) {
        SCOPED_TRACE(QString("cell %1,%2").arg(cell.x()).arg(cell.y()).toStdString());
        const QRect r = grid->visualRect(grid->model()->index(cell.y(), cell.x()));
        ASSERT_TRUE(grid->viewport()->rect().contains(r)) << "out of sight";
        const QRect onScreen(grid->viewport()->mapToGlobal(r.topLeft()), r.size());
        EXPECT_EQ(SameShare(screen, onScreen, grid->viewport()->grab(r).toImage()), 1.0);
    }
    ties->hide();
}

// The report grids at their opening size: every heading (the fixed row's
// and the fixed column's texts) has its column's room and is in sight, with
// names as long as the Names window takes.
TEST_F(DesktopTest, ReportGridsShowTheirHeadingsWhole) {
    answerBoxes();
    SetUpTable({.computers = true});
    ASSERT_NO_FATAL_FAILURE(AllTalliesOn(program->table()));
    pv().PlayerName[3] = "MARGARET WEXFORD";
    pv().PlayerName[7] = "William Woodward";
    pv().ExtPlayer = pv().LastCardPlayer = 3;
    ProgramWindows& w = windows();
    for (ReportWindow* report : std::vector<ReportWindow*>{w.ReportWins, w.ReportLastCard,
                                                           w.ReportExtended, w.ReportTies}) {
        SCOPED_TRACE(report->objectName().toStdString());
        ShowPainted(report, 3000);
        ASSERT_TRUE(WaitFor([&] { return report->windowHandle()->isExposed(); }));
        Settle(300);
        GrabScreen()
            .copy(OuterFrame(report))
            .save(DesktopShotPath("headings-" + report->objectName()));
        StringGrid* grid = report->grid();
        const QFontMetrics metrics(grid->font());
        std::vector<QPoint> headings;
        for (int c = 1; c < grid->columnCount(); ++c) headings.emplace_back(c, 0);
        for (int r = 1; r < grid->rowCount(); ++r) headings.emplace_back(0, r);
        for (const QPoint cell : headings) {
            const QString text = grid->cellText(cell.x(), cell.y());
            SCOPED_TRACE(text.toStdString());
            const QRect r = grid->visualRect(grid->model()->index(cell.y(), cell.x()));
            EXPECT_TRUE(grid->viewport()->rect().contains(r)) << "out of sight";
            // The text starts 2 pixels in and keeps 2 clear of the next cell.
            EXPECT_LE(metrics.horizontalAdvance(text) + 4, r.width()) << "cut by the next cell";
        }
        report->hide();
        Settle(100);
    }
}

// ---- F8 and "Stop?" ----------------------------------------------------------------

// Counts the presses of a key that reach a window, and those of them that
// are the repeats of a key held down.
class KeyPresses : public QObject {
public:
    KeyPresses(QWidget* window, int key) : window_(window), key_(key) {
        qApp->installEventFilter(this);
    }
    int presses = 0, repeats = 0;
    bool eventFilter(QObject* watched, QEvent* e) override {
        auto* w = qobject_cast<QWidget*>(watched);
        if (e->type() == QEvent::KeyPress && w && w->window() == window_ &&
            static_cast<QKeyEvent*>(e)->key() == key_) {
            // A key event goes from the focus widget up to the window: count it once.
            if (w == QApplication::focusWidget() || !QApplication::focusWidget()) {
                ++presses;
                repeats += static_cast<QKeyEvent*>(e)->isAutoRepeat();
            }
        }
        return false;
    }

private:
    QWidget* window_;
    int key_;
};

// F8 typed on the main window runs AutoDeal as the menu item does: the run
// shows the view of Speedy AutoDeal, which stays as it was, though the key
// comes up on the AutoDeal window. F8 typed there switches the view, once
// for each press, held down or not.
TEST_F(DesktopTest, F8RunsAutoDealAsTheMenuAndSwitchesTheViewOncePerPress) {
    SetUpTable({.computers = true, .noDelays = true});
    windows().DealForm->hide();
    TAutoDealForm* autoDeal = windows().AutoDealForm;
    struct Case {
        const char* what;
        std::uint8_t speedy;
        bool heldUntilShown;  // the F8 of the main window comes up on the AutoDeal window
        int holdThere;        // milliseconds F8 is held down on the AutoDeal window; 0: not typed
        std::uint8_t after;   // SpeedyAutodeal once the run is over
    };
    const Case cases[] = {
        {"typed, not speedy", 0, false, 0, 0},
        {"held, not speedy", 0, true, 0, 0},
        {"held, speedy", 1, true, 0, 1},
        {"then typed on the AutoDeal window", 0, true, 100, 1},
        {"then held down on the AutoDeal window", 1, true, 1500, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pv().SpeedyAutodeal = c.speedy;
        pv().NumberToAutodeal = pv().TotalHands + 1000000;
        ASSERT_TRUE(activateMain());
        KeyPresses there(autoDeal, Qt::Key_F8);
        bool busy = false, ran = false;
        std::pair<int, int> view{-1, -1};  // SpeedyAutodeal, ShowTable once the run is under way
        QTimer step;
        step.callOnTimeout([&] {
            if (busy || !Ready(autoDeal)) return;
            busy = true;
            if (c.heldUntilShown) Xdotool({"keyup", "F8"});
            Settle(500);
            view = {pv().SpeedyAutodeal, pv().ShowTable};
            if (c.holdThere) {
                Xdotool({"keydown", "F8"});
                Settle(c.holdThere);
                Xdotool({"keyup", "F8"});
                Settle(500);
            }
            ran = true;
            autoDeal->cancelButton()->click();
            step.stop();
        });
        step.start(20);
        Xdotool({"keydown", "F8"});
        if (!c.heldUntilShown) Xdotool({"keyup", "F8"});
        EXPECT_TRUE(WaitFor([&] { return ran && !autoDeal->isVisible(); }, 30000));
        Xdotool({"keyup", "F8"});
        step.stop();
        EXPECT_EQ(view, std::make_pair(int(c.speedy), c.speedy ? 0 : 1))
            << "the run did not show the view of the option";
        EXPECT_EQ(pv().SpeedyAutodeal, c.after);
        if (c.holdThere > 1000) {
            EXPECT_GT(there.repeats, 0) << "the held key did not repeat";
        }
    }
}

// How the user answers "Stop?" and what asks it.
struct StopCase {
    const char* name;
    const char* ask;     // "Escape", or "right": a right click on the table
    const char* answer;  // keys for xdotool, or the button clicked: "No", "Yes"
    int asks;            // each a few turns after the box before has gone
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class StopTest : public DesktopTest, public ::testing::WithParamInterface<StopCase> {};

// "Stop?" asks once for each Esc or right click on the table during a
// computer player's turn, with the default delays. The key that answers
// comes up on the main window once the box is gone, and is no new Esc. No
// lets the hand go on as it would have gone; Yes ends it where it stands.
TEST_P(StopTest, StopAsksOncePerEscOrRightClick) {
    const StopCase& c = GetParam();
    const auto banks = [this] {
        std::vector<Money> out;
        for (int s : AllSeats()) out.push_back(pv().Stakes[s]);
        return out;
    };
    // The hand without a question, on a fresh table that deals the same
    // hand (the clock stands still).
    answerBoxes();
    SetUpTable({.computers = true, .noDelays = true});
    form().PlayHandFromUI();
    const std::vector<Money> unasked = banks();
    const int unaskedCards = pv().CardsDealt;
    program = std::make_unique<Program>(QSize(), &clock);
    SetUpTable({.computers = true});
    windows().DealForm->hide();
    ASSERT_TRUE(activateMain());
    const std::int32_t hands = pv().TotalHands;

    int asked = 0, boxes = 0, cardsAtBox = 0, turnsSinceBox = 0;
    bool busy = false;
    QPointer<QMessageBox> answered;
    const QPoint table = form().centralWidget()->mapToGlobal(QPoint(300, 200));
    QTimer step;
    step.callOnTimeout([&] {
        if (busy || !form().HandRunning()) return;
        busy = true;
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && box != answered && box->text() == "Stop?" &&
            WaitFor([&] { return Ready(box); }, 3000)) {
            answered = box;
            ++boxes;
            cardsAtBox = pv().CardsDealt;
            turnsSinceBox = 0;
            const QString answer = c.answer;
            if (answer == "No" || answer == "Yes") {
                QAbstractButton* b =
                    box->button(answer == "No" ? QMessageBox::No : QMessageBox::Yes);
                const QPoint at = b->mapToGlobal(b->rect().center());
                Xdotool(
                    {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
            } else if (answer.contains(' ')) {
                for (const QString& k : answer.split(' ')) Xdotool({"key", k});
            } else {
                // Held as a person holds a key: it comes up once the box is
                // gone, on the main window, while the hand goes on.
                Xdotool({"keydown", answer});
                WaitFor([&] { return !box->isVisible(); }, 3000);
                QProcess::startDetached("xdotool", {"sleep", "0.15", "keyup", answer});
            }
        } else if (!box && pv().HandActive && asked < c.asks && asked == boxes &&
                   (asked == 0 || ++turnsSinceBox >= 3)) {
            ++asked;
            if (QString(c.ask) == "right")
                Xdotool({"mousemove", QString::number(table.x()), QString::number(table.y()),
                         "click", "3"});
            else
                Xdotool({"key", c.ask});
        }
        busy = false;
    });
    step.start(30);
    Xdotool({"key", "Return"});
    EXPECT_TRUE(
        WaitFor([&] { return pv().TotalHands == hands + 1 && !form().HandRunning(); }, 60000));
    step.stop();
    Xdotool({"keyup", "Escape", "n", "space"});
    EXPECT_EQ(asked, c.asks);
    EXPECT_EQ(boxes, c.asks) << "\"Stop?\" asked without a new Esc or right click";
    EXPECT_EQ(pv().HandActive, 0);
    if (QString(c.answer) == "Yes") {
        EXPECT_EQ(pv().CardsDealt, cardsAtBox) << "the hand went on after Yes";
    } else {
        EXPECT_EQ(pv().CardsDealt, unaskedCards);
        EXPECT_EQ(banks(), unasked) << "the hand did not go on as it would have";
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, StopTest,
                         ::testing::Values(StopCase{"EscNoByEsc", "Escape", "Escape", 1},
                                           StopCase{"EscNoByN", "Escape", "n", 1},
                                           StopCase{"EscNoByTabAndSpace", "Escape", "Tab space", 1},
                                           StopCase{"EscNoByClick", "Escape", "No", 1},
                                           StopCase{"RightClickNoByEsc", "right", "Escape", 1},
                                           StopCase{"NewEscAfterNo", "Escape", "Escape", 2},
                                           StopCase{"EscYes", "Escape", "Yes", 1}),
                         [](const ::testing::TestParamInfo<StopCase>& p) {
                             return std::string(p.param.name);
                         });

// ---- Screenshots for review --------------------------------------------------------

TEST_F(DesktopTest, ScreenshotOfEveryWindow) {
    answerBoxes();
    SetUpTable({.computers = true, .noDelays = true});
    ASSERT_NO_FATAL_FAILURE(AllTalliesOn(program->table()));
    pv().RiggedGame = 1;
    pv().TurnAllUp = 1;
    form().PlayHandFromUI();
    program->tableScreen().ShowRigIndicator();
    Settle(300);
    const auto save = [](QWidget* win, const QString& name) {
        Settle(300);
        return GrabScreen().copy(OuterFrame(win)).save(DesktopShotPath(name));
    };
    EXPECT_TRUE(save(&form(), "PokerForm"));
    pv().EnlargePlayersInfo = 1;
    program->tableScreen().Relayout();
    form().RepaintTable();
    EXPECT_TRUE(save(&form(), "PokerForm-enlarged"));

    ProgramWindows& w = windows();
    const std::vector<QWidget*> windows = {
        w.DlgAutodeal,      w.ReportWins,         w.DlgNamesAndStakes, w.DlgSetBets,
        w.DlgActionControl, w.DlgMachineInfo,     w.ReportLastCard,    w.ReportExtended,
        w.HoleCardClasses,  w.DlgReportStandards, w.DealForm,          w.DlgRigTheGame,
        w.ReportTies,       w.AutoDealForm,       w.PokerCalc,         w.YourBet,
        w.YourLimitBet,     w.TexasSetup,         w.AboutBox,          w.ContinueForm};
    w.YourBet->SetPlayer(8);
    w.YourLimitBet->SetPlayer(8);
    for (QWidget* win : windows) {
        SCOPED_TRACE(win->objectName().toStdString());
        ShowPainted(win, 3000);
        EXPECT_TRUE(save(win, win->objectName()));
        win->hide();
    }
    w.FlashForm->Flash("New deck in play!");
    EXPECT_TRUE(save(w.FlashForm, "FlashForm"));
    w.FlashForm->hide();
    OpenHelp(1);
    QWidget* help = HelpWindow();
    ASSERT_TRUE(help && WaitFor([&] { return help->windowHandle()->isExposed(); }));
    EXPECT_TRUE(save(help, "HelpWindow"));
    help->hide();
}

}  // namespace

// A screenshot of the whole screen after a delay, for a test that is busy
// meanwhile: --grab FILE MILLISECONDS.
int GrabLater(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QThread::msleep(static_cast<unsigned long>(std::atoi(argv[3])));
    return GrabScreen().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--grab") == 0) return GrabLater(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
