// Playing at the table: the Deal button, the live player's decisions on
// both bet pads inside real hands, refusals and Quit, and the Continue wait.

#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <algorithm>

#include "engine/betcorrect.h"
#include "play_support.h"
#include "ui/windowplace.h"

namespace {

TEST_F(PlayTest, TheDealButtonPlaysAHandWithThePadForTheLivePlayer) {
    TDealForm* deal = windows().DealForm;
    deal->show();
    EXPECT_EQ(pv().UseDealButton, 1);
    bool grabbed = false;
    auto driver = drive([&](BetPadBase& pad) {
        if (!grabbed) grabbed = pad.grab().save(ScreenshotPath("YourBetInHand"));
        pad.CheckCall();
    });
    QTest::mouseClick(deal->dealButton(), Qt::RightButton);  // not a deal
    EXPECT_EQ(pv().TotalHands, 0);
    QTest::mouseClick(deal->dealButton(), Qt::LeftButton);
    EXPECT_EQ(pv().TotalHands, 1);
    EXPECT_EQ(pv().HandActive, 0);
    ASSERT_FALSE(driver->seen.empty());
    for (const PadSeen& s : driver->seen) {
        EXPECT_EQ(s.pad, "YourBet");
        EXPECT_EQ(s.seat, 8);
    }
    EXPECT_TRUE(grabbed);
    EXPECT_TRUE(deal->isVisible());
    EXPECT_EQ(pv().UseDealButton, 1);
    // Enter typed on the button deals exactly one more hand.
    QTest::keyClick(deal->dealButton(), Qt::Key_Return);
    EXPECT_EQ(pv().TotalHands, 2);
    EXPECT_TRUE(deal->grab().save(ScreenshotPath("DealForm")));
    deal->close();
    EXPECT_EQ(pv().UseDealButton, 0);
}

// Each decision of the pads, taken once the hand offers it, is the seat's
// action on that street.
TEST_F(PlayTest, EveryPadDecisionBecomesTheSeatsAction) {
    struct Case {
        const char* what;
        bool limitPad;
        bool needsOpenPot;
        bool needsRaise;
        std::function<void(BetPadBase&)> decide;
        std::uint8_t action;
    };
    auto amountMax = [](BetPadBase& p) {
        auto& pad = static_cast<TYourBet&>(p);
        pad.MaxClick();
        pad.BetRaise();
    };
    auto plus = [](int n) {
        return [n](BetPadBase& p) {
            auto& pad = static_cast<TYourLimitBet&>(p);
            for (int i = 0; i < n; ++i) pad.PlusRightClick(false);
            pad.PlusClick();
        };
    };
    const Case cases[] = {
        {"check", false, false, false, [](BetPadBase& p) { p.CheckCall(); }, kActCheck},
        {"bet", false, false, false, amountMax, kActOpen},
        {"call", false, true, false, [](BetPadBase& p) { p.CheckCall(); }, kActCall},
        {"raise", false, true, true, amountMax, kActRaise},
        {"fold", false, true, false, [](BetPadBase& p) { p.Fold(); }, kActFold},
        {"plus opens", true, false, false, plus(1), kActOpen},
        {"plus calls", true, true, false, plus(1), kActCall},
        {"plus plus raises", true, true, true, plus(2), kActRaise},
        {"fixed-limit raise", true, true, true, [](BetPadBase& p) { p.BetRaise(); }, kActRaise},
    };
    bool limitShot = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pv().UseFixedLimitPad = c.limitPad;
        int doneOnStreet = 0;
        bool checked = false;
        auto verify = [&] {
            if (doneOnStreet && !checked) {
                EXPECT_EQ(pv().PlayerRec[8][doneOnStreet].Action, c.action);
                checked = true;
            }
        };
        auto driver = drive([&](BetPadBase& pad) {
            verify();
            if (c.limitPad && !limitShot)
                limitShot = pad.grab().save(ScreenshotPath("YourLimitBetInHand"));
            const bool fits = !doneOnStreet && (pv().PotOpen != 0) == c.needsOpenPot &&
                              (!c.needsRaise || CanRaise(pv(), 8)) && !IsLiveBlind(pv(), 8);
            if (fits) {
                doneOnStreet = pv().Street;
                c.decide(pad);
            } else {
                pad.CheckCall();
            }
        });
        for (int hand = 0; hand < 40 && !doneOnStreet; ++hand) form().PlayHandFromUI();
        ASSERT_NE(doneOnStreet, 0) << "the hands never offered the decision";
        verify();
        EXPECT_TRUE(checked);
        for (const PadSeen& s : driver->seen)
            EXPECT_EQ(s.pad, c.limitPad ? "YourLimitBet" : "YourBet");
    }
    EXPECT_TRUE(limitShot);
}

