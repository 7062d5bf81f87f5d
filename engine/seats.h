#pragma once
// Walking the table: counting players, next and previous seats, the dealer,
// betting-order numbers and a seat's position in the round. Seats are
// 1..10 and every walk wraps; 0 means no seat.

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/pokervar.h"

// Bit s set for each seat s (1..10) whose flag is not zero.
inline unsigned SeatBits(const SeatArray<flag>& f) {
    std::uint64_t low = 0;   // seats 1..8, a byte each
    std::uint16_t high = 0;  // seats 9..10
    std::memcpy(&low, f.items.data(), 8);
    std::memcpy(&high, f.items.data() + 8, 2);
#if defined(__SSE2__) && defined(__x86_64__)
    // The ten bytes compared with zero at once, the top bit of each answer
    // gathered into one bit per seat.
    const __m128i flags = _mm_insert_epi16(_mm_cvtsi64_si128(static_cast<long long>(low)), high, 4);
    const auto zero =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(flags, _mm_setzero_si128())));
    return (~zero & 0x3FFu) << 1;
#else
    // Elsewhere: the top bit of each byte that is not zero, then the eight
    // top bits gathered into one byte by a multiplication.
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
    const std::uint64_t tops = (((low & kLow7) + kLow7) | low) & ~kLow7;
    const unsigned firstEight = static_cast<unsigned>(((tops >> 7) * 0x0102040810204080ull) >> 56);
    const unsigned nine = (high & 0xFF) != 0, ten = (high >> 8) != 0;
    return firstEight << 1 | nine << 9 | ten << 10;
#endif
}

// The seats in the hand other than seat (1..10), as a seat mask.
inline unsigned OthersInHand(const PokerVar& pv, int seat) {
    return SeatBits(pv.InHand) & ~(1u << seat);
}

// The seats of a seat mask, lowest first: for (int s : SeatsOf(mask)) ...
struct SeatsOf {
    explicit constexpr SeatsOf(unsigned m) : mask(m) {}
    unsigned mask;
    struct It {
        unsigned m;
        int operator*() const { return std::countr_zero(m); }
        It& operator++() {
            m &= m - 1;
            return *this;
        }
        bool operator!=(const It& o) const { return m != o.m; }
    };
    It begin() const { return {mask}; }
    It end() const { return {0}; }
};

// The number of seats in a seat mask. (A table: the default build has no
// population-count instruction and would call a library routine.)
inline constexpr std::array<std::uint8_t, 2048> kSeatCount = [] {
    std::array<std::uint8_t, 2048> t{};
    for (unsigned m = 1; m < 2048; ++m) t[m] = static_cast<std::uint8_t>(t[m >> 1] + (m & 1));
    return t;
}();
inline int CountSeats(unsigned mask) { return kSeatCount[mask & 2047]; }
// The seats are walked through masks: bit s stands for seat s (1..10).
inline constexpr unsigned kAllSeatBits = 0x7FE;
// Normalises a seat argument taken from the block (a damaged file can hold
// any byte) to 0..10; anything else is treated as no seat.
inline int ClampSeat(int seat) { return seat >= 0 && seat <= kSeats ? seat : 0; }
// The first seat of mask among the ten after seat, wrapping (seat itself
// last); 0 when the mask is empty. A seat outside 0..10 (a damaged file)
// counts as 0.
inline int NextOf(unsigned mask, int seat) {
    const unsigned after = mask & kAllSeatBits & ~((2u << ClampSeat(seat)) - 1);
    const unsigned pick = after ? after : mask;
    return pick ? std::countr_zero(pick) : 0;
}
// NumPlaying := seats playing; NumInHand := those also in the hand.
void CountPlayers(PokerVar& pv);
// CountPlayers, then true when anybody is seated.
bool AnySeated(PokerVar& pv);
// First seat in the hand among the ten after seat (seat itself last); 0 if none.
inline int NextInHand(const PokerVar& pv, int seat) { return NextOf(SeatBits(pv.InHand), seat); }
// First seated seat among the ten after seat (0 starts at 1); 0 if none.
int NextSeated(const PokerVar& pv, int seat);
// First seated seat among the ten before seat, backwards (0 starts at 10); 0 if none.
int PrevSeated(const PokerVar& pv, int seat);
// Dealer := two seated seats before the lowest seated seat; returns it.
int PickDealer(PokerVar& pv);
// The hand-start move of the button: to PermanentBuck (or the next seated
// seat after it) with StopTheBuck, else to the next seated seat after Dealer.
void MoveDealer(PokerVar& pv);
// FirstToAct := NextInHand(Dealer); returns it.
int SetFirstToAct(PokerVar& pv);
// ClosingSeat := the nearest seat in the hand before seat (backwards).
void SetClosingSeat(PokerVar& pv, int seat);
// Numbers the seats in the hand after r 1, 2, ... (r keeps 0, seats out of
// the hand 0); returns the count + 1.
int BettingOrder(const PokerVar& pv, int r, SeatArray<std::uint8_t>& order);
// Seats flagged and played by the live player.
int CountLivePlayers(const PokerVar& pv, const SeatArray<flag>& flags);
// Some seat in the hand, flagged in Winner, is played by the live player.
bool LiveWinnerInHand(const PokerVar& pv);
// A blind that will still get its option this round.
bool IsLiveBlind(const PokerVar& pv, int seat);
// The seat's betting-order position for its street record.
std::uint8_t OrderPosition(const PokerVar& pv, int seat);
// Players still to act after the seat in this round, blinds with their option included.
std::uint8_t BlindRelativePosition(const PokerVar& pv, int seat);
// Money won so far: Stakes - OrgStakes.
Money NetResult(const PokerVar& pv, int seat);
// out[s] := a[s] and b[s]; out may be a or b.
void AndFlags(const SeatArray<flag>& a, const SeatArray<flag>& b, SeatArray<flag>& out);
// Start of a betting round: clears the scores, then evaluates the board and
// every seat in the hand.
void EvaluateAll(PokerVar& pv);
