// The settings dialogs: what they show, what OK stores with the derived
// flags, Cancel leaving the table unmarked, the fields' ranges, the machine
// information, and the AutoDeal command's "Clear all reports first".

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <sstream>

#include "engine/deck.h"
#include "engine/seats.h"
#include "game/defaults.h"
#include "ui/dialogs.h"
#include "ui/pokerform.h"
#include "ui/program.h"
#include "ui_support.h"

namespace {

// Each test starts from the default settings written into the program's table.
class SettingsTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        SetDefaults(program->table());
    }
    ProgramWindows& w() { return program->windows(); }
    template <class T>
    T* child(QWidget* dlg, const QString& name) {
        T* c = dlg->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    // Runs a menu command whose modal dialog gets act() once it shows.
    void RunModal(const std::function<void()>& command, const std::function<void()>& act) {
        QTimer::singleShot(0, act);
        command();
    }
    // Every variable the dialogs edit, as text.
    std::string snapshot() {
        std::ostringstream s;
        const PokerVar& p = pv();
        for (int n : AllSeats())
            s << p.PlayerName[n].str() << p.Playing[n] << p.AutoPlay[n] << p.Stakes[n].value()
              << p.OrgStakes[n].value();
        const TBetLimits& l = p.BetLimits;
        for (Money m :
             {l.Limit1, l.Limit2, l.Limit3, l.Limit4, l.Ante, l.DealerPaysAmount, l.Blind1,
              l.Blind2, l.Blind3, p.FirstRoundFirstRaise, p.MaximumRake, p.RakeHalfHour})
            s << m.value() << ',';
        for (int v : std::initializer_list<int>{
                 p.MaximumRaises, p.MaxRaises2Players, p.RakePercent, p.DealsPerHalfHourLive,
                 p.DelayForCard, p.DelayForBet, p.DelayForMessages, p.DelayForPayoffs,
                 p.NumberToAutodeal, p.NewDealerSeat, p.PermanentBuck})
            s << v << ',';
        for (flag f :
             {p.FixedLimits,        p.PokerManager,     p.CheckRaiseOkay,     p.MarkerOkay,
              p.BlindsOn,           p.LiveBlinds,       p.DealerPaysOn,       p.DealerPays,
              p.BetOrGetOut,        p.PotLimitOn,       p.UseFixedLimitPad,   p.TurnAllUp,
              p.PlayWithAllCardsUp, p.ShowUndealtCards, p.EnlargePlayersInfo, p.KeepPlayersTogether,
              p.DelaysOn,           p.RushThruPlay,     p.SpeedyAutodeal,     p.Autodeal1Player,
              p.ClearReportsFirst})
            s << int(f);
        return s.str();
    }
};

TEST_F(SettingsTest, AutoDealSettingsShowTheTableAndStoreOnOk) {
    pv().TotalHands = 1234;
    pv().NumberToAutodeal = 5000;
    pv().ClearReportsFirst = 0;
    pv().SpeedyAutodeal = 1;
    pv().Autodeal1Player = 0;
    TDlgAutodeal* d = w().DlgAutodeal;
    d->show();
    EXPECT_EQ(d->TotalHandsLabel->text(), "1234");
    EXPECT_EQ(d->AutodealField->text(), "5000");
    EXPECT_FALSE(d->BoxClearReports->isChecked());
    EXPECT_TRUE(d->BoxSpeedyAutodeal->isChecked());

    // 2147483647 is the largest value the field accepts; one more digit is refused (see the range
    // test below).
    d->AutodealField->selectAll();
    QTest::keyClicks(d->AutodealField, "2147483647");
    d->BoxClearReports->setChecked(true);
    d->BoxSpeedyAutodeal->setChecked(false);
    d->BoxAutodeal1Player->setChecked(true);
    d->OKBtn->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(pv().NumberToAutodeal, 2147483647);
    EXPECT_EQ(pv().ClearReportsFirst, 1);
    EXPECT_EQ(pv().SpeedyAutodeal, 0);
    EXPECT_EQ(pv().Autodeal1Player, 1);
    // TotalHands is only shown in this dialog, so OK leaves it as it was.
    EXPECT_EQ(pv().TotalHands, 1234);
    EXPECT_EQ(d->BoxAutodeal1Player->text(), "AutoDeal  even if only 1 player");
}

