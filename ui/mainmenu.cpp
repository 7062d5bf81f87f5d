// The main window's menus and the commands behind them.

#include "ui/pokerform.h"

#include <QAction>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QUrl>

#include "engine/deck.h"
#include "engine/rigging.h"
#include "files/fileio.h"
#include "files/statefile.h"
#include "game/driver.h"
#include "game/startup.h"
#include "reports/tallies.h"
#include "ui/dialogs.h"
#include "ui/formbase.h"
#include "ui/help.h"
#include "ui/messages.h"
#include "ui/program.h"
#include "ui/reportwindows.h"
#include "ui/screenlogic.h"
#include "ui/smallwindows.h"
#include "ui/tablescreen.h"
#include "ui/uitext.h"

// Builds the menu bar from the table below. Each menu gets its caption, status hint and F1 help
// context, and each item becomes a QAction whose object name is the item's name, so that action()
// and MenuClick can find it again.
void TPokerForm::buildMenus() {
    // One menu entry. command is a member-function pointer that is called on this form when the
    // action triggers. A checkable item shows a check mark, which MenuClick sets from the game
    // options each time a menu opens.
    struct Item {
        const char* name;
        const char* caption;
        QKeySequence shortcut;
        const char* hint;
        void (TPokerForm::*command)();
        bool checkable = false;
    };
    // helpContext is the help topic that F1 opens while this menu is open.
    struct Menu {
        const char* caption;
        int helpContext;
        const char* hint;
        std::vector<Item> items;  // a null name is a separator
    };
    // The vector's order is the order on the menu bar, and each item list's order is the order in
    // its menu. A row whose name is null becomes a separator.
    const std::vector<Menu> menus = {
        {"&File",
         40,
         "File operations",
         {{"LoadaState1", "&Open...", QKeySequence(Qt::Key_F3), "Load settings, reports",
           &TPokerForm::LoadaState1Click},
          {"SavetheState1", "&Save", QKeySequence(Qt::Key_F2), "Save game settings, reports",
           &TPokerForm::SavetheState1Click},
          {"SaveTheStateAs",
           "save &As...",
           {},
           "Save with new name",
           &TPokerForm::SaveTheStateAsClick},
          {nullptr, nullptr, {}, nullptr, nullptr},
          {"eXit1", "e&Xit", QKeySequence(Qt::ALT | Qt::Key_X), "Exit the program",
           &TPokerForm::eXit1Click}}},
        {"&Play",
         41,
         "Play or AutoDeal",
         {{"PlayPoker1",
           "&Play Poker",
           {},
           "Play the game live from Las Vegas",
           &TPokerForm::PlayPoker1Click},
          {"replayLastdeal1", "replay &Last deal", QKeySequence(Qt::ALT | Qt::Key_L),
           "Deal the same cards again", &TPokerForm::replayLastdeal1Click},
          {"AutoDeal1", "&AutoDeal", QKeySequence(Qt::Key_F8), "Run trials for statistics",
           &TPokerForm::AutoDeal1Click},
          {"autodealSettings1", "autodeal &Settings...", QKeySequence(Qt::CTRL | Qt::Key_F8),
           "Set # trials to run, etc.", &TPokerForm::autodealSettings1Click},
          {nullptr, nullptr, {}, nullptr, nullptr},
          {"usedealButton1",
           "use &Deal button",
           {},
           "Use a button to deal",
           &TPokerForm::usedealButton1Click,
           true}}},
        {"&Set Players",
         42,
         "Assign strategies, set stakes, who's in, etc.",
         {{"Namesandstakes2", "&Names, Stakes, Who's in...", QKeySequence(Qt::CTRL | Qt::Key_F5),
           "Set names, stakes, and who's playing", &TPokerForm::Namesandstakes2Click},
          {"StrategiesDVfiles2", "&Strategies...", QKeySequence(Qt::CTRL | Qt::Key_F6),
           "Choose Poker Strategy (.PS) files", &TPokerForm::StrategiesDVfiles2Click}}},
        {"&Table Rules",
         44,
         "Set limits, game control, etc.",
         {{"Bettinglimits1", "&Betting limits...", QKeySequence(Qt::CTRL | Qt::Key_F7),
           "Set bets, rakes, max raises, etc.", &TPokerForm::Bettinglimits1Click},
          {"Actioncontrol1", "&Action control...", QKeySequence(Qt::CTRL | Qt::Key_F4),
           "Set speed, sound, cards seen, etc.", &TPokerForm::Actioncontrol1Click},
          {"Rigthegame1",
           "&Rig the game...",
           {},
           "Set rigged dealer, stop the buck, rig the deck",
           &TPokerForm::Rigthegame1Click},
          {nullptr, nullptr, {}, nullptr, nullptr},
          {"Getnewdeck1", "&Get new deck", {}, "New deck of cards", &TPokerForm::Getnewdeck1Click},
          {"Cleartable1",
           "&Clear table",
           {},
           "Clear the game table (screen)",
           &TPokerForm::Cleartable1Click},
          {"Exposehands1", "&Expose hands", QKeySequence(Qt::ALT | Qt::Key_E), "Turn up all hands",
           &TPokerForm::Exposehands1Click},
          {"Togglenames1", "&Toggle names", QKeySequence(Qt::ALT | Qt::Key_N),
           "Show players' names or file names", &TPokerForm::Togglenames1Click},
          {"rabbitHunt1", "rabbit &Hunt", QKeySequence(Qt::ALT | Qt::Key_H),
           "Turn up undealt cards", &TPokerForm::rabbitHunt1Click}}},
        {"&Reports",
         45,
         "View reports",
         {{"WinsandStays1", "&Wins and Stays...", QKeySequence(Qt::Key_F5),
           "View stats on wins, stays, etc.", &TPokerForm::WinsandStays1Click},
          {"Lastcarddetails1", "&Last-card details...", QKeySequence(Qt::Key_F4),
           "View stats on last-card action", &TPokerForm::Lastcarddetails1Click},
          {"Extendedreports1", "&Extended reports...", QKeySequence(Qt::Key_F6),
           "View extended stats", &TPokerForm::Extendedreports1Click},
          {nullptr, nullptr, {}, nullptr, nullptr},
          {"reportStandards1",
           "report &Standards...",
           {},
           "Set standards for Last-card details",
           &TPokerForm::reportStandards1Click},
          {"hOlecardclasses1",
           "h&Ole-card classes...",
           {},
           "Set classes for Hole-card details",
           &TPokerForm::hOlecardclasses1Click},
          {"eXtendedreportsON1",
           "keep e&Xtended reports",
           {},
           "Save extended reports when game is saved",
           &TPokerForm::eXtendedreportsON1Click,
           true},
          {"HolecarddetailsON1",
           "keep &Hole-card details",
           {},
           "Save hole-card details when game is saved",
           &TPokerForm::HolecarddetailsON1Click,
           true},
          {nullptr, nullptr, {}, nullptr, nullptr},
          {"Clearreports1", "&Clear reports", QKeySequence(Qt::ALT | Qt::Key_C),
           "Clear all reports--reset players' stakes, restart report statistics",
           &TPokerForm::Clearreports1Click},
          {"Machineinfo1",
           "machine &Info...",
           {},
           "Disk space, RAM available, etc.",
           &TPokerForm::Machineinfo1Click}}},
        {"&Help",
         46,
         "Helpful information",
         {{"HelpTopics1", "Help Topics", {}, "", &TPokerForm::HelpTopics1Click},
          {"HelpontheWeb1", "Help on the Web", {}, "", &TPokerForm::HelpontheWeb1Click},
          {nullptr, nullptr, {}, nullptr, nullptr},
          {"About1", "&About...", {}, "About the Dravon", &TPokerForm::About1Click}}},
    };
    for (const Menu& m : menus) {
        // The menu bar owns the new menu, so nothing here deletes it.
        QMenu* menu = menuBar()->addMenu(m.caption);
        menu->menuAction()->setStatusTip(m.hint);
        // The context rides on the menu as a dynamic property. The form's eventFilter reads it
        // back when F1 is pressed in the open menu; for example, Table Rules gives 44.
        menu->setProperty("helpContext", m.helpContext);
        // With the form as filter, F1 pressed in an open menu reaches TPokerForm::eventFilter
        // before the menu handles it.
        menu->installEventFilter(this);
        // Every menu refreshes the same three check marks, so opening any menu shows the current
        // options.
        connect(menu, &QMenu::aboutToShow, this, &TPokerForm::MenuClick);
        for (const Item& it : m.items) {
            // Only the name is tested: a row with a null name is a separator whatever its other
            // fields hold.
            if (!it.name) {
                menu->addSeparator();
                continue;
            }
            QAction* a = menu->addAction(it.caption);
            // This name is the key that action() and MenuClick use to look the action up, so
            // renaming an item here means changing those lookups too.
            a->setObjectName(it.name);
            // An empty QKeySequence leaves the action without a shortcut.
            a->setShortcut(it.shortcut);
            a->setStatusTip(it.hint);
            a->setCheckable(it.checkable);
            // The pointer is copied because it is a reference into the local menus vector, which
            // is destroyed when buildMenus returns. The lambda must capture the value, not the
            // reference.
            auto cmd = it.command;
            // For a checkable item Qt flips the check mark itself before triggered fires.
            // MenuClick overwrites it from the options the next time a menu opens.
            connect(a, &QAction::triggered, this, [this, cmd] { (this->*cmd)(); });
        }
    }
}

