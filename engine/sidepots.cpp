#include "engine/sidepots.h"

#include <algorithm>
#include <array>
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

// The part of the seat's money this round that is a dealer's fee paid into
// the pot: the dealer's, in the first round, until the round's money joins
// the stakes.
Money feeInRound(const PokerVar& pv, int seat) {
    if (pv.Street != 1 || seat != pv.Dealer || pv.DeadMoney <= Money()) return Money();
    const Money in = roundPutIn(pv, seat);
    return in < pv.DeadMoney ? in : pv.DeadMoney;
}

// A pot in the making, in whole cents.
struct Layer {
    long long cents = 0;
    SeatArray<flag> eligible{};
};

// The pots of a hand from what each seat has at stake (cents), who is
// still in it, and the dealer's fee in the pot (dead). Returns the count
// of layers written, main pot first; this is the one place the rule of who
// may win what lives.
int layStakes(const SeatArray<long long>& stake, const SeatArray<flag>& live, long long dead,
              std::array<Layer, kSeats + 2>& out) {
    int liveCount = 0;
    long long total = dead;
    for (int s : AllSeats()) {
        liveCount += live[s] ? 1 : 0;
        total += stake[s];
    }
    // The last seat in the hand takes everything (and nobody left, nobody).
    if (liveCount <= 1) {
        out[0] = Layer{total, live};
        return 1;
    }
    // The fee lies under every stake: each seat in the hand contends for it.
    int count = 0;
    out[count++] = Layer{dead, live};
    // Then one layer for each different amount a seat still in the hand
    // has at stake, lowest first: it holds every seat's money between the
    // level below and this one, folded seats' included, and only the seats
    // in the hand whose money reached this level contend for it.
    std::array<long long, kSeats> levels{};
    int levelCount = 0;
    for (int s : AllSeats())
        if (live[s] && stake[s] > 0) levels[levelCount++] = stake[s];
    std::sort(levels.begin(), levels.begin() + levelCount);
    long long below = 0;
    for (int i = 0; i < levelCount; ++i) {
        const long long level = levels[i];
        if (level == below) continue;
        Layer layer;
        for (int s : AllSeats()) {
            layer.cents += std::max(0LL, std::min(stake[s], level) - below);
            layer.eligible[s] = live[s] && stake[s] >= level ? 1 : 0;
        }
        out[count++] = layer;
        below = level;
    }
    // Money above every stake still in the hand (folded seats' that the
    // refund has not given back yet) stays with the top pot.
    for (int s : AllSeats()) out[count - 1].cents += std::max(0LL, stake[s] - below);
    // An empty fee layer is no pot, and layers with the same contenders are
    // one pot (the fee joins the main pot when every seat in the hand has
    // money at stake).
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        if (i == 0 && out[0].cents == 0 && count > 1) continue;
        if (kept > 0 && out[kept - 1].eligible == out[i].eligible)
            out[kept - 1].cents += out[i].cents;
        else
            out[kept++] = out[i];
    }
    return kept;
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

void ClearPots(PokerVar& pv) {
    for (TPotRec& pot : pv.Pots) pot = TPotRec{};
    pv.PotCount = 1;
    pv.HandPutIn.fill(Money());
    pv.DeadMoney = Money();
}

Money MoneyInHand(const PokerVar& pv, int seat) {
    return pv.HandPutIn[seat] + roundPutIn(pv, seat) - feeInRound(pv, seat);
}

SeatArray<Money> UnmatchedStakes(const PokerVar& pv) {
    SeatArray<Money> unmatched;
    SeatArray<long long> stake;
    int inHand = 0;
    for (int s : AllSeats()) {
        stake[s] = MoneyInHand(pv, s).cents();
        inHand += pv.InHand[s] ? 1 : 0;
    }
    if (inHand < 2) return unmatched;
    for (int seat : AllSeats()) {
        long long others = 0;
        for (int s : AllSeats())
            if (s != seat && (pv.InHand[seat] || pv.InHand[s])) others = std::max(others, stake[s]);
        if (stake[seat] > others) unmatched[seat] = Money::fromCents(stake[seat] - others);
    }
    return unmatched;
}