// Names are cut to 16 characters, stakes are shown as whole amounts, and OK stores only what was
// edited.
TEST_F(SettingsTest, NamesAndStakesStoreEveryRowAndCutLongNames) {
    pv().Stakes[3] = Money(12.75);
    pv().Stakes[8] = Money(123456789012345.0);  // wider than the field's picture
    pv().OrgStakes[4] = Money(-300);
    pv().Playing[2] = 0;
    pv().AutoPlay[5] = 1;
    TDlgNamesAndStakes* d = w().DlgNamesAndStakes;
    d->show();
    EXPECT_EQ(d->PlyrName[1]->text().toStdString(), pv().PlayerName[1].str());
    // Stakes show as whole amounts.
    EXPECT_EQ(d->PlyrStakes[3]->text(), "13");
    EXPECT_EQ(d->PlyrOrgStakes[4]->text(), "-300");
    EXPECT_FALSE(d->PlyrPlaying[2]->isChecked());
    EXPECT_TRUE(d->PlyrAutoplay[5]->isChecked());

    const auto retype = [](QLineEdit* field, const QString& keys) {
        field->selectAll();
        QTest::keyClicks(field, keys);
    };
    // Twenty characters are typed and sixteen are stored.
    retype(d->PlyrName[1], "Abcdefghijklmnopqrst");  // 20 characters
    retype(d->PlyrName[7], "Jos");
    // Sends é as a single key event; it is stored as one byte after "Jos".
    QTest::sendKeyEvent(QTest::Click, d->PlyrName[7], Qt::Key_Eacute, QString::fromUtf8("\u00e9"),
                        Qt::NoModifier);
    d->PlyrPlaying[2]->setChecked(true);
    d->PlyrAutoplay[10]->setChecked(true);
    retype(d->PlyrStakes[6], "-45");
    // A value this large is taken for an original stake.
    retype(d->PlyrOrgStakes[9], "9999999999");
    d->OKBtn->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(pv().PlayerName[1], "Abcdefghijklmnop");
    EXPECT_EQ(pv().PlayerName[7], "Jos\xe9");
    EXPECT_EQ(pv().Playing[2], 1);
    EXPECT_EQ(pv().AutoPlay[10], 1);
    EXPECT_EQ(pv().Stakes[6], Money(-45));
    EXPECT_EQ(pv().OrgStakes[9], Money(9999999999.0));
    // What the user did not edit keeps its cents and its width.
    EXPECT_EQ(pv().Stakes[3], Money(12.75));
    EXPECT_EQ(pv().OrgStakes[4], Money(-300));
    EXPECT_EQ(pv().Stakes[8], Money(123456789012345.0));
}

