// Whole hands through the hand driver, with scripted computer decisions and
// the recording fake of the user interface.

#include <gtest/gtest.h>

#include <deque>
#include <numeric>
#include <string>
#include <vector>

#include "engine/seats.h"
#include "game/driver.h"
#include "support/fake_ui.h"

namespace {

// A table of computer players with plain rules: fixed limits of 10 on the
// first round and 20 after, no blinds, no antes, no rake, no pauses. Every
// decision is scripted; unscripted turns check or call.
struct ScriptedTable {
    ScriptedTable() {
        PokerVar& p = pv();
        p.BetLimits.Limit1 = Money(10);
        p.BetLimits.Limit2 = p.BetLimits.Limit3 = p.BetLimits.Limit4 = Money(20);
        p.FixedLimits = 1;
        p.MaximumRaises = 3;
        p.MaxRaises2Players = 3;
        p.CheckRaiseOkay = 1;
        p.ShowTable = 0;
        ft.table.DecisionSource = [this](Table& t) {
            const PokerVar& q = t.pv;
            asked.push_back(std::to_string(q.Street) + ":" + std::to_string(q.CurrentSeat));
            if (!script.empty()) {
                const int code = script.front();
                script.pop_front();
                return code;
            }
            return q.ToCall[q.CurrentSeat] > Money() ? int{kDecideCall} : int{kDecideDrop};
        };
    }
    ScriptedTable(const ScriptedTable&) = delete;

    PokerVar& pv() { return ft.pv(); }
    // Seats the given seats, played by the computer, with the given banks.
    void Seat(std::initializer_list<std::pair<int, double>> seats) {
        for (const auto& [seat, bank] : seats) {
            pv().Playing[seat] = 1;
            pv().AutoPlay[seat] = 1;
            pv().Stakes[seat] = pv().OrgStakes[seat] = Money(bank);
        }
    }
    void Play() { PlayHand(ft.table); }
    Money Banks() {
        Money sum;
        for (int s : AllSeats()) sum += pv().Stakes[s];
        return sum;
    }
    bool Logged(const std::string& entry) const {
        return std::find(ft.fake.log.begin(), ft.fake.log.end(), entry) != ft.fake.log.end();
    }

