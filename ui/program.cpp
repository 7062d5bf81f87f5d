/*
 * Builds the table, with the table screen and the message boxes as its user interface, and then
 * creates every window in a fixed order, main window first, recording each window's object name in
 * created_. formOwner_ owns the main window, and every other window is constructed with the main
 * window as its parent. Lambdas connect the Deal, Continue and both bet-pad windows back to
 * main-window methods. The constructor ends with the main window shown, framed and laid out.
 */
#include "ui/program.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QSettings>

#include "game/startup.h"
#include "players/strategy.h"
#include "ui/betpads.h"
#include "ui/calculator.h"
#include "ui/carddeck.h"
#include "ui/dialogs.h"
#include "ui/formbase.h"
#include "ui/pokerform.h"
#include "ui/reportwindows.h"
#include "ui/smallwindows.h"
#include "ui/uitext.h"
#include "ui/windowplace.h"

namespace {

// An invalid size, such as the default empty one Program's constructor receives, falls back to the
// primary screen's geometry, and to 800 by 600 when there is no primary screen.
QSize screenSize(QSize given) {
    if (given.isValid()) return given;
    if (const QScreen* s = QGuiApplication::primaryScreen()) return s->geometry().size();
    return {800, 600};
}

}  // namespace

// table_ is declared before screen_, so it is built first and is given only the addresses of
// screen_ and messages_; screen_ is then built from the table. The null pointers are filled in
// below, once the windows exist.
Program::Program(QSize screen, IClock* clock)
    : table_(clock ? *clock : systemClock_,
             TableUi{&screen_, &messages_, nullptr, nullptr, nullptr}),
      screen_(table_) {
    // The players' own start-up work: the default strategies.
    PlayerUnitInit(table_.pv);
    QCoreApplication::setApplicationName("Corvale Series");
    InstallFontSubstitutes();

    const QSize size = screenSize(screen);
    ProgramWindows& w = windows_;
    // Called right after each window is constructed, so creationOrder lists the object names in
    // construction order.
    auto made = [this](QWidget* window) { created_ << window->objectName(); };

    formOwner_ = std::make_unique<TPokerForm>(table_, messages_, size);
    w.PokerForm = formOwner_.get();
    table_.ui.form = w.PokerForm;
    made(w.PokerForm);
    QWidget* owner = w.PokerForm;
    made(w.DlgAutodeal = new TDlgAutodeal(table_, owner));
    made(w.ReportWins = new TReportWins(table_, owner));
    made(w.DlgNamesAndStakes = new TDlgNamesAndStakes(table_, owner));
    made(w.DlgSetBets = new TDlgSetBets(table_, owner));
    made(w.DlgActionControl = new TDlgActionControl(table_, owner));
    made(w.DlgMachineInfo = new TDlgMachineInfo(table_, owner));
    made(w.ReportLastCard = new TReportLastCard(table_, owner));
    made(w.ReportExtended = new TReportExtended(table_, owner));
    made(w.HoleCardClasses = new THoleCardClasses(table_, owner));
    made(w.DlgReportStandards = new TDlgReportStandards(table_, owner));
    TPokerForm* form = w.PokerForm;
    // The Deal button's callback repaints the table and then hands FormKeyUp an Enter key-up (13),
    // so the button takes the same path as the key.
    made(w.DealForm = new TDealForm(
             table_,
             [form] {
                 form->repaint();
                 form->FormKeyUp(13);
             },
             owner));
    // The Deal window floats over the table: the menus' keys work there too.
    ShareCommandShortcuts(form, w.DealForm);
    made(w.DlgRigTheGame = new TDlgRigTheGame(table_, owner));
    made(w.ReportTies = new TReportTies(table_, owner));
    made(w.AutoDealForm = new TAutoDealForm(table_, *w.PokerForm, owner));
    made(w.PokerCalc = new TPokerCalc(table_, owner));
    made(w.CardDeck = new TCardDeck(owner));
    made(w.FlashForm = new TFlashForm(size.width(), owner));
    made(w.YourBet = new TYourBet(table_, owner));
    made(w.YourLimitBet = new TYourLimitBet(table_, owner));
    made(w.TexasSetup = new TTexasSetup(table_, owner));
    made(w.AboutBox = new TAboutBox(table_, owner));
    // Closing the Continue window clears WaitingContinue through EndWait, which ends a
    // WaitContinue wait.
    made(w.ContinueForm = new TContinueForm([form] { form->EndWait(); }, owner));

    table_.ui.noLimitPad = w.YourBet;
    table_.ui.limitPad = w.YourLimitBet;
    // Both bet pads get the same three callbacks, and each one opens a report through the main
    // window's menu command.
    for (BetPadBase* pad :
         {static_cast<BetPadBase*>(w.YourBet), static_cast<BetPadBase*>(w.YourLimitBet)}) {
        pad->showWins = [form] { form->WinsandStays1Click(); };
        pad->showLastCard = [form] { form->Lastcarddetails1Click(); };
        pad->showExtended = [form] { form->Extendedreports1Click(); };
    }
    screen_.Attach(w.PokerForm, &messages_, w.FlashForm);
    w.PokerForm->Attach(&windows_, &screen_);
    // When the SupportPage setting is absent this yields an empty text, so "Help on the Web" has
    // no page.
    w.PokerForm->supportPage =
        QSettings("Corvale Series", "CV Texas Holdem").value("SupportPage").toString();

    // Only the main window is visible once every window exists. It is on
    // the screen with its frame before the table is laid out for its size.
    ShowPainted(w.PokerForm, 2000);
    w.PokerForm->FitFrame();
    w.PokerForm->layout()->activate();
}

Program::~Program() {
    // The dialogs belong to the main window and go with it; the table no
    // longer reaches any of them.
    table_.ui.form = nullptr;
    table_.ui.noLimitPad = nullptr;
    table_.ui.limitPad = nullptr;
    // Members are destroyed after this body runs, so the main window and the windows it parents go
    // while table_ and screen_ still exist.
    formOwner_.reset();
}

// The leading :: calls the global StartUp, not this member, and hands it the table.
void Program::StartUp(const std::vector<std::string>& args) { ::StartUp(table_, args); }
