#include "engine/sidepots.h"

#include <cmath>
#include <string>

#include "engine/labels.h"
#include "engine/pacing.h"
#include "engine/seats.h"
#include "engine/winners.h"

namespace {

Money& roundPutIn(PokerVar& pv, int seat) { return pv.PlayerRec[seat][pv.Street].PutIn; }
Money roundPutIn(const PokerVar& pv, int seat) { return pv.PlayerRec[seat][pv.Street].PutIn; }

// PotCount as a usable pot number 1..9, whatever the block holds.
int potCount(PokerVar& pv) {
    if (pv.PotCount < 1) pv.PotCount = 1;
    if (pv.PotCount > kMaxPots) pv.PotCount = kMaxPots;
    return pv.PotCount;
}

// Every seat dealt into the hand contends for the main pot until it folds,
// also one that never put money in during a round (all in by its ante, or
// when every round was checked).
void openMainPotToHand(PokerVar& pv) {
    for (int s : AllSeats())
        if (pv.InHand[s]) pv.Pots[1].Eligible[s] = 1;
}

// A contender of the pot being filled that is all in and put nothing in
// this round cannot win this round's money: that money needs a pot of its
// own, contested by the current pot's other contenders.
void openPotForRoundAfterAllIn(PokerVar& pv) {
    const int current = potCount(pv);
    if (current >= kMaxPots) return;
    bool roundMoney = false;
    for (int s : AllSeats())
        if (pv.Playing[s] && roundPutIn(pv, s) != Money()) roundMoney = true;
    if (!roundMoney) return;
    auto shutOut = [&](int s) {
        return pv.InHand[s] && pv.Pots[current].Eligible[s] && roundPutIn(pv, s) == Money() &&
               pv.Stakes[s] <= Money();
    };
    bool any = false;
    for (int s : AllSeats()) any = any || shutOut(s);
    if (!any) return;
    TPotRec& next = pv.Pots[current + 1];
    for (int s : AllSeats()) next.Eligible[s] = pv.Pots[current].Eligible[s] && !shutOut(s) ? 1 : 0;
    pv.PotCount = static_cast<std::uint8_t>(current + 1);
}

// A pot whose contenders have all folded would be paid to nobody. That
// cannot happen while the pots are nested, but a seat that was short in a
// round without being all in (a blind whose option never came, a refused
// bet) can outlast the contenders of a higher pot, and the pot opened for a
// round after an all-in may end the round with nobody left to contest it
// (everybody who put money in it folded). Such a pot's money belongs to
// the contenders of the pot below it, and the pots above close up. The
// main pot is left as it is: every seat in the hand contends for it.
void mergeUncontestedPots(PokerVar& pv) {
    for (int n = potCount(pv); n >= 2; --n) {
        bool contested = false;
        for (int s : AllSeats()) contested = contested || (pv.Pots[n].Eligible[s] && pv.InHand[s]);
        if (contested) continue;
        pv.Pots[n - 1].Amount += pv.Pots[n].Amount;
        for (int k = n; k < pv.PotCount; ++k) pv.Pots[k] = pv.Pots[k + 1];
        pv.Pots[pv.PotCount] = TPotRec{};
        --pv.PotCount;
    }
}

}  // namespace

void AwardToWinners(Table& t, Money amount) {
    PokerVar& pv = t.pv;
    const long long cents = amount.cents();
    if (cents <= 0) return;
    // Worked in whole cents: each tied winner gets the pot's cents divided
    // among them, cut towards zero; the cents left over are paid to nobody.
    const Money share = pv.NumWinners > 1 ? Money::fromCents(cents / pv.NumWinners) : amount;
    for (int s : AllSeats()) {
        if (!pv.Winner[s]) continue;
        pv.Stakes[s] += share;
        pv.HandNet[s] += share;
        if (pv.ShowTable) t.ui.screen->RefreshSeat(s);
    }
}

Money SmallestRoundAmount(const PokerVar& pv) {
    Money least;
    for (int s : AllSeats()) {
        const Money in = roundPutIn(pv, s);
        if (pv.InHand[s] && in != Money() && (least == Money() || in < least)) least = in;
    }
    return least;
}

Money CollectFolded(PokerVar& pv, SeatArray<flag>& eligible) {
    Money total;
    for (int s : AllSeats()) {
        if (pv.Playing[s] && !pv.InHand[s] && roundPutIn(pv, s) != Money()) {
            total += roundPutIn(pv, s);
            roundPutIn(pv, s) = Money();
            eligible[s] = 0;
        }
    }
    return total;
}

