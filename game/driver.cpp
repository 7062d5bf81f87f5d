#include "game/driver.h"

#include "engine/betcorrect.h"
#include "engine/betting.h"
#include "engine/blinds.h"
#include "engine/counters.h"
#include "engine/deck.h"
#include "engine/handeval.h"
#include "engine/labels.h"
#include "engine/pacing.h"
#include "engine/seats.h"
#include "engine/sidepots.h"
#include "engine/winners.h"
#include "game/livebet.h"
#include "game/startup.h"
#include "players/decide.h"
#include "reports/tallies.h"

namespace {

constexpr const char* kNoPlayersText = "Can't play--no Players in game!";
constexpr const char* kLiveAutoDealText = "Live Player in game--AutoDeal anyway?";
constexpr const char* kNoOnePlayerText = "AutoDeal 1 player is off!";
constexpr const char* kShowdownText = "Dealing to Showdown";

ITableScreen& Screen(Table& t) { return *t.ui.screen; }

// The steps inside a hand are this file's own: the compiler may then fold
// the ones run once per action into the betting loop.

// The bet kind of the amount correction for a decision code (1 check or
// fold, 3 call, 2 bet, 4 raise); an unknown code counts as a drop.
int BetKindForDecision(int code);
// The computer decision for CurrentSeat: Table::DecisionSource when set,
// else the computer player's own engine.
int DecideForCurrentSeat(Table& t);
// Clears the seat's display; the caller takes it out of play.
void RemovePlayerFromTable(Table& t, int seat);
void BettingRound(Table& t);
void StartBettingRound(Table& t);
void NextTurn(PokerVar& pv);
// Round 1 with live blinds: the last blind gets its option before the
// round closes; the round ends when one player is left.
void ApplyLiveBlindRule(PokerVar& pv);
// After a fold: recount and renumber the betting order.
void UpdateBettingOrders(PokerVar& pv);
void ComputerPlayerActs(Table& t);
void ShowComputerAction(Table& t);
void ShowSeatAfterAction(Table& t);
// Deals the flop (after the hole cards) or the next single card.
void DealNextStreet(Table& t);
// True unless at least two seats in the hand have a bank above 0.
bool FewerThanTwoCanBet(const PokerVar& pv);
// Deals the remaining cards without betting ("Dealing to Showdown").
void DealToShowdown(Table& t);

int BetKindForDecision(int code) {
    switch (code) {
        case kDecideCall: return kBetCall;
        case kDecideStay: return kBetBet;
        case kDecideRaise: return kBetRaise;
        default: return kBetCheckFold;
    }
}

int DecideForCurrentSeat(Table& t) {
    if (t.DecisionSource) return t.DecisionSource(t);
    Money proposed;
    return ComputerDecide(t, proposed);
}

}  // namespace

void PlayHand(Table& t) {
    PokerVar& pv = t.pv;
    if (!AnySeated(pv)) {
        t.ui.messages->ShowError(kNoPlayersText);
        return;
    }
    if (!RemoveBrokePlayers(t)) return;
    BeginHand(t);
    HandLoop(t);
    Showdown(t);
    EndOfHandTallies(t);
    if (pv.RakeHalfHour != Money()) CollectTimeFee(t);
    if (pv.ShowTable) Screen(t).ShowRigIndicator();
}

bool CanAutoDeal(Table& t, bool clearingReportsFirst) {
    PokerVar& pv = t.pv;
    if (!AnySeated(pv)) {
        t.ui.messages->ShowError(kNoPlayersText);
        return false;
    }
    if (CountLivePlayers(pv, pv.Playing) > 0 && AskYesNo(*t.ui.messages, kLiveAutoDealText) != 'Y')
        return false;
    if (!clearingReportsFirst && pv.TotalHands >= pv.NumberToAutodeal) {
        ReportAutoDealsDone(t);
        return false;
    }
    if (!pv.Autodeal1Player && pv.NumPlaying < 2) {
        t.ui.messages->ShowError(kNoOnePlayerText);
        return false;
    }
    return true;
}

namespace {

void RemovePlayerFromTable(Table& t, int seat) {
    Screen(t).ClearSeatAction(seat);
    t.ui.form->ClearWinnerAt(seat);
    Screen(t).BlankSeatCards(seat, 1, 2);
    t.ui.form->HideInfoList(seat);
}

}  // namespace