// findChild searches all descendants and returns nullptr when no action has the name, so a name
// passed here must match a name in the menu table.
QAction* TPokerForm::action(const QString& objectName) const {
    return findChild<QAction*>(objectName);
}

// ---- Menu commands ------------------------------------------------------------

void TPokerForm::afterCommand() {
    // This is the shared tail of most commands. It drops keys and clicks queued while the command
    // or its dialog ran, so they do not act on the table. If the menu bar kept the focus, focus
    // goes back to the table area, where Enter and clicks deal.
    FlushInput();
    if (focusWidget() == menuBar()) tableArea_->setFocus();
}

// A rejected dialog passes false and leaves the flag as it was, so cancelling never clears an
// earlier change.
void TPokerForm::markModified(bool accepted) {
    if (accepted) pv_.StateModified = 1;
}

void TPokerForm::LoadaState1Click() {
    // Like most commands here, this does nothing unless Idle() allows it. The report viewers,
    // machine info, help and About skip this test.
    if (!Idle()) return;
    // When the chooseFile hook is set, it replaces the dialog: false asks for a file to open and
    // true a name to save under. An empty result means nothing was chosen.
    const QString name =
        chooseFile ? chooseFile(false)
                   : QFileDialog::getOpenFileName(this, "Open a Game", "*.PKR",
                                                  "Game State Files (*.PKR *.pkr);;All Files (*)");
    // The play since the last save is not dropped without asking; the name
    // goes to the file system as its own bytes.
    if (!name.isEmpty() && mayLeaveGame()) OpenGameState(t_, QFile::encodeName(name).toStdString());
    // Runs on every path, including a cancelled dialog.
    afterCommand();
}