// With live blinds, in real hands on both pads: the small blind owing the
// rest of the bet can call or fold, the big blind's option checks and
// cannot fold; at every showing Fold is there exactly when the seat owes.
TEST_F(PlayTest, WithLiveBlindsThePadsOfferFoldExactlyWhenTheSeatOwes) {
    for (bool limitPad : {true, false}) {
        SCOPED_TRACE(limitPad ? "fixed-limit pad" : "no-limit pad");
        SetUp();
        pv().UseFixedLimitPad = limitPad;
        pv().BlindsOn = 1;
        pv().LiveBlinds = 1;
        pv().BetLimits.Blind1 = Money(5);
        pv().BetLimits.Blind2 = Money(10);
        bool smallBlindFolded = false, optionChecked = false;
        int handOfFold = 0, handOfCheck = 0;
        auto driver = drive([&](BetPadBase& pad) {
            const Money owed = pv().ToCall[8];
            const bool owes = owed > Money();
            EXPECT_EQ(pad.foldButton()->isVisible(), owes) << "owed " << MoneyText(owed, 2);
            EXPECT_EQ(pad.checkCallButton()->text(), owes ? "Call" : "Check");
            // The seat's first decision after its blind, nobody having raised.
            const bool firstAct =
                pv().Street == 1 && !pv().RaiseMade && pv().PlayerRec[8][1].Action == kActBlind;
            if (firstAct && !smallBlindFolded && pv().BlindSeat1 == 8 && owes) {
                EXPECT_EQ(pad.windowTitle().toStdString(), "$5.00 to you");
                smallBlindFolded = true;
                handOfFold = pv().TotalHands;
                QTest::mouseClick(pad.foldButton(), Qt::LeftButton);
                return;
            }
            if (firstAct && !optionChecked && pv().BlindSeat2 == 8 && !owes) {
                optionChecked = true;
                handOfCheck = pv().TotalHands;
            }
            QTest::mouseClick(pad.checkCallButton(), Qt::LeftButton);
        });
        for (int hand = 0; hand < 100 && !(smallBlindFolded && optionChecked); ++hand) {
            form().PlayHandFromUI();
            // What the seat did with the first street's decision.
            if (handOfFold == pv().TotalHands) {
                EXPECT_EQ(pv().PlayerRec[8][1].Action, kActFold);
            }
            if (handOfCheck == pv().TotalHands) {
                EXPECT_EQ(pv().PlayerRec[8][1].Action, kActCheck);
            }
        }
        EXPECT_TRUE(smallBlindFolded) << "the small blind was never asked";
        EXPECT_TRUE(optionChecked) << "the big blind never had its option";
        ASSERT_FALSE(driver->seen.empty());
        for (const PadSeen& s : driver->seen)
            EXPECT_EQ(s.pad, limitPad ? "YourLimitBet" : "YourBet");
    }
}

TEST_F(PlayTest, ARefusedBetFlashesItsReasonAndThePadComesBack) {
    pv().MaximumRaises = 0;
    int refusedOnStreet = 0;
    auto driver = drive([&](BetPadBase& p) {
        auto& pad = static_cast<TYourBet&>(p);
        if (!refusedOnStreet && pv().NumInHand > 2) {
            refusedOnStreet = pv().Street;
            pad.MaxClick();
            pad.BetRaise();
        } else {
            pad.CheckCall();
        }
    });
    for (int hand = 0; hand < 40 && !refusedOnStreet; ++hand) form().PlayHandFromUI();
    ASSERT_NE(refusedOnStreet, 0);
    EXPECT_NE(std::find(driver->notices.begin(), driver->notices.end(), "Max # raises = 0"),
              driver->notices.end());
    // The next showing is the same seat on the same street, which then calls.
    auto it = std::find_if(driver->seen.begin(), driver->seen.end(),
                           [&](const PadSeen& s) { return s.street == refusedOnStreet; });
    ASSERT_NE(it, driver->seen.end());
    ASSERT_NE(it + 1, driver->seen.end());
    EXPECT_EQ((it + 1)->seat, 8);
    EXPECT_EQ((it + 1)->street, refusedOnStreet);
    EXPECT_FALSE(windows().FlashForm->isVisible());
}

