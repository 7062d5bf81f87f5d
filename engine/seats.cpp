#include "engine/seats.h"

#include <array>
#include <bit>
#include <cstring>

#include "engine/handeval.h"

namespace {

// The betting-order numbers of the nine seats that follow a seat, by which
// of them are in the hand (bit i: the i-th seat after it): entry i numbers
// the i-th following seat, entry 9 (the seat itself) is 0, and the ten
// entries repeat, so that the ten seats from any one on are ten entries
// in a row.
constexpr auto kFollowingOrder = [] {
    std::array<std::array<std::uint8_t, 2 * kSeats>, 512> t{};
    for (unsigned m = 0; m < 512; ++m) {
        std::uint8_t next = 1;
        for (int i = 0; i < kSeats - 1; ++i)
            if (m >> i & 1) t[m][i] = t[m][i + kSeats] = next++;
    }
    return t;
}();

// Bits of the seats before s (s itself excluded).
unsigned BitsBefore(int s) { return kAllSeatBits & ((1u << s) - 1); }

// The seats after seat s up to seat r (excluded), round the table, by s and
// r (0..10): all seats when r is no seat or s itself.
constexpr auto kBetween = [] {
    std::array<std::array<std::uint16_t, kSeats + 1>, kSeats + 1> t{};
    for (int s = 0; s <= kSeats; ++s)
        for (int r = 0; r <= kSeats; ++r) {
            unsigned m = kAllSeatBits;
            if (r != 0 && r != s) {
                m = 0;
                for (int x = s % kSeats + 1; x != r; x = x % kSeats + 1) m |= 1u << x;
            }
            t[s][r] = static_cast<std::uint16_t>(m);
        }
    return t;
}();

// The nearest seat of mask before seat, wrapping.
int walkBackward(int seat, unsigned mask) {
    const unsigned before = mask & BitsBefore(ClampSeat(seat));
    const unsigned from = before ? before : mask;
    return from ? std::bit_width(from) - 1 : 0;
}

}  // namespace

void CountPlayers(PokerVar& pv) {
    const unsigned playing = SeatBits(pv.Playing);
    pv.NumPlaying = static_cast<std::uint8_t>(CountSeats(playing));
    pv.NumInHand = static_cast<std::uint8_t>(CountSeats(playing & SeatBits(pv.InHand)));
}

bool AnySeated(PokerVar& pv) {
    CountPlayers(pv);
    return pv.NumPlaying > 0;
}

int NextSeated(const PokerVar& pv, int seat) { return NextOf(SeatBits(pv.Playing), seat); }

int PrevSeated(const PokerVar& pv, int seat) { return walkBackward(seat, SeatBits(pv.Playing)); }

int PickDealer(PokerVar& pv) {
    pv.Dealer = static_cast<seat_t>(PrevSeated(pv, PrevSeated(pv, NextSeated(pv, 0))));
    return pv.Dealer;
}

void MoveDealer(PokerVar& pv) {
    const int from = pv.StopTheBuck ? ClampSeat(pv.PermanentBuck) - 1 : pv.Dealer;
    pv.Dealer = static_cast<seat_t>(NextSeated(pv, from < 0 ? 0 : from));
}

int SetFirstToAct(PokerVar& pv) {
    pv.FirstToAct = static_cast<seat_t>(NextInHand(pv, pv.Dealer));
    return pv.FirstToAct;
}

void SetClosingSeat(PokerVar& pv, int seat) {
    pv.ClosingSeat = static_cast<seat_t>(walkBackward(seat, SeatBits(pv.InHand)));
}

int BettingOrder(const PokerVar& pv, int r, SeatArray<std::uint8_t>& order) {
    r = ClampSeat(r);
    if (r == 0) {
        order.fill(0);
        return 1;
    }
    // The seats after r as nine bits, the one after r lowest.
    const unsigned inHand = SeatBits(pv.InHand) >> 1;  // bit s - 1 for seat s
    const unsigned following = ((inHand >> r) | (inHand << (kSeats - r))) & 0x1FF;
    const std::uint8_t* row = kFollowingOrder[following].data();
    std::memcpy(order.items.data(), row + (kSeats - r), kSeats);
    return CountSeats(following) + 1;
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
    return pv.LiveBlinds && pv.Street == 1 && !pv.RaiseMade && seat != pv.Dealer &&
           pv.PlayerRec[seat][1].Action == kActBlind;
}

std::uint8_t OrderPosition(const PokerVar& pv, int seat) {
    if (pv.RaiseMade) return pv.OrderFromRaiser[seat];
    if (IsLiveBlind(pv, seat)) return static_cast<std::uint8_t>(pv.NumInHand - 1);
    return pv.OrderFromFirst[seat];
}

std::uint8_t BlindRelativePosition(const PokerVar& pv, int seat) {
    int count = 0;
    if (pv.LiveBlinds && pv.Street == 1 && !pv.RaiseMade) {
        const int b1 = pv.BlindSeat1, b2 = pv.BlindSeat2, b3 = pv.BlindSeat3;
        if (IsLiveBlind(pv, seat)) {
            if (seat == b1) return b3 ? 2 : b2 ? 1 : 0;
            if (seat == b2) return b3 ? 1 : 0;
            if (seat == b3) return 0;
        }
        if (seat != b1 && seat != b2 && seat != b3) count = b3 ? 3 : b2 ? 2 : b1 ? 1 : 0;
    }
    const int r = pv.RaiseMade ? pv.LastRaiser : pv.FirstToAct;
    // The seats in the hand from the one after seat up to r (excluded), or
    // round to seat when r is no other seat.
    const int s = ClampSeat(seat);
    const unsigned between = OthersInHand(pv, s) & kBetween[s][ClampSeat(r)];
    return static_cast<std::uint8_t>(count + CountSeats(between));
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
