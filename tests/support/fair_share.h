#pragma once
// Poker's rule of who may win what, weighed from outside the engine: at a
// showdown still contested by two or more seats, no seat gains more than
// the sum, over the other seats, of the smaller of its own and their money
// in the hand. A seat's money in the hand is what its bank gave up by the
// showdown (antes, blinds and bets, less refunds); a dealer's fee paid into
// the pot is nobody's stake and everyone's to win.

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/blinds.h"
#include "engine/pokervar.h"
#include "engine/seats.h"
#include "engine/sidepots.h"
#include "game/driver.h"

class FairShare {
public:
    // After the hand start (antes taken, the dealer's fee not yet): notes
    // what the dealer will pay as its fee in money play.
    void AtHandStart(const PokerVar& pv) {
        dealer_ = pv.Dealer;
        fee_ = 0;
        if (pv.DealerPaysOn && dealer_ >= 1 && dealer_ <= kSeats)
            fee_ = std::min(cents(pv.BetLimits.DealerPaysAmount),
                            std::max(0LL, cents(pv.Stakes[dealer_])));
        feeInPot_ = pv.DealerPays == 0;
    }

    // Just before the showdown: every seat's money in the hand.
    void BeforeShowdown(const PokerVar& pv) {
        contested_ = 0;
        rake_ = -cents(pv.Pot) + (feeInPot_ ? fee_ : 0);
        for (int s : AllSeats()) {
            stake_[s] = -cents(pv.HandNet[s]) - (s == dealer_ ? fee_ : 0);
            contested_ += pv.InHand[s] ? 1 : 0;
            rake_ += stake_[s];
        }
    }

    // Two or more seats were left at the showdown (in money play the rule
    // then binds).
    bool Contested() const { return contested_ >= 2; }
    // The cents the rake took.
    long long Rake() const { return rake_; }

    // After the showdown: "" when every seat's gain keeps the rule, else
    // what broke it. Hands won by the last seat left are not weighed.
    std::string AfterShowdown(const PokerVar& pv) const {
        if (!Contested()) return "";
        const long long dead = feeInPot_ ? fee_ : 0;
        for (int w : AllSeats()) {
            long long most = dead;
            for (int o : AllSeats())
                if (o != w) most += std::min(std::max(0LL, stake_[w]), std::max(0LL, stake_[o]));
            const long long gain = cents(pv.HandNet[w]);
            if (gain > most)
                return "seat " + std::to_string(w) + " gained " + std::to_string(gain) +
                       " cents, with " + std::to_string(stake_[w]) +
                       " cents in the hand it may win at most " + std::to_string(most);
        }
        return "";
    }

private:
    static long long cents(Money m) { return std::llround(m.ext() * 100); }

    int dealer_ = 0;
    long long fee_ = 0;
    bool feeInPot_ = true;
    int contested_ = 0;
    long long rake_ = 0;
    SeatArray<long long> stake_{};
};

// Plays one hand as PlayHand does, step by step, so that rule weighs its
// showdown (read the verdict with rule.AfterShowdown). False when no hand
// was played.
inline bool PlayHandWeighed(Table& t, FairShare& rule) {
    PokerVar& pv = t.pv;
    if (!AnySeated(pv) || !RemoveBrokePlayers(t)) return false;
    BeginHand(t);
    rule.AtHandStart(pv);
    HandLoop(t);
    rule.BeforeShowdown(pv);
    Showdown(t);
    EndOfHandTallies(t);
    if (pv.RakeHalfHour != Money()) CollectTimeFee(t);
    return true;
}