void TPokerForm::SavetheState1Click() {
    if (!Idle()) return;
    // Positions are stored before saving so the file holds where the bet pad, pot panel and deal
    // window are now. Save As does not refresh them.
    StoreWindowPositions();
    saveGame();
    afterCommand();
}

// If the game still needs a name, Save goes through the Save As dialog. mayLeaveGame relies on
// this: a cancelled dialog leaves StateModified set, and quitting is then refused.
void TPokerForm::saveGame() {
    if (pv_.SaveNeedsName)
        saveUnderNewName();
    else
        SaveGameState(t_);
}

void TPokerForm::SaveTheStateAsClick() {
    if (!Idle()) return;
    // The bool result is not needed here.
    saveUnderNewName();
    afterCommand();
}

// Asks for a name until the user either accepts one or cancels. Returns false on cancel and true
// once SaveGameStateAs has been called.
bool TPokerForm::saveUnderNewName() {
    while (true) {
        QString name;
        if (chooseFile) {
            name = chooseFile(true);
        } else {
            // The dialog's own question knows only the exact name; the one
            // below also knows the companion and the extension's case.
            QFileDialog dlg(this, "Save the Game", "*.PKR", "Game state (*.PKR *.pkr)");
            dlg.setAcceptMode(QFileDialog::AcceptSave);
            // Overwriting is asked about below instead, after FilesASaveReplaces has looked at the
            // disk.
            dlg.setOption(QFileDialog::DontConfirmOverwrite);
            // A name typed without a suffix gets one; for example, "game" becomes "game.PKR".
            dlg.setDefaultSuffix("PKR");
            // An accepted dialog with no selected file leaves name empty, which counts as a
            // cancel.
            if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty())
                name = dlg.selectedFiles().first();
        }
        if (name.isEmpty()) return false;
        // QFile::encodeName turns the name into the local 8-bit file-name encoding used for every
        // file call that follows.
        const std::string bytes = QFile::encodeName(name).toStdString();
        // Only the first of the files reported is named in the question, however many there are.
        const std::vector<std::string> replaced = FilesASaveReplaces(bytes);
        if (!replaced.empty() &&
            msgs_.MessageBoxYesNo(
                NameInText(replaced.front()) + " already exists.\nDo you want to replace it?",
                "Save the Game") != kIdYes)
            continue;
        SaveGameStateAs(t_, bytes);
        return true;
    }
}