bool RemoveBrokePlayers(Table& t) {
    PokerVar& pv = t.pv;
    if (pv.MarkerOkay) return true;
    bool removed = false;
    for (int s : AllSeats()) {
        if (pv.Playing[s] && pv.Stakes[s] <= Money()) {
            RemovePlayerFromTable(t, s);
            pv.Playing[s] = 0;
            pv.InHand[s] = 0;
            removed = true;
        }
    }
    if (!removed) return true;
    Screen(t).RefreshTable();
    CountPlayers(pv);
    if (pv.NumPlaying == 0 || (pv.AutoDealRunning && !pv.Autodeal1Player && pv.NumPlaying < 2)) {
        pv.AutoDealRunning = 0;
        return false;
    }
    return true;
}

void ResetTableForHand(Table& t) {
    PokerVar& pv = t.pv;
    ClearScores(pv);
    ClearWinners(pv);
    if (!pv.MarkerOkay) ClearPots(pv);
    pv.AutoEnter = 0;
    if (pv.ShowTable) {
        ITableScreen& screen = Screen(t);
        screen.ClearPot();
        screen.ClearActor();
        screen.DrawSeatPanels();
        screen.ClearTable();
        screen.PlaceTableCards();
        screen.HideDealerButton();
    }
}

void ClearLastHand(Table& t) {
    PokerVar& pv = t.pv;
    pv.SeatCards = {};
    pv.PlayerRec = {};
    pv.HandNet = {};
    pv.Board = {};
    pv.SortedBoard = {};
    pv.CardsDealt = 0;
    pv.Street = 0;
    pv.Pot = Money();
    ClearPots(pv);
    ResetTableForHand(t);
    if (pv.ShowTable) Screen(t).ClearBet();
}

void BeginHand(Table& t) {
    PokerVar& pv = t.pv;
    pv.DelaysOn = ((!pv.AutoDealRunning && pv.DelayForCard != 0) || pv.DelayForPayoffs != 0 ||
                   pv.DelayForBet != 0)
                      ? 1
                      : 0;
    ResetTableForHand(t);
    StartHand(t);
    // The hand number stays visible in the status bar while the table is hidden.
    if (pv.ShowTable)
        Screen(t).NewHandStatus();
    else
        Screen(t).ShowHandNo();
}

void HandLoop(Table& t) {
    PokerVar& pv = t.pv;
    pv.HandActive = 1;
    while (pv.HandActive) {
        if (pv.ShowTable && pv.Street > 1) Screen(t).ClearActor();
        BettingRound(t);  // its tallies count the players last
        // With a single seated player the hand always runs to seven cards.
        // The last seat in the hand never folds, so nobody being left is
        // only a guard.
        if ((pv.NumInHand == 1 && pv.NumPlaying >= 2) || pv.NumInHand == 0 || pv.CardsDealt >= 7)
            pv.HandActive = 0;
        if (!pv.HandActive) break;
        if (!pv.MarkerOkay && FewerThanTwoCanBet(pv)) {
            DealToShowdown(t);
            pv.HandActive = 0;
        } else {
            DealNextStreet(t);
        }
    }
    if (pv.RakePercent != 0) TakeRake(t);
}

