#pragma once
// The program: the table with its user interface, and every window,
// created in the program's fixed order (the main window first).

#include <QSize>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "engine/random.h"
#include "engine/table.h"
#include "ui/messages.h"
#include "ui/tablescreen.h"

class TPokerForm;
class TDlgAutodeal;
class TReportWins;
class TDlgNamesAndStakes;
class TDlgSetBets;
class TDlgActionControl;
class TDlgMachineInfo;
class TReportLastCard;
class TReportExtended;
class THoleCardClasses;
class TDlgReportStandards;
class TDealForm;
class TDlgRigTheGame;
class TReportTies;
class TAutoDealForm;
class TPokerCalc;
class TCardDeck;
class TFlashForm;
class TYourBet;
class TYourLimitBet;
class TTexasSetup;
class TAboutBox;
class TContinueForm;

// Every window of the program. The main window owns the others.
struct ProgramWindows {
    TPokerForm* PokerForm = nullptr;
    TDlgAutodeal* DlgAutodeal = nullptr;
    TReportWins* ReportWins = nullptr;
    TDlgNamesAndStakes* DlgNamesAndStakes = nullptr;
    TDlgSetBets* DlgSetBets = nullptr;
    TDlgActionControl* DlgActionControl = nullptr;
    TDlgMachineInfo* DlgMachineInfo = nullptr;
    TReportLastCard* ReportLastCard = nullptr;
    TReportExtended* ReportExtended = nullptr;
    THoleCardClasses* HoleCardClasses = nullptr;
    TDlgReportStandards* DlgReportStandards = nullptr;
    TDealForm* DealForm = nullptr;
    TDlgRigTheGame* DlgRigTheGame = nullptr;
    TReportTies* ReportTies = nullptr;
    TAutoDealForm* AutoDealForm = nullptr;
    TPokerCalc* PokerCalc = nullptr;
    TCardDeck* CardDeck = nullptr;
    TFlashForm* FlashForm = nullptr;
    TYourBet* YourBet = nullptr;
    TYourLimitBet* YourLimitBet = nullptr;
    TTexasSetup* TexasSetup = nullptr;
    TAboutBox* AboutBox = nullptr;
    TContinueForm* ContinueForm = nullptr;
};

class Program {
public:
    // Builds the table and creates every window, hidden. screen: the size
    // the table is laid out for (the primary screen's when empty); clock:
    // the clock the generator is seeded from (the system clock when null).
    explicit Program(QSize screen = {}, IClock* clock = nullptr);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Shows the main window and runs the start-up routine with the
    // command-line arguments after the program name.
    void StartUp(const std::vector<std::string>& args);

    Table& table() { return table_; }
    QtMessages& messages() { return messages_; }
    TTableScreen& tableScreen() { return screen_; }
    ProgramWindows& windows() { return windows_; }
    TPokerForm& form() { return *windows_.PokerForm; }
    // The object names of the windows in the order they were created.
    const QStringList& creationOrder() const { return created_; }

private:
    SystemClock systemClock_;
    QtMessages messages_;
    Table table_;
    TTableScreen screen_;
    ProgramWindows windows_;
    std::unique_ptr<TPokerForm> formOwner_;
    QStringList created_;
};