void TPokerForm::PlayPoker1Click() {
    if (!Idle()) return;
    // While the deal window is showing, this command acts like pressing its Deal button.
    if (w_->DealForm->isVisible())
        w_->DealForm->DealButtonPress();
    else
        PlayHandFromUI();
}

void TPokerForm::replayLastdeal1Click() {
    // Needs a hand already dealt in this session; otherwise there is nothing to replay.
    if (!Idle() || !HandDealt(t_)) return;
    // The deal window is hidden during the replay and afterwards returns to the visibility it had
    // before.
    const bool dealShown = w_->DealForm->isVisible();
    w_->DealForm->hide();
    // The depth is raised around the replay in the same way PlayHandFromUI raises it around
    // PlayHand.
    ++handDepth_;
    ReplayLastDeal(t_);
    --handDepth_;
    // Rigged cards are reloaded from the settings after the replay, as happens after the rig
    // dialog is accepted.
    LoadRiggedCards(pv_);
    w_->DealForm->setVisible(dealShown);
    afterCommand();
}

void TPokerForm::AutoDeal1Click() {
    // CanAutoDeal is told whether reports will be cleared first, so it can judge the run with that
    // in mind.
    if (!Idle() || !CanAutoDeal(t_, pv_.ClearReportsFirst)) return;
    // The option is the user's standing answer to "Clear all reports?".
    if (pv_.ClearReportsFirst) {
        ClearAllReports(t_);
        pv_.StateModified = 1;
        screenObj_->RefreshTable();
    }
    // The deal window comes back after the run only if it was showing and the deal-button option
    // is on.
    const bool dealShown = w_->DealForm->isVisible() && pv_.UseDealButton;
    w_->DealForm->hide();
    // These flags are set before the view is toggled and the form opens, so the run starts without
    // table delays.
    pv_.AutoDealRunning = 1;
    pv_.DelaysOn = 0;
    // The view follows the option as it stands: flip it once, and the
    // toggle flips it back while it applies the view.
    pv_.SpeedyAutodeal = !pv_.SpeedyAutodeal;
    ToggleAutoDealView(t_);
    screenObj_->RefreshSeats();
    // The trials run while this modal form is open, and the command continues only after it
    // closes.
    w_->AutoDealForm->exec();
    // Discards input typed during the run, so it does not start a hand.
    FlushInput();
    pv_.ShowTable = 1;
    // The seats as the run left them: the banks, and nothing at the seats
    // it took out of the game.
    screenObj_->RefreshTable();
    if (dealShown) w_->DealForm->show();
}

void TPokerForm::autodealSettings1Click() {
    if (!Idle()) return;
    // Only an accepted dialog marks the game as changed.
    markModified(w_->DlgAutodeal->exec() == QDialog::Accepted);
    afterCommand();
}

void TPokerForm::usedealButton1Click() {
    if (!Idle()) return;
    // This toggles the window's visibility only. The menu's check mark comes from
    // pv_.UseDealButton when a menu opens.
    w_->DealForm->setVisible(!w_->DealForm->isVisible());
    afterCommand();
}

void TPokerForm::Namesandstakes2Click() {
    if (!Idle()) return;
    if (w_->DlgNamesAndStakes->exec() == QDialog::Accepted) {
        markModified(true);
        // The table shows the seats as they now are: new names and banks,
        // and nothing at a seat taken out of the game.
        screenObj_->RefreshTable();
    }
    afterCommand();
}

void TPokerForm::StrategiesDVfiles2Click() {
    if (!Idle()) return;
    // The dialog's result is not checked, and the game is not marked as changed here.
    w_->TexasSetup->exec();
    afterCommand();
}

void TPokerForm::Bettinglimits1Click() {
    if (!Idle()) return;
    markModified(w_->DlgSetBets->exec() == QDialog::Accepted);
    afterCommand();
}

void TPokerForm::Actioncontrol1Click() {
    if (!Idle()) return;
    if (w_->DlgActionControl->exec() == QDialog::Accepted) {
        markModified(true);
        // Accepted action settings such as cards seen can change how the table is laid out, so it
        // is laid out again.
        screenObj_->Relayout();
    }
    afterCommand();
}

void TPokerForm::Rigthegame1Click() {
    if (!Idle()) return;
    if (w_->DlgRigTheGame->exec() == QDialog::Accepted) {
        // After acceptance, the rig indicator is shown, the rigged cards are loaded, and then a
        // fresh deck is built and shuffled, so the rig applies from the next deal.
        markModified(true);
        screenObj_->ShowRigIndicator();
        LoadRiggedCards(pv_);
        NewDeck(t_);
        ShuffleDeck(t_);
    }
    afterCommand();
}

