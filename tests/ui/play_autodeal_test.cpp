// AutoDeal: unattended hands from the idle time up to the target with the
// hand counter and the meter, Cancel, F8, and the question when a live
// player sits at the table.

#include <QElapsedTimer>
#include <QProgressBar>
#include <QTest>
#include <algorithm>
#include <map>
#include <set>

#include "play_support.h"
#include "ui/displayrate.h"
#include "ui/tablecolors.h"

namespace {

class AutoDealTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        for (int s : AllSeats()) pv().AutoPlay[s] = 1;
    }
    TAutoDealForm& autoDeal() { return *windows().AutoDealForm; }
    // F8 pressed and released on the AutoDeal window.
    void pressF8() {
        SendKey(&autoDeal(), QEvent::KeyPress, Qt::Key_F8);
        SendKey(&autoDeal(), QEvent::KeyRelease, Qt::Key_F8);
    }

    // The card boxes of the table that show anything but the felt, as the
    // main window paints them now.
    std::vector<int> boxesNotBlank() {
        const QImage shot = form().grab().toImage();
        std::vector<int> out;
        for (int k = 1; k <= 25; ++k) {
            const CardPaintBox* box = form().CardBox(k);
            if (!box->isVisible()) continue;
            const QRect r(box->mapTo(&form(), QPoint(0, 0)), box->size());
            bool blank = true;
            for (int y = r.top(); y <= r.bottom() && blank; ++y)
                for (int x = r.left(); x <= r.right() && blank; ++x)
                    blank = shot.pixelColor(x, y) == kFeltGreen;
            if (!blank) out.push_back(k);
        }
        return out;
    }
    std::vector<Money> banks() {
        std::vector<Money> out;
        for (int s : AllSeats()) out.push_back(pv().Stakes[s]);
        return out;
    }
};

TEST_F(AutoDealTest, RunsToTheTargetWithTheCounterAndTheMeter) {
    pv().NumberToAutodeal = 6;
    std::vector<std::pair<int, int>> labelAndMeter;  // hand counter shown, meter
    QString target, notANumber;
    auto driver = drive([](BetPadBase& pad) { pad.Fold(); });
    driver->onTick = [&] {
        if (!autoDeal().isVisible()) return;
        target = autoDeal().targetLabel()->text();
        bool ok = false;
        const int shownHands = autoDeal().handNumLabel()->text().toInt(&ok);
        if (!ok) {
            notANumber = autoDeal().handNumLabel()->text();
            return;
        }
        if (labelAndMeter.empty() || labelAndMeter.back().first != shownHands) {
            labelAndMeter.emplace_back(shownHands, autoDeal().meterValue());
            if (shownHands == 3) {
                EXPECT_TRUE(autoDeal().grab().save(ScreenshotPath("AutoDealFormMidRun")));
            }
        }
    };
    form().AutoDeal1Click();
    EXPECT_EQ(pv().TotalHands, 6);
    EXPECT_EQ(pv().AutoDealRunning, 0);
    EXPECT_EQ(pv().ShowTable, 1);
    EXPECT_FALSE(autoDeal().isVisible());
    EXPECT_TRUE(driver->seen.empty());
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().text, "6 AutoDeals completed.");
    EXPECT_EQ(target, "Target 6");
    // A number from the start: the hands dealt, 0 before the first.
    EXPECT_EQ(notANumber.toStdString(), "");
    ASSERT_FALSE(labelAndMeter.empty());
    for (const auto& [hands, meter] : labelAndMeter) {
        EXPECT_GE(hands, 0);
        EXPECT_EQ(meter, TAutoDealForm::MeterPercent(hands, 6)) << hands;
    }
    EXPECT_EQ(autoDeal().handNumLabel()->text(), "6");
    EXPECT_EQ(autoDeal().meterValue(), 100);
}