namespace {

void BettingRound(Table& t) {
    PokerVar& pv = t.pv;
    StartBettingRound(t);
    pv.RoundActive = pv.CurrentSeat != 0 ? 1 : 0;  // 0: nobody is left to act
    while (pv.RoundActive) {
        const int seat = pv.CurrentSeat;
        if (!pv.AutoPlay[seat]) {
            if (pv.ShowTable) Screen(t).ShowBet(pv.ToCall[seat]);
            // Every ask starts from an empty text, so none outlives the turn.
            TBetStr bet;
            GetHumanBet(t, bet);
        } else {
            if (pv.ShowTable) {
                Screen(t).ShowBet(pv.ToCall[seat]);
                Screen(t).ShowSeatAction(seat, false, "", "");
            }
            ComputerPlayerActs(t);
        }
        if (!pv.InHand[pv.CurrentSeat]) UpdateBettingOrders(pv);
        if (pv.ShowTable) ShowSeatAfterAction(t);
        NextTurn(pv);
    }
    if (!pv.MarkerOkay) {
        RefundUncalled(t);
        BuildSidePots(pv);
    }
    TallyRoundEnd(t);
}

void StartBettingRound(Table& t) {
    PokerVar& pv = t.pv;
    NewBettingRound(pv);
    CountPlayers(pv);
    SetFirstToAct(pv);
    SetClosingSeat(pv, pv.FirstToAct);
    BettingOrder(pv, pv.FirstToAct, pv.OrderFromFirst);
    BettingOrder(pv, pv.LastRaiser, pv.OrderFromRaiser);
    if (pv.Street == 1 && (pv.BlindsOn || pv.DealerPaysOn)) {
        PostBlinds(t);
        if (pv.ShowTable) Screen(t).ShowPot();
    } else {
        pv.BlindSeat1 = pv.BlindSeat2 = pv.BlindSeat3 = 0;
    }
    EvaluateAll(pv);
    if (pv.Street == 1) {
        for (int s : AllSeats()) {
            pv.HoleCards[s][1] = pv.SortedCards[s][1];
            pv.HoleCards[s][2] = pv.SortedCards[s][2];
        }
    }
    if (pv.ExtendedAvailable && pv.ExtTally) {
        if (pv.CardsDealt == 5 && pv.ExtTallyOn[1]) {
            DetermineWinners(pv);
            TallyExtendedAt5th(pv);
        } else if (pv.CardsDealt == 6 && pv.ExtTallyOn[2]) {
            DetermineWinners(pv);
            TallyExtendedAt6th(pv);
        }
    }
    int lastBlind = 0;
    if (pv.Street == 1 && pv.BlindsOn)
        lastBlind = pv.BlindSeat3 ? pv.BlindSeat3 : pv.BlindSeat2 ? pv.BlindSeat2 : pv.BlindSeat1;
    pv.CurrentSeat = lastBlind ? static_cast<seat_t>(NextSeated(pv, lastBlind)) : pv.FirstToAct;
}

void NextTurn(PokerVar& pv) {
    if (pv.Street == 1) ApplyLiveBlindRule(pv);
    if (pv.CurrentSeat == pv.ClosingSeat) {
        pv.RoundActive = 0;
        return;
    }
    const int next = NextInHand(pv, pv.CurrentSeat);
    if (next == 0)  // nobody is left in the hand
        pv.RoundActive = 0;
    else
        pv.CurrentSeat = static_cast<seat_t>(next);
}

void ApplyLiveBlindRule(PokerVar& pv) {
    if (!pv.BlindsOn || !pv.LiveBlinds) return;
    if (pv.CurrentSeat == pv.ClosingSeat && !pv.RaiseMade && pv.NumInHand > 1) {
        const int last = pv.BlindSeat3   ? pv.BlindSeat3
                         : pv.BlindSeat2 ? pv.BlindSeat2
                                         : pv.BlindSeat1;
        // Only a blind still in the hand has an option to come; closing the
        // round at any other seat would never be reached.
        if (last != 0 && pv.InHand[last]) pv.ClosingSeat = static_cast<seat_t>(last);
    }
    if (pv.NumInHand == 1 && pv.NumPlaying > 1) pv.RoundActive = 0;
}

void UpdateBettingOrders(PokerVar& pv) {
    CountPlayers(pv);
    if (pv.FirstToAct != 0 && !pv.InHand[pv.FirstToAct])
        pv.FirstToAct = static_cast<seat_t>(NextInHand(pv, pv.FirstToAct));
    BettingOrder(pv, pv.FirstToAct, pv.OrderFromFirst);
    BettingOrder(pv, pv.LastRaiser, pv.OrderFromRaiser);
}

void ComputerPlayerActs(Table& t) {
    PokerVar& pv = t.pv;
    const int seat = pv.CurrentSeat;
    if (IsBroke(pv, seat)) return;
    pv.BetAmount = Money();
    const int kind = BetKindForDecision(DecideForCurrentSeat(t));
    // The engine's own amount is not used: every bet is sized by the round limit.
    pv.BetAmount = pv.BetLimits.limit(pv.Street);
    TStreetRec& rec = pv.PlayerRec[seat][pv.Street];
    if (rec.Action == kActBadBet) rec.Action = kActNone;
    CorrectBetAmount(pv, seat, static_cast<std::uint8_t>(kind), pv.BetAmount);
    ApplyAction(t, seat, pv.BetAmount);

    IPokerForm& form = *t.ui.form;
    if (pv.DelaysOn && pv.RushThruPlay && form.EnterOrLeftClick()) {
        pv.DelaysOn = 0;
        pv.AutoEnter = 1;
    }
    if (pv.ShowTable) ShowComputerAction(t);
    if (!pv.AutoDealRunning) {
        if (form.EscOrRightClick() && AskYesNo(*t.ui.messages, StopPrompt) == 'Y') {
            // The hand stops where it stands; the showdown and payout follow.
            pv.RoundActive = 0;
            pv.HandActive = 0;
            pv.DelaysOn = 0;
        } else if (form.EnterOrLeftClick()) {
            if (pv.RushThruPlay) pv.DelaysOn = 0;
            pv.AutoEnter = 1;
        }
    }
    if (pv.DelaysOn) WaitDelay(t, pv.DelayForBet);
}

void ShowComputerAction(Table& t) {
    PokerVar& pv = t.pv;
    const int seat = pv.CurrentSeat;
    Screen(t).ShowSeatAction(seat, false, "", "");
    if (!pv.DelaysOn || pv.DelayForBet == 0) return;
    IMessages& m = *t.ui.messages;
    if (!pv.InHand[seat])
        m.SoundFold();
    else if (pv.PlayerRec[seat][pv.Street].Action == kActCheck)
        m.SoundCheck();
    else if (pv.LastRaiser == seat)
        m.SoundRaise();
    else
        m.SoundBet();
}

void ShowSeatAfterAction(Table& t) {
    PokerVar& pv = t.pv;
    const int seat = pv.CurrentSeat;
    ITableScreen& screen = Screen(t);
    screen.ShowPot();
    screen.ShowSeatAction(seat, false, "", "");
    if (!pv.InHand[seat])
        screen.ShowFold(seat);
    else if (pv.RefreshInfoOnAction)
        screen.RefreshActingSeat(seat);
}

void DealNextStreet(Table& t) {
    PokerVar& pv = t.pv;
    DealCards(t, pv.CardsDealt == 2 ? 3 : 1);
    if (pv.ShowTable) {
        Screen(t).ClearActions();
        Screen(t).ShowHandNo();
    }
}

bool FewerThanTwoCanBet(const PokerVar& pv) {
    int canBet = 0;
    for (int s : AllSeats())
        if (pv.InHand[s] && pv.Stakes[s] > Money()) ++canBet;
    return canBet < 2;
}

void DealToShowdown(Table& t) {
    PokerVar& pv = t.pv;
    if (!pv.AutoDealRunning && (pv.PotCount == 1 || pv.NumInHand == 2)) Screen(t).ShowHands(0);
    if (pv.ShowTable) {
        Screen(t).ClearActor();
        Screen(t).TimedMessage(kShowdownText, pv.DelayForMessages);
    }
    while (pv.CardsDealt < 7) {
        DealNextStreet(t);
        StartBettingRound(t);
        TallyRoundEnd(t);
        if (pv.DelaysOn) WaitDelay(t, pv.DelayForBet);
    }
}

}  // namespace

void TallyRoundEnd(Table& t) {
    PokerVar& pv = t.pv;
    CountPlayers(pv);
    if (!(pv.NumInHand < 2 && pv.NumPlaying != 1)) TallyStays(pv);
    if (pv.CardsDealt < 7) TallyLastCard(pv, pv.CardsDealt);
}

void EndOfHandTallies(Table& t) {
    PokerVar& pv = t.pv;
    TallyHandResults(pv);
    if (pv.CardsDealt == 7) TallyLastCard(pv, 7);
    if (pv.ExtendedAvailable && pv.ExtTally) {
        CountUp(pv.ExtTally->Deals);
        if (pv.CardsDealt == 7 && pv.ExtTallyOn[0]) TallyHoleClasses(pv);
        TallyExtended(pv);
    }
}
