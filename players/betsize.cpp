/*
 * Turns the computer player's decision into EngineBetAmount. Calls pay what is owed, and raises
 * add the round limit or double the owed amount. Opening bets come from SizeBet, which draws a
 * random share of the round limit and lifts it for stronger classes. AmountAfterDecision falls
 * back to OpeningAmount whenever nothing is owed, and OpeningAmount doubles SizeBet's amount for a
 * raise.
 */
#include "players/betsize.h"

#include <cmath>

#include "players/boardread.h"

namespace {

Money Owed(const PokerVar& pv) { return pv.ToCall[pv.CurrentSeat]; }
Money RoundLimit(const PokerVar& pv) { return pv.BetLimits.limit(pv.Street); }

// x rounded to the nearest integer, a half to the even neighbour.
long double RoundHalfEven(long double x) {
    // Example: 2.5 gives 2 and 3.5 gives 4, while 2.4 and 2.6 give 2 and 3.
    const long double lo = std::floor(x);
    const long double d = x - lo;
    if (d > 0.5L) return lo + 1;
    if (d < 0.5L) return lo;
    return std::fmod(lo, 2.0L) == 0 ? lo : lo + 1;
}

// An opening bet of nothing owed, doubled for a raise but never above the limit.
void OpeningAmount(Table& t) {
    PokerVar& pv = t.pv;
    SizeBet(t);
    if (pv.Decision == 2) {
        auto& amount = pv.ComputerWork.EngineBetAmount;
        amount = Money(amount.ext() * 2);
        if (amount > RoundLimit(pv)) amount = RoundLimit(pv);
    }
}

}  // namespace

void CallOrLimitAmount(PokerVar& pv) {
    pv.ComputerWork.EngineBetAmount = Owed(pv) != Money() ? Owed(pv) : RoundLimit(pv);
}

void SizeBet(Table& t) {
    PokerVar& pv = t.pv;
    auto& w = pv.ComputerWork;
    const Money limit = RoundLimit(pv);
    if (pv.FixedLimits) {
        w.EngineBetAmount = limit;
        return;
    }
    // n is the limit less a half, rounded: a limit of 10 gives RoundHalfEven(9.5) = 10, so n = 10
    // and k = 5.
    const long double half = RoundHalfEven(limit.ext() - 0.5L);
    const int n = half < 1 ? 1 : half > 20 ? 20 : static_cast<int>(half);
    const int k = n / 2 < 1 ? 1 : n / 2;
    const int r = t.Random(k) + 1;
    const int r2 = t.Random(2) + 1;

    // The fraction f is kept exactly as q / (4n): whole steps of 1/n plus quarters.
    long long q = 4LL * r;
    const int seat = pv.CurrentSeat;
    const int c = w.StrengthClass;
    if (c == 2 && pv.Street == 4 && (w.ReadVerdict == 3 || seat == pv.ClosingSeat))
        q += static_cast<long long>(r2) * n;
    if (c == 3) q += n;
    if (c == 4) q += 2LL * n;
    if ((w.Betting == 2 || w.Betting == 3) && pv.Street == 4 && (c == 3 || c == 4)) q += n;
    if (w.Betting == 1) {
        if (pv.Score[seat].Score < MakeScore(kTwoPairs, 13)) q -= n;
        if (pv.Street == 4 && CoinFlip(t)) q += static_cast<long long>(r2) * n;
    }
    // Below a whole limit the quarters are lost: with n = 10, r = 3 and class 3, q = 12 + 10 = 22
    // becomes 20, and the bet is trunc(10 * 20 / 40) = 5. A negative q is cut toward zero and then
    // gives a bet of 0.
    if (q < 4LL * n) q = (q / 4) * 4;  // whole steps, cut toward zero

    long double bet = std::trunc(limit.ext() * static_cast<long double>(q) / (4.0L * n));
    if (bet < 1.0L) bet = q > 0 ? 1.0L : 0.0L;
    Money amount(bet);
    if (amount > limit) amount = limit;
    w.EngineBetAmount = amount;
}

void BluffAmount(PokerVar& pv) {
    auto& w = pv.ComputerWork;
    const Money owed = Owed(pv);
    // A Betting 1 player, or one that missed the situation, doubles what is owed. Otherwise, and
    // always when nothing is owed, the amount is what is owed plus the round limit.
    if ((w.Betting == 1 || !w.AlertNoticed) && owed != Money())
        w.EngineBetAmount = Money(owed.ext() * 2);
    else
        w.EngineBetAmount = owed + RoundLimit(pv);
}

void AmountAfterDecision(Table& t, bool alert, bool measured) {
    PokerVar& pv = t.pv;
    auto& w = pv.ComputerWork;
    const Money owed = Owed(pv), limit = RoundLimit(pv);
    if (owed == Money()) {
        OpeningAmount(t);
        return;
    }
    if (pv.Decision == 1) {
        w.EngineBetAmount = owed;
    } else if (pv.Decision == 2) {
        if (!alert) {
            w.EngineBetAmount = pv.FixedLimits ? owed + limit : Money(owed.ext() * 2);
        } else if (!pv.FixedLimits && (w.StrengthClass == 1 || w.StrengthClass == 2)) {
            w.EngineBetAmount = Money(owed.ext() * 2);
        } else {
            w.EngineBetAmount = owed + limit;
            // Pre-flop, a measured raise takes the smaller of owed plus the limit and owed plus
            // the limit times BetUnit.
            if (pv.Street == 1 && measured) {
                const long double smaller = owed.ext() + limit.ext() * w.BetUnit.ext();
                if (smaller < w.EngineBetAmount.ext()) w.EngineBetAmount = Money(smaller);
            }
        }
    } else {
        w.EngineBetAmount = Money();
    }
}