// At the end of a speedy run the table shows the seats as the run left
// them, though it was hidden while they changed: the seats it took out of
// the game show nothing of what they showed before it, the others their
// names and banks as they now are.
TEST_F(AutoDealTest, ASpeedyRunEndsWithTheSeatsAsTheyAre) {
    clock = SteppingClock(1'000'000, 37);  // a new deal every hand
    pv().MarkerOkay = 0;                   // money play: a broke seat leaves the game
    for (int s : AllSeats()) pv().Stakes[s] = pv().OrgStakes[s] = Money(60);
    program->tableScreen().RefreshTable();
    form().PlayHandFromUI();  // the table shows this hand: names, banks, actions
    pv().SpeedyAutodeal = 1;
    pv().ClearReportsFirst = 0;
    pv().NumberToAutodeal = pv().TotalHands + 40;
    auto driver = drive([](BetPadBase&) {});
    // A run that leaves one player waits for Cancel.
    driver->onTick = [&] {
        if (autoDeal().isVisible() && !pv().AutoDealRunning) autoDeal().cancelButton()->click();
    };
    form().AutoDeal1Click();
    ASSERT_FALSE(autoDeal().isVisible());
    int out = 0;
    for (int s : AllSeats()) {
        SCOPED_TRACE(testing::Message() << "seat " << s);
        const PlyrInfoList* list = form().InfoList(s);
        if (pv().Playing[s]) {
            for (int row : {0, 1})
                EXPECT_EQ(list->rowText(row).toStdString(),
                          form().PlyrInfoGetItem(s, row).toStdString());
            continue;
        }
        ++out;
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(list->rowText(row).toStdString(), "") << "row " << row;
        EXPECT_EQ(list->backgroundColor(), kFeltGreen);
    }
    EXPECT_GT(out, 0) << "no seat went broke";
    EXPECT_EQ(form().statusHeader()->section(0), QString("Hand #%1").arg(pv().TotalHands));
    EXPECT_TRUE(form().grab().save(ScreenshotPath("TableAfterASpeedyRun")));
}

// Notes the text of a label each time it is painted.
class PaintedTexts : public QObject {
public:
    explicit PaintedTexts(QLabel* label) : label_(label) { label->installEventFilter(this); }
    std::vector<QString> texts;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) texts.push_back(label_->text());
        return false;
    }

private:
    QLabel* label_;
};

