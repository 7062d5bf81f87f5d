/*
 * Saves and loads the game's state as one file: a signature (the program name plus
 * StateFileSigTail) followed by 96 fixed blocks, each with a byte size, a writer and an optional
 * reader. WriteStateFile walks blocks() in order to fill a zeroed image, then hands it, with the
 * companion file's image when extended tallies are kept, to ReplaceFiles so both change together.
 * ReadStateFile checks the signature and the full length before it touches the table. Only then
 * does it walk the same blocks at the same offsets, turning out-of-range values into defaults. The
 * table's order and sizes are the file layout: adding, removing or resizing a block moves every
 * later offset.
 */
#include "files/statefile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "engine/counters.h"
#include "files/fileio.h"
#include "files/xfile.h"
#include "reports/report_bytes.h"

namespace {

// One block of the file: its size, how the variable goes into it and how it
// comes back. A block without a reader is reserved: written as zeros and
// never read into the table.
struct Block {
    // Bytes the block takes in the file; the offset advances by this even when the block has no
    // writer or reader.
    std::size_t size;
    // Writes exactly size bytes at the given position; null only for reserved blocks.
    void (*write)(const PokerVar&, std::uint8_t*);
    // Reads size bytes into the table; null leaves the table as it is, which is how reserved
    // blocks are skipped.
    void (*read)(PokerVar&, const std::uint8_t*);
};

// Little-endian, low byte first: 0x1234 is written as 34 12.
void putU16(std::uint8_t* o, std::uint16_t v) {
    o[0] = static_cast<std::uint8_t>(v);
    o[1] = static_cast<std::uint8_t>(v >> 8);
}
// Inverse of putU16: bytes 34 12 give 0x1234.
std::uint16_t getU16(const std::uint8_t* i) {
    return static_cast<std::uint16_t>(i[0] | (i[1] << 8));
}
// Goes through uint32_t so a negative value keeps its two's-complement bytes: -1 is written as FF
// FF FF FF.
void putI32(std::uint8_t* o, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int k = 0; k < 4; ++k) o[k] = static_cast<std::uint8_t>(u >> (8 * k));
}
// Builds the unsigned value first and casts at the end, so FF FF FF FF reads back as -1.
std::int32_t getI32(const std::uint8_t* i) {
    std::uint32_t u = 0;
    for (int k = 0; k < 4; ++k) u |= static_cast<std::uint32_t>(i[k]) << (8 * k);
    return static_cast<std::int32_t>(u);
}
// The money blocks give each amount 6 bytes (60 for ten seats, 54 for nine limits), so
// Money::Bytes must fit in 6.
void putMoney(std::uint8_t* o, const Money& m) {
    const Money::Bytes b = m.toBytes();
    std::copy(b.begin(), b.end(), o);
}

