#include "engine/betting.h"

#include <cmath>
#include <string>

#include "engine/seats.h"
#include "engine/sidepots.h"

namespace {

TStreetRec& streetRec(PokerVar& pv, int seat) { return pv.PlayerRec[seat][pv.Street]; }
const TStreetRec& streetRec(const PokerVar& pv, int seat) { return pv.PlayerRec[seat][pv.Street]; }

bool moneyPlay(const PokerVar& pv) { return pv.MarkerOkay == 0; }

}  // namespace

void NewBettingRound(PokerVar& pv) {
    pv.BetAmount = Money();
    pv.LastRaise = Money();
    pv.PotOpen = 0;
    pv.LastRaiser = 0;
    pv.RaiseMade = 0;
    pv.RaisesThisRound = 0;
    pv.ClosingSeat = 0;
    pv.ToCall.fill(Money());
}

void RecordAction(PokerVar& pv, int seat) {
    const std::uint8_t order = OrderPosition(pv, seat);
    const std::uint8_t blindPos = BlindRelativePosition(pv, seat);
    const bool otherCheckRaised = pv.RaiseMade && OtherCheckRaised(pv, seat);
    TStreetRec& r = streetRec(pv, seat);
    r.OrderPos = order;
    r.BlindPos = blindPos;
    r.OwedAtAct = pv.ToCall[seat];
    r.PotAtAct = pv.Pot;
    r.FacedAtAct = r.RaisesFaced;
    if (pv.RaiseMade) r.OtherCheckRaised = otherCheckRaised ? 1 : 0;
}

bool OtherCheckRaised(const PokerVar& pv, int seat) {
    // The ten flags are gathered into a seat mask in one straight run: a
    // walk over the seats in the hand would end at a different seat each
    // time.
    unsigned checkRaisers = 0;
#pragma GCC unroll 10
    for (int s = 1; s <= kSeats; ++s)
        checkRaisers |= static_cast<unsigned>(streetRec(pv, s).CheckRaised != 0) << s;
    return (checkRaisers & OthersInHand(pv, seat)) != 0;
}

void CheckOrFold(PokerVar& pv, int seat) {
    // The last seat in the hand never folds: with nobody left the pot would
    // be paid to nobody. It can owe something only to a seat that folded
    // after betting (a blind folded by "bet or get out"), so it checks.
    const bool fold = OthersInHand(pv, seat) != 0 &&
                      (pv.ToCall[seat] > Money() ||
                       (pv.BetOrGetOut && !pv.BlindsOn && pv.Street == 1 && pv.NumInHand > 1));
    TStreetRec& r = streetRec(pv, seat);
    ++r.ActionCount;
    if (fold) {
        pv.InHand[seat] = 0;
        --pv.NumInHand;
        r.Action = kActFold;
    } else {
        r.Action = kActCheck;
    }
}

namespace {

// Inlined into the call and the raise: a bet's four sums are most of their work.
[[gnu::always_inline]] inline void putIn(PokerVar& pv, int seat, Money amount) {
    const Money::Term a(amount);
    pv.Stakes[seat] = a.takenFrom(pv.Stakes[seat]);
    pv.HandNet[seat] = a.takenFrom(pv.HandNet[seat]);
    pv.ToCall[seat] = Money();
    Money& street = streetRec(pv, seat).PutIn;
    street = a.addedTo(street);
    pv.Pot = a.addedTo(pv.Pot);
}

}  // namespace

void PutIn(PokerVar& pv, int seat, Money amount) { putIn(pv, seat, amount); }

void CallBet(PokerVar& pv, int seat, Money amount) {
    TStreetRec& r = streetRec(pv, seat);
    ++r.ActionCount;
    if (!pv.RaiseMade) {
        ++r.CallsNoRaise;
    } else {
        r.RaisesCalled = static_cast<std::uint8_t>(r.RaisesCalled + r.FacedAtAct);
        r.RaisesFaced = 0;
        if (r.Action == kActNone || r.Action == kActCheck) r.ActedIntoRaise = 1;
    }
    r.Action = kActCall;
    putIn(pv, seat, amount);
}

