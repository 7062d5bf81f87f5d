#pragma once
// The live player's two bet pads. Each is shown modally for the seat to
// act and hands back a bet text and an exit code (13 a decision, 27 a
// confirmed quit, 0 closed by its close box). Each opens where it was last
// left for its seat and remembers that place when it closes. A pad stays
// above the main window as its transient window; the calculator and the
// reports its menu opens come in front of it.

#include <QMenu>
#include <QPoint>
#include <QPushButton>
#include <QToolButton>
#include <functional>
#include <string>

#include "engine/money.h"
#include "engine/ui.h"
#include "ui/entryfield.h"
#include "ui/formbase.h"

// What both pads share: the seat, the result, the decisions and the menu.
class BetPadBase : public TableDialog, public IBetPad {
    Q_OBJECT
public:
    BetPadBase(Table& t, const char* name, int helpContext, QWidget* parent);

    void SetPlayer(int seat) override { seat_ = seat; }
    void ShowModal() override;
    std::string GetBetStr() override { return betStr_; }
    int GetExitChar() override { return exitChar_; }
    int seat() const { return seat_; }

    // The buttons' decisions, also reached by tests.
    virtual void BetRaise() = 0;
    void CheckCall();
    void Fold();
    // Asks "Quit this hand?"; Yes quits, No leaves the pad as it is.
    void Quit();

    QPushButton* betRaiseButton() const { return ybBetRaiseButton; }
    QPushButton* checkCallButton() const { return ybCheckCallButton; }
    QPushButton* foldButton() const { return ybFoldButton; }
    QMenu* menu() const { return PopupMenu1; }

    // The report windows the menu opens: Wins and Stays, Last-card Details
    // and Extended reports. Unset, the items do nothing.
    std::function<void()> showWins;
    std::function<void()> showLastCard;
    std::function<void()> showExtended;

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void done(int r) override;
    // Clears the result; called first when the pad shows.
    void clearResult();
    void decide(const std::string& text, int code);
    // The seats' pad positions are in the table's pixels, as the seats' own
    // (the pad's frame at Y + 70 leaves the top of the cards at Y + 10 in
    // sight); this is the table's top-left corner on the screen.
    QPoint tableOrigin() const;
    // Places the window's frame at the seat's stored position, moved right by shift.
    void placeAtSeat(int shift);
    // The seat's stored pad position is the window's, less shift.
    void storePosition(int shift);
    // The caption of an open pot: "$" + the amount owed + " to you".
    QString owedCaption() const;
    Money owed() const;
    // What the seat is offered. A seat that owes money calls or folds; one
    // that owes nothing checks and cannot fold, the live blind's option (the
    // pot open, the blind's bet the largest) as much as an unopened pot.
    enum class Offer { CallOrFold, CheckOpenPot, CheckUnopened };
    Offer offer() const;
    void buildMenu(bool withQuit);
    // The menu pops up where the user right-clicks the widget.
    void menuOnRightClick(QWidget* w);
    QPushButton* makeButton(const char* name, const char* caption, const char* hint,
                            QRect geometry);

    QPushButton* ybBetRaiseButton = nullptr;
    QPushButton* ybCheckCallButton = nullptr;
    QPushButton* ybFoldButton = nullptr;
    QMenu* PopupMenu1 = nullptr;

private:
    void openCalculator();

    int seat_ = 1;
    std::string betStr_;
    int exitChar_ = kPadClosed;
};

// The no-limit pad: an amount within the seat's bounds, Min, Max and a
// spinner, Bet/raise, Check/Call, Fold, Quit and Info.
class TYourBet : public BetPadBase {
    Q_OBJECT
public:
    TYourBet(Table& t, QWidget* parent);

    // The entry's value plus the amount owed when the pot is open; a value
    // outside the range is refused with its message and the pad stays open,
    // the amount selected for the next try.
    void BetRaise() override;
    void MaxClick();
    void MinClick();
    // The spinner's arrows: one step up or down, wrapping at the ends of the
    // entry's range.
    void SpinUp();
    void SpinDown();
    // Pops the menu up above the seat's pad position.
    void InfoClick();

    EntryField* entry() const { return ybEntry; }
    double spinStep() const { return spinStep_; }
    QPoint infoMenuPoint() const;
    QPushButton* quitButton() const { return ybQuitButton; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void spin(double delta);

    EntryField* ybEntry = nullptr;
    QPushButton* ybInfoBtn = nullptr;
    QPushButton* ybMaxButton = nullptr;
    QPushButton* ybMinButton = nullptr;
    QToolButton* spinUp_ = nullptr;
    QToolButton* spinDown_ = nullptr;
    QPushButton* ybQuitButton = nullptr;
    Money min_, max_;
    // The spinner's step only grows while the program runs.
    double spinStep_ = 1;
};

// The fixed-limit pad: the plus button, Bet/raise, Check/Call and Fold.
class TYourLimitBet : public BetPadBase {
    Q_OBJECT
public:
    TYourLimitBet(Table& t, QWidget* parent);

    // The amount owed plus the largest bet the rules allow.
    void BetRaise() override;
    // The right button released over the plus button: one plus more, or one
    // less with Shift held.
    void PlusRightClick(bool shift);
    // The plus button clicked: "+", "++" or "0" by the plus count.
    void PlusClick();
    int plusCount() const { return plusCount_; }
    int designWidth() const { return designWidth_; }
    QPushButton* plusButton() const { return PlusButton; }

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QPushButton* PlusButton = nullptr;
    int plusCount_ = 0;
    int designWidth_ = 0;
    // How far right of the seat's stored position the pad opened: a pad
    // without Fold keeps its right edge where the full pad's would be.
    int shift_ = 0;
};