    FakeTable ft;
    std::deque<int> script;
    std::vector<std::string> asked;  // "street:seat" of every decision asked
};

using Turns = std::vector<std::string>;

class DriverHand : public ::testing::Test, public ScriptedTable {};

TEST_F(DriverHand, AFoldBeforeTheFlopEndsTheHandAndPaysTheBettor) {
    Seat({{1, 100}, {2, 100}});
    pv().BetLimits.Ante = Money(1);
    // Dealer 1: seat 2 checks, seat 1 bets, seat 2 folds.
    script = {kDecideDrop, kDecideStay, kDecideDrop};
    PlayHand(ft.table);
    EXPECT_EQ(asked, (Turns{"1:2", "1:1", "1:2"}));
    EXPECT_EQ(pv().CardsDealt, 2);
    EXPECT_EQ(pv().Stakes[1], Money(101));
    EXPECT_EQ(pv().Stakes[2], Money(99));
}

TEST_F(DriverHand, ComputerDecisionsBecomeActionsOfTheRoundLimit) {
    // Limits of 10 in round 1 and 20 after: a bet or raise is one round limit
    // above what the seat owes, with fixed limits and without them. Credit
    // play builds no side pots, so each round's money stays in the records.
    struct Case {
        bool fixed;
        int seats;                       // 2: seats 1 and 2; 3: seat 3 acts between them
        int street;                      // the round whose records are checked
        std::vector<int> codes;          // seat 2 first, then seat 1 (or 3), ...
        std::vector<std::uint8_t> acts;  // seat 2's and seat 1's last action in that round
        double owedBySeat1;              // what seat 1 faced at its last action
        double putIn2, putIn1;           // what each put in during that round
    };
    const int drop = kDecideDrop, call = kDecideCall, stay = kDecideStay, raise = kDecideRaise;
    // clang-format off
    const Case cases[] = {
        // A stay with nothing due bets, a drop with nothing due checks, a drop facing a bet folds.
        {true, 2, 1, {stay, call}, {kActOpen, kActCall}, 10, 10, 10},
        {true, 2, 1, {drop, drop}, {kActCheck, kActCheck}, 0, 0, 0},
        {true, 2, 1, {raise, drop}, {kActOpen, kActFold}, 10, 10, 0},
        {true, 2, 1, {stay, raise, call}, {kActCall, kActRaise}, 10, 20, 20},
        {false, 2, 1, {stay, raise, call}, {kActCall, kActRaise}, 10, 20, 20},
        {false, 2, 1, {raise, raise, raise, call}, {kActRaise, kActCall}, 10, 30, 30},
        {false, 2, 2, {drop, drop, stay, raise, call}, {kActCall, kActRaise}, 20, 40, 40},
        {true, 2, 2, {drop, drop, raise, raise, raise, call}, {kActRaise, kActCall}, 20, 60, 60},
        // Seat 1 owes two limits after seat 3's raise; its raise puts in one more.
        {false, 3, 1, {stay, raise, raise, call, call}, {kActCall, kActRaise}, 20, 30, 30},
        {true, 3, 1, {stay, raise, raise, call, call}, {kActCall, kActRaise}, 20, 30, 30},
    };
    // clang-format on
    for (const Case& c : cases) {
        ScriptedTable h;
        h.pv().FixedLimits = c.fixed ? 1 : 0;
        h.pv().MarkerOkay = 1;
        h.Seat({{1, 100}, {2, 100}});
        if (c.seats == 3) h.Seat({{3, 100}});
        h.script.assign(c.codes.begin(), c.codes.end());
        h.Play();
        SCOPED_TRACE(testing::Message()
                     << (c.fixed ? "fixed" : "no limit") << ", " << c.seats << " seats, round "
                     << c.street << ", " << c.codes.size() << " decisions");
        const TStreetRec& seat2 = h.pv().PlayerRec[2][c.street];
        const TStreetRec& seat1 = h.pv().PlayerRec[1][c.street];
        EXPECT_EQ(seat2.Action, c.acts[0]);
        EXPECT_EQ(seat1.Action, c.acts[1]);
        EXPECT_EQ(seat1.OwedAtAct, Money(c.owedBySeat1));
        EXPECT_EQ(seat2.PutIn, Money(c.putIn2));
        EXPECT_EQ(seat1.PutIn, Money(c.putIn1));
    }
}

TEST(DriverOneSeat, ASingleSeatedPlayerGetsAllSevenCards) {
    struct Case {
        bool credit;
        Turns turns;
        bool runOut;
    };
    const Case cases[] = {
        // Alone with money nobody can bet against: the board is run out.
        {false, {"1:5"}, true},
        {true, {"1:5", "2:5", "3:5", "4:5"}, false},
    };
    for (const Case& c : cases) {
        ScriptedTable h;
        h.pv().MarkerOkay = c.credit;
        h.pv().ShowTable = 1;
        h.pv().Autodeal1Player = 1;
        h.Seat({{5, 100}});
        h.Play();
        EXPECT_EQ(h.pv().CardsDealt, 7);
        EXPECT_EQ(h.asked, c.turns);
        EXPECT_EQ(h.Logged("TimedMessage Dealing to Showdown 0"), c.runOut);
        // Every round counts as stayed through, run out or not.
        for (const TSeatCounts* stayed :
             {&h.pv().StayedFor5, &h.pv().StayedFor6, &h.pv().StayedFor7, &h.pv().Showdowns})
            EXPECT_EQ((*stayed)[5], 1);
    }
}

TEST_F(DriverHand, AnAllInAfterTheFlopRunsTheBoardOut) {
    Seat({{1, 100}, {2, 15}});
    pv().ShowTable = 1;
    // Round 1: seat 2 bets 10, seat 1 calls; flop: seat 2 all in for 5, seat 1 calls.
    script = {kDecideRaise, kDecideCall, kDecideRaise, kDecideCall};
    PlayHand(ft.table);
    EXPECT_EQ(asked, (Turns{"1:2", "1:1", "2:2", "2:1"}));
    EXPECT_EQ(pv().CardsDealt, 7);
    EXPECT_TRUE(Logged("ShowHands 0"));
    EXPECT_TRUE(Logged("TimedMessage Dealing to Showdown 0"));
    EXPECT_EQ(Banks(), Money(115));
}

TEST_F(DriverHand, OnCreditANegativeBankKeepsPlaying) {
    pv().MarkerOkay = 1;
    pv().ShowTable = 1;
    Seat({{1, -20}, {2, 100}});
    PlayHand(ft.table);
    EXPECT_EQ(pv().Playing[1], 1);
    EXPECT_EQ(asked.size(), 8u);  // both check every round
    EXPECT_EQ(pv().CardsDealt, 7);
    EXPECT_FALSE(Logged("TimedMessage Dealing to Showdown 0"));
    EXPECT_EQ(pv().Pots[1], TPotRec{});
}

TEST(DriverLiveBlinds, TheLastBlindGetsItsOption) {
    struct Case {
        bool live;
        Turns firstTurns;
    };
    const Case cases[] = {
        // Dealer 1, blinds at 2 and 3: everybody calls round to the dealer.
        {true, {"1:4", "1:1", "1:2", "1:3", "2:2"}},
        {false, {"1:4", "1:1", "2:2", "2:3", "2:4"}},
    };
    for (const Case& c : cases) {
        ScriptedTable h;
        h.pv().BlindsOn = 1;
        h.pv().LiveBlinds = c.live;
        h.pv().BetLimits.Blind1 = Money(1);
        h.pv().BetLimits.Blind2 = Money(2);
        h.Seat({{1, 100}, {2, 100}, {3, 100}, {4, 100}});
        h.Play();
        ASSERT_GE(h.asked.size(), c.firstTurns.size());
        EXPECT_EQ(Turns(h.asked.begin(), h.asked.begin() + c.firstTurns.size()), c.firstTurns);
    }
}

TEST(DriverLiveBlinds, TheRoundStillClosesWhenNoBlindIsLeftToAct) {
    struct Case {
        const char* why;
        double blind2;
        std::deque<int> codes;
        Turns firstTurns;
    };
    const Case cases[] = {
        // Blinds on with no amounts: nobody posts, the dealer closes.
        {"no blind posted", 0, {}, {"1:2", "1:3", "1:4", "1:1", "2:2"}},
        // Blind 2 alone does not open the pot, so seat 2's bet is an opening
        // bet and no raise is made; blind 2 folds to it before the dealer.
        {"last blind folded",
         2,
         {kDecideCall, kDecideCall, kDecideRaise, kDecideDrop},
         {"1:4", "1:1", "1:2", "1:3", "1:4", "1:1", "2:2"}},
    };
    for (const Case& c : cases) {
        ScriptedTable h;
        h.pv().BlindsOn = 1;
        h.pv().LiveBlinds = 1;
        h.pv().BetLimits.Blind2 = Money(c.blind2);
        h.Seat({{1, 100}, {2, 100}, {3, 100}, {4, 100}});
        h.script = c.codes;
        h.Play();
        EXPECT_EQ(h.pv().CardsDealt, 7) << c.why;
        ASSERT_GE(h.asked.size(), c.firstTurns.size()) << c.why;
        EXPECT_EQ(Turns(h.asked.begin(), h.asked.begin() + c.firstTurns.size()), c.firstTurns)
            << c.why;
    }
}

TEST(DriverPacing, SoundsAndPausesFollowTheComputerActions) {
    struct Case {
        bool rush;
        Turns sounds;
        std::vector<int> pauses;
    };
    const Case cases[] = {
        // Seat 2 opens, seat 1 raises, seat 2 folds.
        {false, {"SoundBet", "SoundRaise", "SoundFold"}, {100, 100, 100}},
        // An Enter found at the first action rushes through the whole hand,
        // that action's sound included.
        {true, {}, {}},
    };
    for (const Case& c : cases) {
        ScriptedTable h;
        h.pv().ShowTable = 1;
        h.pv().DelayForBet = 100;
        h.pv().RushThruPlay = c.rush;
        h.ft.fake.enterPolls = {c.rush};
        h.Seat({{1, 100}, {2, 100}});
        h.script = {kDecideStay, kDecideRaise, kDecideDrop};
        h.Play();
        EXPECT_EQ(h.ft.fake.calls("Sound"), c.sounds);
        EXPECT_EQ(h.ft.fake.pauses, c.pauses);
        EXPECT_EQ(h.pv().AutoEnter, c.rush ? 1 : 0);
    }
}

TEST_F(DriverHand, AnAllInSeatIsSkipped) {
    pv().BlindsOn = 1;
    pv().BetLimits.Blind1 = Money(1);
    pv().BetLimits.Blind2 = Money(2);
    Seat({{1, 100}, {2, 1}, {3, 100}});  // seat 2's blind takes its whole bank
    PlayHand(ft.table);
    for (const std::string& turn : asked) EXPECT_NE(turn.substr(2), "2") << turn;
    // Round 1 closes at the dealer before the blind's turn; later its turns pass.
    EXPECT_EQ(pv().PlayerRec[2][1].Action, kActBlind);
    for (int street = 2; street <= 4; ++street)
        EXPECT_EQ(pv().PlayerRec[2][street].Action, kActAllIn);
    EXPECT_EQ(pv().CardsDealt, 7);
    EXPECT_EQ(Banks(), Money(201));
}

TEST(DriverStop, EscapeAsksStopAndYesEndsTheHandAtOnce) {
    struct Case {
        int answer;
        std::size_t decisions;
        int cards;
    };
    for (const Case& c : {Case{kIdYes, 1, 2}, Case{kIdNo, 8, 7}}) {
        ScriptedTable h;
        h.Seat({{1, 100}, {2, 100}});
        h.ft.fake.escPolls = {true};
        h.ft.fake.yesNoAnswers = {c.answer};
        h.Play();
        EXPECT_EQ(h.ft.fake.calls("MessageBoxYesNo"), Turns{"MessageBoxYesNo Yes or No: Stop?"});
        EXPECT_EQ(h.asked.size(), c.decisions);
        EXPECT_EQ(h.pv().CardsDealt, c.cards);
        EXPECT_EQ(h.pv().HandActive, 0);
        EXPECT_EQ(h.pv().RoundActive, 0);
        EXPECT_EQ(h.Banks(), Money(200));
    }
}

TEST_F(DriverHand, TheLastSeatInTheHandChecksInsteadOfFolding) {
    // A blind without blinds on (the dealer's fee brings the blinds in), and
    // "Bet or get out" folds the blind itself; the next seat folds to its
    // bet. The dealer, last in the hand, owes the folded blind but does not
    // fold the pot away to nobody: it checks and wins the blind.
    for (const flag marker : {flag{1}, flag{0}}) {
        SCOPED_TRACE(marker ? "credit play" : "money play");
        ScriptedTable h;
        h.pv().MarkerOkay = marker;
        h.pv().ShowTable = 1;
        h.pv().BetOrGetOut = 1;
        h.pv().DealerPaysOn = 1;
        h.pv().DealerPays = 1;
        h.pv().BetLimits.DealerPaysAmount = Money(1);
        h.pv().BetLimits.Blind3 = Money(0.5);
        h.pv().Dealer = 2;
        h.Seat({{1, 100}, {2, 100}, {3, 100}});
        h.script = {kDecideDrop, kDecideDrop, kDecideDrop};
        PlayHand(h.ft.table);
        EXPECT_EQ(h.asked, (Turns{"1:1", "1:2", "1:3"}));
        EXPECT_EQ(h.pv().NumInHand, 1);
        EXPECT_EQ(h.pv().InHand[3], 1);
        EXPECT_EQ(h.pv().PlayerRec[3][1].Action, kActCheck);
        EXPECT_EQ(h.pv().CardsDealt, 2);
        EXPECT_EQ(h.pv().HandActive, 0);
        EXPECT_EQ(h.pv().Stakes[1], Money(99.5));
        EXPECT_EQ(h.pv().Stakes[2], Money(100));
        EXPECT_EQ(h.pv().Stakes[3], Money(99.5));  // the fee to the house, the blind won
        for (const std::string& e : h.ft.fake.log) EXPECT_EQ(e.find(" 0 "), std::string::npos) << e;
        EXPECT_FALSE(h.Logged("ShowFold 0"));
    }
}

TEST_F(DriverHand, AutoDealDoesNotLookForEscape) {
    Seat({{1, 100}, {2, 100}});
    pv().AutoDealRunning = 1;
    ft.fake.escPolls = {true};
    PlayHand(ft.table);
    EXPECT_EQ(ft.fake.escPolls.size(), 1u);
    EXPECT_EQ(pv().CardsDealt, 7);
}

TEST_F(DriverHand, TableScreenCallsOfOneHand) {
    pv().ShowTable = 1;
    Seat({{1, 100}, {2, 100}});
    // Seat 2 bets and seat 1 calls; on the flop seat 2 checks, seat 1 bets
    // and seat 2 folds.
    script = {kDecideStay, kDecideCall, kDecideDrop, kDecideStay, kDecideDrop};
    PlayHand(ft.table);
    const std::vector<std::string> golden = {
        // The hand is set up and dealt from the dealer's left.
        "ClearPot", "ClearActor", "DrawSeatPanels", "ClearTable", "PlaceTableCards",
        "HideDealerButton", "MoveDealerButton", "CardDealt 2 1", "CardDealt 1 1", "CardDealt 2 2",
        "CardDealt 1 2", "NewHandStatus",
        // Each turn: the amount owed and the seat, the action, the seat again.
        "ShowBet 0.00", "ShowSeatAction 2  ", "ShowRole 2", "ShowSeatAction 2  ", "ShowPot",
        "ShowSeatAction 2  ", "ShowBet 10.00", "ShowSeatAction 1  ", "ShowSeatAction 1  ",
        "ShowPot", "ShowSeatAction 1  ",
        // The flop.
        "CardDealt 255 3", "CardDealt 255 4", "CardDealt 255 5", "ClearActions", "ShowHandNo",
        "ClearActor", "ShowBet 0.00", "ShowSeatAction 2  ", "ShowSeatAction 2  ", "ShowPot",
        "ShowSeatAction 2  ", "ShowBet 0.00", "ShowSeatAction 1  ", "ShowRole 1",
        "ShowSeatAction 1  ", "ShowPot", "ShowSeatAction 1  ",
        // Seat 2 folds, which ends the hand.
        "ShowBet 20.00", "ShowSeatAction 2  ", "ShowSeatAction 2  ", "ShowPot",
        "ShowSeatAction 2  ", "ShowFold 2"};
    const auto& log = ft.fake.log;
    ASSERT_GT(log.size(), golden.size());
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + golden.size()), golden);
    EXPECT_TRUE(Logged("ShowWinners"));
    EXPECT_EQ(log.back(), "ShowRigIndicator");
}