// A name is 16 bytes of code page 1252 in the game file: the field takes,
// typed or pasted, only what the file holds as typed, and the table shows
// the name as soon as OK is pressed. Nothing the user did not type is
// stored, no '?' in place of a letter.
TEST_F(SettingsTest, NamesTakeOnlyWhatTheGameFileHolds) {
    // refusals counts the field's refused signals during one case.
    struct Case {
        const char* what;
        const char* typed;  // UTF-8
        bool pasted;
        const char* kept;   // UTF-8, as the field and the table show it
        std::string bytes;  // as stored
        int refusals;
    };
    const Case cases[] = {
        {"letters the code page lacks", "ñandú çelik Ğüneş", false, "ñandú çelik üne",
         "\xF1"
         "and\xFA \xE7"
         "elik \xFCne",
         2},
        {"a question mark typed", "Who? ¿Qué?", false, "Who? ¿Qué?", "Who? \xBFQu\xE9?", 0},
        {"suits, euro and ligature", "A♠K♥ €5 Œuvre", false, "A♠K♥ €5 Œuvre",
         "A\x06K\x03 \x80"
         "5 \x8Cuvre",
         0},
        {"sixteen at most", "Abcdefghijklmnopqrst", false, "Abcdefghijklmnop", "Abcdefghijklmnop",
         4},
        {"outside the plane of one character", "Ann 🂡", false, "Ann ", "Ann ", 1},
        {"pasted with a letter the code page lacks", "Ğüneş", true, "", "", 1},
        {"pasted, sixteen at most", "Abcdefghijklmnopqrst", true, "Abcdefghijklmnop",
         "Abcdefghijklmnop", 1},
        {"pasted within the code page", "Jürgen Ærø", true, "Jürgen Ærø", "J\xFCrgen \xC6r\xF8", 0},
    };
    // Seat 1 plays, so its info row shows the stored name right after OK.
    pv().Playing[1] = 1;
    TDlgNamesAndStakes* d = w().DlgNamesAndStakes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new spy for each case keeps the refusal count per case.
        QSignalSpy refused(d->PlyrName[1], &EntryField::refused);
        // Opens the dialog through its menu action, so the stored name reaches the table's info
        // row on OK.
        RunModal([&] { program->form().action("Namesandstakes2")->trigger(); },
                 [&] {
                     // Clicking, selecting all and deleting empties the field before each case
                     // types or pastes.
                     QTest::mouseClick(d->PlyrName[1], Qt::LeftButton);
                     d->PlyrName[1]->selectAll();
                     QTest::keyClick(d->PlyrName[1], Qt::Key_Delete);
                     if (c.pasted) {
                         // Pasting through the clipboard and Ctrl+V differs from typing: a paste
                         // holding a letter the code page lacks is refused whole, and an overlong
                         // one is refused once and cut to 16.
                         QGuiApplication::clipboard()->setText(QString::fromUtf8(c.typed));
                         QTest::keyClick(d->PlyrName[1], Qt::Key_V, Qt::ControlModifier);
                     } else {
                         TypeText(d->PlyrName[1], QString::fromUtf8(c.typed));
                     }
                     EXPECT_EQ(d->PlyrName[1]->text().toStdString(), c.kept);
                     QTest::mouseClick(d->OKBtn, Qt::LeftButton);
                 });
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(refused.count(), c.refusals);
        EXPECT_EQ(pv().PlayerName[1].str(), c.bytes);
        // Row 0 of seat 1's info list must show the kept text as soon as OK returns.
        EXPECT_EQ(program->form().InfoList(1)->rowText(0).toStdString(), c.kept);
    }
}

// Banks with cents (antes of 0.50, split pots, the rake): OK on a dialog
// that shows them whole moves no money; an edited stake stores what was
// typed, even when typed back to what was shown.
TEST_F(SettingsTest, NamesAndStakesOkMovesNoMoneyTheUserDidNotEdit) {
    pv().Stakes[1] = Money(1998.50);
    pv().Stakes[2] = Money(-41.50);
    pv().OrgStakes[2] = Money(0.25);
    pv().Stakes[3] = Money(58.50);
    pv().Stakes[4] = Money(7.49);
    const auto before = pv().Stakes;
    TDlgNamesAndStakes* d = w().DlgNamesAndStakes;
    d->show();
    // 1998.50 shows as 1999 and -41.50 as -42, both rounded away from zero.
    EXPECT_EQ(d->PlyrStakes[1]->text(), "1999");
    EXPECT_EQ(d->PlyrStakes[2]->text(), "-42");
    d->PlyrStakes[3]->selectAll();
    QTest::keyClicks(d->PlyrStakes[3], "300");
    // Typed and typed back: the text is what it was, so is the stake.
    d->PlyrStakes[4]->end(false);
    QTest::keyClick(d->PlyrStakes[4], Qt::Key_Backspace);
    QTest::keyClicks(d->PlyrStakes[4], "7");
    d->OKBtn->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(pv().Stakes[1], Money(1998.50));
    EXPECT_EQ(pv().Stakes[2], Money(-41.50));
    EXPECT_EQ(pv().OrgStakes[2], Money(0.25));
    EXPECT_EQ(pv().Stakes[3], Money(300));
    EXPECT_EQ(pv().Stakes[4], Money(7.49));
    // Seats 5 to kSeats were never touched and keep the banks copied before the dialog opened.
    for (int s = 5; s <= kSeats; ++s) EXPECT_EQ(pv().Stakes[s], before[s]) << s;
}