void ReturnStake(PokerVar& pv, int seat, Money amount) {
    pv.Stakes[seat] += amount;
    pv.HandNet[seat] += amount;
    pv.Pot -= amount;
    // This round's bets go back first (a dealer's fee never does), then
    // money of earlier rounds or the ante.
    Money& round = roundPutIn(pv, seat);
    const Money bets = round - feeInRound(pv, seat);
    const Money fromRound = amount < bets ? amount : bets;
    round -= fromRound;
    pv.HandPutIn[seat] -= amount - fromRound;
}

void BuildSidePots(PokerVar& pv) {
    for (int s : AllSeats()) {
        pv.HandPutIn[s] = MoneyInHand(pv, s);
        roundPutIn(pv, s) = Money();
    }
    SeatArray<long long> stake;
    for (int s : AllSeats()) stake[s] = std::max(0LL, pv.HandPutIn[s].cents());
    std::array<Layer, kSeats + 2> layers;
    int count = layStakes(stake, pv.InHand, std::max(0LL, pv.DeadMoney.cents()), layers);
    // Nine records are all there is. The refund of the unmatched stake
    // leaves at most nine levels with ten seats; should more come, the
    // highest join the ninth pot.
    for (; count > kMaxPots; --count) layers[count - 2].cents += layers[count - 1].cents;
    for (int n = 1; n <= kMaxPots; ++n)
        pv.Pots[n] = n <= count
                         ? TPotRec{Money::fromCents(layers[n - 1].cents), layers[n - 1].eligible}
                         : TPotRec{};
    pv.PotCount = static_cast<std::uint8_t>(count);
}

void TakeRakeFromPots(PokerVar& pv, Money rake) {
    const int count = potCount(pv);
    std::array<long long, kMaxPots + 1> amount{}, share{};
    long long total = 0;
    for (int n = 1; n <= count; ++n) {
        amount[n] = std::max(0LL, pv.Pots[n].Amount.cents());
        total += amount[n];
    }
    const long long want = std::min(rake.cents(), total);
    if (want <= 0) return;
    long long taken = 0;
    for (int n = 1; n <= count; ++n) {
        share[n] = static_cast<long long>(static_cast<__int128>(want) * amount[n] / total);
        taken += share[n];
    }
    // The cents the cutting left: from the largest pot (the lowest of equal
    // ones), and should it run dry, the next largest.
    while (taken < want) {
        int largest = 0;
        for (int n = 1; n <= count; ++n)
            if (amount[n] > share[n] && (largest == 0 || amount[n] > amount[largest])) largest = n;
        if (largest == 0) break;  // cannot be: the rake is at most the pots' total
        const long long more = std::min(want - taken, amount[largest] - share[largest]);
        share[largest] += more;
        taken += more;
    }
    for (int n = 1; n <= count; ++n)
        if (share[n] > 0) pv.Pots[n].Amount = Money::fromCents(amount[n] - share[n]);
}

void DropLosersFromLowerPots(Table& t, int n) {
    PokerVar& pv = t.pv;
    // The pots nest: a loser of pot n contends for every pot below it, as
    // does the seat that beat it, so it can win none of them.
    for (int s : AllSeats()) {
        if (!pv.Pots[n].Eligible[s] || pv.Winner[s]) continue;
        if (pv.ShowTable) {
            if (pv.RefreshInfoOnAction) t.ui.screen->ClearSeatAction(s);
            t.ui.screen->BlankSeatCards(s, 1, 2);
        }
        for (int k = 1; k < n; ++k) pv.Pots[k].Eligible[s] = 0;
    }
}

void ShowdownSidePots(Table& t) {
    PokerVar& pv = t.pv;
    ITableScreen& screen = *t.ui.screen;
    const SeatArray<flag> inHand = pv.InHand;
    const int count = potCount(pv);
    int paying = 0;
    for (int n = 1; n <= count; ++n)
        if (pv.Pots[n].Amount.cents() > 0) ++paying;
    for (int n = count; n >= 1; --n) {
        TPotRec& pot = pv.Pots[n];
        // A pot without a cent in it (one the rake emptied) is not shown or
        // paid; with no money in any pot the main pot is still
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