// M is a pointer to a PokerVar member; the lambdas capture nothing, so each converts to the plain
// function pointers Block holds, one pair per field.
template <auto M>
Block byteBlock() {
    return {1, [](const PokerVar& pv, std::uint8_t* o) { o[0] = pv.*M; },
            [](PokerVar& pv, const std::uint8_t* i) { pv.*M = i[0]; }};
}
// Two bytes, little-endian, with no range check on reading.
template <auto M>
Block wordBlock() {
    return {2, [](const PokerVar& pv, std::uint8_t* o) { putU16(o, pv.*M); },
            [](PokerVar& pv, const std::uint8_t* i) { pv.*M = getU16(i); }};
}
// Four bytes, little-endian; the value is read back as it stands.
template <auto M>
Block longBlock() {
    return {4, [](const PokerVar& pv, std::uint8_t* o) { putI32(o, pv.*M); },
            [](PokerVar& pv, const std::uint8_t* i) { pv.*M = getI32(i); }};
}
// A counter: kept where playing on cannot overflow it.
template <auto M>
Block countBlock() {
    // The writer is the same as longBlock's; on reading, the stored count passes through
    // LoadedCount before it reaches the table.
    return {4, [](const PokerVar& pv, std::uint8_t* o) { putI32(o, pv.*M); },
            [](PokerVar& pv, const std::uint8_t* i) { pv.*M = LoadedCount(getI32(i)); }};
}
// The largest amounts the betting-limits dialog takes: six digits before
// the point in most fields, ten in the round limits.
constexpr double kMaxRuleAmount = 999999.99;
// Round limits (the first four bet limits) get this wider cap; every other rule amount uses
// kMaxRuleAmount.
constexpr double kMaxRoundLimit = 9999999999.99;
// An amount of the table rules outside what its settings dialog takes (a
// negative fee or rake would pay the players) becomes the default.
Money ruleAmount(const std::uint8_t* i, double fallback, double most = kMaxRuleAmount) {
    // The 6 file bytes decode as stored; the result is then checked against the allowed range.
    const Money m = Money::fromBytes(i);
    // Example: a stored fee of -5.00 is below Money() and 1000000.00 is above 999999.99, so both
    // become the fallback; 250.00 is kept.
    return m < Money() || m > Money(most) ? Money(fallback) : m;
}
// The fallback is named by reference: not every compiler takes a
// floating-point value as a template argument.
constexpr double kNoAmount = 0.0;
// Fallback must be a constant double with static storage, such as kNoAmount or
// kDefaultMaximumRake, since it is bound by reference.
template <auto M, const double& Fallback>
Block ruleMoneyBlock() {
    return {6, [](const PokerVar& pv, std::uint8_t* o) { putMoney(o, pv.*M); },
            [](PokerVar& pv, const std::uint8_t* i) { pv.*M = ruleAmount(i, Fallback); }};
}
template <auto M>
Block seatMoneyBlock() {
    // Ten seats of 6 bytes; seat s (1..10) starts at (s - 1) * 6, so seat 10 takes bytes 54..59.
    return {60,
            [](const PokerVar& pv, std::uint8_t* o) {
                for (int s : AllSeats()) putMoney(o + (s - 1) * 6, (pv.*M)[s]);
            },
            [](PokerVar& pv, const std::uint8_t* i) {
                for (int s : AllSeats()) (pv.*M)[s] = Money::fromBytes(i + (s - 1) * 6);
            }};
}
template <auto M>
Block seatFlagBlock() {
    // Ten bytes, one flag per seat, copied byte for byte with no check.
    return {
        10,
        [](const PokerVar& pv, std::uint8_t* o) { std::copy((pv.*M).begin(), (pv.*M).end(), o); },
        [](PokerVar& pv, const std::uint8_t* i) { std::copy(i, i + 10, (pv.*M).begin()); }};
}
template <auto M>
Block seatCountsBlock() {
    // The byte form of a seat count table is left to SeatCountsToBytes and SeatCountsFromBytes;
    // the spans fix their length at kSeatCountsBytes.
    return {kSeatCountsBytes,
            [](const PokerVar& pv, std::uint8_t* o) {
                SeatCountsToBytes(pv.*M,
                                  std::span<std::uint8_t, kSeatCountsBytes>(o, kSeatCountsBytes));
            },
            [](PokerVar& pv, const std::uint8_t* i) {
                SeatCountsFromBytes(
                    pv.*M, std::span<const std::uint8_t, kSeatCountsBytes>(i, kSeatCountsBytes));
            }};
}
template <int Category>
Block winningHandsBlock() {
    // Category picks one WinningHands table; the block table uses categories 1..9 as blocks
    // 25..33.
    return {kSeatCountsBytes,
            [](const PokerVar& pv, std::uint8_t* o) {
                SeatCountsToBytes(pv.WinningHands[Category],
                                  std::span<std::uint8_t, kSeatCountsBytes>(o, kSeatCountsBytes));
            },
            [](PokerVar& pv, const std::uint8_t* i) {
                SeatCountsFromBytes(
                    pv.WinningHands[Category],
                    std::span<const std::uint8_t, kSeatCountsBytes>(i, kSeatCountsBytes));
            }};
}
// A seat read from the file: one outside Lowest..10 would reach past the
// seat tables, so it becomes the given replacement.
template <auto M, std::uint8_t Lowest, std::uint8_t Replacement>
Block seatBlock() {
    // A single byte, written as it stands.
    return {1, [](const PokerVar& pv, std::uint8_t* o) { o[0] = pv.*M; },
            [](PokerVar& pv, const std::uint8_t* i) {
                // Example: Dealer (Lowest 0, Replacement 10) keeps 0..10 and turns 12 into 10;
                // NewDealerSeat (Lowest 1) also turns 0 into 10; PermanentBuck turns anything
                // above 10 into 1.
                pv.*M = (i[0] >= Lowest && i[0] <= kSeats) ? i[0] : Replacement;
            }};
}
// Takes room in the file only: WriteStateFile leaves its bytes at the image's zeros.
Block reserved(std::size_t size) { return {size, nullptr, nullptr}; }

