#include "engine/seats.h"

#include "engine/handeval.h"

namespace {

// Normalises a seat argument taken from the block (a damaged file can hold
// any byte) to 0..10; anything else is treated as no seat.
int clampSeat(int seat) { return seat >= 0 && seat <= kSeats ? seat : 0; }

// The seat after s, 10 wrapping to 1 (s % 10 + 1, without the division for
// the seats themselves).
int seatAfter(int s) {
    if (s >= 0 && s < kSeats) return s + 1;
    return s == kSeats ? 1 : s % kSeats + 1;
}

template <typename Pred>
int walkForward(int seat, Pred has) {
    int s = clampSeat(seat);
    for (int i = 0; i < kSeats; ++i) {
        s = seatAfter(s);
        if (has(s)) return s;
    }
    return 0;
}

template <typename Pred>
int walkBackward(int seat, Pred has) {
    int s = clampSeat(seat);
    for (int i = 0; i < kSeats; ++i) {
        s = s <= 1 ? kSeats : s - 1;
        if (has(s)) return s;
    }
    return 0;
}

}  // namespace

void CountPlayers(PokerVar& pv) {
    int playing = 0, inHand = 0;
    for (int s : AllSeats()) {
        const int seated = pv.Playing[s] != 0;
        playing += seated;
        inHand += seated & (pv.InHand[s] != 0);
    }
    pv.NumPlaying = static_cast<std::uint8_t>(playing);
    pv.NumInHand = static_cast<std::uint8_t>(inHand);
}

bool AnySeated(PokerVar& pv) {
    CountPlayers(pv);
    return pv.NumPlaying > 0;
}

int NextInHand(const PokerVar& pv, int seat) {
    return walkForward(seat, [&](int s) { return pv.InHand[s] != 0; });
}

int NextSeated(const PokerVar& pv, int seat) {
    return walkForward(seat, [&](int s) { return pv.Playing[s] != 0; });
}

int PrevSeated(const PokerVar& pv, int seat) {
    return walkBackward(seat, [&](int s) { return pv.Playing[s] != 0; });
}

int PickDealer(PokerVar& pv) {
    pv.Dealer = static_cast<seat_t>(PrevSeated(pv, PrevSeated(pv, NextSeated(pv, 0))));
    return pv.Dealer;
}

void MoveDealer(PokerVar& pv) {
    const int from = pv.StopTheBuck ? clampSeat(pv.PermanentBuck) - 1 : pv.Dealer;
    pv.Dealer = static_cast<seat_t>(NextSeated(pv, from < 0 ? 0 : from));
}

int SetFirstToAct(PokerVar& pv) {
    pv.FirstToAct = static_cast<seat_t>(NextInHand(pv, pv.Dealer));
    return pv.FirstToAct;
}

void SetClosingSeat(PokerVar& pv, int seat) {
    pv.ClosingSeat = static_cast<seat_t>(walkBackward(seat, [&](int s) { return pv.InHand[s] != 0; }));
}

int BettingOrder(const PokerVar& pv, int r, SeatArray<std::uint8_t>& order) {
    order.fill(0);
    int next = 1;
    r = clampSeat(r);
    if (r == 0) return next;
    int s = r;
    for (int i = 0; i < kSeats - 1; ++i) {
        s = seatAfter(s);
        // Without a branch: which seats are in the hand is anybody's guess.
        const int in = pv.InHand[s] != 0;
        order[s] = static_cast<std::uint8_t>(in ? next : 0);
        next += in;
    }
    return next;
}

int CountLivePlayers(const PokerVar& pv, const SeatArray<flag>& flags) {
    int n = 0;
    for (int s : AllSeats())
        if (flags[s] && !pv.AutoPlay[s]) ++n;
    return n;
}

bool LiveWinnerInHand(const PokerVar& pv) {
    for (int s : AllSeats())
        if (pv.InHand[s] && pv.Winner[s] && !pv.AutoPlay[s]) return true;
    return false;
}

bool IsLiveBlind(const PokerVar& pv, int seat) {
    return pv.Street == 1 && !pv.RaiseMade && seat != pv.Dealer &&
           pv.PlayerRec[seat][1].Action == kActBlind && pv.LiveBlinds;
}

std::uint8_t OrderPosition(const PokerVar& pv, int seat) {
    if (pv.RaiseMade) return pv.OrderFromRaiser[seat];
    if (IsLiveBlind(pv, seat)) return static_cast<std::uint8_t>(pv.NumInHand - 1);
    return pv.OrderFromFirst[seat];
}

std::uint8_t BlindRelativePosition(const PokerVar& pv, int seat) {
    if (IsLiveBlind(pv, seat)) {
        if (seat == pv.BlindSeat1) return pv.BlindSeat3 ? 2 : pv.BlindSeat2 ? 1 : 0;
        if (seat == pv.BlindSeat2) return pv.BlindSeat3 ? 1 : 0;
        if (seat == pv.BlindSeat3) return 0;
    }
    const int r = pv.RaiseMade ? pv.LastRaiser : pv.FirstToAct;
    int count = 0;
    if (pv.Street == 1 && !pv.RaiseMade && pv.LiveBlinds && seat != pv.BlindSeat1 &&
        seat != pv.BlindSeat2 && seat != pv.BlindSeat3) {
        count = pv.BlindSeat3 ? 3 : pv.BlindSeat2 ? 2 : pv.BlindSeat1 ? 1 : 0;
    }
    int s = seat;
    for (int i = 0; i < kSeats - 1; ++i) {
        s = seatAfter(s);
        if (s == r || s == seat) break;
        count += pv.InHand[s] != 0;
    }
    return static_cast<std::uint8_t>(count);
}

Money NetResult(const PokerVar& pv, int seat) { return pv.Stakes[seat] - pv.OrgStakes[seat]; }

void AndFlags(const SeatArray<flag>& a, const SeatArray<flag>& b, SeatArray<flag>& out) {
    const SeatArray<flag> ca = a, cb = b;
    for (int s : AllSeats()) out[s] = (ca[s] && cb[s]) ? 1 : 0;
}

void EvaluateAll(PokerVar& pv) {
    ClearScores(pv);
    EvaluateBoard(pv);
    EvaluateAllSeats(pv);
}
