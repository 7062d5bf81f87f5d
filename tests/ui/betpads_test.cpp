// The bet pads' answers to the bet logic: the bet text and the exit code.

#include "ui/betpads.h"

#include <gtest/gtest.h>

#include "game/defaults.h"
#include "game/livebet.h"
#include "ui/program.h"
#include "ui_support.h"

namespace {

// Fixture on a default table where seat 8 owes 5 with the pot open; every message box gets the
// answer No until a test changes defaultAnswer, and each box shown is recorded in shown.
class BetPadsTest : public ProgramTest {
protected:
    BetPadsTest() : ProgramTest(0) { defaultAnswer = kIdNo; }
    void SetUp() override {
        ProgramTest::SetUp();
        SetDefaults(program->table());
        // Owing 5 makes a check-call read "5.00" instead of "0".
        pv().ToCall[8] = Money(5);
        pv().PotOpen = 1;
    }
};

TEST_F(BetPadsTest, DecisionsGiveTheirTextsAndExitCodes) {
    TYourBet& pad = *program->windows().YourBet;
    pad.SetPlayer(8);
    pad.CheckCall();
    EXPECT_EQ(pad.GetBetStr(), "5.00");
    EXPECT_EQ(pad.GetExitChar(), kPadDecision);
    // Fold replaces the call's "5.00" with "0" but leaves the same decision exit code.
    pad.Fold();
    EXPECT_EQ(pad.GetBetStr(), "0");
    EXPECT_EQ(pad.GetExitChar(), kPadDecision);
    pad.Quit();  // answered No: nothing changes
    EXPECT_EQ(pad.GetExitChar(), kPadDecision);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Quit this hand?");
    // Once the box answers Yes, Quit sets the bet text to "0" and the exit code to kPadQuit.
    defaultAnswer = kIdYes;
    pad.Quit();
    EXPECT_EQ(pad.GetBetStr(), "0");
    EXPECT_EQ(pad.GetExitChar(), kPadQuit);
}

TEST_F(BetPadsTest, FixedLimitBetRaisesByTheLargestBet) {
    TYourLimitBet& pad = *program->windows().YourLimitBet;
    pad.SetPlayer(8);
    pad.BetRaise();
    // Expected raise: the owed 5 plus MaxBet for seat 8, printed with two decimals.
    EXPECT_EQ(pad.GetBetStr(), MoneyText(Money(5) + MaxBet(pv(), 8), 2));
    EXPECT_EQ(pad.GetExitChar(), kPadDecision);
}

}  // namespace