void writeNames(const PokerVar& pv, std::uint8_t* o) {
    // 17 bytes per name, ten names, which is the 170 bytes of block 1.
    for (int s : AllSeats()) pv.PlayerName[s].toRaw(o + (s - 1) * 17);
}
void readNames(PokerVar& pv, const std::uint8_t* i) {
    for (int s : AllSeats()) pv.PlayerName[s] = PlayerNameText::fromRaw(i + (s - 1) * 17);
}

void writeStandard(const PokerVar& pv, std::uint8_t* o) {
    std::copy(pv.Standard.begin(), pv.Standard.end(), o);
}
// A standard outside the ranks 2..14 becomes the default king.
void readStandard(PokerVar& pv, const std::uint8_t* i) {
    for (int s : AllSeats()) {
        const std::uint8_t r = i[s - 1];
        // Example: a stored 1 or 15 becomes 13; 2 through kAce are kept.
        pv.Standard[s] = (r >= 2 && r <= kAce) ? r : 13;
    }
}

void writeExtTallyOn(const PokerVar& pv, std::uint8_t* o) {
    // Four bytes; the first, ExtTallyOn[0], may be cleared again by ReadStateFile right after this
    // block.
    std::copy(pv.ExtTallyOn.begin(), pv.ExtTallyOn.end(), o);
}
void readExtTallyOn(PokerVar& pv, const std::uint8_t* i) {
    std::copy(i, i + 4, pv.ExtTallyOn.begin());
}

void writeBetLimits(const PokerVar& pv, std::uint8_t* o) {
    const TBetLimits& b = pv.BetLimits;
    // The order of this array is the file order of the nine 6-byte amounts (54 bytes);
    // readBetLimits must list them the same way.
    const Money* all[9] = {&b.Limit1,           &b.Limit2, &b.Limit3, &b.Limit4, &b.Ante,
                           &b.DealerPaysAmount, &b.Blind1, &b.Blind2, &b.Blind3};
    for (int k = 0; k < 9; ++k) putMoney(o + k * 6, *all[k]);
}
void readBetLimits(PokerVar& pv, const std::uint8_t* i) {
    TBetLimits& b = pv.BetLimits;
    Money* all[9] = {&b.Limit1,           &b.Limit2, &b.Limit3, &b.Limit4, &b.Ante,
                     &b.DealerPaysAmount, &b.Blind1, &b.Blind2, &b.Blind3};
    // Defaults by position: the four round limits, then ante, then zero for dealer pays and the
    // three blinds.
    const double defaults[9] = {kDefaultRoundLimit,
                                kDefaultRoundLimit,
                                kDefaultRoundLimit,
                                kDefaultRoundLimit,
                                kDefaultAnte,
                                0,
                                0,
                                0,
                                0};
    // k < 4 selects the round limits and their ten-digit cap; the rest are capped at six digits.
    for (int k = 0; k < 9; ++k)
        *all[k] = ruleAmount(i + k * 6, defaults[k], k < 4 ? kMaxRoundLimit : kMaxRuleAmount);
}

