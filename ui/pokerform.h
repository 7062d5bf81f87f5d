#pragma once
// The main window: the table, its menus, keys and clicks, and the pauses
// and input polls a hand uses. A hand runs synchronously inside the event
// that starts it; while it runs the main window's own key and mouse input
// is held in a queue of its own, which the polls peek at and take from.

#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <set>

#include "engine/table.h"
#include "engine/ui.h"
#include "ui/displayrate.h"
#include "ui/smallwindows.h"
#include "ui/tableview.h"

class QtMessages;
class TCardDeck;
class TTableScreen;
struct ProgramWindows;

// One pending key or mouse message of the main window.
struct InputMessage {
    enum Kind { KeyDown, KeyUp, ButtonDown, ButtonUp, DoubleClick, MouseMove, Wheel };
    Kind kind = KeyDown;
    int key = 0;                            // key code: 13 Enter, 27 Esc, 89 Y, ...
    Qt::MouseButton button = Qt::NoButton;  // for the button messages
    bool isKey() const { return kind == KeyDown || kind == KeyUp; }
};

// The table drawing is TableView's; the menus and their commands are in
// ui/mainmenu.cpp.
class TPokerForm : public QMainWindow, public IPokerForm, public IAutoDealHost, public TableView {
    Q_OBJECT
public:
    // screen: the screen size the window and the table are laid out for.
    TPokerForm(Table& table, QtMessages& messages, QSize screen, QWidget* parent = nullptr);
    ~TPokerForm() override;

    // The other windows and the table screen, once they exist.
    void Attach(ProgramWindows* windows, TTableScreen* screen);
    // Sizes the window so that its outer frame has the main window's
    // bounds; called once the window manager has framed it.
    void FitFrame();

    // ---- Engine operations (pauses and polls, and the main window's own) ----
    void Pause(std::uint16_t millis) override;
    bool EscOrRightClick() override;
    bool EnterOrLeftClick() override;
    void FlushInput() override;
    void ClearWinnerAt(int seat) override;
    void HideInfoList(int seat) override;
    void WaitContinue(const std::string& caption) override;
    void ClearHintSection() override;
    void RefreshInfoLists() override;
    void SetBusyCursor(bool busy) override;
    void ShowDealWindow() override;
    int ScreenWidth() override { return screen_.width(); }
    int ScreenHeight() override { return screen_.height(); }
    void PlaceWindow(int window, std::int32_t top, std::int32_t left) override;
    void ResetWinnerColors() override;

    // Ends a Continue wait (the Continue window's close).
    void EndWait() { WaitingContinue = 0; }
    bool waitingContinue() const { return WaitingContinue != 0; }
    // Plays one hand from a key, a click, the menu or the Deal button.
    void PlayHandFromUI();
    // Plays one hand for the AutoDeal window's idle pass.
    void PlayHandFromIdle() override;
    // A hand is being played (also while it waits for Continue).
    bool HandRunning() const override { return handDepth_ > 0; }
    // The main window's key-up handler: Enter or Y plays a hand while the
    // Deal window is hidden. Returns true when the key was consumed.
    bool FormKeyUp(int key);
    // A click on the table: handled as a key-up of Enter.
    void FormClick();

    // The hand number in the status header while the table is hidden: it
    // changes with every hand of a speedy AutoDeal and is written at the
    // display's rate. FlushHandNo writes a change still due at once.
    void ShowHandNoLater() { handNoLater_.Changed(); }
    void FlushHandNo() override { handNoLater_.Flush(); }
    // The hand number changed: the AutoDeal window's counter follows it.
    void HandNoChanged();
    // The window positions stored before a save.
    void StoreWindowPositions();

    // ---- Menu commands -----------------------------------------------------
    void LoadaState1Click();
    void SavetheState1Click();
    void SaveTheStateAsClick();
    void eXit1Click() { close(); }
    void PlayPoker1Click();
    void replayLastdeal1Click();
    void AutoDeal1Click();
    void autodealSettings1Click();
    void usedealButton1Click();
    void Namesandstakes2Click();
    void StrategiesDVfiles2Click();
    void Bettinglimits1Click();
    void Actioncontrol1Click();
    void Rigthegame1Click();
    void Getnewdeck1Click();
    void Cleartable1Click();
    void Exposehands1Click();
    void Togglenames1Click();
    void rabbitHunt1Click();
    void WinsandStays1Click();
    void Lastcarddetails1Click();
    void Extendedreports1Click();
    void reportStandards1Click();
    void hOlecardclasses1Click();
    void eXtendedreportsON1Click();
    void HolecarddetailsON1Click();
    void Clearreports1Click();
    void Machineinfo1Click();
    void HelpTopics1Click();
    void HelpontheWeb1Click();
    void About1Click();
    // Check marks of the menu items that carry one.
    void MenuClick();
    QAction* action(const QString& objectName) const;

    // Chooses file names for Open and Save As; tests replace it. Returns an
    // empty text when cancelled.
    std::function<QString(bool save)> chooseFile;
    // The support web page "Help on the Web" opens; none by default.
    QString supportPage;

    // The pending input of the main window, as the polls see it.
    const std::deque<InputMessage>& pendingInput() const { return queue_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void FormCreate();
    void buildTable();
    void buildMenus();
    // Takes the main window's pending input into the queue without
    // dispatching it; other events go on as usual.
    void collectInput();
    bool poll(int key, Qt::MouseButton button);
    bool FormCloseQuery();
    // Before the game in play is left (Exit, Open): when it changed since it
    // was last saved, asks "Save <file> before quitting?". True to go on:
    // after No, or after Yes when the save succeeded; false after Cancel or
    // Esc, or a failed save.
    bool mayLeaveGame();
    // Menu commands that change the table wait until no hand is running.
    bool Idle() const { return !HandRunning(); }
    // After a menu command: drops the keys typed meanwhile, and takes the
    // focus from the menu bar where a menu opened from another window (the
    // Deal window) left it, so that no letter opens a menu.
    void afterCommand();
    void markModified(bool accepted);
    // The save dialog until the user picks a name he agrees to save under
    // (asked before any existing file the save replaces), then the save;
    // false when he cancelled.
    bool saveUnderNewName();
    // Save: to StateFileName, or through saveUnderNewName while the game
    // needs a name first.
    void saveGame();

    Table& t_;
    PokerVar& pv_;
    QtMessages& msgs_;
    QSize screen_;
    ProgramWindows* w_ = nullptr;
    TTableScreen* screenObj_ = nullptr;

    std::uint8_t WaitingContinue = 0;

    std::deque<InputMessage> queue_;
    // Keys pressed while this window had the keyboard and not yet released;
    // forgotten when its input is flushed or a box blocks the window.
    std::set<int> keysDown_;
    bool capturing_ = false;
    int handDepth_ = 0;
    bool busyCursor_ = false;
    DisplayRate handNoLater_;
};