void TPokerForm::Getnewdeck1Click() {
    if (!Idle()) return;
    NewDeckCmd(t_);
    afterCommand();
}

void TPokerForm::Cleartable1Click() {
    if (!Idle()) return;
    RepaintTable();
    ClearStatusBar();
    afterCommand();
}

void TPokerForm::Exposehands1Click() {
    if (!Idle()) return;
    // Nothing is exposed unless a hand has been dealt.
    if (HandDealt(t_)) ExposeHands(t_);
    afterCommand();
}

void TPokerForm::Togglenames1Click() {
    if (!Idle()) return;
    ToggleNames(t_);
    afterCommand();
}

void TPokerForm::rabbitHunt1Click() {
    if (!Idle()) return;
    screenObj_->RabbitHunt();
    afterCommand();
}

// The report windows open modally at any time, without the Idle() test.
void TPokerForm::WinsandStays1Click() { w_->ReportWins->exec(); }

void TPokerForm::Lastcarddetails1Click() { w_->ReportLastCard->exec(); }

void TPokerForm::Extendedreports1Click() {
    // Extended reports open only when all three tallies exist. Otherwise ErrorDlg beeps and shows
    // the message.
    if (pv_.ExtTally && pv_.HoleTallyWins && pv_.HoleTallyAll)
        w_->ReportExtended->exec();
    else
        msgs_.ErrorDlg("Extended reports are off");
}

void TPokerForm::reportStandards1Click() {
    if (!Idle()) return;
    // The flag is cleared before the dialog so that only this dialog's changes set it. The table
    // is refreshed after afterCommand, and only if something changed.
    pv_.ReportsChanged = 0;
    w_->DlgReportStandards->exec();
    afterCommand();
    if (pv_.ReportsChanged) screenObj_->RefreshTable();
}

void TPokerForm::hOlecardclasses1Click() {
    if (!Idle()) return;
    // Same pattern as report standards: clear the flag, run the dialog, and refresh only on a
    // change.
    pv_.ReportsChanged = 0;
    w_->HoleCardClasses->exec();
    afterCommand();
    if (pv_.ReportsChanged) screenObj_->RefreshTable();
}

void TPokerForm::eXtendedreportsON1Click() {
    if (!Idle()) return;
    ToggleKeepExtended(t_);
    afterCommand();
}

void TPokerForm::HolecarddetailsON1Click() {
    if (!Idle()) return;
    ToggleKeepHoleDetails(t_);
    afterCommand();
}

void TPokerForm::Clearreports1Click() {
    if (!Idle()) return;
    // On Yes the table shows the hand counter from 0 and the banks at their
    // stakes at once, not at the next deal.
    AskClearReports(t_);
    afterCommand();
}

void TPokerForm::Machineinfo1Click() {
    QTimer timer;
    // While the dialog runs modally, its own event loop delivers this timer's timeouts, so the
    // info ticks once a second.
    timer.setInterval(1000);
    connect(&timer, &QTimer::timeout, w_->DlgMachineInfo, &TDlgMachineInfo::MachineInfoTick);
    timer.start();
    w_->DlgMachineInfo->exec();
    // The timer lives on the stack; stopping it here means no tick reaches the dialog after it
    // closes.
    timer.stop();
    afterCommand();
}

void TPokerForm::HelpTopics1Click() { OpenHelpTopics(this); }

void TPokerForm::HelpontheWeb1Click() {
    // The address is trimmed before each of the three uses, so surrounding spaces neither fail the
    // checks nor reach the browser.
    if (supportPage.trimmed().isEmpty()) {
        msgs_.ShowNotice("No support web page is set.");
        return;
    }
    if (!IsWebAddress(supportPage.trimmed())) {
        msgs_.ShowNotice("The support web page must be an http or https address.");
        return;
    }
    // The URL is handed to the desktop's default handler; the return value is not checked.
    QDesktopServices::openUrl(QUrl(supportPage.trimmed()));
}

void TPokerForm::About1Click() { w_->AboutBox->exec(); }

void TPokerForm::MenuClick() {
    // Runs each time any menu opens. The marks come from the options and not from the actions' own
    // toggling. Extended reports show as kept only when they are also available, and hole-card
    // details only when tally 0 is on.
    action("eXtendedreportsON1")->setChecked(pv_.KeepExtended && pv_.ExtendedAvailable);
    action("HolecarddetailsON1")->setChecked(pv_.KeepHole && pv_.ExtTallyOn[0]);
    action("usedealButton1")->setChecked(pv_.UseDealButton != 0);
}