// The counter shows the table's hand number from the first time it is
// painted, not the count of the run before: after a run of 4 and 2 hands
// by hand, and after Clear all reports first. A live player's pad in each
// hand shows the counter at that hand's number.
TEST_F(AutoDealTest, TheCounterShowsTheCurrentHandFromTheMomentItOpens) {
    pv().NumberToAutodeal = 4;
    form().AutoDeal1Click();
    ASSERT_EQ(autoDeal().handNumLabel()->text(), "4");
    form().PlayHandFromUI();
    form().PlayHandFromUI();
    ASSERT_EQ(pv().TotalHands, 6);
    pv().AutoPlay[8] = 0;
    struct Case {
        const char* what;
        bool clearFirst;
        int target;
        int firstHand;  // the first hand of the run
    };
    const Case cases[] = {
        {"after 2 hands by hand", false, 8, 7},
        {"clearing all reports first", true, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pv().NumberToAutodeal = c.target;
        pv().ClearReportsFirst = c.clearFirst;
        PaintedTexts painted(autoDeal().handNumLabel());
        std::map<int, QString> atPad;  // the hand, the counter at its first pad
        QElapsedTimer padUp;
        auto driver = drive([&](BetPadBase& pad) {
            // The counter may wait for the end of the display's frame.
            if (!padUp.isValid()) padUp.start();
            const QString counter = autoDeal().handNumLabel()->text();
            if (counter != QString::number(pv().TotalHands) && padUp.elapsed() < 1000) return;
            atPad.emplace(pv().TotalHands, counter);
            padUp.invalidate();
            pad.Fold();
        });
        form().AutoDeal1Click();
        ASSERT_EQ(pv().TotalHands, c.target);
        ASSERT_FALSE(painted.texts.empty());
        const int first = painted.texts.front().toInt();
        EXPECT_TRUE(first == c.firstHand - 1 || first == c.firstHand)
            << "first painted " << painted.texts.front().toStdString();
        ASSERT_EQ(atPad.size(), std::size_t(c.target - c.firstHand + 1));
        EXPECT_EQ(atPad.begin()->first, c.firstHand);
        for (const auto& [hand, counter] : atPad)
            EXPECT_EQ(counter.toStdString(), std::to_string(hand));
    }
}

TEST_F(AutoDealTest, TheMeterStartsFromTheHandsAlreadyDealt) {
    pv().TotalHands = 2500;
    pv().NumberToAutodeal = 10000;
    int meterAtOpen = -1;
    auto driver = drive([](BetPadBase&) {});
    driver->onTick = [&] {
        if (!autoDeal().isVisible()) return;
        if (meterAtOpen < 0) meterAtOpen = autoDeal().meterValue();
        autoDeal().cancelButton()->click();
    };
    form().AutoDeal1Click();
    EXPECT_EQ(meterAtOpen, 25);
}

TEST_F(AutoDealTest, CancelStopsAfterTheHandInProgress) {
    pv().NumberToAutodeal = 1000;
    auto driver = drive([](BetPadBase&) {});
    driver->onTick = [&] {
        if (autoDeal().isVisible() && pv().TotalHands >= 2) autoDeal().cancelButton()->click();
    };
    form().AutoDeal1Click();
    EXPECT_GE(pv().TotalHands, 2);
    EXPECT_LE(pv().TotalHands, 3);
    EXPECT_EQ(pv().AutoDealRunning, 0);
    EXPECT_EQ(pv().HandActive, 0);
    EXPECT_FALSE(autoDeal().isVisible());
    for (const BoxContents& b : shown)
        EXPECT_EQ(b.text.find("AutoDeals completed"), std::string::npos);
    // The run can go on later from where it stopped.
    const int stoppedAt = pv().TotalHands;
    driver->onTick = [&] {
        if (autoDeal().isVisible() && pv().TotalHands >= stoppedAt + 1)
            autoDeal().cancelButton()->click();
    };
    form().AutoDeal1Click();
    EXPECT_GT(pv().TotalHands, stoppedAt);
}

TEST_F(AutoDealTest, F8SwitchesTheSpeedyView) {
    pv().NumberToAutodeal = 1000;
    pv().SpeedyAutodeal = 0;
    std::vector<std::pair<int, int>> views;  // SpeedyAutodeal, ShowTable
    auto driver = drive([](BetPadBase&) {});
    driver->onTick = [&] {
        if (!autoDeal().isVisible() || form().HandRunning()) return;
        views.emplace_back(pv().SpeedyAutodeal, pv().ShowTable);
        if (views.size() < 3) {
            pressF8();
        } else {
            autoDeal().cancelButton()->click();
        }
    };
    form().AutoDeal1Click();
    ASSERT_EQ(views.size(), 3u);
    EXPECT_EQ(views[0], std::make_pair(0, 1));
    EXPECT_EQ(views[1], std::make_pair(1, 0));  // no live player: the table is hidden
    EXPECT_EQ(views[2], std::make_pair(0, 1));
    EXPECT_EQ(pv().ShowTable, 1);
}

// F8 on the main window starts AutoDeal as the menu item does, with the
// view of the Speedy AutoDeal option, which it leaves as it is. The key
// comes up on the AutoDeal window, which by then has the keyboard.
TEST_F(AutoDealTest, F8OnTheMainWindowRunsAutoDealAsTheMenuDoes) {
    struct Case {
        const char* what;
        bool key;  // F8 typed on the main window, else the menu item
        std::uint8_t speedy;
    };
    const Case cases[] = {
        {"menu item, not speedy", false, 0},
        {"menu item, speedy", false, 1},
        {"F8, not speedy", true, 0},
        {"F8, speedy", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        pv().NumberToAutodeal = 1000;
        pv().SpeedyAutodeal = c.speedy;
        std::vector<std::pair<int, int>> views;  // SpeedyAutodeal, ShowTable between hands
        bool released = false;
        auto driver = drive([](BetPadBase&) {});
        driver->onTick = [&] {
            if (!autoDeal().isVisible() || form().HandRunning()) return;
            if (c.key && !released) {
                QTest::keyRelease(autoDeal().windowHandle(), Qt::Key_F8);
                released = true;
            }
            views.emplace_back(pv().SpeedyAutodeal, pv().ShowTable);
            if (pv().TotalHands >= 2) autoDeal().cancelButton()->click();
        };
        if (c.key) {
            form().activateWindow();
            QApplication::processEvents();
            QTest::keyPress(form().windowHandle(), Qt::Key_F8);
        } else {
            form().action("AutoDeal1")->trigger();
        }
        EXPECT_GE(pv().TotalHands, 2) << "no AutoDeal ran";
        ASSERT_FALSE(views.empty());
        for (const auto& view : views)
            EXPECT_EQ(view, std::make_pair(int(c.speedy), c.speedy ? 0 : 1));
        EXPECT_EQ(pv().SpeedyAutodeal, c.speedy);
    }
}

// F8 on the AutoDeal window switches the view once for each press: not on
// a release whose press it did not see, nor on the repeats of a held key.
TEST_F(AutoDealTest, F8SwitchesTheViewOncePerPress) {
    struct Key {
        QEvent::Type type;
        bool repeat;
        std::uint64_t time = 0;  // the window system's time, 0 unknown
    };
    const Key down{QEvent::KeyPress, false}, up{QEvent::KeyRelease, false},
        repeatUp{QEvent::KeyRelease, true}, repeatDown{QEvent::KeyPress, true};
    struct Case {
        const char* what;
        std::vector<Key> keys;
        int switches;
    };
    const Case cases[] = {
        {"a press", {down, up}, 1},
        {"a release alone", {up}, 0},
        {"a key held down", {down, repeatUp, repeatDown, repeatUp, repeatDown, up}, 1},
        {"a repeat coming up", {repeatDown, repeatUp}, 0},
        // A repeat whose press came too late for the toolkit to see the
        // pair as one: a release and a press at the same time.
        {"a key held down, a repeat not seen as one",
         {{QEvent::KeyPress, false, 1000},
          {QEvent::KeyRelease, false, 1500},
          {QEvent::KeyPress, false, 1500},
          {QEvent::KeyRelease, true, 1540},
          {QEvent::KeyPress, true, 1540},
          {QEvent::KeyRelease, false, 1600}},
         1},
        {"two presses",
         {{QEvent::KeyPress, false, 1000},
          {QEvent::KeyRelease, false, 1100},
          {QEvent::KeyPress, false, 1300},
          {QEvent::KeyRelease, false, 1400}},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        pv().NumberToAutodeal = 1000;
        pv().SpeedyAutodeal = 0;
        bool typed = false;
        int switches = 0;
        auto driver = drive([](BetPadBase&) {});
        driver->onTick = [&] {
            if (!autoDeal().isVisible() || form().HandRunning()) return;
            if (typed) {
                autoDeal().cancelButton()->click();
                return;
            }
            for (const Key& k : c.keys) {
                QKeyEvent e(k.type, Qt::Key_F8, Qt::NoModifier, QString(), k.repeat);
                e.setTimestamp(k.time);
                const std::uint8_t before = pv().SpeedyAutodeal;
                QCoreApplication::sendEvent(&autoDeal(), &e);
                switches += pv().SpeedyAutodeal != before;
            }
            typed = true;
        };
        form().AutoDeal1Click();
        EXPECT_TRUE(typed);
        EXPECT_EQ(pv().SpeedyAutodeal, c.switches % 2);
        EXPECT_EQ(switches, c.switches);
    }
}

TEST_F(AutoDealTest, ALivePlayerIsAskedAboutFirstAndThenPlaysThroughThePad) {
    pv().AutoPlay[8] = 0;
    pv().NumberToAutodeal = 2;
    answers = {kIdNo};
    auto driver = drive([](BetPadBase& pad) { pad.Fold(); });
    form().AutoDeal1Click();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Live Player in game--AutoDeal anyway?");
    EXPECT_EQ(pv().TotalHands, 0);
    EXPECT_FALSE(autoDeal().isVisible());

    shown.clear();
    form().AutoDeal1Click();  // Yes
    EXPECT_EQ(shown.front().text, "Live Player in game--AutoDeal anyway?");
    EXPECT_EQ(shown.back().text, "2 AutoDeals completed.");
    EXPECT_EQ(pv().TotalHands, 2);
    ASSERT_FALSE(driver->seen.empty());
    for (const PadSeen& s : driver->seen) EXPECT_EQ(s.seat, 8);
}

}  // namespace

namespace {

TEST_F(AutoDealTest, QuitOnAPadStopsTheRunButLeavesTheWindowForCancel) {
    pv().AutoPlay[8] = 0;
    pv().NumberToAutodeal = 50;
    int idleTicks = 0;
    auto driver = drive([](BetPadBase& pad) { pad.Quit(); });  // every question answered Yes
    driver->onTick = [&] {
        if (!autoDeal().isVisible() || pv().AutoDealRunning) return;
        // Stopped by Quit: the window waits, playing nothing, until Cancel.
        if (++idleTicks == 20) autoDeal().cancelButton()->click();
    };
    form().AutoDeal1Click();
    EXPECT_EQ(idleTicks, 20);
    EXPECT_EQ(pv().TotalHands, 1);
    EXPECT_EQ(driver->seen.size(), 1u);
    EXPECT_FALSE(autoDeal().isVisible());
    EXPECT_EQ(shown.back().text, "Quit this hand?");
}

}  // namespace

namespace {

// Input for the AutoDeal window can arrive inside a hand, while the hand's
// polls look at the main window's input (here: every card dealt on the
// shown table, every computer action with a bet delay and rush-through).
// It takes effect once that hand is over, so the hand runs to its end under
// AutoDeal's rules and the table shows no leftovers afterwards.
TEST_F(AutoDealTest, F8PressedDuringAHandSwitchesTheViewAfterIt) {
    pv().NumberToAutodeal = 4;
    pv().SpeedyAutodeal = 0;
    // The same hands without F8, for comparison (the clock stands still, so
    // a fresh table deals the same cards).
    form().AutoDeal1Click();
    const std::vector<Money> expected = banks();
    SetUp();
    pv().NumberToAutodeal = 4;
    pv().SpeedyAutodeal = 0;

    int pressedInHand = 0;
    int showTableAfterPress = -1;
    auto driver = drive([](BetPadBase&) {});
    driver->onTick = [&] {
        if (!autoDeal().isVisible() || !form().HandRunning() || pressedInHand ||
            pv().TotalHands != 2)
            return;
        if (pv().CardsDealt < 5) return;  // once the flop is out on the table
        pressedInHand = pv().TotalHands;
        pressF8();
        showTableAfterPress = pv().ShowTable;
    };
    form().AutoDeal1Click();
    EXPECT_EQ(pressedInHand, 2);
    EXPECT_EQ(showTableAfterPress, 1);  // the running hand keeps its view
    EXPECT_EQ(pv().SpeedyAutodeal, 1);
    EXPECT_EQ(pv().TotalHands, 4);
    EXPECT_EQ(banks(), expected);
    EXPECT_EQ(boxesNotBlank(), std::vector<int>{});
    EXPECT_TRUE(form().grab().save(ScreenshotPath("TableAfterF8DuringAHand")));
}

TEST_F(AutoDealTest, CancelPressedDuringAHandEndsTheRunAfterIt) {
    pv().NumberToAutodeal = 1000;
    pv().SpeedyAutodeal = 1;
    pv().DelayForBet = 1;
    pv().RushThruPlay = 1;
    bool visibleAfterClick = false;
    auto driver = drive([](BetPadBase&) {});
    driver->onTick = [&] {
        if (!autoDeal().isVisible() || !form().HandRunning() || pv().TotalHands != 2 ||
            pv().Street < 2)
            return;
        autoDeal().cancelButton()->click();
        visibleAfterClick = autoDeal().isVisible();
        EXPECT_EQ(pv().AutoDealRunning, 1);
    };
    form().AutoDeal1Click();
    EXPECT_TRUE(visibleAfterClick);
    EXPECT_EQ(pv().TotalHands, 2);
    EXPECT_EQ(pv().HandActive, 0);
    EXPECT_EQ(pv().AutoDealRunning, 0);
    EXPECT_EQ(pv().ShowTable, 1);
    EXPECT_FALSE(autoDeal().isVisible());
    // The hidden table stays as the run left it: no hole cards, no board.
    EXPECT_EQ(boxesNotBlank(), std::vector<int>{});
    EXPECT_EQ(form().statusHeader()->section(0), "Hand #2");
    EXPECT_TRUE(form().grab().save(ScreenshotPath("TableAfterCancelDuringAHand")));
}

}  // namespace

namespace {

// Counts the paint events of the widgets it watches.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(std::initializer_list<QWidget*> widgets) {
        for (QWidget* w : widgets) w->installEventFilter(this);
    }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// A speedy run plays hands far faster than a screen shows frames: the hand
// counter, the meter and the status header follow at the display's rate
// instead of being painted for every hand, and end on the last hand.
TEST_F(AutoDealTest, AHiddenTablePaintsItsCountersAtTheDisplaysRate) {
    const int hands = 1500;
    pv().NumberToAutodeal = hands;
    pv().SpeedyAutodeal = 1;
    PaintCounter counter{form().statusHeader(), autoDeal().handNumLabel(),
                         autoDeal().findChild<QProgressBar*>()};
    std::set<int> labelsSeen, headersSeen;
    auto driver = drive([](BetPadBase&) {});
    driver->onTick = [&] {
        if (!autoDeal().isVisible()) return;
        labelsSeen.insert(autoDeal().handNumLabel()->text().toInt());
        headersSeen.insert(form().statusHeader()->section(0).mid(6).toInt());
    };
    QElapsedTimer run;
    run.start();
    form().AutoDeal1Click();
    const qint64 frames = run.elapsed() / DisplayRate::FrameMillis() + 2;
    ASSERT_EQ(pv().TotalHands, hands);
    // Each frame paints the counter, the meter and the header at most twice
    // over; a few more paints come from opening and closing the window.
    EXPECT_LE(counter.paints, 4 * frames + 20) << frames << " frames";
    EXPECT_LT(counter.paints, hands);
    EXPECT_EQ(autoDeal().handNumLabel()->text(), QString::number(hands));
    EXPECT_EQ(form().statusHeader()->section(0), QString("Hand #%1").arg(hands));
    // Shown while the run went on, not only at its end.
    auto during = [&](const std::set<int>& seen) {
        return std::count_if(seen.begin(), seen.end(), [&](int n) { return n > 0 && n < hands; });
    };
    EXPECT_GE(during(labelsSeen), 1) << "counter";
    EXPECT_GE(during(headersSeen), 1) << "status header";
}

}  // namespace
