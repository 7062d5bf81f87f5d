#pragma once
// What the play tests share: a program at the default table with every
// seat playing and no delays, and a driver that answers the bet pads of a
// running hand the way a user would.

#include <gtest/gtest.h>

#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "ui/betpads.h"
#include "ui/pokerform.h"
#include "ui/program.h"
#include "ui/smallwindows.h"
#include "ui_support.h"

// One look at a pad that was up for a decision.
struct PadSeen {
    std::string pad;  // object name
    int seat = 0;
    int street = 0;
    bool potOpen = false;
};

// Polls from the event loop while a hand runs: every time a bet pad shows,
// act() decides for the user; every notice that flashes is noted.
class PadDriver {
public:
    PadDriver(const Table& t, ProgramWindows& w, std::function<void(BetPadBase&)> act)
        : table_(t), w_(w), act_(std::move(act)) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start();
    }
    std::vector<PadSeen> seen;
    std::vector<std::string> notices;
    // Run on every tick (also when no pad shows).
    std::function<void()> onTick;

private:
    void tick() {
        if (busy_) return;
        busy_ = true;
        if (onTick) onTick();
        if (w_.FlashForm->isVisible()) {
            const std::string text = w_.FlashForm->label()->text().toStdString();
            if (notices.empty() || notices.back() != text) notices.push_back(text);
        }
        for (BetPadBase* pad :
             {static_cast<BetPadBase*>(w_.YourBet), static_cast<BetPadBase*>(w_.YourLimitBet)}) {
            if (!pad->isVisible()) continue;
            seen.push_back({pad->objectName().toStdString(), pad->seat(), table_.pv.Street,
                            table_.pv.PotOpen != 0});
            act_(*pad);
            break;
        }
        busy_ = false;
    }

    const Table& table_;
    ProgramWindows& w_;
    std::function<void(BetPadBase&)> act_;
    QTimer timer_;
    bool busy_ = false;
};

class PlayTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        SetUpTable({.noDelays = true});  // seat 8 is the live player
    }
    std::unique_ptr<PadDriver> drive(std::function<void(BetPadBase&)> act) {
        return std::make_unique<PadDriver>(program->table(), windows(), std::move(act));
    }
};
