#include "engine/blinds.h"

#include <algorithm>
#include <string>

#include "engine/betting.h"
#include "engine/pacing.h"
#include "engine/seats.h"
#include "engine/sidepots.h"

namespace {

bool moneyPlay(const PokerVar& pv) { return pv.MarkerOkay == 0; }

// What a forced amount takes from the seat: all of it on credit, at most the
// bank in money play, where taking the whole bank makes the seat all in.
Money forcedAmount(PokerVar& pv, int seat, Money wanted, TStreetRec& rec) {
    if (!moneyPlay(pv)) return wanted;
    const Money amount = MinNonNeg(wanted, pv.Stakes[seat]);
    if (pv.Stakes[seat] == amount) rec.AllIn = 1;
    return amount;
}

Money blindAmount(const TBetLimits& limits, int kind) {
    switch (kind) {
        case kKindDealerFee: return limits.DealerPaysAmount;
        case kKindBlind1: return limits.Blind1;
        case kKindBlind2: return limits.Blind2;
        case kKindBlind3: return limits.Blind3;
        default: return Money();
    }
}

Money firstRoundPutIn(const PokerVar& pv, int seat) {
    return seat >= 1 && seat <= kSeats ? pv.PlayerRec[seat][1].PutIn : Money();
}

}  // namespace

void CollectAntes(Table& t) {
    PokerVar& pv = t.pv;
    // On credit every seat pays the whole ante: it is sized up for the sums once.
    const Money::Term ante(pv.BetLimits.Ante);
    for (int s : AllSeats()) {
        if (!pv.Playing[s]) continue;
        const Money amount = forcedAmount(pv, s, pv.BetLimits.Ante, pv.PlayerRec[s][1]);
        const Money::Term paid = moneyPlay(pv) ? Money::Term(amount) : ante;
        pv.Stakes[s] = paid.takenFrom(pv.Stakes[s]);
        pv.HandNet[s] = paid.takenFrom(pv.HandNet[s]);
        pv.Pot = paid.addedTo(pv.Pot);
        // In money play an ante is the seat's stake like any bet.
        if (moneyPlay(pv)) pv.HandPutIn[s] += amount;
        if (pv.ShowTable) t.ui.screen->RefreshSeat(s);
    }
    if (pv.ShowTable) t.ui.screen->ShowPot();
}

void ChooseBlindSeats(PokerVar& pv) {
    const TBetLimits& b = pv.BetLimits;
    pv.BlindSeat1 = b.Blind1 > Money() ? pv.FirstToAct : 0;
    pv.BlindSeat2 = b.Blind2 > Money() && pv.NumInHand > 1
                        ? static_cast<seat_t>(NextSeated(pv, pv.FirstToAct))
                        : 0;
    pv.BlindSeat3 = b.Blind3 > Money() && pv.NumInHand > 2
                        ? static_cast<seat_t>(NextSeated(pv, pv.BlindSeat2))
                        : 0;
}

void PostBlind(Table& t, int seat, int kind, Money& amount) {
    PokerVar& pv = t.pv;
    ITableScreen& screen = *t.ui.screen;
    if (pv.ShowTable) screen.ShowBlind(seat, kind);
    TStreetRec& rec = pv.PlayerRec[seat][pv.Street];
    amount = forcedAmount(pv, seat, blindAmount(pv.BetLimits, kind), rec);
    pv.Stakes[seat] -= amount;
    pv.HandNet[seat] -= amount;
    if (kind == kKindDealerFee) {
        if (!pv.DealerPays) {
            pv.Pot += amount;
            rec.PutIn += amount;
            // It counts towards what the dealer owes, but it is everyone's
            // to win, as antes are.
            if (moneyPlay(pv)) pv.DeadMoney += amount;
        }
        rec.Action = kActBlind;
    } else {
        RecordAction(pv, seat);
        pv.Pot += amount;
        rec.PutIn += amount;
        ++rec.ActionCount;
        rec.Action = kActBlind;
    }
    if (pv.DelaysOn) WaitDelay(t, pv.DelayForBet);
    if (pv.ShowTable) {
        screen.RefreshSeat(seat);
        screen.ShowPot();
        screen.ShowSeatAction(seat, false, "", "");
        if (seat == pv.BlindSeat1) screen.ShowRole(pv.BlindSeat1);
        if (pv.RefreshInfoOnAction) screen.RefreshActingSeat(seat);
    }
}