// BlindsOn follows whether Blind1 is nonzero, and DealerPaysOn whether DealerPaysAmount is. Even
// 0.01 counts as nonzero, and checking the DealerPays box does not turn DealerPaysOn on.
TEST_F(SettingsTest, BettingLimitsStoreAndDeriveTheirFlags) {
    struct Case {
        const char* blind1;
        const char* dealerPays;
        flag blindsOn, dealerPaysOn;
    };
    for (const Case& c :
         {Case{"0", "2.50", 0, 1}, Case{"5", "0", 1, 0}, Case{"0.01", "0.00", 1, 0}}) {
        pv().PotLimitOn = 1;
        TDlgSetBets* d = w().DlgSetBets;
        d->show();
        EXPECT_TRUE(d->PotLimitOn->isChecked());
        // The pot-limit box shows the stored value but is hidden; unchecking it has no effect on
        // OK.
        EXPECT_TRUE(d->PotLimitOn->isHidden());
        d->Blind1->setText(c.blind1);
        d->DealerPaysAmount->setText(c.dealerPays);
        d->Blind2->setText("10");
        d->Blind3->setText("20.5");
        d->Limit1->setText("1234567890.12");
        d->Limit4->setText("40");
        d->Ante->setText("0.25");
        d->FirstRoundFirstRaise->setText("7");
        d->MaximumRaises->setText("4");
        d->MaxRaises2Players->setText("99");
        d->RakePercent->setText("10");
        d->MaximumRake->setText("3");
        d->RakeHalfHour->setText("6");
        d->LiveBlinds->setChecked(true);
        d->DealerPays->setChecked(true);
        d->FixedLimits->setChecked(true);
        d->PokerManager->setChecked(true);
        d->CheckRaiseOkay->setChecked(true);
        d->BetOrGetOut->setChecked(true);
        d->MarkerOkay->setChecked(true);
        d->PotLimitOn->setChecked(false);
        d->OKBtn->click();
        const TBetLimits& l = pv().BetLimits;
        EXPECT_EQ(pv().BlindsOn, c.blindsOn) << c.blind1;
        EXPECT_EQ(pv().DealerPaysOn, c.dealerPaysOn) << c.dealerPays;
        // Parsing through long double matches the amounts as the dialog reads them, including
        // 1234567890.12.
        EXPECT_EQ(l.Blind1, Money(std::stold(c.blind1)));
        EXPECT_EQ(l.DealerPaysAmount, Money(std::stold(c.dealerPays)));
        EXPECT_EQ(l.Blind2, Money(10));
        EXPECT_EQ(l.Blind3, Money(20.5));
        EXPECT_EQ(l.Limit1, Money(1234567890.12L));
        EXPECT_EQ(l.Limit4, Money(40));
        EXPECT_EQ(l.Ante, Money(0.25));
        EXPECT_EQ(pv().FirstRoundFirstRaise, Money(7));
        EXPECT_EQ(pv().MaximumRaises, 4);
        EXPECT_EQ(pv().MaxRaises2Players, 99);
        EXPECT_EQ(pv().RakePercent, 10);
        EXPECT_EQ(pv().MaximumRake, Money(3));
        EXPECT_EQ(pv().RakeHalfHour, Money(6));
        EXPECT_EQ(pv().LiveBlinds + pv().DealerPays + pv().FixedLimits + pv().PokerManager +
                      pv().CheckRaiseOkay + pv().BetOrGetOut + pv().MarkerOkay,
                  7);
        EXPECT_EQ(pv().PotLimitOn, 1);  // shown, never stored
    }
}

