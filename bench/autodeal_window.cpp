// AutoDeal in the program's window against the engine alone, on the same
// hands: ten computer players, the table hidden, every delay 0, every tally
// on. The window run goes through the AutoDeal command and its window's idle
// passes, exactly as a user starts it; the engine plays the same hands with
// a fake user interface, once in a plain loop and once one hand per pass of
// an event loop that has no window (the floor any idle-time AutoDeal pays).
// Each round runs all three, in turns; the figure to read is the median of
// the per-round ratios (window time / plain engine time).
//
//   autodeal_window [hands] [rounds]      (defaults 100000 and 3)
//
// Offscreen unless QT_QPA_PLATFORM says otherwise. Pin it to one core
// (taskset -c N) for steadier figures on a shared machine.

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/seats.h"
#include "game/driver.h"
#include "tests/support/fake_ui.h"
#include "tests/support/speedy_table.h"
#include "ui/pokerform.h"
#include "ui/program.h"
#include "ui/smallwindows.h"

namespace {

constexpr std::uint32_t kStartMillis = 45'296'789;
constexpr std::uint32_t kStepMillis = 17;

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// What the two runs must agree on: the hands dealt and every bank.
struct Outcome {
    int hands = 0;
    std::vector<Money> banks;
    bool operator==(const Outcome&) const = default;
};

Outcome outcomeOf(const PokerVar& pv) {
    Outcome o;
    o.hands = pv.TotalHands;
    for (int s : AllSeats()) o.banks.push_back(pv.Stakes[s]);
    return o;
}

struct Run {
    double seconds = 0;
    Outcome outcome;
};

// The engine alone: the AutoDeal window's idle pass without the window,
// in a plain loop, or with inEventLoop one hand per pass of an event loop
// that has no window (what any Qt program pays for its idle passes).
Run engineRun(int hands, bool inEventLoop) {
    SteppingClock clock(kStartMillis, kStepMillis);
    FakeUi fake;
    Table table(clock, fake.ui());
    fake.pv = &table.pv;
    SetUpSpeedyAutoDeal(table, true);
    PokerVar& pv = table.pv;
    pv.NumberToAutodeal = hands;
    auto pass = [&] {
        if (RemoveBrokePlayers(table)) PlayHand(table);
        fake.log.clear();
    };
    const auto start = std::chrono::steady_clock::now();
    if (inEventLoop) {
        QEventLoop loop;
        QTimer idle;
        QObject::connect(&idle, &QTimer::timeout, [&] {
            if (!pv.AutoDealRunning || pv.TotalHands >= hands)
                loop.quit();
            else
                pass();
        });
        idle.start(0);
        loop.exec();
    } else {
        while (pv.AutoDealRunning && pv.TotalHands < hands) pass();
    }
    return {secondsSince(start), outcomeOf(pv)};
}

// The program: the AutoDeal command with the AutoDeal window, from a fresh
// program each round.
Run windowRun(int hands) {
    SteppingClock clock(kStartMillis, kStepMillis);
    Program program(QSize(1024, 768), &clock);
    program.messages().answerer = [](const BoxContents&) { return kIdYes; };
    Table& t = program.table();
    SetUpSpeedyAutoDeal(t, true);
    PokerVar& pv = t.pv;
    pv.ShowTable = 1;
    pv.AutoDealRunning = 0;
    pv.NumberToAutodeal = hands;
    program.tableScreen().RefreshTable();
    program.tableScreen().InitPadPositions();
    QApplication::processEvents();
    // A run that ends early (too few players left) waits for Cancel.
    QTimer cancel;
    QObject::connect(&cancel, &QTimer::timeout, [&] {
        TAutoDealForm* w = program.windows().AutoDealForm;
        if (w->isVisible() && !pv.AutoDealRunning) w->cancelButton()->click();
    });
    cancel.start(50);
    const auto start = std::chrono::steady_clock::now();
    program.form().AutoDeal1Click();
    return {secondsSince(start), outcomeOf(pv)};
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int hands = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100'000;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;

    std::vector<double> ratios, loopRatios;
    bool same = true;
    for (int r = 1; r <= rounds; ++r) {
        // Alternate which goes first, so neither always runs on a warmer or
        // quieter machine.
        Run engine, loop, window;
        if (r % 2) {
            engine = engineRun(hands, false);
            loop = engineRun(hands, true);
            window = windowRun(hands);
        } else {
            window = windowRun(hands);
            loop = engineRun(hands, true);
            engine = engineRun(hands, false);
        }
        const bool sameHere = engine.outcome == window.outcome && loop.outcome == window.outcome;
        same = same && sameHere;
        const double ratio = window.seconds / engine.seconds;
        ratios.push_back(ratio);
        loopRatios.push_back(loop.seconds / engine.seconds);
        const double played = window.outcome.hands;
        std::printf(
            "round %d: %d hands  engine %.3f s (%.0f/s)  idle loop %.3f s  window %.3f s (%.0f/s)  "
            "window's own %.2f us/hand  ratio %.3f (idle loop alone %.3f)%s\n",
            r, window.outcome.hands, engine.seconds, played / engine.seconds, loop.seconds,
            window.seconds, played / window.seconds,
            (window.seconds - engine.seconds) * 1e6 / played, ratio, loop.seconds / engine.seconds,
            sameHere ? "" : "  DIFFERENT HANDS");
        std::fflush(stdout);
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    };
    std::printf(
        "median window/engine ratio %.3f over %d rounds (an idle loop without windows: %.3f); "
        "same hands and banks: %s\n",
        median(ratios), rounds, median(loopRatios), same ? "yes" : "NO");
    return same ? 0 : 1;
}
