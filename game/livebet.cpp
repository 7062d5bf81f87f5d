/*
 * Turns a live player's pad entry into a bet and supplies the bounds the pads offer. GetHumanBet
 * shows a pad, or takes one empty AutoEnter entry, and loops until ValidateHumanBet leaves BetOk
 * at 1, then applies BetAmount. Validation reads the text as a number, falls back to PlusToAmount
 * for plus-sign texts, and refuses through Refuse, which clears BetOk and shows a timed message.
 * All of them share CurrentSeat, ToCall, BetAmount, BetOk and the raise counters, and the Min/Max
 * functions size pad bounds from the round limit, the bank and the first-raise cap.
 */
#include "game/livebet.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "engine/betting.h"
#include "engine/seats.h"

namespace {

// The limit of the round being bet; none while no round is (before the deal).
Money RoundLimit(const PokerVar& pv) {
    return pv.Street >= 1 && pv.Street <= 4 ? pv.BetLimits.limit(pv.Street) : Money();
}

// The first street before any raise, with a "1st round, 1st raise" amount.
bool FirstRaiseApplies(const PokerVar& pv) {
    return pv.Street == 1 && pv.RaisesThisRound == 0 && pv.FirstRoundFirstRaise != Money();
}

// BetOk at 0 is what sends GetHumanBet back to the pad.
void Refuse(Table& t, const std::string& text) {
    t.pv.BetOk = 0;
    t.ui.screen->TimedMessage(text, t.pv.DelayForMessages);
}

// The text as a plain decimal number (sign, digits, one point, an
// exponent); false when it is anything else, such as "+" or "inf".
bool ReadDecimal(std::string_view text, long double& value) {
    // Empty text fails, and strtold must use every character left, so "+" alone or "12e" fails
    // while "-3.5" reads as -3.5; the character filter keeps out "inf", "nan" and hex forms.
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    const std::string body(text.substr(i));
    if (body.empty()) return false;
    for (char c : body)
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '+' &&
            c != 'e' && c != 'E')
            return false;
    char* end = nullptr;
    value = std::strtold(body.c_str(), &end);
    return end == body.c_str() + body.size();
}

}  // namespace

bool QuitOnEsc(PokerVar& pv, const TBetStr& /*bet*/, int exitCode) {
    if (exitCode != kPadQuit) return false;
    pv.RoundActive = 0;
    pv.HandActive = 0;
    pv.AutoDealRunning = 0;
    return true;
}

void PlusToAmount(PokerVar& pv, const TBetStr& bet) {
    const int seat = pv.CurrentSeat;
    const Money limit = RoundLimit(pv);
    int plus = 0;
    for (std::size_t i = 1; i <= bet.Text.length() && i <= 4; ++i)
        if (bet.Text.at(i) == '+') ++plus;

    const Money owed = pv.ToCall[seat];
    // With nothing to call the plus count is ignored: a limit of 10.50 opens at 10, and a limit of
    // 0.50 truncates to 0, rises to 1, then falls back to 0.50.
    if (owed == Money()) {
        // Opening: the whole part of the limit, at least 1 but never above
        // the limit itself.
        Money amount = Money(std::trunc(limit.ext()));
        if (amount < Money(1)) amount = Money(1);
        if (amount > limit) amount = limit;
        if (FirstRaiseApplies(pv) && amount > pv.FirstRoundFirstRaise)
            amount = pv.FirstRoundFirstRaise;
        pv.BetAmount = amount;
        return;
    }
    // When the raises are used up (MaximumRaises with three or more in the hand, or
    // MaxRaises2Players heads-up with a plus entered), the entry becomes a call.
    if ((pv.NumInHand > 2 && pv.RaisesThisRound >= pv.MaximumRaises) ||
        (pv.NumInHand == 2 && pv.RaisesThisRound >= pv.MaxRaises2Players && plus > 0))
        plus = 1;
    // One plus calls and two to four raise one limit; with none, BetAmount keeps the value the
    // caller gave it. Owed 5 and limit 10 give 15 for two plus signs.
    if (plus == 1)
        pv.BetAmount = owed;
    else if (plus >= 2 && plus <= 4)
        pv.BetAmount = owed + limit;
    // Where the first raise applies its amount replaces the limit: owed 5 and a first-raise amount
    // of 4 cap the bet at 9.
    const Money cap = owed + (FirstRaiseApplies(pv) ? pv.FirstRoundFirstRaise : limit);
    if (pv.BetAmount > cap) pv.BetAmount = cap;
}