// The rake's percentage of the pot: 0..99 as its dialog takes it.
void writeRakePercent(const PokerVar& pv, std::uint8_t* o) { o[0] = pv.RakePercent; }
// Example: a stored 150 is above kMaxRakePercent and becomes kDefaultRakePercent.
void readRakePercent(PokerVar& pv, const std::uint8_t* i) {
    pv.RakePercent = i[0] <= kMaxRakePercent ? i[0] : kDefaultRakePercent;
}

void writeLastCard(const PokerVar& pv, std::uint8_t* o) {
    LastCardTableToBytes(pv.LastCardTally,
                         std::span<std::uint8_t, kLastCardTableBytes>(o, kLastCardTableBytes));
}
void readLastCard(PokerVar& pv, const std::uint8_t* i) {
    LastCardTableFromBytes(pv.LastCardTally, std::span<const std::uint8_t, kLastCardTableBytes>(
                                                 i, kLastCardTableBytes));
}

// Four bytes per card: rank, suit, Marked, OnBoard.
void putCard(std::uint8_t* o, const TCardRec& c) {
    o[0] = c.Rank;
    o[1] = c.Suit;
    o[2] = c.Marked;
    o[3] = c.OnBoard;
}
// Layout: hole cards at 0 (seat s card c at (s - 1) * 8 + (c - 1) * 4, 80 bytes), board cards at
// 80 (20 bytes), then kBoardKinds patterns of 126 bytes each from 100.
void writeRig(const PokerVar& pv, std::uint8_t* o) {
    const TRigRecord& r = pv.RigRecord;
    for (int s : AllSeats())
        for (int c = 1; c <= 2; ++c) putCard(o + (s - 1) * 8 + (c - 1) * 4, r.RiggedHole[s][c]);
    for (int b = 1; b <= 5; ++b) putCard(o + 80 + (b - 1) * 4, r.RiggedBoard[b]);
    for (int k = 1; k <= kBoardKinds; ++k) r.Kinds[k].toRaw(o + 100 + (k - 1) * 126);
}
// Rigged cards are dealt and drawn as they stand, so a card that is no card
// (rank outside 2..14, suit outside 3..6) or that is rigged twice becomes
// unrigged.
void readRig(PokerVar& pv, const std::uint8_t* i) {
    TRigRecord r;
    // Indexed by rank * 7 + suit; the largest valid card, rank 14 suit 6, gives 104, so 105
    // entries suffice.
    std::array<bool, 15 * 7> taken{};
    // Cards are checked in file order (hole cards by seat, then the board), so of two equal cards
    // the earlier is kept and the later is unrigged.
    auto card = [&](const std::uint8_t* p) {
        const TCardRec c{p[0], p[1], p[2], p[3]};
        // An empty slot (all zeros) fails the rank test here, so it never marks a card as taken
        // and any number of empty slots can coexist.
        if (c.Rank < 2 || c.Rank > kAce || c.Suit < kHearts || c.Suit > kSpades) return TCardRec{};
        bool& t = taken[static_cast<std::size_t>(c.Rank * 7 + c.Suit)];
        if (t) return TCardRec{};
        t = true;
        return c;
    };
    for (int s : AllSeats())
        for (int c = 1; c <= 2; ++c) r.RiggedHole[s][c] = card(i + (s - 1) * 8 + (c - 1) * 4);
    for (int b = 1; b <= 5; ++b) r.RiggedBoard[b] = card(i + 80 + (b - 1) * 4);
    for (int k = 1; k <= kBoardKinds; ++k)
        r.Kinds[k] = TRigPattern::fromRaw(i + 100 + (k - 1) * 126);
    // Built in a local record and stored at once, so nothing of the old rig survives into the new
    // one.
    pv.RigRecord = r;
}

void writeClasses(const PokerVar& pv, std::uint8_t* o) {
    // Eight bytes per class, kHoleClasses classes, matching block 76's size.
    for (int k = 1; k <= kHoleClasses; ++k) pv.HoleClasses[k].toRaw(o + (k - 1) * 8);
}
void readClasses(PokerVar& pv, const std::uint8_t* i) {
    for (int k = 1; k <= kHoleClasses; ++k)
        pv.HoleClasses[k] = TClassPattern::fromRaw(i + (k - 1) * 8);
}

