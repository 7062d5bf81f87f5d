// The live player's bet texts, the refusals with their messages, the pad
// loop around them, and the bounds the bet pads offer.

#include <gtest/gtest.h>

#include "engine/seats.h"
#include "game/livebet.h"
#include "support/fake_ui.h"

namespace {

// The rules of one situation at seat 1.
struct Situation {
    // The defaults describe a fixed-limit turn (street 3) with a limit of 10, nothing owed, a bank
    // of 200 and four seats in the hand. Each case changes only the fields it needs, through S.
    bool fixed = true;
    bool credit = false;
    int street = 3;
    double limit = 10;
    double firstRaise = 0;
    double owed = 0;
    double bank = 200;
    // Arrange puts the seats numbered 1 to inHand in the hand. Seat 1, the one that acts, is among
    // them whenever inHand is at least 1.
    int inHand = 4;
    int raises = 0;
    int maxRaises = 3;
    // This cap is used instead of maxRaises when only two players are in the hand, as
    // RaiseCapTwoPlayers and TwoPlayersAtTheirCapPlusPlusCalls show.
    int max2 = 5;
    bool checkRaiseOk = true;
    // This is stored as seat 1's action on the current street. A prior kActCheck can then bring on
    // the check-raise refusal, and a kActBadBet can be checked for being cleared.
    std::uint8_t priorAction = kActNone;
};

// Writes a Situation into the table with seat 1 to act. Every other seat is on autoplay with 200.
// CountPlayers runs only after Playing and InHand are filled in. Seat 1's owed amount and bank are
// then written over the loop's values.
void Arrange(PokerVar& pv, const Situation& s) {
    for (int seat : AllSeats()) {
        pv.Playing[seat] = seat <= s.inHand ? 1 : 0;
        pv.InHand[seat] = pv.Playing[seat];
        pv.AutoPlay[seat] = seat == 1 ? 0 : 1;
        pv.Stakes[seat] = Money(200);
    }
    CountPlayers(pv);
    pv.CurrentSeat = 1;
    pv.FixedLimits = s.fixed;
    pv.MarkerOkay = s.credit;
    pv.Street = static_cast<std::uint8_t>(s.street);
    pv.BetLimits.limit(s.street) = Money(s.limit);
    pv.FirstRoundFirstRaise = Money(s.firstRaise);
    pv.ToCall[1] = Money(s.owed);
    // Replaces the 200 that the loop gave seat 1.
    pv.Stakes[1] = Money(s.bank);
    pv.RaisesThisRound = static_cast<std::uint8_t>(s.raises);
    pv.MaximumRaises = static_cast<std::uint8_t>(s.maxRaises);
    pv.MaxRaises2Players = static_cast<std::uint8_t>(s.max2);
    pv.CheckRaiseOkay = s.checkRaiseOk;
    pv.PlayerRec[1][s.street].Action = s.priorAction;
    // The refusal messages appear with this delay, so every expected TimedMessage ends in 700.
    pv.DelayForMessages = 700;
}

struct ValidateCase {
    const char* name;
    Situation s;
    const char* text;
    double amount;        // BetAmount afterwards
    const char* refusal;  // the timed message, "" when accepted
};

void PrintTo(const ValidateCase& c, std::ostream* os) { *os << c.name; }

class LiveBetValidate : public ::testing::TestWithParam<ValidateCase> {};

// BetOk is set to 1 before validating, so a refusal shows up as ValidateHumanBet clearing it to 0.
// An accepted text must leave it at 1 and show no message.
TEST_P(LiveBetValidate, ReadsChecksAndExplains) {
    const ValidateCase& c = GetParam();
    FakeTable ft;
    Arrange(ft.pv(), c.s);
    TBetStr bet;
    bet.Text = c.text;
    ft.pv().BetOk = 1;
    ValidateHumanBet(ft.table, bet);
    EXPECT_EQ(ft.pv().BetAmount, Money(c.amount));
    const auto messages = ft.fake.calls("TimedMessage");
    if (std::string(c.refusal).empty()) {
        EXPECT_EQ(ft.pv().BetOk, 1);
        // messages.front() is read only when the expectation fails, that is, only when the list is
        // not empty.
        EXPECT_TRUE(messages.empty()) << messages.front();
    } else {
        EXPECT_EQ(ft.pv().BetOk, 0);
        ASSERT_EQ(messages.size(), 1u);
        // The refusal text is followed by the DelayForMessages value set in Arrange.
        EXPECT_EQ(messages[0], std::string("TimedMessage ") + c.refusal + " 700");
    }
}

// Starts from the Situation defaults and applies each edit in order, so a later edit wins over an
// earlier one. An empty list gives the plain defaults.
Situation S(std::initializer_list<std::function<void(Situation&)>> edits) {
    Situation s;
    for (const auto& e : edits) e(s);
    return s;
}

// With 10 owed at limit 10, "++" gives 10 + 10 = 20 and "+" gives the call of 10. With 3 raises
// already made against a cap of 3, "++" falls back to the call of 10. With nothing owed, both "+"
// and "++" open with one limit.
const ValidateCase kValidateCases[] = {
    // Fixed limit 10 on the turn.
    {"PlusPlusRaisesByTheLimit", S({[](Situation& s) { s.owed = 10; }}), "++", 20, ""},
    {"PlusCalls", S({[](Situation& s) { s.owed = 10; }}), "+", 10, ""},
    {"PlusPlusAtTheRaiseCapCalls", S({[](Situation& s) {
         s.owed = 10;
         s.raises = 3;
     }}),
     "++", 10, ""},
    {"PlusOpensWithNothingOwed", S({}), "+", 10, ""},
    {"PlusPlusOpensWithNothingOwed", S({}), "++", 10, ""},
    {"TwoPlayersAtTheirCapPlusPlusCalls", S({[](Situation& s) {
         s.owed = 10;
         s.inHand = 2;
         s.raises = 5;
     }}),
     "++", 10, ""},
    // First street before any raise with a first raise of 5.
    {"FirstRaisePlusPlusRaisesByIt", S({[](Situation& s) {
         // On street 1, before any raise, the first raise of 5 sets the raise size: "++" with 10
         // owed gives 10 + 5 = 15. A typed 20 is a raise of 10, so it is refused with the $5.00
         // limit.
         s.street = 1;
         s.firstRaise = 5;
         s.owed = 10;
     }}),
     "++", 15, ""},
    {"FirstRaiseWrongSizeRefused", S({[](Situation& s) {
         s.street = 1;
         s.firstRaise = 5;
         s.owed = 10;
     }}),
     "20.00", 20, "Bet Limit $5.00"},
    {"FirstRaisePlusOpensWithIt", S({[](Situation& s) {
         s.street = 1;
         s.firstRaise = 5;
     }}),
     "+", 5, ""},
    // Opening amounts from odd limits.
    {"HalfLimitOpensWithTheHalf", S({[](Situation& s) { s.limit = 0.5; }}), "+", 0.5, ""},
    // The whole part of 2.50 is then not a bet of the limit's size.
    {"OddLimitOpensWithTheWholePart", S({[](Situation& s) { s.limit = 2.5; }}), "+", 2,
     "Bet Limit $2.50"},
    // The bank exception of the size check.
    {"BankAboveOneLimitIsNoExcuse", S({[](Situation& s) {
         // A bank of 15 is not below one limit, so 15 against 10 owed is a raise of 5 rather than
         // the full limit, and it is refused.
         s.owed = 10;
         s.bank = 15;
     }}),
     "15.00", 15, "Bet Limit $10.00"},
    {"AllInBelowOneLimitPasses", S({[](Situation& s) {
         // A bank of 8 below the 10 owed lets the player go all in for 8, even though that is
         // short of the call.
         s.owed = 10;
         s.bank = 8;
     }}),
     "8.00", 8, ""},
    {"AllInBelowOneLimitOnCreditRefused", S({[](Situation& s) {
         // With credit on, the short-bank exception no longer applies. 8 against 2 owed is a raise
         // of 6, not of the limit 10, so it is refused.
         s.owed = 2;
         s.bank = 8;
         s.credit = true;
     }}),
     "8.00", 8, "Bet Limit $10.00"},
    {"PlainCallPasses", S({[](Situation& s) { s.owed = 10; }}), "10.00", 10, ""},
    {"FoldPasses", S({[](Situation& s) { s.owed = 10; }}), "0", 0, ""},
    // Raise caps and check-raise, no-limit pad.
    {"RaiseCapManyPlayers", S({[](Situation& s) {
         // On the no-limit pad, with 3 raises made against a cap of 3, a raise to 20 is refused,
         // and BetAmount still holds the typed 20.
         s.fixed = false;
         s.owed = 10;
         s.raises = 3;
     }}),
     "20.00", 20, "Max # raises = 3"},
    {"RaiseCapTwoPlayers", S({[](Situation& s) {
         s.fixed = false;
         s.owed = 10;
         // With only two players in the hand, the two-player cap max2 is the one named in the
         // message.
         s.inHand = 2;
         s.max2 = 2;
         s.raises = 2;
     }}),
     "20.00", 20, "Max # raises 2 players = 2"},
    // A cap of 0 refuses the opening bet too.
    {"RaiseCapZeroRefusesTheOpeningBet", S({[](Situation& s) {
         // With nothing owed and a cap of 0, even an opening bet of 10 counts against the cap.
         s.fixed = false;
         s.maxRaises = 0;
     }}),
     "10.00", 10, "Max # raises = 0"},
    {"RaiseCapZeroTwoPlayersRefusesTheOpeningBet", S({[](Situation& s) {
         s.fixed = false;
         s.inHand = 2;
         s.max2 = 0;
     }}),
     "10.00", 10, "Max # raises 2 players = 0"},
    {"CheckRaiseRefused", S({[](Situation& s) {
         // After a check, with CheckRaiseOkay off, a raise to 20 is refused. The next case shows
         // that a plain call of 10 still passes.
         s.fixed = false;
         s.owed = 10;
         s.checkRaiseOk = false;
         s.priorAction = kActCheck;
     }}),
     "20.00", 20, "Check and raise not allowed!"},
    {"CheckThenCallAllowed", S({[](Situation& s) {
         s.fixed = false;
         s.owed = 10;
         s.checkRaiseOk = false;
         s.priorAction = kActCheck;
     }}),
     "10.00", 10, ""},
    // Upper bounds.
    {"AboveCallPlusLimit", S({[](Situation& s) {
         // In no limit with 5 owed, the most accepted is 5 + limit 10 = 15. So 15.01 is refused
         // and 15.00 passes.
         s.fixed = false;
         s.owed = 5;
     }}),
     "15.01", 15.01, "Can't raise more than $10.00"},
    {"UpToCallPlusLimit", S({[](Situation& s) {
         s.fixed = false;
         s.owed = 5;
     }}),
     "15.00", 15, ""},
    {"AboveCallPlusFirstRaise", S({[](Situation& s) {
         // Before any raise on street 1, the first raise of 5 caps the raise: 5 owed + 5 = 10, so
         // 12 is refused. After one raise (next case) the cap is the limit again: 12 is below 5 +
         // 10 and passes.
         s.fixed = false;
         s.street = 1;
         s.firstRaise = 5;
         s.owed = 5;
     }}),
     "12.00", 12, "Can't raise more than $5.00"},
    {"FirstRaiseGoneAfterARaise", S({[](Situation& s) {
         s.fixed = false;
         s.street = 1;
         s.firstRaise = 5;
         s.owed = 5;
         s.raises = 1;
     }}),
     "12.00", 12, ""},
    // Texts that are not amounts play as nothing.
    {"EmptyTextChecks", S({}), "", 0, ""},
    {"WordPlaysAsNothing", S({[](Situation& s) { s.fixed = false; }}), "lots", 0, ""},
    {"InfinityPlaysAsNothing", S({[](Situation& s) { s.fixed = false; }}), "inf", 0, ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, LiveBetValidate, ::testing::ValuesIn(kValidateCases),
                         [](const auto& tc) { return std::string(tc.param.name); });

// A kActBadBet left on seat 1's record for the street is reset to kActNone by validation, here
// with the fold text "0".
TEST(LiveBetValidate, ClearsABadBetMarkBeforeTheNextTry) {
    FakeTable ft;
    Arrange(ft.pv(), S({[](Situation& s) { s.priorAction = kActBadBet; }}));
    TBetStr bet;
    bet.Text = "0";
    ValidateHumanBet(ft.table, bet);
    EXPECT_EQ(ft.pv().PlayerRec[1][3].Action, kActNone);
}

// The pad loop around a live decision.
class LiveBetAsk : public ::testing::Test {
protected:
    // Every test starts from the default Situation. Tests that loop call SetUp again so each round
    // starts from it.
    void SetUp() override { Arrange(pv(), Situation{}); }
    PokerVar& pv() { return ft.pv(); }
    void Ask() { GetHumanBet(ft.table, bet); }
    // Keeps every logged call that mentions a pad, which shows which pad opened and how often.
    std::vector<std::string> Pads() {
        std::vector<std::string> out;
        for (const auto& e : ft.fake.log)
            if (e.find("Pad ") != std::string::npos) out.push_back(e);
        return out;
    }
    FakeTable ft;
    TBetStr bet;
};

// With an empty bank no pad opens, and the seat is recorded as all in on the street.
TEST_F(LiveBetAsk, BrokeSeatIsNotAsked) {
    pv().Stakes[1] = Money();
    Ask();
    EXPECT_TRUE(Pads().empty());
    EXPECT_EQ(pv().PlayerRec[1][3].Action, kActAllIn);
}

// AutoEnter answers once without a pad and is then cleared: a check when nothing is owed, a fold
// when 10 is owed. It is set again each round because SetUp does not touch it.
TEST_F(LiveBetAsk, AutoEnterChecksOrFoldsWithoutAPad) {
    for (double owed : {0.0, 10.0}) {
        SetUp();
        pv().ToCall[1] = Money(owed);
        pv().AutoEnter = 1;
        Ask();
        EXPECT_TRUE(Pads().empty());
        EXPECT_EQ(pv().AutoEnter, 0);
        EXPECT_EQ(pv().PlayerRec[1][3].Action, owed == 0 ? kActCheck : kActFold);
    }
}

// The fixed-limit pad opens only when both UseFixedLimitPad and FixedLimits are on; otherwise the
// no-limit pad opens. Both scripts answer "0" as a decision, so one pad call ends the turn.
TEST_F(LiveBetAsk, PadFollowsTheRules) {
    struct Case {
        bool usePad, fixed;
        const char* shown;
    };
    for (const Case& c : {Case{true, true, "LimitPad 1"}, Case{true, false, "NoLimitPad 1"},
                          Case{false, true, "NoLimitPad 1"}}) {
        // The log is cleared so that Pads() sees only this round's pad.
        ft.fake.log.clear();
        SetUp();
        pv().UseFixedLimitPad = c.usePad;
        pv().FixedLimits = c.fixed;
        ft.fake.limitPad.script = {{"0", kPadDecision}};
        ft.fake.noLimitPad.script = {{"0", kPadDecision}};
        Ask();
        EXPECT_EQ(Pads(), std::vector<std::string>{c.shown});
    }
}

// Three pads open in turn. The first is closed with no text. The second offers 15 against 10 owed
// and is refused with one limit message. The third calls 10, which takes the bank from 200 to 190.
TEST_F(LiveBetAsk, AsksAgainAfterAClosedPadAndARefusal) {
    pv().ToCall[1] = Money(10);
    ft.fake.noLimitPad.script = {
        {"", kPadClosed}, {"15.00", kPadDecision}, {"10.00", kPadDecision}};
    Ask();
    EXPECT_EQ(Pads().size(), 3u);
    EXPECT_EQ(ft.fake.calls("TimedMessage"),
              std::vector<std::string>{"TimedMessage Bet Limit $10.00 700"});
    EXPECT_EQ(pv().PlayerRec[1][3].Action, kActCall);
    EXPECT_EQ(pv().Stakes[1], Money(190));
}

// In no limit, 6 against 10 owed is below the call and not all in, so the pad is shown again. The
// following "0" folds and leaves the bank at 200.
TEST_F(LiveBetAsk, AmountBelowTheCallIsAskedAgain) {
    pv().FixedLimits = 0;
    pv().ToCall[1] = Money(10);
    ft.fake.noLimitPad.script = {{"6.00", kPadDecision}, {"0", kPadDecision}};
    Ask();
    EXPECT_EQ(Pads().size(), 2u);
    EXPECT_EQ(pv().PlayerRec[1][3].Action, kActFold);
    EXPECT_EQ(pv().Stakes[1], Money(200));
}

// Betting the whole bank of 8 against 10 owed empties the bank and marks the street record as all
// in.
TEST_F(LiveBetAsk, AllInBelowOneLimitGoesIn) {
    pv().ToCall[1] = Money(10);
    pv().Stakes[1] = Money(8);
    ft.fake.noLimitPad.script = {{"8.00", kPadDecision}};
    Ask();
    EXPECT_EQ(pv().Stakes[1], Money());
    EXPECT_EQ(pv().PlayerRec[1][3].AllIn, 1);
}

// A kPadQuit answer clears the hand, round and auto-deal flags. It leaves seat 1's street record
// at its default and takes nothing from the bank.
TEST_F(LiveBetAsk, QuitStopsEverythingAndRecordsNothing) {
    pv().HandActive = pv().RoundActive = pv().AutoDealRunning = 1;
    ft.fake.noLimitPad.script = {{"0", kPadQuit}};
    Ask();
    EXPECT_EQ(pv().PlayerRec[1][3], TStreetRec{});
    EXPECT_EQ(pv().HandActive, 0);
    EXPECT_EQ(pv().RoundActive, 0);
    EXPECT_EQ(pv().AutoDealRunning, 0);
    EXPECT_EQ(pv().Stakes[1], Money(200));
}

// With RushThruPlay on, DelaysOn ends as 1 if a live (not autoplay) player is still in the hand
// after the answer, and 0 otherwise. A starting value of 5 proves the field was written.
TEST_F(LiveBetAsk, RushedCheckOrFoldStopsThePausesWhenNoLivePlayerIsLeft) {
    struct Case {
        double owed;
        int otherLive;
        flag delays;
    };
    // A check leaves the live player in the hand; a fold leaves only
    // another live seat, when there is one, to keep the pauses.
    for (const Case& c : {Case{0, 0, 1}, Case{10, 0, 0}, Case{10, 1, 1}}) {
        SetUp();
        pv().ToCall[1] = Money(c.owed);
        // Seat 2 is the only other seat that can be live, because Arrange puts every seat but 1 on
        // autoplay.
        pv().AutoPlay[2] = c.otherLive ? 0 : 1;
        pv().RushThruPlay = 1;
        pv().DelayForBet = 500;
        pv().DelaysOn = 5;  // neither 0 nor 1, to see it set
        ft.fake.noLimitPad.script = {{"0", kPadDecision}};
        Ask();
        EXPECT_EQ(pv().DelaysOn, c.delays) << c.owed << " " << c.otherLive;
    }
}

// Bounds of the bet pads.
struct BoundsCase {
    const char* name;
    Situation s;
    double minBet, maxBet;
};

void PrintTo(const BoundsCase& c, std::ostream* os) { *os << c.name; }

class BetBounds : public ::testing::TestWithParam<BoundsCase> {};

// BetAmount is cleared so the bounds come only from the arranged rules. The text forms must equal
// the same amounts written with two decimals.
TEST_P(BetBounds, FromTheTableRules) {
    const BoundsCase& c = GetParam();
    FakeTable ft;
    Arrange(ft.pv(), c.s);
    ft.pv().BetAmount = Money();
    EXPECT_EQ(MinBet(ft.pv(), 1), Money(c.minBet));
    EXPECT_EQ(MaxBet(ft.pv(), 1), Money(c.maxBet));
    EXPECT_EQ(MinBetStr(ft.pv(), 1), MoneyText(Money(c.minBet), 2));
    EXPECT_EQ(MaxBetStr(ft.pv(), 1), MoneyText(Money(c.maxBet), 2));
}

// In fixed limit the minimum and maximum are the same single size; in no limit they run from 0 up
// to one limit. Worked example: FixedOpen on street 2 with a limit of 10 gives 10 and 10.
const BoundsCase kBoundsCases[] = {
    {"FixedOpen", S({[](Situation& s) { s.street = 2; }}), 10, 10},
    {"FixedFirstRaiseCapsTheRaise", S({[](Situation& s) {
         // On street 1 a first raise of 5 is smaller than the limit 10 and becomes both bounds. A
         // first raise of 30 above a limit of 20 leaves both bounds at 20.
         s.street = 1;
         s.firstRaise = 5;
         s.owed = 10;
     }}),
     5, 5},
    {"FirstRaiseAboveTheLimitChangesNothing", S({[](Situation& s) {
         s.street = 1;
         s.firstRaise = 30;
         s.limit = 20;
     }}),
     20, 20},
    {"NoLimitOpen", S({[](Situation& s) { s.fixed = false; }}), 0, 10},
    {"NoLimitNoBetYetRaiseFromZero", S({[](Situation& s) {
         // In no limit, with 2 owed, the raise range still starts at 0 and tops out at the limit
         // 10.
         s.fixed = false;
         s.owed = 2;
     }}),
     0, 10},
    {"SmallBankOpen", S({[](Situation& s) { s.bank = 6; }}), 6, 6},
    {"SmallBankOpenOnCredit", S({[](Situation& s) {
         // A bank of 6 caps the fixed opening bet at 6, but with credit on the full limit of 10 is
         // offered.
         s.bank = 6;
         s.credit = true;
     }}),
     10, 10},
    {"CallTakesTheBank", S({[](Situation& s) {
         // With 8 in the bank against 10 owed, the call takes everything and leaves no room to
         // raise (0 and 0). On credit (next case) the raise is the full 10.
         s.bank = 8;
         s.owed = 10;
     }}),
     0, 0},
    {"CallBeyondTheBankOnCredit", S({[](Situation& s) {
         s.bank = 8;
         s.owed = 10;
         s.credit = true;
     }}),
     10, 10},
    {"NoLimitSmallBankOpen", S({[](Situation& s) {
         // In no limit with a bank of 6, the range is 0 to 6.
         s.fixed = false;
         s.bank = 6;
     }}),
     0, 6},
};

INSTANTIATE_TEST_SUITE_P(Cases, BetBounds, ::testing::ValuesIn(kBoundsCases),
                         [](const auto& tc) { return std::string(tc.param.name); });

// In no limit the minimum raise follows LastRaise: 4, though the limit is 50. BankAfterCall is 200
// - 4 = 196. With a bank of 3 below the 4 owed it is 0, not negative, and MinBet drops to 0 as
// well.
TEST(BetBounds, RaiseStepFollowsTheLastRaise) {
    FakeTable ft;
    Arrange(ft.pv(), S({[](Situation& s) {
                s.fixed = false;
                s.owed = 4;
                s.limit = 50;
            }}));
    ft.pv().LastRaise = Money(4);
    EXPECT_EQ(MinBet(ft.pv(), 1), Money(4));
    EXPECT_EQ(BankAfterCall(ft.pv(), 1), Money(196));
    ft.pv().Stakes[1] = Money(3);
    EXPECT_EQ(BankAfterCall(ft.pv(), 1), Money());
    EXPECT_EQ(MinBet(ft.pv(), 1), Money());
}

// Street 0 means no betting round is running, so both bounds are 0 even with 5 owed and a limit of
// 20.
TEST(BetBounds, NoRoundIsBetBeforeTheDeal) {
    FakeTable ft;
    Arrange(ft.pv(), S({[](Situation& s) {
                s.street = 4;
                s.owed = 5;
                s.limit = 20;
            }}));
    ft.pv().Street = 0;
    EXPECT_EQ(MaxBet(ft.pv(), 1), Money());
    EXPECT_EQ(MinBet(ft.pv(), 1), Money());
}

}  // namespace