TEST_F(DriverHand, NothingIsPlayedWithoutPlayers) {
    struct Case {
        std::vector<std::pair<int, double>> seats;
        bool autoDeal;
        bool played;
        std::vector<std::string> expected;  // error or removal entries
    };
    const Case cases[] = {
        {{}, false, false, {"ShowError Can't play--no Players in game!"}},
        {{{3, 0}},
         false,
         false,
         {"ClearSeatAction 3", "ClearWinnerAt 3", "BlankSeatCards 3", "HideInfoList 3",
          "RefreshTable"}},
        {{{3, 0}, {4, 50}},
         false,
         true,
         {"ClearSeatAction 3", "ClearWinnerAt 3", "BlankSeatCards 3", "HideInfoList 3",
          "RefreshTable"}},
        {{{3, 0}, {4, 50}},
         true,
         false,
         {"ClearSeatAction 3", "ClearWinnerAt 3", "BlankSeatCards 3", "HideInfoList 3",
          "RefreshTable"}},
    };
    for (const Case& c : cases) {
        FakeTable t;
        t.pv().Autodeal1Player = 0;
        t.pv().AutoDealRunning = c.autoDeal;
        t.pv().ShowTable = 0;
        t.table.DecisionSource = [](Table&) { return int{kDecideDrop}; };
        for (const auto& [seat, bank] : c.seats) {
            t.pv().Playing[seat] = 1;
            t.pv().AutoPlay[seat] = 1;
            t.pv().Stakes[seat] = Money(bank);
        }
        PlayHand(t.table);
        EXPECT_EQ(t.pv().TotalHands, c.played ? 1 : 0);
        const std::vector<std::string> head(
            t.fake.log.begin(),
            t.fake.log.begin() + std::min(t.fake.log.size(), c.expected.size()));
        EXPECT_EQ(head, c.expected);
        if (!c.seats.empty()) {
            EXPECT_EQ(t.pv().Playing[3], 0);
        }
        if (c.autoDeal) {
            EXPECT_EQ(t.pv().AutoDealRunning, 0);
        }
    }
}

