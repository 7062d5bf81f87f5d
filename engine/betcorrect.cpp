#include "engine/betcorrect.h"

bool CanRaise(const PokerVar& pv, int seat) {
    if (pv.NumInHand > 2 && pv.RaisesThisRound >= pv.MaximumRaises) return false;
    if (pv.NumInHand == 2 && pv.RaisesThisRound >= pv.MaxRaises2Players) return false;
    if (!pv.CheckRaiseOkay && pv.PlayerRec[seat][pv.Street].Action == kActCheck) return false;
    return true;
}

Money MaxOtherBank(const PokerVar& pv, int seat) {
    Money most;
    for (int s : AllSeats())
        if (s != seat && pv.InHand[s] && pv.Stakes[s] > most) most = pv.Stakes[s];
    return most;
}

void CorrectBetAmount(const PokerVar& pv, int seat, std::uint8_t kind, Money& amount) {
    const Money owed = pv.ToCall[seat];
    const Money limit = pv.BetLimits.limit(pv.Street);

    switch (kind) {
        case kBetCheckFold:
        case kBetFold: amount = Money(); break;
        case kBetCall: amount = owed; break;
        case kBetRaise: amount = amount + owed; break;
        default: break;
    }

    if (pv.PokerManager) {
        if (kind == kBetBet) {
            if (pv.FixedLimits)
                amount = limit > owed ? limit : owed;
            else if (amount < owed)
                amount = owed;
        } else if (kind == kBetRaise) {
            if (pv.FixedLimits)
                amount = limit + owed;
            else if (amount < owed)
                amount = owed;
        }
    }

    // The first raise of round 1 may have its own, smaller size.
    const bool firstRaiseCap =
        pv.Street == 1 && pv.RaisesThisRound == 0 && pv.FirstRoundFirstRaise != Money();
    const Money room = firstRaiseCap ? pv.FirstRoundFirstRaise : limit;
    // With room above 0 the cap lies above what is owed (by a cent or more
    // when both are cent amounts), so a check, fold or call stays within it.
    if (amount > owed || room <= Money()) {
        const Money cap = owed + room;
        if (amount > cap) amount = cap;
    }

    if (amount > owed && !CanRaise(pv, seat)) {
        amount = owed;
        return;
    }

    // Without a marker nobody can match more than the richest other seat has.
    if (!pv.MarkerOkay && !pv.FixedLimits) {
        const Money most = MaxOtherBank(pv, seat);
        if (kind == kBetBet && amount > most) amount = most;
        if (kind == kBetRaise && amount > owed + most) amount = owed + most;
    }
}