bool CheckLimitBet(Table& t, const TBetStr& /*bet*/) {
    PokerVar& pv = t.pv;
    const int seat = pv.CurrentSeat;
    const Money amount = pv.BetAmount;
    const Money owed = pv.ToCall[seat];
    // A check or fold (0 or less) and a plain call pass; anything else must exceed the call by
    // exactly one step, so with owed 5 and limit 10, 15 passes and 12 is refused.
    if (amount.cents() <= 0 || amount.cents() == owed.cents()) return true;
    const Money limit = RoundLimit(pv);
    const Money step = FirstRaiseApplies(pv) ? pv.FirstRoundFirstRaise : limit;
    // The all-in case below compares the whole amount, not the raise, with the bank: bank 7, limit
    // 10, entry 7 passes.
    if (amount.cents() - owed.cents() == step.cents()) return true;
    // An all-in for less than one limit is a bet of the right size.
    if (!pv.MarkerOkay && amount.cents() < limit.cents() &&
        amount.cents() == pv.Stakes[seat].cents())
        return true;
    Refuse(t, BetLimitText + MoneyText(step, 2));
    return false;
}

void ValidateHumanBet(Table& t, TBetStr& bet) {
    PokerVar& pv = t.pv;
    const int seat = pv.CurrentSeat;
    TStreetRec& rec = pv.PlayerRec[seat][pv.Street];
    // A bad-bet mark from an earlier try on this street is cleared before this entry is judged.
    if (rec.Action == kActBadBet) rec.Action = kActNone;

    long double value = 0;
    const bool number = ReadDecimal(bet.Text.view(), value);
    pv.BetAmount = number ? Money(value) : Money();
    // Text that is no number, or reads as zero, goes to PlusToAmount when it holds a plus; "+5"
    // reads as 5 and skips it.
    if ((pv.BetAmount == Money() || !number) && bet.Text.view().find('+') != std::string_view::npos)
        PlusToAmount(pv, bet);

    if (pv.FixedLimits && !CheckLimitBet(t, bet)) return;

    const Money owed = pv.ToCall[seat];
    if (pv.BetAmount.cents() > owed.cents()) {
        if (pv.NumInHand > 2 && pv.RaisesThisRound >= pv.MaximumRaises) {
            Refuse(t, MaxRaisesText + std::to_string(pv.MaximumRaises));
            return;
        }
        if (pv.NumInHand == 2 && pv.RaisesThisRound >= pv.MaxRaises2Players) {
            Refuse(t, MaxRaises2Text + std::to_string(pv.MaxRaises2Players));
            return;
        }
        if (!pv.CheckRaiseOkay && rec.Action == kActCheck) {
            Refuse(t, CheckRaiseText);
            return;
        }
    }
    // Every entry, fixed-limit or not, is capped at the call plus the round limit or first-raise
    // amount; each refusal above returns, so one message shows per entry.
    const Money most = FirstRaiseApplies(pv) ? pv.FirstRoundFirstRaise : RoundLimit(pv);
    if (pv.BetAmount.cents() > owed.cents() + most.cents())
        Refuse(t, RaiseMoreText + MoneyText(most, 2));
}