void BuildSidePots(PokerVar& pv) {
    openMainPotToHand(pv);
    for (int n = potCount(pv); n >= 1; --n)
        AndFlags(pv.Pots[n].Eligible, pv.InHand, pv.Pots[n].Eligible);
    mergeUncontestedPots(pv);
    openPotForRoundAfterAllIn(pv);
    TPotRec& current = pv.Pots[potCount(pv)];
    current.Amount += CollectFolded(pv, current.Eligible);
    for (;;) {
        bool more = false;
        Money added;
        const Money m = SmallestRoundAmount(pv);
        TPotRec& pot = pv.Pots[pv.PotCount];
        for (int s : AllSeats()) {
            if (!pv.InHand[s] || roundPutIn(pv, s) == Money()) continue;
            roundPutIn(pv, s) -= m;
            added += m;
            pot.Eligible[s] = 1;
            // Less than a cent over the level opens no pot of its own.
            if (roundPutIn(pv, s).cents() <= 0) {
                added += roundPutIn(pv, s);
                roundPutIn(pv, s) = Money();
            } else {
                more = true;
            }
        }
        pot.Amount += added;
        if (!more) break;
        // Nine pots are all there is: a level beyond the ninth joins pot 9.
        if (pv.PotCount < kMaxPots) ++pv.PotCount;
    }
    mergeUncontestedPots(pv);
}

void DropLosersFromLowerPots(Table& t, int n) {
    PokerVar& pv = t.pv;
    const SeatArray<flag> winners = pv.Winner;
    // A seat that was short in a round without being all in (a blind whose
    // option never came, a refused bet) can join a higher pot later, so the
    // pots need not be nested: a loser leaves a lower pot only where a seat
    // that beat it contends too, or it could lose a pot it should win.
    auto winnerIn = [&](int k) {
        for (int w : AllSeats())
            if (winners[w] && pv.Pots[k].Eligible[w]) return true;
        return false;
    };
    for (int s : AllSeats()) {
        if (!pv.Pots[n].Eligible[s] || winners[s]) continue;
        bool contends = false;
        for (int k = 1; k < n; ++k) {
            if (pv.Pots[k].Eligible[s] && winnerIn(k)) pv.Pots[k].Eligible[s] = 0;
            if (pv.Pots[k].Eligible[s]) contends = true;
        }
        if (pv.ShowTable && !contends) {
            if (pv.RefreshInfoOnAction) t.ui.screen->ClearSeatAction(s);
            t.ui.screen->BlankSeatCards(s, 1, 2);
        }
    }
}

void ShowdownSidePots(Table& t) {
    PokerVar& pv = t.pv;
    ITableScreen& screen = *t.ui.screen;
    const SeatArray<flag> inHand = pv.InHand;
    openMainPotToHand(pv);
    mergeUncontestedPots(pv);
    const int count = potCount(pv);
    int paying = 0;
    for (int n = 1; n <= count; ++n)
        if (pv.Pots[n].Amount.cents() > 0) ++paying;
    for (int n = count; n >= 1; --n) {
        TPotRec& pot = pv.Pots[n];
        // A pot without a cent in it (a main pot the rake emptied) is not
        // shown or paid; with no money in any pot the main pot is still
        // decided, for the hand's result.
        if (pot.Amount.cents() <= 0 && (paying > 0 || n > 1)) continue;
        pv.InHand = pot.Eligible;
        if (!pv.AutoDealRunning) screen.ShowHands(0);
        if (pv.ShowTable && paying > 1) {
            std::string text = "Side Pot #" + std::to_string(n) + ":  $" + FormatMoney(pot.Amount);
            if (text.size() > 80) text.resize(80);
            screen.TimedMessage(text, pv.DelayForMessages);
        }
        ClearWinners(pv);
        DetermineWinners(pv);
        if (pv.ShowTable) ShowHandResult(t);
        AwardToWinners(t, pot.Amount);
        if (pv.DelaysOn && paying > 1) WaitDelay(t, pv.DelayForPayoffs);
        if (n > 1) {
            if (pv.ShowTable) t.ui.form->ResetWinnerColors();
            DropLosersFromLowerPots(t, n);
        }
    }
    pv.InHand = inHand;
    if (!pv.AutoDealRunning) {
        // With TurnAllUp every hand comes up, as in credit play; the losers
        // whose cards left the table with their pot come back too.
        if (pv.TurnAllUp)
            screen.ShowHands(1);
        else
            screen.ShowFlaggedHands(inHand.items.data());
        if (pv.ShowTable) ShowHandResult(t);
    }
    if (count > 1) {
        ClearWinners(pv);
        DetermineWinners(pv);
    }
}

void ShowdownSinglePot(Table& t) {
    PokerVar& pv = t.pv;
    if (!pv.AutoDealRunning) t.ui.screen->ShowHands(pv.TurnAllUp);
    DetermineWinners(pv);
    if (pv.ShowTable) ShowHandResult(t);
    AwardToWinners(t, pv.Pot);
}

void Showdown(Table& t) {
    if (t.pv.MarkerOkay)
        ShowdownSinglePot(t);
    else
        ShowdownSidePots(t);
}