void RaiseBet(Table& t, int seat, Money amount) {
    PokerVar& pv = t.pv;
    TStreetRec& r = streetRec(pv, seat);
    pv.LastRaise = amount - pv.ToCall[seat];
    ++r.ActionCount;
    if (!pv.PotOpen) {
        r.Action = kActOpen;
        r.BetOrRaised = 1;
        pv.PotOpen = 1;
        pv.FirstToAct = static_cast<seat_t>(seat);
        if (pv.ShowTable) t.ui.screen->ShowRole(seat);
    } else {
        if (r.Action == kActNone) {
            if (pv.RaiseMade) r.ActedIntoRaise = 1;
        } else if (r.Action == kActCheck) {
            if (pv.RaiseMade) r.ActedIntoRaise = 1;
            r.CheckRaised = 1;
        }
        r.Action = kActRaise;
        r.BetOrRaised = 1;
        for (int s : SeatsOf(OthersInHand(pv, seat))) ++streetRec(pv, s).RaisesFaced;
        r.RaisesFaced = 0;
        pv.RaiseMade = 1;
        pv.LastRaiser = static_cast<seat_t>(seat);
        BettingOrder(pv, pv.LastRaiser, pv.OrderFromRaiser);
        ++pv.RaisesThisRound;
        if (pv.ShowTable) t.ui.screen->ShowRaiser(seat);
    }
    putIn(pv, seat, amount);
    // The raise is sized up once for what every other seat owes.
    const Money::Term raise(pv.LastRaise);
    for (int s : SeatsOf(OthersInHand(pv, seat))) pv.ToCall[s] = raise.addedTo(pv.ToCall[s]);
    SetClosingSeat(pv, seat);
}

bool IsBroke(PokerVar& pv, int seat) {
    if (!moneyPlay(pv) || pv.Stakes[seat] > Money()) return false;
    streetRec(pv, seat).Action = kActAllIn;
    return true;
}

void GoAllIn(Table& t, int seat) {
    PokerVar& pv = t.pv;
    pv.BetAmount = pv.Stakes[seat];
    if (pv.ToCall[seat] >= pv.BetAmount)
        CallBet(pv, seat, pv.BetAmount);
    else
        RaiseBet(t, seat, pv.BetAmount);
    streetRec(pv, seat).AllIn = 1;
}

void ApplyAction(Table& t, int seat, Money amount) {
    PokerVar& pv = t.pv;
    RecordAction(pv, seat);
    pv.BetOk = 1;
    // Amounts are weighed in the cents they stand for: a bet text of 0.30
    // calls 0.30 owed however the binary values of the two were built.
    const long long cents = amount.cents();
    if (cents <= 0) {
        CheckOrFold(pv, seat);
        return;
    }
    if (moneyPlay(pv) && pv.Stakes[seat].cents() <= cents) {
        GoAllIn(t, seat);
        return;
    }
    const long long owed = pv.ToCall[seat].cents();
    if (owed > cents) {
        pv.BetOk = 0;
        t.ui.messages->SimpleBeep();
        streetRec(pv, seat).Action = kActBadBet;
    } else if (owed == cents) {
        CallBet(pv, seat, pv.ToCall[seat]);
    } else {
        RaiseBet(t, seat, amount);
    }
}

void RefundUncalled(Table& t) {
    PokerVar& pv = t.pv;
    // Weighed for every seat before any money moves.
    const SeatArray<Money> refunds = UnmatchedStakes(pv);
    for (int s : AllSeats()) {
        const Money refund = refunds[s];
        if (refund.cents() <= 0) continue;
        ReturnStake(pv, s, refund);
        if (pv.ShowTable) {
            std::string text =
                "Refund $" + FormatMoney(refund) + " to Player # " + std::to_string(s);
            if (text.size() > 80) text.resize(80);
            t.ui.screen->TimedMessage(text, pv.DelayForMessages);
            t.ui.screen->ShowPot();
            t.ui.screen->RefreshSeat(s);
        }
    }
}

Money MinNonNeg(Money a, Money b) {
    const Money m = a < b ? a : b;
    return m < Money() ? Money() : m;
}

Money MaxReal(Money a, Money b) { return a > b ? a : b; }

Money NonNeg(Money x) { return x < Money() ? Money() : x; }