TEST_F(PlayTest, QuitOnThePadEndsTheHandOnlyWhenConfirmed) {
    answers = {kIdNo, kIdYes};
    int quitOnStreet = 0;
    std::uint8_t before = 0;
    auto driver = drive([&](BetPadBase& pad) {
        if (!quitOnStreet) {
            quitOnStreet = pv().Street;
            before = pv().PlayerRec[8][quitOnStreet].Action;
        }
        pad.Quit();
    });
    form().PlayHandFromUI();
    ASSERT_NE(quitOnStreet, 0);
    ASSERT_EQ(driver->seen.size(), 2u);  // No left the pad up, Yes quit
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "Quit this hand?");
    EXPECT_EQ(pv().TotalHands, 1);
    EXPECT_EQ(pv().HandActive, 0);
    EXPECT_EQ(pv().RoundActive, 0);
    EXPECT_EQ(pv().PlayerRec[8][quitOnStreet].Action, before);
    EXPECT_FALSE(form().HandRunning());
}

// "Stop?" asks once for each Esc or right click on the table during a
// computer player's turn: neither the rest of that press or click nor the
// key that answered the box, whose release the window system hands to the
// main window once the box is gone, asks again. No lets the hand go on as
// it would have gone without the question; Yes ends it where it stands.
TEST_F(PlayTest, StopAsksOncePerEscOrRightClick) {
    enum Ask { kEsc, kRightClick };
    // Tab and Space, which need a box with the keyboard, are answered on
    // the desktop (tests/desktop).
    enum Answer { kByEsc, kByN, kClickNo, kClickYes };
    struct Case {
        const char* what;
        Ask ask;
        Answer answer;
        int asks;  // Esc keys or right clicks, each once the box before is gone
    };
    const Case cases[] = {
        {"Esc, No by Esc", kEsc, kByEsc, 1},
        {"Esc, No by N", kEsc, kByN, 1},
        {"Esc, No by a click", kEsc, kClickNo, 1},
        {"right click, No by Esc", kRightClick, kByEsc, 1},
        {"right click, No by a click", kRightClick, kClickNo, 1},
        {"a new Esc after No", kEsc, kByEsc, 2},
        {"Esc, Yes", kEsc, kClickYes, 1},
    };
    const auto post = [this](QEvent* e) { QCoreApplication::postEvent(&form(), e); };
    const auto key = [](QEvent::Type type, int k) {
        return new QKeyEvent(type, k, Qt::NoModifier);
    };
    const auto rightButton = [](QEvent::Type type) {
        return new QMouseEvent(type, QPointF(300, 200), QPointF(300, 200), Qt::RightButton,
                               type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton,
                               Qt::NoModifier);
    };
    const auto banks = [this] {
        std::vector<Money> out;
        for (int s : AllSeats()) out.push_back(pv().Stakes[s]);
        return out;
    };
    // A fresh table deals the same hand (the clock stands still), with real
    // message boxes.
    const auto freshTable = [this] {
        SetUp();
        for (int s : AllSeats()) pv().AutoPlay[s] = 1;
        program->messages().answerer = nullptr;
    };
    freshTable();
    form().PlayHandFromUI();
    const std::vector<Money> unasked = banks();
    const int unaskedCards = pv().CardsDealt;

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshTable();
        int asked = 0, boxes = 0, cardsAtBox = 0, ticksSinceBox = 0;
        QPointer<QMessageBox> answered;
        auto driver = drive([](BetPadBase&) {});
        driver->onTick = [&] {
            if (!form().HandRunning()) return;
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box) {
                if (box == answered || box->text() != "Stop?") return;
                answered = box;
                ++boxes;
                cardsAtBox = pv().CardsDealt;
                ticksSinceBox = 0;
                switch (c.answer) {
                    case kByEsc:
                    case kByN: {
                        const int k = c.answer == kByEsc ? Qt::Key_Escape : Qt::Key_N;
                        QTest::keyPress(box, Qt::Key(k));
                        post(key(QEvent::KeyRelease, k));
                        break;
                    }
                    case kClickNo:
                        QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
                        break;
                    case kClickYes:
                        QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
                        break;
                }
                return;
            }
            // The first at once, a new one a few turns after the box before.
            if (asked == c.asks || asked > boxes || (asked > 0 && ++ticksSinceBox < 3)) return;
            ++asked;
            if (c.ask == kEsc) {
                post(key(QEvent::KeyPress, Qt::Key_Escape));
                post(key(QEvent::KeyRelease, Qt::Key_Escape));
            } else {
                post(rightButton(QEvent::MouseButtonPress));
                post(rightButton(QEvent::MouseButtonRelease));
            }
        };
        form().PlayHandFromUI();
        EXPECT_EQ(asked, c.asks);
        EXPECT_EQ(boxes, c.asks) << "\"Stop?\" asked without a new Esc or right click";
        EXPECT_EQ(pv().HandActive, 0);
        if (c.answer == kClickYes) {
            EXPECT_EQ(pv().CardsDealt, cardsAtBox) << "the hand went on after Yes";
        } else {
            EXPECT_EQ(pv().CardsDealt, unaskedCards);
            EXPECT_EQ(banks(), unasked) << "the hand did not go on as it would have";
        }
    }
}

