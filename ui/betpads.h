#pragma once
// The live player's two bet pads. Each is shown modally for the seat to
// act and hands back a bet text and an exit code (13 a decision, 27 a
// confirmed quit, 0 closed by its close box).

#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "engine/ui.h"
#include "ui/formbase.h"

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
    void BetRaise();
    void CheckCall();
    void Fold();
    void Quit();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    // The bet text of Bet/raise; false (after its message) when refused.
    virtual bool BetRaiseText(std::string& text);

    QLineEdit* entry_ = nullptr;
    QPushButton* betRaise_ = nullptr;
    QPushButton* checkCall_ = nullptr;
    QPushButton* fold_ = nullptr;
    QPushButton* quit_ = nullptr;

private:
    void decide(const std::string& text, int code);

    int seat_ = 1;
    std::string betStr_;
    int exitChar_ = kPadClosed;
};

// The no-limit pad.
class TYourBet : public BetPadBase {
    Q_OBJECT
public:
    TYourBet(Table& t, QWidget* parent);
};

// The fixed-limit pad.
class TYourLimitBet : public BetPadBase {
    Q_OBJECT
public:
    TYourLimitBet(Table& t, QWidget* parent);

protected:
    // The amount owed plus the largest bet the rules allow.
    bool BetRaiseText(std::string& text) override;
};
