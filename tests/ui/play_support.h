#pragma once
// What the play tests share: a program at the default table with every
// seat playing and no delays, and a driver that answers the bet pads of a
// running hand the way a user would.

#include <gtest/gtest.h>

#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "engine/deck.h"
#include "engine/defaults.h"
#include "engine/seats.h"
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
        for (BetPadBase* pad : {static_cast<BetPadBase*>(w_.YourBet), static_cast<BetPadBase*>(w_.YourLimitBet)}) {
            if (!pad->isVisible()) continue;
            seen.push_back({pad->objectName().toStdString(), pad->seat(), table_.pv.Street, table_.pv.PotOpen != 0});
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

class PlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        program = std::make_unique<Program>(QSize(1024, 768), &clock);
        program->messages().answerer = [this](const BoxContents& box) {
            shown.push_back(box);
            if (answers.empty()) return int(kIdYes);
            const int a = answers.front();
            answers.erase(answers.begin());
            return a;
        };
        Table& t = program->table();
        for (int s : AllSeats()) t.pv.Playing[s] = 1;
        SetDefaults(t);  // seat 8 is the live player
        PickDealer(t.pv);
        t.pv.DelayForCard = t.pv.DelayForBet = t.pv.DelayForPayoffs = 0;
        t.pv.DelayForMessages = 1;
        NewDeck(t);
        ShuffleDeck(t);
        program->tableScreen().RefreshTable();
        program->tableScreen().InitPadPositions();
    }
    TPokerForm& form() { return program->form(); }
    PokerVar& pv() { return program->table().pv; }
    ProgramWindows& windows() { return program->windows(); }
    std::unique_ptr<PadDriver> drive(std::function<void(BetPadBase&)> act) {
        return std::make_unique<PadDriver>(program->table(), windows(), std::move(act));
    }

    SteppingClock clock{45'296'789, 0};
    std::unique_ptr<Program> program;
    std::vector<BoxContents> shown;
    std::vector<int> answers;  // answers of the next boxes; Yes after them
};