TEST_F(DriverHand, CanAutoDealExplainsEveryRefusal) {
    struct Case {
        int seats;
        bool live;
        int answer;
        int totalHands;
        bool onePlayer;
        bool ok;
        const char* said;
    };
    const Case cases[] = {
        {0, false, 0, 0, true, false, "ShowError Can't play--no Players in game!"},
        {2, true, kIdNo, 0, true, false,
         "MessageBoxYesNo Yes or No: Live Player in game--AutoDeal anyway?"},
        {2, true, kIdYes, 0, true, true,
         "MessageBoxYesNo Yes or No: Live Player in game--AutoDeal anyway?"},
        {2, false, 0, 100, true, false, "ShowNotice 100 AutoDeals completed."},
        {1, false, 0, 0, false, false, "ShowError AutoDeal 1 player is off!"},
        {1, false, 0, 0, true, true, ""},
    };
    for (const Case& c : cases) {
        FakeTable t;
        for (int s = 1; s <= c.seats; ++s) {
            t.pv().Playing[s] = 1;
            t.pv().AutoPlay[s] = s == 1 && c.live ? 0 : 1;
        }
        t.pv().NumberToAutodeal = 100;
        t.pv().TotalHands = c.totalHands;
        t.pv().Autodeal1Player = c.onePlayer;
        if (c.answer) t.fake.yesNoAnswers = {c.answer};
        EXPECT_EQ(CanAutoDeal(t.table), c.ok);
        EXPECT_EQ(t.fake.log.empty() ? std::string() : t.fake.log.front(), c.said);
    }
}

TEST_F(DriverHand, AReachedTargetDoesNotRefuseWhenTheReportsAreClearedFirst) {
    FakeTable t;
    t.pv().Playing[1] = t.pv().Playing[2] = 1;
    t.pv().AutoPlay.fill(1);
    t.pv().NumberToAutodeal = 100;
    t.pv().TotalHands = 100;
    EXPECT_TRUE(CanAutoDeal(t.table, true));
    EXPECT_TRUE(t.fake.log.empty());
    EXPECT_FALSE(CanAutoDeal(t.table, false));
}

}  // namespace
