#include "ui/betpads.h"

#include <QGridLayout>

#include "engine/livebet.h"
#include "engine/table.h"
#include "ui/uitext.h"

BetPadBase::BetPadBase(Table& t, const char* name, int helpContext, QWidget* parent)
    : TableDialog(t, name, "Your bet", helpContext, parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setSpacing(2);
    entry_ = new QLineEdit(this);
    betRaise_ = new QPushButton("Bet/raise", this);
    checkCall_ = new QPushButton("Check/Call", this);
    fold_ = new QPushButton("Fold", this);
    quit_ = new QPushButton("Quit", this);
    grid->addWidget(entry_, 0, 0, 1, 2);
    grid->addWidget(quit_, 0, 2);
    grid->addWidget(betRaise_, 1, 0);
    grid->addWidget(checkCall_, 1, 1);
    grid->addWidget(fold_, 1, 2);
    connect(betRaise_, &QPushButton::clicked, this, &BetPadBase::BetRaise);
    connect(checkCall_, &QPushButton::clicked, this, &BetPadBase::CheckCall);
    connect(fold_, &QPushButton::clicked, this, &BetPadBase::Fold);
    connect(quit_, &QPushButton::clicked, this, &BetPadBase::Quit);
}

void BetPadBase::ShowModal() { exec(); }

void BetPadBase::showEvent(QShowEvent* e) {
    betStr_.clear();
    exitChar_ = kPadClosed;
    PokerVar& pv = t_.pv;
    const auto s = static_cast<std::size_t>(seat_ >= 1 && seat_ <= kSeats ? seat_ : 1);
    move(pv.SeatLayout[s].PadX, pv.SeatLayout[s].PadY);
    entry_->setText(UiText(MinBetStr(pv, seat_)));
    const bool open = pv.PotOpen != 0;
    fold_->setVisible(open);
    fold_->setEnabled(open);
    checkCall_->setText(open ? "Call" : "Check");
    betRaise_->setText(open ? "Raise" : "Bet");
    setWindowTitle(open ? UiText("$" + MoneyText(pv.ToCall[s], 2) + " to you") : QString("Your bet"));
    betRaise_->setFocus();
    if (t_.ui.form) t_.ui.form->FlushInput();
    TableDialog::showEvent(e);
}

void BetPadBase::done(int r) {
    PokerVar& pv = t_.pv;
    if (seat_ >= 1 && seat_ <= kSeats) {
        pv.SeatLayout[static_cast<std::size_t>(seat_)].PadY = static_cast<std::int16_t>(y());
        pv.SeatLayout[static_cast<std::size_t>(seat_)].PadX = static_cast<std::int16_t>(x());
    }
    if (t_.ui.form) t_.ui.form->FlushInput();
    TableDialog::done(r);
}

void BetPadBase::decide(const std::string& text, int code) {
    betStr_ = text.substr(0, 40);
    exitChar_ = code;
    accept();
}

bool BetPadBase::BetRaiseText(std::string& text) {
    PokerVar& pv = t_.pv;
    bool ok = false;
    const double v = entry_->text().toDouble(&ok);
    const Money lo = MinBet(pv, seat_), hi = MaxBet(pv, seat_);
    if (!ok || Money(v) < lo || Money(v) > hi) {
        std::string message = "Number must be " + MinBetStr(pv, seat_);
        if (!(lo == hi)) message += " to " + MaxBetStr(pv, seat_);
        t_.ui.messages->ShowError(message);
        return false;
    }
    Money amount(v);
    if (pv.PotOpen) amount += pv.ToCall[static_cast<std::size_t>(seat_)];
    text = MoneyText(amount, 2);
    return true;
}

void BetPadBase::BetRaise() {
    std::string text;
    if (BetRaiseText(text)) decide(text, kPadDecision);
}

void BetPadBase::CheckCall() {
    decide(MoneyText(t_.pv.ToCall[static_cast<std::size_t>(seat_)], 2), kPadDecision);
}

void BetPadBase::Fold() { decide("0", kPadDecision); }

void BetPadBase::Quit() {
    if (AskYesNo(*t_.ui.messages, "Quit this hand?") == 'Y') decide("0", kPadQuit);
}

TYourBet::TYourBet(Table& t, QWidget* parent) : BetPadBase(t, "YourBet", 110, parent) {}

TYourLimitBet::TYourLimitBet(Table& t, QWidget* parent)
    : BetPadBase(t, "YourLimitBet", 115, parent) {
    entry_->hide();
}

bool TYourLimitBet::BetRaiseText(std::string& text) {
    const PokerVar& pv = t_.pv;
    text = MoneyText(pv.ToCall[static_cast<std::size_t>(seat())] + MaxBet(pv, seat()), 2);
    return true;
}