void SetOwedAfterBlind(PokerVar& pv, int blindSeat, Money currentBet) {
    for (int s : AllSeats())
        if (pv.Playing[s] && s != blindSeat)
            pv.ToCall[s] = NonNeg(currentBet - pv.PlayerRec[s][1].PutIn);
}

void PostBlinds(Table& t) {
    PokerVar& pv = t.pv;
    ChooseBlindSeats(pv);
    Money posted;
    if (pv.DealerPaysOn) PostBlind(t, pv.Dealer, kKindDealerFee, posted);
    if (pv.BlindSeat1) {
        PostBlind(t, pv.BlindSeat1, kKindBlind1, posted);
        pv.PotOpen = 1;
        // What everybody owes is set once, after the last blind: blind #3
        // posted after blind #1 alone must not keep owing blind #1's amount
        // on top of its own.
        if (!pv.BlindSeat2 && !pv.BlindSeat3) SetOwedAfterBlind(pv, pv.BlindSeat1, posted);
    }
    if (pv.BlindSeat2) {
        PostBlind(t, pv.BlindSeat2, kKindBlind2, posted);
        if (!pv.BlindSeat3)
            SetOwedAfterBlind(pv, pv.BlindSeat2,
                              MaxReal(posted, firstRoundPutIn(pv, pv.BlindSeat1)));
    }
    if (pv.BlindSeat3) {
        PostBlind(t, pv.BlindSeat3, kKindBlind3, posted);
        Money bet = MaxReal(posted, firstRoundPutIn(pv, pv.BlindSeat1));
        bet = MaxReal(bet, firstRoundPutIn(pv, pv.BlindSeat2));
        SetOwedAfterBlind(pv, pv.BlindSeat3, bet);
    }
}

void TakeRake(Table& t) {
    PokerVar& pv = t.pv;
    // Worked in whole cents: the per cent of the raked cents, cut towards
    // zero, at most the maximum cut to cents (10 per cent of 21.10 is 2.11).
    const long long raked =
        pv.NumInHand > 1 ? pv.Pot.cents() : pv.Pot.cents() - pv.LastRaise.cents();
    const long long cut = raked / 100 * pv.RakePercent + raked % 100 * pv.RakePercent / 100;
    const long long most = pv.MaximumRake.truncCents().cents();
    const Money rake = Money::fromCents(std::min(cut, most));
    pv.Pot = pv.Pot - rake;
    // The pot records must shrink with the pot total, or the rake would
    // still be paid out at the showdown.
    if (moneyPlay(pv)) TakeRakeFromPots(pv, rake);
    if (pv.ShowTable) t.ui.screen->ShowPot();
}

void CollectTimeFee(Table& t) {
    PokerVar& pv = t.pv;
    // A rate of 0 hands per half hour means the fee is never due.
    if (pv.DealsPerHalfHourLive == 0 || pv.TotalHands % pv.DealsPerHalfHourLive != 0) return;
    // The table's texts are code page 1252, where one half is byte 0xBD
    // (0xAB, one half in the old DOS code pages, is a guillemet there).
    if (pv.ShowTable)
        t.ui.screen->AlertMessage("Time to collect " + MoneyText(pv.RakeHalfHour, 2) +
                                  " / \xBD hr");
    for (int s : AllSeats()) {
        if (!pv.Playing[s]) continue;
        pv.Stakes[s] -= pv.RakeHalfHour;
        pv.HandNet[s] -= pv.RakeHalfHour;
        if (pv.ShowTable) t.ui.screen->RefreshSeat(s);
    }
}