void writeWindows(const PokerVar& pv, std::uint8_t* o) {
    // Three windows of 8 bytes (Top, then Left), the 24 bytes of block 93; positions are read back
    // unchecked.
    for (int w = 1; w <= 3; ++w) {
        putI32(o + (w - 1) * 8, pv.WindowPos[w].Top);
        putI32(o + (w - 1) * 8 + 4, pv.WindowPos[w].Left);
    }
}
void readWindows(PokerVar& pv, const std::uint8_t* i) {
    for (int w = 1; w <= 3; ++w) {
        pv.WindowPos[w].Top = getI32(i + (w - 1) * 8);
        pv.WindowPos[w].Left = getI32(i + (w - 1) * 8 + 4);
    }
}

void writeStyles(const PokerVar& pv, std::uint8_t* o) {
    for (int s : AllSeats()) {
        const TStyleRec& r = pv.Styles[s];
        // This order of the eight style bytes is the file order and must match readStyles' brace
        // order.
        const std::uint8_t b[8] = {r.Tight,    r.Bluff,   r.Alert,   r.Math,
                                   r.Calmness, r.Reading, r.Betting, r.Total};
        std::copy(b, b + 8, o + (s - 1) * 8);
    }
}
void readStyles(PokerVar& pv, const std::uint8_t* i) {
    for (int s : AllSeats()) {
        const std::uint8_t* b = i + (s - 1) * 8;
        pv.Styles[s] = TStyleRec{b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7]};
    }
}

void writeStayRules(const PokerVar& pv, std::uint8_t* o) {
    for (int s : AllSeats())
        for (int st = 1; st <= 4; ++st)
            for (int it = 1; it <= 8; ++it) {
                // Offsets: 64 bytes per seat, 16 per stage, 2 per item (Value, then Rank); 10 x 4
                // x 8 x 2 = 640, block 95's size.
                std::uint8_t* p = o + (s - 1) * 64 + (st - 1) * 16 + (it - 1) * 2;
                p[0] = pv.StayRules[s][st][it].Value;
                p[1] = pv.StayRules[s][st][it].Rank;
            }
}
void readStayRules(PokerVar& pv, const std::uint8_t* i) {
    for (int s : AllSeats())
        for (int st = 1; st <= 4; ++st)
            for (int it = 1; it <= 8; ++it) {
                const std::uint8_t* p = i + (s - 1) * 64 + (st - 1) * 16 + (it - 1) * 2;
                pv.StayRules[s][st][it] = TStayItem{p[0], p[1]};
            }
}

// The 1-based number of the ExtTallyOn block in blocks(); ReadStateFile compares it with k + 1.
constexpr std::size_t kExtTallyOnBlock = 10;