// DelaysOn is set when the card, payoff or bet delay is nonzero. A message delay alone, 1500 in
// the first case, leaves it off.
TEST_F(SettingsTest, ActionControlStoresAndDerivesTheDelayFlag) {
    struct Case {
        int card, payoffs, bet, messages;
        flag delaysOn;
    };
    for (const Case& c : {Case{0, 0, 0, 1500, 0}, Case{1, 0, 0, 0, 1}, Case{0, 10000, 0, 0, 1},
                          Case{0, 0, 250, 0, 1}}) {
        pv().KeepPlayersTogether = 1;
        pv().ShowUndealtCards = 1;
        TDlgActionControl* d = w().DlgActionControl;
        d->show();
        EXPECT_TRUE(d->KeepPlayersTogether->isChecked());
        // ShowUndealtCards is hidden here and must come back unchanged after OK.
        EXPECT_TRUE(d->ShowUndealtCards->isHidden());
        d->DelayForCard->setValue(c.card);
        d->DelayForPayoffs->setValue(c.payoffs);
        d->DelayForBet->setValue(c.bet);
        d->DelayForMessages->setValue(c.messages);
        d->DealsPerHalfHourLive->setValue(30);
        d->TurnAllUp->setChecked(true);
        d->PlayWithAllCardsUp->setChecked(true);
        d->RushThruPlay->setChecked(true);
        d->EnlargePlayersInfo->setChecked(true);
        d->UseFixedLimitPadCheckBox->setChecked(true);
        d->KeepPlayersTogether->setChecked(false);
        d->OKBtn->click();
        EXPECT_EQ(pv().DelaysOn, c.delaysOn) << c.card << " " << c.payoffs << " " << c.bet;
        EXPECT_EQ(pv().DelayForCard, c.card);
        EXPECT_EQ(pv().DelayForPayoffs, c.payoffs);
        EXPECT_EQ(pv().DelayForBet, c.bet);
        EXPECT_EQ(pv().DelayForMessages, c.messages);
        EXPECT_EQ(pv().DealsPerHalfHourLive, 30);
        EXPECT_EQ(pv().TurnAllUp + pv().PlayWithAllCardsUp + pv().RushThruPlay +
                      pv().EnlargePlayersInfo + pv().UseFixedLimitPad,
                  5);
        EXPECT_EQ(pv().KeepPlayersTogether, 1);  // shown, never stored
        EXPECT_EQ(pv().ShowUndealtCards, 1);     // stored back as it was
    }
}

