// When a bet pad, a question or a notice closes, the window underneath takes
// the keys at once: the user types on, by mouse and by keys, without a click
// to find the table again.

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <vector>

#include "desktop/desktop_support.h"
#include "ui/betpads.h"
#include "ui/smallwindows.h"

namespace {

// Closes the modal windows that open and notes their names.
class ModalNotes {
public:
    ModalNotes() {
        timer_.callOnTimeout([this] {
            auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!modal || !Ready(modal)) return;
            opened << modal->objectName();
            modal->reject();
        });
        timer_.start(30);
    }
    QStringList opened;

private:
    QTimer timer_;
};

// Counts the runs of a menu command.
class Runs {
public:
    explicit Runs(QAction* a) : c_(QObject::connect(a, &QAction::triggered, [this] { ++count; })) {}
    ~Runs() { QObject::disconnect(c_); }
    int count = 0;

private:
    QMetaObject::Connection c_;
};

QPoint CentreOf(const QWidget* w) { return w->mapToGlobal(w->rect().center()); }

bool ClickAt(QPoint at, const char* button = "1") {
    return Xdotool(
        {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", button});
}

// Runs each stage's act once, in turn, as soon as its ready() holds.
class Stages {
public:
    struct Stage {
        std::function<bool()> ready;
        std::function<void()> act;
    };
    explicit Stages(std::vector<Stage> stages) : stages_(std::move(stages)) {
        timer_.callOnTimeout([this] {
            if (busy_ || done()) return;
            busy_ = true;
            if (stages_[next_].ready()) {
                Settle(100);
                stages_[next_++].act();
            }
            busy_ = false;
        });
        timer_.start(30);
    }
    bool done() const { return next_ == stages_.size(); }
    std::size_t next() const { return next_; }

private:
    std::vector<Stage> stages_;
    std::size_t next_ = 0;
    bool busy_ = false;
    QTimer timer_;
};

class KeysAfterCloseTest : public DesktopTest, public ::testing::WithParamInterface<const char*> {
protected:
    bool byKeys() const { return std::string(GetParam()) == "Keys"; }

    // Answers the box by its button, clicked or typed; the window manager is
    // held from the moment the button goes down. It then sees the box and
    // the window under it go before it acts on either, as a window manager
    // busier than the program does: one that hands the keyboard to the
    // window under the box, which is gone by then, leaves it with no window.
    void answer(QMessageBox* box, QMessageBox::StandardButton button, const char* key) {
        QAbstractButton* b = box->button(button);
        QObject::connect(b, &QAbstractButton::pressed, [this] { held_.Hold(windowManager()); });
        if (byKeys())
            Xdotool({"key", key});
        else
            ClickAt(CentreOf(b));
    }

    // Lets the window manager go on, and gives it a moment.
    void release() {
        EXPECT_TRUE(held_.held()) << "the window manager was not held";
        held_.Release();
        WaitFor([this] { return form().isActiveWindow(); }, 2000);
    }

    WindowManagerHold held_;
};

// Quit from the fixed-limit pad's menu, answered Yes: the hand ends and the
// main window's Alt+H and Alt+E work at once.
TEST_P(KeysAfterCloseTest, QuitFromTheLimitPadsMenuLeavesTheKeysToTheTable) {
    SetUpTable({.computers = true, .noDelays = true});
    windows().DealForm->hide();
    pv().AutoPlay[5] = 0;
    pv().FixedLimits = 1;
    pv().UseFixedLimitPad = 1;
    TYourLimitBet* pad = windows().YourLimitBet;
    QMenu* menu = pad->menu();
    QAction* quit = pad->findChild<QAction*>("Quit1");
    QMessageBox* box = nullptr;
    Stages stages({
        {[&] { return Ready(pad); },
         [&] {
             if (byKeys())
                 Xdotool({"key", "Menu"});
             else
                 ClickAt(CentreOf(pad->checkCallButton()), "3");
         }},
        {[&] { return menu->isVisible(); },
         [&] {
             if (byKeys())
                 Xdotool({"key", "q"});
             else
                 ClickAt(menu->mapToGlobal(menu->actionGeometry(quit).center()));
         }},
        {[&] {
             box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
             return box && box->text() == "Quit this hand?" && Ready(box);
         },
         [&] { answer(box, QMessageBox::Yes, "y"); }},
    });
    const std::int32_t hands = pv().TotalHands;
    ASSERT_TRUE(activateMain());
    Xdotool({"key", "Return"});
    const bool ended =
        WaitFor([&] { return pv().TotalHands == hands + 1 && !form().HandRunning(); }, 30000);
    release();
    ASSERT_TRUE(ended) << "the hand did not end";
    ASSERT_TRUE(stages.done()) << "the pad was not quit; stage " << stages.next();
    EXPECT_FALSE(pad->isVisible());
    Runs hunt(form().action("rabbitHunt1")), expose(form().action("Exposehands1"));
    Xdotool({"key", "alt+h"});
    EXPECT_TRUE(WaitFor([&] { return hunt.count == 1; }, 3000)) << "Alt+H ran nothing";
    Xdotool({"key", "alt+e"});
    EXPECT_TRUE(WaitFor([&] { return expose.count == 1; }, 3000)) << "Alt+E ran nothing";
}

// A speedy AutoDeal's completion notice, closed by a click on OK or by
// Enter: F5 and Ctrl+F5 open their windows at once.
TEST_P(KeysAfterCloseTest, AfterTheAutoDealNoticeTheMenuKeysWork) {
    SetUpTable({.computers = true, .noDelays = true});
    windows().DealForm->hide();
    pv().SpeedyAutodeal = 1;
    pv().NumberToAutodeal = pv().TotalHands + 20;
    TAutoDealForm* autoDeal = windows().AutoDealForm;
    QMessageBox* box = nullptr;
    Stages stages({{[&] {
                        box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                        return box && box->text() == "20 AutoDeals completed." && Ready(box);
                    },
                    [&] { answer(box, QMessageBox::Ok, "Return"); }}});
    ASSERT_TRUE(activateMain());
    Xdotool({"key", "F8"});
    const bool over = WaitFor(
        [&] {
            return stages.done() && !autoDeal->isVisible() && !QApplication::activeModalWidget();
        },
        30000);
    release();
    ASSERT_TRUE(over) << "the run did not end with its notice answered";
    ModalNotes modals;
    Xdotool({"key", "F5"});
    EXPECT_TRUE(WaitFor([&] { return modals.opened.contains("ReportWins"); }, 3000))
        << "F5 opened nothing";
    Xdotool({"key", "ctrl+F5"});
    EXPECT_TRUE(WaitFor([&] { return modals.opened.contains("DlgNamesAndStakes"); }, 3000))
        << "Ctrl+F5 opened nothing";
}

INSTANTIATE_TEST_SUITE_P(By, KeysAfterCloseTest, ::testing::Values("Mouse", "Keys"),
                         [](const ::testing::TestParamInfo<const char*>& p) {
                             return std::string(p.param);
                         });

}  // namespace