void GetHumanBet(Table& t, TBetStr& bet) {
    PokerVar& pv = t.pv;
    const int seat = pv.CurrentSeat;
    pv.BetAmount = Money();
    if (IsBroke(pv, seat)) return;
    do {
        pv.BetOk = 1;
        pv.BetAmount = Money();
        int exitCode = kPadClosed;
        // AutoEnter submits one empty entry, which reads as no amount and goes through with
        // BetAmount 0.
        if (pv.AutoEnter) {
            pv.AutoEnter = 0;
            bet.Text = "";
            exitCode = kPadDecision;
        } else {
            // A pad closed without a decision is shown again.
            while (exitCode != kPadDecision && exitCode != kPadQuit) {
                bet.Text = "";
                IBetPad* pad =
                    pv.UseFixedLimitPad && pv.FixedLimits ? t.ui.limitPad : t.ui.noLimitPad;
                pad->SetPlayer(seat);
                pad->ShowModal();
                bet.Text = pad->GetBetStr();
                exitCode = pad->GetExitChar();
            }
        }
        if (QuitOnEsc(pv, bet, exitCode)) return;
        ValidateHumanBet(t, bet);
        if (pv.BetOk) ApplyAction(t, seat, pv.BetAmount);
    } while (!pv.BetOk);

    // After a zero entry with RushThruPlay outside AutoDeal, delays stay on only while a live
    // player is still in the hand.
    if (!pv.AutoDealRunning && pv.DelayForBet > 0 && pv.BetAmount <= Money() && pv.RushThruPlay)
        pv.DelaysOn = CountLivePlayers(pv, pv.InHand) > 0 ? 1 : 0;
}

void CapFirstRaise(const PokerVar& pv, Money& amount) {
    if (FirstRaiseApplies(pv) && amount > pv.FirstRoundFirstRaise) amount = pv.FirstRoundFirstRaise;
}

// Marker play lets the rest go below zero; a bank of 20 with 5 owed leaves 15.
Money BankAfterCall(const PokerVar& pv, int seat) {
    const Money rest = pv.Stakes[seat] - pv.ToCall[seat];
    return pv.MarkerOkay ? rest : NonNeg(rest);
}

Money MinRaiseStep(const PokerVar& pv) {
    return pv.LastRaise != Money() ? pv.LastRaise : pv.BetAmount;
}

Money MinOpenBet(const PokerVar& pv, int seat) {
    Money amount = pv.FixedLimits ? RoundLimit(pv) : Money();
    if (pv.FixedLimits && !pv.MarkerOkay) amount = MinNonNeg(amount, pv.Stakes[seat]);
    CapFirstRaise(pv, amount);
    return amount;
}

Money MaxOpenBet(const PokerVar& pv, int seat) {
    Money amount = RoundLimit(pv);
    if (!pv.MarkerOkay) amount = MinNonNeg(amount, pv.Stakes[seat]);
    CapFirstRaise(pv, amount);
    return amount;
}

// Raise bounds count above the call, so the bank bound is what remains after calling.
Money MinRaise(const PokerVar& pv, int seat) {
    Money amount = pv.FixedLimits ? RoundLimit(pv) : MinRaiseStep(pv);
    if (!pv.MarkerOkay) amount = MinNonNeg(amount, BankAfterCall(pv, seat));
    CapFirstRaise(pv, amount);
    return amount;
}

Money MaxRaise(const PokerVar& pv, int seat) {
    Money amount = RoundLimit(pv);
    if (!pv.MarkerOkay) amount = MinNonNeg(amount, BankAfterCall(pv, seat));
    CapFirstRaise(pv, amount);
    return amount;
}

Money MinBet(const PokerVar& pv, int seat) {
    return pv.ToCall[seat] == Money() ? MinOpenBet(pv, seat) : MinRaise(pv, seat);
}

Money MaxBet(const PokerVar& pv, int seat) {
    return pv.ToCall[seat] == Money() ? MaxOpenBet(pv, seat) : MaxRaise(pv, seat);
}

std::string MinBetStr(const PokerVar& pv, int seat) { return MoneyText(MinBet(pv, seat), 2); }
std::string MaxBetStr(const PokerVar& pv, int seat) { return MoneyText(MaxBet(pv, seat), 2); }