// Every editing dialog through its menu command: Cancel after changing
// every control leaves the table byte for byte and unmarked; OK marks it.
TEST_F(SettingsTest, CancelChangesNothingAndOkMarksTheState) {
    // click points to the form's menu handler for the dialog, so each dialog is opened the way its
    // command opens it.
    struct Command {
        const char* name;
        void (TPokerForm::*click)();
        SettingsDialog* dialog;
    };
    const Command commands[] = {
        {"autodeal", &TPokerForm::autodealSettings1Click, w().DlgAutodeal},
        {"names", &TPokerForm::Namesandstakes2Click, w().DlgNamesAndStakes},
        {"bets", &TPokerForm::Bettinglimits1Click, w().DlgSetBets},
        {"action", &TPokerForm::Actioncontrol1Click, w().DlgActionControl},
    };
    for (const Command& c : commands) {
        pv().StateModified = 0;
        const std::string before = snapshot();
        RunModal([&] { (program->form().*c.click)(); },
                 [&] {
                     ASSERT_TRUE(c.dialog->isVisible()) << c.name;
                     // Toggles every check box and sets every text field to "7" before Cancel, so
                     // any value Cancel let through would change the snapshot.
                     for (QCheckBox* b : c.dialog->findChildren<QCheckBox*>()) b->toggle();
                     for (QLineEdit* e : c.dialog->findChildren<QLineEdit*>()) e->setText("7");
                     c.dialog->CancelBtn->click();
                 });
        EXPECT_EQ(snapshot(), before) << c.name;
        EXPECT_EQ(pv().StateModified, 0) << c.name;

        // OK with nothing changed is still enough to mark the state as modified.
        RunModal([&] { (program->form().*c.click)(); }, [&] { c.dialog->OKBtn->click(); });
        EXPECT_EQ(pv().StateModified, 1) << c.name;
        EXPECT_FALSE(c.dialog->isVisible()) << c.name;
    }
}

