/*
 * Checks that the tally tables are written as 4-byte little-endian counters at fixed offsets, and
 * that money in last-card records takes 6 bytes. Each table is also read back from its bytes.
 * Counter reads one stored word, and Out and In view a byte vector as the fixed-size span each
 * converter takes. The last block feeds random bytes to the readers and checks that loaded
 * counters stay within 0 to kMaxLoadedCount.
 */
#include "reports/report_bytes.h"

#include "engine/counters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

std::int32_t Counter(const std::vector<std::uint8_t>& b, std::size_t at) {
    // Builds the word with byte k shifted left by 8*k; the cast to signed lets negative counters
    // read back as negative.
    std::uint32_t u = 0;
    for (int k = 0; k < 4; ++k)
        u |= static_cast<std::uint32_t>(b[at + static_cast<std::size_t>(k)]) << (8 * k);
    return static_cast<std::int32_t>(u);
}

template <std::size_t N>
std::span<std::uint8_t, N> Out(std::vector<std::uint8_t>& b) {
    // The vector must hold at least N bytes, since the span covers its first N bytes.
    return std::span<std::uint8_t, N>(b.data(), N);
}
template <std::size_t N>
std::span<const std::uint8_t, N> In(const std::vector<std::uint8_t>& b) {
    return std::span<const std::uint8_t, N>(b.data(), N);
}

TEST(ReportBytesTest, CountersLieAtTheirFileOffsets) {
    auto x = std::make_unique<TExtTally>();
    x->Wins[1] = 11;
    x->NonWins[10] = -2;
    x->Deals = 123456789;
    x->Reserved[1] = 7;
    x->Win5[1][1] = 21;
    x->Res5[10][9] = 22;
    x->Win6[3][4] = 23;
    x->Res6[2][2] = 24;
    x->Win7[5][6] = 25;
    x->Res7[9][1] = 26;
    x->Tied[2][5][3] = 27;
    x->Tied[10][9][4] = 28;
    std::vector<std::uint8_t> b(kExtTallyBytes);
    ExtTallyToBytes(*x, Out<kExtTallyBytes>(b));
    // The layout is seat-major. Wins and NonWins take 10 words each, so NonWins[10] lands at 40+36
    // = 76. Deals sits at 80, followed by the Reserved words. Each Win/Res block is 10×9 words, or
    // 360 bytes, with index (seat-1)*9+(cat-1). Tied uses 36 words per seat and 4 per category, so
    // Tied[10][9][4] is the last word, at 3688.
    const std::pair<std::size_t, std::int32_t> at[] = {
        {0, 11},
        {76, -2},
        {80, 123456789},
        {88, 7},
        {92, 21},
        {452 + (9 * 9 + 8) * 4, 22},
        {812 + (2 * 9 + 3) * 4, 23},
        {1172 + (1 * 9 + 1) * 4, 24},
        {1532 + (4 * 9 + 5) * 4, 25},
        {1892 + (8 * 9 + 0) * 4, 26},
        {2252 + (1 * 36 + 4 * 4 + 2) * 4, 27},
        {3688, 28},
    };
    for (const auto& [offset, value] : at) EXPECT_EQ(Counter(b, offset), value) << offset;
    std::size_t nonZero = 0;
    for (std::size_t o = 0; o < kExtTallyBytes; o += 4) nonZero += Counter(b, o) != 0;
    // Only the twelve set counters may be nonzero.
    EXPECT_EQ(nonZero, std::size(at));  // nothing else was written

    auto h = std::make_unique<THoleTally>();
    (*h)[1][1][1] = -1;
    (*h)[92][3][7] = 0x01020304;
    (*h)[169][10][9] = 5;
    std::vector<std::uint8_t> hb(kHoleTallyBytes);
    HoleTallyToBytes(*h, Out<kHoleTallyBytes>(hb));
    EXPECT_EQ(Counter(hb, 0), -1);
    // The hole tally is class-major, with 90 words per class (10 seats × 9 categories).
    const std::size_t o92 = ((91 * 90) + (2 * 9) + 6) * 4;
    EXPECT_EQ(hb[o92], 4);  // little-endian
    EXPECT_EQ(hb[o92 + 3], 1);
    EXPECT_EQ(Counter(hb, kHoleTallyBytes - 4), 5);
}

TEST(ReportBytesTest, LastCardRecordsAreThirtyTwoBytesSeatMajor) {
    TLastCardTable t{};
    TLastCardRec& r = t[3][4][1];
    r = {1, 2, 3, 4, 5, Money(1234.5), Money(-20.25)};
    std::vector<std::uint8_t> b(kLastCardTableBytes);
    LastCardTableToBytes(t, Out<kLastCardTableBytes>(b));
    // Each record is five counts (20 bytes) plus two 6-byte money values, and there are 18 records
    // per seat (9 categories × 2 halves).
    const std::size_t at = ((3 - 1) * 18 + (4 - 1) * 2 + 1) * 32;
    for (int f = 0; f < 5; ++f) EXPECT_EQ(Counter(b, at + static_cast<std::size_t>(f) * 4), f + 1);
    Money::Bytes won{}, lost{};
    std::copy_n(b.begin() + static_cast<std::ptrdiff_t>(at + 20), 6, won.begin());
    std::copy_n(b.begin() + static_cast<std::ptrdiff_t>(at + 26), 6, lost.begin());
    EXPECT_EQ(won, Money(1234.5).toBytes());
    EXPECT_EQ(lost, Money(-20.25).toBytes());
    // Every byte outside the one written record must stay zero.
    for (std::size_t o = 0; o < kLastCardTableBytes; ++o) {
        if (o >= at && o < at + 32) continue;
        ASSERT_EQ(b[o], 0) << o;
    }
}