// A function-local static, built on the first call and shared after; the trailing comments number
// the blocks 1..96 as they lie in the file.
const std::array<Block, 96>& blocks() {
    static const std::array<Block, 96> table = {
        Block{170, writeNames, readNames},                              // 1
        seatMoneyBlock<&PokerVar::OrgStakes>(),                         // 2
        seatMoneyBlock<&PokerVar::Stakes>(),                            // 3
        reserved(1),                                                    // 4
        byteBlock<&PokerVar::MarkerOkay>(),                             // 5
        Block{10, writeStandard, readStandard},                         // 6
        byteBlock<&PokerVar::PokerManager>(),                           // 7
        byteBlock<&PokerVar::CheckRaiseOkay>(),                         // 8
        byteBlock<&PokerVar::RefreshInfoOnAction>(),                    // 9
        Block{4, writeExtTallyOn, readExtTallyOn},                      // 10
        byteBlock<&PokerVar::KeepExtended>(),                           // 11
        byteBlock<&PokerVar::RiggedGame>(),                             // 12
        byteBlock<&PokerVar::Reserved2>(),                              // 13
        byteBlock<&PokerVar::BlindsOn>(),                               // 14
        byteBlock<&PokerVar::KeepHole>(),                               // 15
        byteBlock<&PokerVar::Reserved12>(),                             // 16
        Block{54, writeBetLimits, readBetLimits},                       // 17
        seatFlagBlock<&PokerVar::Playing>(),                            // 18
        seatFlagBlock<&PokerVar::InHand>(),                             // 19
        seatFlagBlock<&PokerVar::AutoPlay>(),                           // 20
        seatCountsBlock<&PokerVar::TotalWins>(),                        // 21
        seatCountsBlock<&PokerVar::ShowdownWins>(),                     // 22
        seatCountsBlock<&PokerVar::ShowdownLosses>(),                   // 23
        seatCountsBlock<&PokerVar::OtherWins>(),                        // 24
        winningHandsBlock<1>(),                                         // 25
        winningHandsBlock<2>(),                                         // 26
        winningHandsBlock<3>(),                                         // 27
        winningHandsBlock<4>(),                                         // 28
        winningHandsBlock<5>(),                                         // 29
        winningHandsBlock<6>(),                                         // 30
        winningHandsBlock<7>(),                                         // 31
        winningHandsBlock<8>(),                                         // 32
        winningHandsBlock<9>(),                                         // 33
        seatBlock<&PokerVar::Dealer, 0, 10>(),                          // 34
        byteBlock<&PokerVar::DelaysOn>(),                               // 35
        byteBlock<&PokerVar::Reserved5>(),                              // 36
        byteBlock<&PokerVar::MaximumRaises>(),                          // 37
        byteBlock<&PokerVar::MaxRaises2Players>(),                      // 38
        Block{1, writeRakePercent, readRakePercent},                    // 39
        ruleMoneyBlock<&PokerVar::MaximumRake, kDefaultMaximumRake>(),  // 40
        byteBlock<&PokerVar::AutoDealRunning>(),                        // 41
        longBlock<&PokerVar::NumberToAutodeal>(),                       // 42
        byteBlock<&PokerVar::ClearReportsFirst>(),                      // 43
        countBlock<&PokerVar::TotalHands>(),                            // 44
        byteBlock<&PokerVar::RushThruPlay>(),                           // 45
        byteBlock<&PokerVar::ShowBestFive>(),                           // 46
        byteBlock<&PokerVar::SoundOn>(),                                // 47
        byteBlock<&PokerVar::DealsPerHalfHourLive>(),                   // 48
        ruleMoneyBlock<&PokerVar::RakeHalfHour, kNoAmount>(),           // 49
        byteBlock<&PokerVar::FixedLimits>(),                            // 50
        byteBlock<&PokerVar::TurnAllUp>(),                              // 51
        byteBlock<&PokerVar::PlayWithAllCardsUp>(),                     // 52
        Block{kLastCardTableBytes, writeLastCard, readLastCard},        // 53
        byteBlock<&PokerVar::Reserved7>(),                              // 54
        byteBlock<&PokerVar::Reserved8>(),                              // 55
        byteBlock<&PokerVar::SpareOption>(),                            // 56
        seatCountsBlock<&PokerVar::StayedFor5>(),                       // 57
        seatCountsBlock<&PokerVar::StayedFor6>(),                       // 58
        seatCountsBlock<&PokerVar::StayedFor7>(),                       // 59
        seatCountsBlock<&PokerVar::Showdowns>(),                        // 60
        wordBlock<&PokerVar::DelayForCard>(),                           // 61
        wordBlock<&PokerVar::DelayForBet>(),                            // 62
        byteBlock<&PokerVar::LiveBlinds>(),                             // 63
        byteBlock<&PokerVar::Reserved9>(),                              // 64
        byteBlock<&PokerVar::SpeedyAutodeal>(),                         // 65
        byteBlock<&PokerVar::StopTheBuck>(),                            // 66
        seatBlock<&PokerVar::PermanentBuck, 0, 1>(),                    // 67
        Block{sizeof(TRigRecord), writeRig, readRig},                   // 68
        byteBlock<&PokerVar::Reserved6>(),                              // 69
        byteBlock<&PokerVar::MoneyLostIncludesFolds>(),                 // 70
        byteBlock<&PokerVar::PotOpenShowdownsOnly>(),                   // 71
        byteBlock<&PokerVar::BetOrGetOut>(),                            // 72
        ruleMoneyBlock<&PokerVar::FirstRoundFirstRaise, kNoAmount>(),   // 73
        byteBlock<&PokerVar::DealerPaysOn>(),                           // 74
        byteBlock<&PokerVar::DealerPays>(),                             // 75
        Block{kHoleClasses * 8, writeClasses, readClasses},             // 76
        byteBlock<&PokerVar::MultiClassLimit>(),                        // 77
        byteBlock<&PokerVar::UseFixedLimitPad>(),                       // 78
        longBlock<&PokerVar::RiggedSeedNumber>(),                       // 79
        reserved(1),                                                    // 80
        byteBlock<&PokerVar::NewDeckNewDealer>(),                       // 81
        seatBlock<&PokerVar::NewDealerSeat, 1, 10>(),                   // 82
        byteBlock<&PokerVar::Autodeal1Player>(),                        // 83
        byteBlock<&PokerVar::RiggedKindsOn>(),                          // 84
        byteBlock<&PokerVar::ShowUndealtCards>(),                       // 85
        reserved(1),                                                    // 86
        byteBlock<&PokerVar::Reserved3>(),                              // 87
        wordBlock<&PokerVar::DelayForMessages>(),                       // 88
        wordBlock<&PokerVar::DelayForPayoffs>(),                        // 89
        byteBlock<&PokerVar::Reserved13>(),                             // 90
        byteBlock<&PokerVar::EnlargePlayersInfo>(),                     // 91
        reserved(1),                                                    // 92
        Block{24, writeWindows, readWindows},                           // 93
        Block{80, writeStyles, readStyles},                             // 94
        Block{640, writeStayRules, readStayRules},                      // 95
        reserved(685),                                                  // 96
    };
    return table;
}

