#pragma once
// The file form of the report tables: every counter a 32-bit signed
// little-endian integer, every amount a 6-byte money real, in the fixed
// order the game files keep. Reading accepts any bytes: a counter outside
// 0..kMaxLoadedCount (engine/counters.h) comes back clamped into it.
//
//   TSeatCounts       40 bytes: seats 1..10
//   TLastCardRec      32 bytes: Had, Won, Lost, Folded, FoldedWin, MoneyWon, MoneyLost
//   TLastCardTable  5760 bytes: record (s, c, h) at ((s-1)*18 + (c-1)*2 + h) * 32
//   TExtTally       3692 bytes: Wins 0, NonWins 40, Deals 80, reserved 84, Win5 92,
//                               Res5 452, Win6 812, Res6 1172, Win7 1532, Res7 1892,
//                               Tied 2252; (s, c) at + ((s-1)*9 + (c-1)) * 4,
//                               Tied (s, c, t) at 2252 + ((s-1)*36 + (c-1)*4 + t-1) * 4
//   THoleTally     60840 bytes: (k, s, c) at ((k-1)*90 + (s-1)*9 + (c-1)) * 4

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/report_types.h"

inline constexpr std::size_t kSeatCountsBytes = 40;
inline constexpr std::size_t kLastCardRecBytes = 32;
inline constexpr std::size_t kLastCardTableBytes = 5760;
inline constexpr std::size_t kExtTallyBytes = 3692;
inline constexpr std::size_t kHoleTallyBytes = 60840;

void SeatCountsToBytes(const TSeatCounts& counts, std::span<std::uint8_t, kSeatCountsBytes> out);
void SeatCountsFromBytes(TSeatCounts& counts, std::span<const std::uint8_t, kSeatCountsBytes> in);

void LastCardTableToBytes(const TLastCardTable& table,
                          std::span<std::uint8_t, kLastCardTableBytes> out);
void LastCardTableFromBytes(TLastCardTable& table,
                            std::span<const std::uint8_t, kLastCardTableBytes> in);

void ExtTallyToBytes(const TExtTally& tally, std::span<std::uint8_t, kExtTallyBytes> out);
void ExtTallyFromBytes(TExtTally& tally, std::span<const std::uint8_t, kExtTallyBytes> in);

void HoleTallyToBytes(const THoleTally& tally, std::span<std::uint8_t, kHoleTallyBytes> out);
void HoleTallyFromBytes(THoleTally& tally, std::span<const std::uint8_t, kHoleTallyBytes> in);