TEST(ReportBytesTest, EveryTableComesBackFromItsBytes) {
    std::mt19937 gen(7);
    std::uniform_int_distribution<int> any(-100000, 100000);
    std::uniform_int_distribution<int> count(0, 100000);
    std::vector<std::uint8_t> b;

    TSeatCounts counts{};
    for (auto& c : counts) c = count(gen);
    b.assign(kSeatCountsBytes, 0);
    SeatCountsToBytes(counts, Out<kSeatCountsBytes>(b));
    TSeatCounts countsBack{};
    SeatCountsFromBytes(countsBack, In<kSeatCountsBytes>(b));
    EXPECT_EQ(countsBack, counts);
    // Seat 10's count is the last word, at byte 36.
    EXPECT_EQ(Counter(b, 36), counts[10]);

    TLastCardTable last{};
    for (auto& seat : last)
        for (auto& cat : seat)
            for (auto& rec : cat)
                rec = {count(gen),           count(gen), count(gen),
                       count(gen),           count(gen), Money(any(gen) / 100.0),
                       Money(any(gen) / 4.0)};
    b.assign(kLastCardTableBytes, 0);
    LastCardTableToBytes(last, Out<kLastCardTableBytes>(b));
    TLastCardTable lastBack{};
    LastCardTableFromBytes(lastBack, In<kLastCardTableBytes>(b));
    EXPECT_EQ(lastBack, last);
    // Record 179 alone is seat 10, category 9, second half.
    std::vector<std::uint8_t> only(kLastCardTableBytes, 0);
    // Restores a single record into zeroed bytes, checking that it reads into its own slot and
    // nowhere else.
    std::copy_n(b.begin() + 32 * 179, 32, only.begin() + 32 * 179);
    TLastCardTable alone{};
    LastCardTableFromBytes(alone, In<kLastCardTableBytes>(only));
    const TLastCardRec one = alone[10][9][1];
    EXPECT_EQ(one, last[10][9][1]);

    auto x = std::make_unique<TExtTally>();
    // Fills the whole table through a word view, which assumes it is exactly kExtTallyBytes of
    // 32-bit words.
    auto* words = reinterpret_cast<std::int32_t*>(x.get());
    for (std::size_t k = 0; k < kExtTallyBytes / 4; ++k) words[k] = count(gen);
    x->Reserved[0] = -5;  // reserved words come back whatever they hold
    b.assign(kExtTallyBytes, 0);
    ExtTallyToBytes(*x, Out<kExtTallyBytes>(b));
    auto xBack = std::make_unique<TExtTally>();
    ExtTallyFromBytes(*xBack, In<kExtTallyBytes>(b));
    EXPECT_EQ(std::memcmp(xBack.get(), x.get(), kExtTallyBytes), 0);

    auto h = std::make_unique<THoleTally>();
    for (auto& cls : *h)
        for (auto& seat : cls)
            for (auto& c : seat) c = count(gen);
    b.assign(kHoleTallyBytes, 0);
    HoleTallyToBytes(*h, Out<kHoleTallyBytes>(b));
    auto hBack = std::make_unique<THoleTally>();
    HoleTallyFromBytes(*hBack, In<kHoleTallyBytes>(b));
    EXPECT_EQ(*hBack, *h);

    // Any bytes read back without complaint, every counter kept where
    // counting on cannot overflow it.
    for (auto& v : b) v = static_cast<std::uint8_t>(gen());
    const std::uint8_t topAndBottom[] = {0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x00, 0x00, 0x80};
    // These are extreme first and second words. Read back, the first is clamped to kMaxLoadedCount
    // and the second to 0, while the other random words must also end up in range.
    std::copy(std::begin(topAndBottom), std::end(topAndBottom), b.begin());
    HoleTallyFromBytes(*hBack, In<kHoleTallyBytes>(b));
    LastCardTableFromBytes(lastBack, In<kLastCardTableBytes>(b));
    ExtTallyFromBytes(*xBack, In<kExtTallyBytes>(b));
    EXPECT_EQ((*hBack)[1][1][1], kMaxLoadedCount);
    EXPECT_EQ((*hBack)[1][1][2], 0);
    auto inRange = [](std::int32_t v) { return v >= 0 && v <= kMaxLoadedCount; };
    for (const auto& cls : *hBack)
        for (const auto& seat : cls) EXPECT_TRUE(std::all_of(seat.begin(), seat.end(), inRange));
    EXPECT_TRUE(inRange(lastBack[10][9][1].FoldedWin));
    EXPECT_TRUE(inRange(xBack->Deals));
    // The reserved word keeps the raw value of its bytes at offset 84, with no clamping.
    EXPECT_EQ(xBack->Reserved[0], Counter(b, 84));
}

}  // namespace