// The same signature is written in front of the blocks and required on reading, so a file of
// another program name is refused.
std::string signatureOf(std::string_view programName) {
    return std::string(programName) + StateFileSigTail;
}

void showError(Table& t, const std::string& text) { t.ui.messages->ShowError(text); }

// True only when both hole-card tally tables exist.
bool holeTablesExist(const PokerVar& pv) { return pv.HoleTallyWins && pv.HoleTallyAll; }

// A state file named like its own companion (an extension "PKX" in any
// case) has no companion: writing one would overwrite the state.
bool isOwnCompanion(const std::string& name, const std::string& companion) {
    // The four-iterator std::equal also requires equal lengths, so this is a whole-name comparison
    // ignoring ASCII case, not a prefix test.
    return std::equal(name.begin(), name.end(), companion.begin(), companion.end(),
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

}  // namespace

// Resolves the name the same way ReadFilePrefix does, so a file found here is the one a load
// opens.
bool FileExists(std::string_view fileName) { return CanOpenForReading(std::string(fileName)); }

// Names whatever a save of fileName could overwrite or remove: the state file and, unless it is
// its own companion, the companion, which a save either replaces or may delete.
std::vector<std::string> FilesASaveReplaces(std::string_view fileName) {
    const std::string name(fileName);
    const std::string companion = CompanionFileName(name);
    std::vector<std::string> found;
    if (std::string existing = ExistingEntry(name); !existing.empty()) found.push_back(existing);
    if (isOwnCompanion(name, companion)) return found;
    if (std::string existing = ExistingEntry(companion); !existing.empty())
        found.push_back(existing);
    return found;
}

bool WriteStateFile(Table& t, std::string_view fileName, std::string_view programName) {
    PokerVar& pv = t.pv;
    const std::string name(fileName);
    const std::string signature = signatureOf(programName);

    // Zero-filled first, so reserved blocks and any bytes a writer skips go out as zeros.
    std::vector<std::uint8_t> image(signature.size() + kStateBlockBytes, 0);
    std::copy(signature.begin(), signature.end(), image.begin());
    std::size_t offset = signature.size();
    for (const Block& b : blocks()) {
        // Reserved blocks have no writer, but their size still moves the offset so every later
        // block lands at its file position.
        if (b.write) b.write(pv, image.data() + offset);
        offset += b.size;
    }

    // The state file and its companion are replaced together or not at all:
    // a new state never goes out beside old reports.
    const std::string companion = CompanionFileName(name);
    const bool ownCompanion = isOwnCompanion(name, companion);
    // Uses the same flags ReadStateFile uses to decide whether a companion is loaded.
    const bool withCompanion =
        !ownCompanion && pv.ExtendedAvailable && pv.ExtTally && pv.KeepExtended;
    // Declared outside the if: NewFile keeps only a span of the bytes, so this image must live
    // until ReplaceFiles returns.
    std::vector<std::uint8_t> companionImage;
    std::vector<NewFile> files{{name, image}};
    if (withCompanion) {
        companionImage = XFileImage(pv, programName);
        files.push_back({companion, companionImage});
    }
    const ReplaceResult result = ReplaceFiles(files);
    if (result.outcome != WriteOutcome::Written) {
        // result.failed indexes files: 0 is the state file, 1 the companion.
        showError(t, "Error writing file " + NameInText(files[result.failed].name));
        return false;
    }
    // Reached only after a successful save that wrote no companion; an old companion left beside
    // the new state is removed by DeleteXFileIfOurs.
    if (!withCompanion && !ownCompanion && FileExists(companion))
        DeleteXFileIfOurs(companion, programName);
    return true;
}

bool ReadStateFile(Table& t, std::string_view fileName, std::string_view programName) {
    PokerVar& pv = t.pv;
    const std::string name(fileName);
    const std::string signature = signatureOf(programName);

    // Asks for no more than signature plus blocks; bytes beyond them are never read.
    const FilePrefix file = ReadFilePrefix(name, signature.size() + kStateBlockBytes);
    if (!file.opened) {
        showError(t, "Can't find file " + NameInText(name));
        return false;
    }
    // A file too short to hold even the signature is reported as a load error rather than as a
    // wrong signature.
    if (file.bytes.size() < signature.size()) {
        showError(t, "Error loading file " + NameInText(name));
        return false;
    }
    // The message shows the expected signature itself, not the file name.
    if (!std::equal(signature.begin(), signature.end(), file.bytes.begin())) {
        showError(t, "Error!  NOT a " + signature);
        return false;
    }
    // A file cut short changes nothing: the game in play stays whole.
    if (file.bytes.size() < signature.size() + kStateBlockBytes) {
        showError(t, "Error loading file " + NameInText(name));
        return false;
    }
    // Nothing has been read into the table yet, so a failed close returns false with the game
    // untouched.
    if (!file.closed) return false;

    std::size_t offset = signature.size();
    // Same order and offsets as WriteStateFile; blocks without a reader are passed over by their
    // size.
    for (std::size_t k = 0; k < blocks().size(); ++k) {
        const Block& b = blocks()[k];
        // The file's length was checked above, so every reader has its full size of bytes.
        if (b.read) b.read(pv, file.bytes.data() + offset);
        // The hole-card class tallies never run without their tables.
        if (k + 1 == kExtTallyOnBlock && !holeTablesExist(pv)) pv.ExtTallyOn[0] = 0;
        offset += b.size;
    }

    const std::string companion = CompanionFileName(name);
    // These flags are the ones just read from the file, so a loaded state decides whether its
    // companion is loaded.
    if (!isOwnCompanion(name, companion) && pv.ExtendedAvailable && pv.ExtTally && pv.KeepExtended)
        LoadXFile(t, companion, programName);
    return true;
}