TEST_F(PlayTest, ALongWaitShowsTheDelayedContinueWindowUntilItCloses) {
    for (int s : AllSeats()) pv().AutoPlay[s] = 1;
    pv().DelayForBet = 10000;
    TContinueForm* cont = windows().ContinueForm;
    std::vector<QString> captions;
    auto driver = drive([](BetPadBase&) {});
    driver->onTick = [&] {
        if (!cont->isVisible()) return;
        captions.push_back(cont->windowTitle());
        if (captions.size() == 1) {
            EXPECT_TRUE(cont->grab().save(ScreenshotPath("ContinueForm")));
        }
        // The button and the close box both end the wait.
        if (captions.size() % 2)
            cont->button()->click();
        else
            cont->close();
    };
    form().PlayHandFromUI();
    EXPECT_EQ(pv().TotalHands, 1);
    EXPECT_EQ(pv().HandActive, 0);
    ASSERT_GE(captions.size(), 2u);
    for (const QString& c : captions) EXPECT_EQ(c, "Delayed");
    EXPECT_FALSE(form().waitingContinue());
    EXPECT_FALSE(cont->isVisible());
}

// The window follows its text, but is never too narrow for its title bar
// to show "Notice" whole.
TEST(NoticeWindow, WidthFollowsTheTextAndItStaysCentredAt166) {
    TestApp();
    TFlashForm flash(1024, nullptr);
    int lastWidth = 0;
    for (const char* text : {"Check", "0123456789", "Dealing to Showdown",
                             "A much longer notice that widens the window"}) {
        flash.Flash(text);
        EXPECT_TRUE(flash.isVisible());
        EXPECT_EQ(flash.label()->text(), text);
        EXPECT_EQ(flash.label()->x(), 3);
        EXPECT_EQ(flash.width(), std::max(flash.label()->width() + 14, CaptionWidth("Notice")));
        EXPECT_EQ(flash.label()->width(), flash.label()->fontMetrics().horizontalAdvance(text) + 2);
        EXPECT_EQ(flash.x(), (1024 - flash.width()) / 2);
        EXPECT_EQ(flash.y(), 166);
        EXPECT_EQ(flash.windowTitle(), "Notice");
        EXPECT_GE(flash.width(), lastWidth);
        lastWidth = flash.width();
        flash.hide();
    }
    EXPECT_GT(lastWidth, CaptionWidth("Notice")) << "a long text widens it";
}

}  // namespace