// Typed keys stay as typed unless the picture forbids them; a value out of
// range is refused on OK with the field's message, the dialog stays open
// with the field in the focus, and nothing is stored.
TEST_F(SettingsTest, TypedValuesStayAndOkRefusesThoseOutOfRange) {
    // shown is the text the field holds after typing; the input picture filters keys. A minus is
    // refused in AutodealField, MaximumRaises and DealsPerHalfHourLive keep two digits, amounts
    // keep two decimals, and a stake takes no decimal point, so "12.5" gives "125".
    struct Case {
        SettingsDialog* dialog;
        const char* field;
        const char* typed;
        const char* shown;
        const char* message;  // empty: OK stores it
    };
    const Case cases[] = {
        {w().DlgAutodeal, "AutodealField", "9999999999", "9999999999",
         "Number must be 0 to 2147483647"},
        {w().DlgAutodeal, "AutodealField", "-1", "1", ""},
        {w().DlgSetBets, "RakePercent", "150", "150", "Number must be 0 to 99"},
        {w().DlgSetBets, "MaximumRaises", "123", "12", ""},
        {w().DlgSetBets, "Blind1", "-5", "-5", "Number must be 0.00 to 999999.99"},
        {w().DlgSetBets, "Blind1", "-", "-", "Number must be 0.00 to 999999.99"},
        {w().DlgSetBets, "Blind1", "12.345", "12.34", ""},
        {w().DlgSetBets, "Limit2", "-1234567.891", "-1234567.89",
         "Number must be 0.00 to 9999999999.99"},
        {w().DlgSetBets, "Ante", "1x", "1", ""},
        {w().DlgActionControl, "DelayForCard", "60000", "60000", "Number must be 0 to 10000"},
        {w().DlgActionControl, "DealsPerHalfHourLive", "100", "10", ""},
        {w().DlgNamesAndStakes, "PlyrStakes1", "12.5", "125", ""},
        {w().DlgRigTheGame, "numNewDealer", "11", "11", "Number must be 0 to 10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        pv().StateModified = 0;
        const std::string before = snapshot();
        // shown collects the message boxes the program raised, each with a caption and a text; it
        // is emptied before each case.
        shown.clear();
        RunModal([&] { c.dialog->exec(); },
                 [&] {
                     auto* f = child<EntryField>(c.dialog, c.field);
                     // A dialog with tabs is brought to its first page before the field gets the
                     // focus.
                     if (auto* tabs = c.dialog->findChild<QTabWidget*>()) tabs->setCurrentIndex(0);
                     f->setFocus();
                     f->selectAll();
                     QTest::keyClicks(f, c.typed);
                     EXPECT_EQ(f->text().toStdString(), c.shown);
                     c.dialog->OKBtn->click();
                     // An empty message means OK must accept the value and close the dialog
                     // without any box.
                     if (!*c.message) {
                         EXPECT_TRUE(shown.empty());
                         EXPECT_FALSE(c.dialog->isVisible());
                         return;
                     }
                     ASSERT_EQ(shown.size(), 1u);
                     EXPECT_EQ(shown[0].caption, "Error");
                     EXPECT_EQ(shown[0].text, c.message);
                     EXPECT_TRUE(c.dialog->isVisible());
                     EXPECT_EQ(c.dialog->focusWidget(), f);
                     EXPECT_EQ(f->text().toStdString(), c.shown);
                     c.dialog->CancelBtn->click();
                 });
        // Only refused cases compare snapshots, because accepted ones store their value.
        if (*c.message) {
            EXPECT_EQ(snapshot(), before);
        }
    }
}

TEST_F(SettingsTest, MachineInfoShowsTheGameTheMachineAndTheTime) {
    // A 79-character file name is shown whole after its label.
    pv().StateFileName = std::string(79, 'G');
    TDlgMachineInfo* d = w().DlgMachineInfo;
    // Machine Info has no Cancel button and help context 0.
    EXPECT_EQ(d->CancelBtn, nullptr);
    EXPECT_EQ(d->helpContext(), 0);
    RunModal(
        [&] { program->form().Machineinfo1Click(); },
        [&] {
            EXPECT_EQ(d->GameLabel->text(), "Game state: " + QString(79, 'G'));
            EXPECT_TRUE(d->DirectoryLabel->text().startsWith("Directory: /"));
            const QRegularExpressionMatch ram =
                QRegularExpression(R"(^Total RAM: (\d+)   Free: (\d+) bytes$)")
                    .match(d->RamFreeLabel->text());
            EXPECT_TRUE(ram.hasMatch()) << d->RamFreeLabel->text().toStdString();
            EXPECT_GT(ram.captured(1).toULongLong(), 0u);
            EXPECT_LE(ram.captured(2).toULongLong(), ram.captured(1).toULongLong());
            EXPECT_TRUE(QRegularExpression(R"(^Linux version: \d+\.\d+$)")
                            .match(d->DosVerLabel->text())
                            .hasMatch())
                << d->DosVerLabel->text().toStdString();
            EXPECT_TRUE(d->TimeDateLabel->text().startsWith("Date: "));
            EXPECT_TRUE(d->TimeDateLabel->text().contains("  Time: "));
            // The open dialog's clock line is rewritten by the main window's timer.
            d->TimeDateLabel->setText("stale");
            // Waits up to five seconds for the main window's timer to rewrite the clock line.
            EXPECT_TRUE(QTest::qWaitFor([&] { return d->TimeDateLabel->text() != "stale"; }, 5000));
            EXPECT_TRUE(d->TimeDateLabel->text().startsWith("Date: "));
            d->OKBtn->click();
        });
    EXPECT_FALSE(d->isVisible());
    // Only viewing machine information leaves the state unmarked.
    EXPECT_EQ(pv().StateModified, 0);
}

// Starting at hand 4 with NumberToAutodeal 6, AutoDeal plays 2 hands when the reports are kept.
// When they are cleared first it plays all 6, ending at hand 6 either way. The state is already
// marked and TotalWins is zero by the time the first hand starts.
TEST_F(SettingsTest, AutoDealClearsTheReportsFirstWhenAsked) {
    Table& t = program->table();
    for (int s : AllSeats()) t.pv.Playing[s] = t.pv.AutoPlay[s] = 1;
    t.pv.DelayForCard = t.pv.DelayForBet = t.pv.DelayForPayoffs = 0;
    t.pv.SpeedyAutodeal = 1;
    NewDeck(t);
    ShuffleDeck(t);
    int hands = 0;
    flag modifiedAtFirstHand = 0;
    TSeatCounts winsAtFirstHand{};
    // The existing hand-start hook is kept and called after the first hand's values are recorded.
    auto hook = t.OnHandStart;
    t.OnHandStart = [&] {
        if (hands++ == 0) {
            modifiedAtFirstHand = t.pv.StateModified;
            winsAtFirstHand = t.pv.TotalWins;
        }
        if (hook) hook();
    };
    struct Case {
        flag clearFirst;
        int handsPlayed;
        flag modified;
    };
    for (const Case& c : {Case{0, 2, 0}, Case{1, 6, 1}}) {
        t.pv.TotalHands = 4;
        t.pv.NumberToAutodeal = 6;
        t.pv.TotalWins[1] = 1000;
        t.pv.Stakes[1] = Money(1);
        t.pv.ClearReportsFirst = c.clearFirst;
        t.pv.StateModified = 0;
        hands = 0;
        shown.clear();
        program->form().AutoDeal1Click();
        EXPECT_EQ(hands, c.handsPlayed) << int(c.clearFirst);
        EXPECT_EQ(t.pv.TotalHands, 6);
        EXPECT_EQ(modifiedAtFirstHand, c.modified);
        EXPECT_EQ(winsAtFirstHand[1], c.clearFirst ? 0 : 1000);
        // The reports are cleared without asking.
        for (const BoxContents& b : shown) EXPECT_NE(b.text, "Clear all reports?");
    }
}

TEST_F(SettingsTest, CaptionsHelpContextsAndClientAreas) {
    struct Case {
        TableDialog* dialog;
        const char* caption;
        int help;
        QSize client;
    };
    const Case cases[] = {
        {w().DlgAutodeal, "AutoDeal Settings", 100, {297, 214}},
        {w().DlgNamesAndStakes, "Names, Stakes, and Who's In", 104, {537, 347}},
        {w().DlgSetBets, "Set Betting Limits", 160, {411, 368}},
        {w().DlgActionControl, "Action Control", 165, {457, 258}},
        {w().DlgMachineInfo, "Machine Info", 0, {317, 196}},
        {w().DlgRigTheGame, "Rig the Game", 170, {427, 273}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.dialog->windowTitle(), c.caption);
        EXPECT_EQ(c.dialog->helpContext(), c.help) << c.caption;
        // Only the names dialog may be wider than its listed size; its height must still match.
        if (c.dialog == w().DlgNamesAndStakes) {
            // Wider where its font needs the room for 16 of the widest
            // letters in a name field (tests/ui/names_whole_test.cpp).
            EXPECT_EQ(c.dialog->height(), c.client.height());
            EXPECT_GE(c.dialog->width(), c.client.width());
        } else {
            EXPECT_EQ(c.dialog->size(), c.client) << c.caption;
        }
    }
    EXPECT_EQ(w().TexasSetup->windowTitle(), "Strategies");
    EXPECT_EQ(w().TexasSetup->helpContext(), 105);
    // The strategies dialog's size is checked on its ClientArea child rather than on the window.
    EXPECT_EQ(w().TexasSetup->findChild<QWidget*>("ClientArea")->size(), QSize(577, 432));
}

// Each dialog is shown, grabbed into a file named after its object name, and closed with reject.
TEST_F(SettingsTest, Screenshots) {
    for (SettingsDialog* d : {static_cast<SettingsDialog*>(w().DlgAutodeal),
                              static_cast<SettingsDialog*>(w().DlgNamesAndStakes),
                              static_cast<SettingsDialog*>(w().DlgSetBets),
                              static_cast<SettingsDialog*>(w().DlgActionControl),
                              static_cast<SettingsDialog*>(w().DlgMachineInfo)}) {
        d->show();
        EXPECT_TRUE(d->grab().save(ScreenshotPath("settings_" + d->objectName())))
            << d->objectName().toStdString();
        d->reject();
    }
}

}  // namespace
