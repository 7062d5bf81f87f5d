/*
 * Checks that WriteStateFile lays out a saved game as a 35-byte signature followed by 96 blocks at
 * fixed offsets, and that ReadStateFile loads it back. GoldenState gives every saved variable a
 * value of its own block while it builds that block's expected bytes. The layout test can then
 * compare the file block by block, and a reload followed by a save must reproduce the file
 * exactly. Other tests damage one byte range of such a golden file and check what the loaded table
 * holds. The rest cover names, extension case, permissions and failed saves, the last two in child
 * processes.
 */
#include "files/statefile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/counters.h"
#include "file_fixture.h"

namespace {

// Thirty-four characters of text and one more byte make the 35 bytes before the first block; the
// version digit is at index 33.
const std::string kSignature = std::string("DuRiRarivo--Game State File FV1.01") + '\x1a';

// Offsets and sizes of the 96 blocks as the file format lays them down.
struct BlockPlace {
    int block;
    std::size_t offset, size;
};
// Each block starts where the one before it ends, and the last one, 685 bytes from 10536, ends at
// 11221, the whole file. The list is in block order, so places()[block - 1] finds a block. Sizes
// follow the contents: block 1 holds ten names of one length byte plus 16 characters (170), and
// block 53 holds ten seats by nine classes by two records of 32 bytes (5760).
const std::vector<BlockPlace>& places() {
    static const std::vector<BlockPlace> p = {
        {1, 35, 170},     {2, 205, 60},   {3, 265, 60},     {4, 325, 1},    {5, 326, 1},
        {6, 327, 10},     {7, 337, 1},    {8, 338, 1},      {9, 339, 1},    {10, 340, 4},
        {11, 344, 1},     {12, 345, 1},   {13, 346, 1},     {14, 347, 1},   {15, 348, 1},
        {16, 349, 1},     {17, 350, 54},  {18, 404, 10},    {19, 414, 10},  {20, 424, 10},
        {21, 434, 40},    {22, 474, 40},  {23, 514, 40},    {24, 554, 40},  {25, 594, 40},
        {26, 634, 40},    {27, 674, 40},  {28, 714, 40},    {29, 754, 40},  {30, 794, 40},
        {31, 834, 40},    {32, 874, 40},  {33, 914, 40},    {34, 954, 1},   {35, 955, 1},
        {36, 956, 1},     {37, 957, 1},   {38, 958, 1},     {39, 959, 1},   {40, 960, 6},
        {41, 966, 1},     {42, 967, 4},   {43, 971, 1},     {44, 972, 4},   {45, 976, 1},
        {46, 977, 1},     {47, 978, 1},   {48, 979, 1},     {49, 980, 6},   {50, 986, 1},
        {51, 987, 1},     {52, 988, 1},   {53, 989, 5760},  {54, 6749, 1},  {55, 6750, 1},
        {56, 6751, 1},    {57, 6752, 40}, {58, 6792, 40},   {59, 6832, 40}, {60, 6872, 40},
        {61, 6912, 2},    {62, 6914, 2},  {63, 6916, 1},    {64, 6917, 1},  {65, 6918, 1},
        {66, 6919, 1},    {67, 6920, 1},  {68, 6921, 1486}, {69, 8407, 1},  {70, 8408, 1},
        {71, 8409, 1},    {72, 8410, 1},  {73, 8411, 6},    {74, 8417, 1},  {75, 8418, 1},
        {76, 8419, 1352}, {77, 9771, 1},  {78, 9772, 1},    {79, 9773, 4},  {80, 9777, 1},
        {81, 9778, 1},    {82, 9779, 1},  {83, 9780, 1},    {84, 9781, 1},  {85, 9782, 1},
        {86, 9783, 1},    {87, 9784, 1},  {88, 9785, 2},    {89, 9787, 2},  {90, 9789, 1},
        {91, 9790, 1},    {92, 9791, 1},  {93, 9792, 24},   {94, 9816, 80}, {95, 9896, 640},
        {96, 10536, 685},
    };
    return p;
}

// The one-byte blocks that hold their own block number, the blocks of a
// byte per seat, the seat counters (the winning hands' blocks 25..33 aside)
// and the delays, each a hundred times its block number.
template <class T>
using BlockOf = std::pair<int, T PokerVar::*>;
// clang-format off
const BlockOf<std::uint8_t> kOwnNumberBytes[] = {
    {5, &PokerVar::MarkerOkay}, {7, &PokerVar::PokerManager}, {8, &PokerVar::CheckRaiseOkay},
    {9, &PokerVar::RefreshInfoOnAction}, {11, &PokerVar::KeepExtended}, {12, &PokerVar::RiggedGame},
    {13, &PokerVar::Reserved2}, {14, &PokerVar::BlindsOn}, {15, &PokerVar::KeepHole},
    {16, &PokerVar::Reserved12}, {35, &PokerVar::DelaysOn}, {36, &PokerVar::Reserved5},
    {37, &PokerVar::MaximumRaises}, {38, &PokerVar::MaxRaises2Players},
    {39, &PokerVar::RakePercent}, {41, &PokerVar::AutoDealRunning},
    {43, &PokerVar::ClearReportsFirst}, {45, &PokerVar::RushThruPlay},
    {46, &PokerVar::ShowBestFive}, {47, &PokerVar::SoundOn}, {48, &PokerVar::DealsPerHalfHourLive},
    {50, &PokerVar::FixedLimits}, {51, &PokerVar::TurnAllUp}, {52, &PokerVar::PlayWithAllCardsUp},
    {54, &PokerVar::Reserved7}, {55, &PokerVar::Reserved8}, {56, &PokerVar::SpareOption},
    {63, &PokerVar::LiveBlinds}, {64, &PokerVar::Reserved9}, {65, &PokerVar::SpeedyAutodeal},
    {66, &PokerVar::StopTheBuck}, {69, &PokerVar::Reserved6},
    {70, &PokerVar::MoneyLostIncludesFolds}, {71, &PokerVar::PotOpenShowdownsOnly},
    {72, &PokerVar::BetOrGetOut}, {74, &PokerVar::DealerPaysOn}, {75, &PokerVar::DealerPays},
    {77, &PokerVar::MultiClassLimit}, {78, &PokerVar::UseFixedLimitPad},
    {81, &PokerVar::NewDeckNewDealer}, {83, &PokerVar::Autodeal1Player},
    {84, &PokerVar::RiggedKindsOn}, {85, &PokerVar::ShowUndealtCards}, {87, &PokerVar::Reserved3},
    {90, &PokerVar::Reserved13}, {91, &PokerVar::EnlargePlayersInfo}};
// Each entry pairs a block with a member pointer, so one loop in fill can set and record any of
// them.
const BlockOf<SeatArray<std::uint8_t>> kSeatByteBlocks[] = {
    {18, &PokerVar::Playing}, {19, &PokerVar::InHand}, {20, &PokerVar::AutoPlay}};
// The counters of blocks 25..33 are WinningHands[1..9] and are filled in a loop of their own.
const BlockOf<TSeatCounts> kCountBlocks[] = {
    {21, &PokerVar::TotalWins}, {22, &PokerVar::ShowdownWins}, {23, &PokerVar::ShowdownLosses},
    {24, &PokerVar::OtherWins}, {57, &PokerVar::StayedFor5}, {58, &PokerVar::StayedFor6},
    {59, &PokerVar::StayedFor7}, {60, &PokerVar::Showdowns}};
// Delays are two-byte words, low byte first: block 88 holds 8800, which is 0x2260, stored as 0x60
// 0x22.
const BlockOf<std::uint16_t> kDelayWords[] = {
    {61, &PokerVar::DelayForCard}, {62, &PokerVar::DelayForBet}, {88, &PokerVar::DelayForMessages},
    {89, &PokerVar::DelayForPayoffs}};
// clang-format on

// Builds the expected bytes of every block while setting its variables to
// values that differ from block to block.
struct GoldenState {
    // Indexed by block number, so entry 0 stays empty; each other entry becomes the exact bytes
    // its block should have in the file.
    std::array<ByteVec, 97> expected;

    // Low byte first: 0x01020304 becomes 04 03 02 01, which block 44 checks.
    static void le32(ByteVec& v, std::int32_t x) {
        for (int k = 0; k < 4; ++k)
            v.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(x) >> (8 * k)));
    }
    static void le16(ByteVec& v, std::uint16_t x) {
        v.push_back(static_cast<std::uint8_t>(x));
        v.push_back(static_cast<std::uint8_t>(x >> 8));
    }
    static void money(ByteVec& v, Money m) {
        for (std::uint8_t b : m.toBytes()) v.push_back(b);
    }
    // A length byte, then exactly max bytes: the text, then zeros. A 16-character field takes 17
    // bytes, so ten names fill block 1's 170.
    static void text(ByteVec& v, const std::string& s, std::size_t max) {
        v.push_back(static_cast<std::uint8_t>(s.size()));
        for (std::size_t i = 0; i < max; ++i)
            v.push_back(i < s.size() ? static_cast<std::uint8_t>(s[i]) : 0);
    }
    // Four bytes per card, in the order rank, suit, marked, on-board.
    static void card(ByteVec& v, const TCardRec& c) {
        v.insert(v.end(), {c.Rank, c.Suit, c.Marked, c.OnBoard});
    }

    // This helper and the three after it set the variable and record its expected bytes in one
    // call, so the table's value and the file's expected bytes come from the same number.
    void byte(int block, std::uint8_t& var, std::uint8_t value) {
        var = value;
        expected[static_cast<std::size_t>(block)] = {value};
    }
    void word(int block, std::uint16_t& var, std::uint16_t value) {
        var = value;
        le16(expected[static_cast<std::size_t>(block)], value);
    }
    void long32(int block, std::int32_t& var, std::int32_t value) {
        var = value;
        le32(expected[static_cast<std::size_t>(block)], value);
    }
    void amount(int block, Money& var, Money value) {
        var = value;
        money(expected[static_cast<std::size_t>(block)], value);
    }
    // One byte per seat in seat order; block 19 passes base 190, so seat 3 gets 193.
    void seatBytes(int block, SeatArray<std::uint8_t>& var, int base) {
        for (int s : AllSeats()) {
            var[s] = static_cast<std::uint8_t>(base + s);
            expected[static_cast<std::size_t>(block)].push_back(var[s]);
        }
    }
    void counts(int block, TSeatCounts& var) {
        for (int s : AllSeats()) {
            // A number of its own for each block and seat: block 21, seat 2 gives 2100202.
            var[s] = block * 100000 + s * 101;
            le32(expected[static_cast<std::size_t>(block)], var[s]);
        }
    }
    // Reserved blocks must be written as zeros whatever the table holds.
    void reserved(int block, std::size_t size) {
        expected[static_cast<std::size_t>(block)].assign(size, 0);
    }

    void fill(PokerVar& pv) {
        for (int s : AllSeats()) {
            const std::string name =
                "Seat" + std::string(1, static_cast<char>('A' + s)) + std::string(s - 1, 'x');
            pv.PlayerName[s] = name;
            text(expected[1], name, 16);
        }
        for (int s : AllSeats()) {
            pv.OrgStakes[s] = Money(1000 + s * 1.25);
            money(expected[2], pv.OrgStakes[s]);
            // Seat 1's stake is -223.5, so negative amounts must come back too.
            pv.Stakes[s] = Money(-300.5 + s * 77);
            money(expected[3], pv.Stakes[s]);
        }
        for (int s : AllSeats()) {
            pv.Standard[s] = static_cast<std::uint8_t>(2 + (s * 3) % 13);
            expected[6].push_back(pv.Standard[s]);
        }
        // Element 0 survives a reload only because SetUp gives the table its hole-card tables.
        pv.ExtTallyOn = {1, 0, 1, 1};
        expected[10] = {1, 0, 1, 1};
        TBetLimits& b = pv.BetLimits;
        Money* limits[] = {&b.Limit1,           &b.Limit2, &b.Limit3, &b.Limit4, &b.Ante,
                           &b.DealerPaysAmount, &b.Blind1, &b.Blind2, &b.Blind3};
        for (int k = 0; k < 9; ++k) {
            *limits[k] = Money(10 + k * 2.5);
            money(expected[17], *limits[k]);
        }
        for (const auto& [block, var] : kOwnNumberBytes)
            byte(block, pv.*var, static_cast<std::uint8_t>(block));
        for (const auto& [block, var] : kSeatByteBlocks) seatBytes(block, pv.*var, block * 10);
        for (const auto& [block, var] : kCountBlocks) counts(block, pv.*var);
        for (int k = 1; k <= 9; ++k) counts(24 + k, pv.WinningHands[k]);
        for (const auto& [block, var] : kDelayWords)
            word(block, pv.*var, static_cast<std::uint16_t>(block * 100));
        for (int block : {4, 80, 86, 92}) reserved(block, 1);
        // The seats stay within the table.
        byte(34, pv.Dealer, 7);
        byte(67, pv.PermanentBuck, 3);
        byte(82, pv.NewDealerSeat, 9);
        amount(40, pv.MaximumRake, Money(2.75));
        long32(42, pv.NumberToAutodeal, 4242);
        // Four different bytes make the byte order visible.
        long32(44, pv.TotalHands, 0x01020304);
        amount(49, pv.RakeHalfHour, Money(4.5));
        for (int s : AllSeats())
            for (int c = 1; c <= 9; ++c)
                for (int h = 0; h < 2; ++h) {
                    TLastCardRec& r = pv.LastCardTally[s][c][h];
                    // A base of its own for each seat, class and half: seat 2, class 3, half 1
                    // gives 20310. Five counters and two amounts make the 32 bytes of a record.
                    const std::int32_t base =
                        s * 10000 + static_cast<int>(c) * 100 + static_cast<int>(h) * 10;
                    r = TLastCardRec{base + 1, base + 2,          base + 3,           base + 4,
                                     base + 5, Money(base * 0.5), Money(-base * 0.25)};
                    for (std::int32_t x : {r.Had, r.Won, r.Lost, r.Folded, r.FoldedWin})
                        le32(expected[53], x);
                    money(expected[53], r.MoneyWon);
                    money(expected[53], r.MoneyLost);
                }
        TRigRecord& rig = pv.RigRecord;
        // 25 different cards: card i has rank 2 + i % 13 and suit 3 + i / 13.
        auto nth = [](int i) { return MakeCard(2 + i % 13, kHearts + i / 13); };
        for (int s : AllSeats())
            for (int c = 1; c <= 2; ++c) {
                // Hole cards take nth(0) to nth(19) and the board nth(20) to nth(24), so no card
                // repeats. Seat 1's first card, nth(0), is the two of hearts, which the "rigged
                // twice" case relies on.
                rig.RiggedHole[s][c] = nth((s - 1) * 2 + static_cast<int>(c) - 1);
                card(expected[68], rig.RiggedHole[s][c]);
            }
        for (int k = 1; k <= 5; ++k) {
            rig.RiggedBoard[k] = nth(19 + static_cast<int>(k));
            rig.RiggedBoard[k].OnBoard = 1;
            card(expected[68], rig.RiggedBoard[k]);
        }
        for (int k = 1; k <= kBoardKinds; ++k) {
            const std::string pattern =
                k == 11 ? std::string(125, 'S') : "AK, RR, $" + std::to_string(k);
            rig.Kinds[k] = pattern;
            text(expected[68], pattern, 125);
        }
        amount(73, pv.FirstRoundFirstRaise, Money(7.25));
        for (int k = 1; k <= kHoleClasses; ++k) {
            // "C" plus k * 37 stays within seven characters; at 8 bytes a class, block 76's 1352
            // bytes hold 169 of them.
            const std::string pattern = "C" + std::to_string(k * 37);
            pv.HoleClasses[k] = pattern;
            text(expected[76], pattern, 7);
        }
        long32(79, pv.RiggedSeedNumber, -7979);
        for (int w = 1; w <= 3; ++w) {
            pv.WindowPos[w] =
                TWindowPos{static_cast<std::int32_t>(100 * w + 1), -static_cast<std::int32_t>(w)};
            le32(expected[93], pv.WindowPos[w].Top);
            le32(expected[93], pv.WindowPos[w].Left);
        }
        for (int s : AllSeats()) {
            const auto v = [&](int k) { return static_cast<std::uint8_t>(s * 8 + k); };
            pv.Styles[s] = TStyleRec{v(0), v(1), v(2), v(3), v(4), v(5), v(6), v(7)};
            for (int k = 0; k < 8; ++k) expected[94].push_back(v(k));
        }
        for (int s : AllSeats())
            for (int st = 1; st <= 4; ++st)
                for (int it = 1; it <= 8; ++it) {
                    // The largest value, 10 * 13 + 4 * 5 + 8 = 158, fits a byte, and XOR with 0x5A
                    // makes the second byte differ from the first.
                    const auto v = static_cast<std::uint8_t>(s * 13 + st * 5 + it);
                    pv.StayRules[s][st][it] = TStayItem{v, static_cast<std::uint8_t>(v ^ 0x5A)};
                    expected[95].push_back(v);
                    expected[95].push_back(static_cast<std::uint8_t>(v ^ 0x5A));
                }
        reserved(96, 685);
    }
};

struct StateFileTest : FileTest {
    std::string path = dir.file("game.PKR");

    // Each test starts with both hole-card tables but no extended table.
    void SetUp() override { GiveReportTables(pv, false, true); }

    // Writes the golden state to the test's path and returns the bytes, for a test to damage and
    // write back.
    ByteVec goldenFile() {
        GoldenState g;
        g.fill(pv);
        EXPECT_TRUE(WriteStateFile(t, path, "DuRiRarivo"));
        return ReadBytes(path);
    }
    std::vector<std::string> errors() const { return ft.fake.calls("ShowError"); }
};

TEST_F(StateFileTest, GoldenLayoutAndRoundTrip) {
    GoldenState g;
    g.fill(pv);
    ASSERT_TRUE(WriteStateFile(t, path, "DuRiRarivo"));
    const ByteVec file = ReadBytes(path);
    ASSERT_EQ(file.size(), 11221u);
    EXPECT_EQ(std::string(file.begin(), file.begin() + 35), kSignature);

    std::size_t next = 35;
    for (const BlockPlace& p : places()) {
        SCOPED_TRACE("block " + std::to_string(p.block));
        // Blocks must follow one another from the signature on, with no gap or overlap.
        EXPECT_EQ(p.offset, next);
        next = p.offset + p.size;
        const ByteVec& want = g.expected[static_cast<std::size_t>(p.block)];
        // Stops on a size mismatch before a wrong byte range is compared.
        ASSERT_EQ(want.size(), p.size);
        EXPECT_EQ(ByteVec(file.begin() + static_cast<long>(p.offset),
                          file.begin() + static_cast<long>(p.offset + p.size)),
                  want);
    }
    EXPECT_EQ(next, 11221u);

    // Poison the ignored blocks: none of it may reach the table.
    ByteVec poisoned = file;
    // 0xEE in every reserved block and in the final block must not change anything the reader
    // loads.
    for (int block : {4, 80, 86, 92, 96}) {
        const BlockPlace& p = places()[static_cast<std::size_t>(block - 1)];
        std::fill_n(poisoned.begin() + static_cast<long>(p.offset), p.size, 0xEE);
    }
    WriteBytes(path, poisoned);

    FakeTable other;
    GiveReportTables(other.pv(), false, true);
    ASSERT_TRUE(ReadStateFile(other.table, path, "DuRiRarivo"));
    // An accepted file shows the player no message at all.
    EXPECT_TRUE(other.fake.log.empty());
    const PokerVar& r = other.pv();
    EXPECT_EQ(r.PlayerName, pv.PlayerName);
    EXPECT_EQ(r.Stakes, pv.Stakes);
    EXPECT_EQ(r.BetLimits, pv.BetLimits);
    EXPECT_EQ(r.WinningHands, pv.WinningHands);
    EXPECT_EQ(r.LastCardTally, pv.LastCardTally);
    EXPECT_EQ(r.RigRecord, pv.RigRecord);
    EXPECT_EQ(r.HoleClasses, pv.HoleClasses);
    EXPECT_EQ(r.WindowPos, pv.WindowPos);
    EXPECT_EQ(r.Styles, pv.Styles);
    EXPECT_EQ(r.StayRules, pv.StayRules);
    EXPECT_EQ(r.ExtTallyOn, pv.ExtTallyOn);
    EXPECT_EQ(r.Dealer, 7);
    EXPECT_EQ(r.TotalHands, 0x01020304);

    // Every saved variable came back to its place: saving the loaded table
    // gives the original file, reserved blocks zero again.
    const std::string again = dir.file("again.PKR");
    ASSERT_TRUE(WriteStateFile(other.table, again, "DuRiRarivo"));
    EXPECT_EQ(ReadBytes(again), file);
}

TEST_F(StateFileTest, DefaultsSaveToTheFullSize) {
    ASSERT_TRUE(WriteStateFile(t, path, "DuRiRarivo"));
    const ByteVec file = ReadBytes(path);
    EXPECT_EQ(file.size(), kStateFileBytes);
    EXPECT_EQ(std::string(file.begin(), file.begin() + 35), kSignature);
    EXPECT_TRUE(errors().empty());
}

TEST_F(StateFileTest, RefusedAndShortFiles) {
    const ByteVec good = goldenFile();
    ByteVec otherVersion = good;
    otherVersion[33] = '2';  // FV1.02
    struct Case {
        const char* what;
        ByteVec bytes;
        bool result;
        std::string message;
    };
    const std::string name = path;
    // Only a file holding all 11221 bytes loads, and a longer one loads too. Any shorter one, even
    // by its last byte, is refused with the loading message, and a changed version digit with the
    // signature message.
    const Case cases[] = {
        {"whole", good, true, ""},
        {"longer",
         [&] {
             ByteVec b = good;
             b.resize(good.size() + 500, 0xCC);
             return b;
         }(),
         true, ""},
        {"last byte missing", ByteVec(good.begin(), good.end() - 1), false,
         "Error loading file " + name},
        {"ends inside the rules", ByteVec(good.begin(), good.begin() + 9900), false,
         "Error loading file " + name},
        {"ends inside the signature", ByteVec(good.begin(), good.begin() + 20), false,
         "Error loading file " + name},
        {"empty", ByteVec{}, false, "Error loading file " + name},
        {"another version", otherVersion, false, "Error!  NOT a " + kSignature},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(path, c.bytes);
        FakeTable fresh;
        GiveReportTables(fresh.pv(), false, true);
        // Snapshots taken before the read, to compare against when the file is refused.
        const auto namesBefore = fresh.pv().PlayerName;
        const auto rulesBefore = fresh.pv().StayRules;
        EXPECT_EQ(ReadStateFile(fresh.table, path, "DuRiRarivo"), c.result);
        const auto shown = fresh.fake.calls("ShowError");
        if (c.message.empty()) {
            EXPECT_TRUE(shown.empty());
        } else {
            EXPECT_EQ(shown, std::vector<std::string>{"ShowError " + c.message});
        }
        // A refused file changes nothing, not even the blocks it holds whole.
        EXPECT_TRUE(fresh.pv().StayRules == (c.result ? pv.StayRules : rulesBefore));
        // The golden names differ from a fresh table's, so the names stay unchanged exactly when
        // the file was refused.
        EXPECT_EQ(fresh.pv().PlayerName == namesBefore, !c.result);
    }
}

TEST_F(StateFileTest, MissingFileIsNotFound) {
    // The message names the path that was looked for.
    EXPECT_FALSE(ReadStateFile(t, dir.file("nothing.PKR"), "DuRiRarivo"));
    EXPECT_EQ(errors(),
              std::vector<std::string>{"ShowError Can't find file " + dir.file("nothing.PKR")});
    EXPECT_FALSE(FileExists(dir.file("nothing.PKR")));
    EXPECT_FALSE(FileExists(dir.path));  // a folder is no game
    ASSERT_EQ(::mkfifo(dir.file("pipe.PKR").c_str(), 0644), 0);
    EXPECT_FALSE(FileExists(dir.file("pipe.PKR")));  // nor a pipe, which would block the open
    // The pipe is refused as well, without blocking.
    EXPECT_FALSE(ReadStateFile(t, dir.file("pipe.PKR"), "DuRiRarivo"));
}

TEST_F(StateFileTest, HoleCardTalliesNeedTheirTables) {
    struct Case {
        bool tables;
        flag expected;
    };
    for (const Case c : {Case{false, 0}, Case{true, 1}}) {
        // Saved as 1,1,0,1; on load element 0 stays 1 only when the reading table has its
        // hole-card tables, while elements 1 and 3 come back as saved.
        pv.ExtTallyOn = {1, 1, 0, 1};
        ASSERT_TRUE(WriteStateFile(t, path, "DuRiRarivo"));
        FakeTable fresh;
        GiveReportTables(fresh.pv(), false, c.tables);
        ASSERT_TRUE(ReadStateFile(fresh.table, path, "DuRiRarivo"));
        EXPECT_EQ(fresh.pv().ExtTallyOn[0], c.expected);
        EXPECT_EQ(fresh.pv().ExtTallyOn[1], 1);
        EXPECT_EQ(fresh.pv().ExtTallyOn[3], 1);
    }
}

TEST_F(StateFileTest, HostileBytesAreKeptInsideTheTables) {
    const ByteVec good = goldenFile();
    struct Case {
        const char* what;
        std::size_t offset;
        std::uint8_t value;
        std::function<bool(const PokerVar&)> holds;
    };
    // The offsets are the first name's length byte (35), seat 1's and seat 10's Standard (327,
    // 336), the dealer (954), the permanent button (6920), the new-dealer seat (9779), the first
    // rigged card's rank byte (6921) with its suit after it, the first pattern's length byte after
    // the 100 card bytes (7021) and the first hole class's length byte (8419).
    const Case cases[] = {
        {"name length 255", 35, 255,
         [](const PokerVar& p) { return p.PlayerName[1].length() == 16; }},
        {"standard 0", 327, 0, [](const PokerVar& p) { return p.Standard[1] == 13; }},
        {"standard 15", 336, 15, [](const PokerVar& p) { return p.Standard[10] == 13; }},
        {"dealer 200", 954, 200, [](const PokerVar& p) { return p.Dealer == 10; }},
        {"dealer 0 kept", 954, 0, [](const PokerVar& p) { return p.Dealer == 0; }},
        {"button seat 11", 6920, 11, [](const PokerVar& p) { return p.PermanentBuck == 1; }},
        {"new dealer 0", 9779, 0, [](const PokerVar& p) { return p.NewDealerSeat == 10; }},
        {"new dealer 255", 9779, 255, [](const PokerVar& p) { return p.NewDealerSeat == 10; }},
        {"rigged rank 15", 6921, 15,
         [](const PokerVar& p) { return p.RigRecord.RiggedHole[1][1] == TCardRec{}; }},
        {"rigged suit 9", 6922, 9,
         [](const PokerVar& p) { return p.RigRecord.RiggedHole[1][1] == TCardRec{}; }},
        {"rigged twice", 6921 + 4, 2,  // seat 1's second card made equal to its first (2 of hearts)
         [](const PokerVar& p) {
             return p.RigRecord.RiggedHole[1][1] == MakeCard(2, kHearts) &&
                    p.RigRecord.RiggedHole[1][2] == TCardRec{};
         }},
        {"pattern length 200", 6921 + 100, 200,
         [](const PokerVar& p) { return p.RigRecord.Kinds[1].length() == 125; }},
        {"class length 99", 8419, 99,
         [](const PokerVar& p) { return p.HoleClasses[1].length() == 7; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ByteVec bytes = good;
        bytes[c.offset] = c.value;
        // The suit byte follows the rank byte, so making it hearts turns seat 1's second card into
        // the two of hearts, the same as its first.
        if (std::string(c.what) == "rigged twice") bytes[c.offset + 1] = kHearts;
        WriteBytes(path, bytes);
        FakeTable fresh;
        // Every damaged file still loads; only the values are held in range.
        ASSERT_TRUE(ReadStateFile(fresh.table, path, "DuRiRarivo"));
        EXPECT_TRUE(c.holds(fresh.pv()));
    }
}

// Amounts of the table rules that no settings dialog would take (below
// zero) and counters that leave no room to count on: the file keeps them,
// the table gets the defaults and counters it can play on with.
TEST_F(StateFileTest, RulesAndCountersOutsideTheirRanges) {
    const ByteVec good = goldenFile();
    auto money = [](double v) { return Money(v).toBytes(); };
    auto le32 = [](std::uint32_t v) {
        return std::array<std::uint8_t, 4>{
            static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
            static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
    };
    struct Case {
        const char* what;
        std::size_t offset;
        ByteVec bytes;
        std::function<bool(const PokerVar&)> holds;
    };
    auto bytesOf = [](const auto& a) { return ByteVec(a.begin(), a.end()); };
    // The offsets are the maximum rake (block 40), the time fee (block 49), amounts of block 17,
    // the first raise (block 73), the rake percent (block 39), total hands (block 44), seat 1's
    // total wins and the first counter of block 53. 0x80000000 is the most negative 32-bit count
    // and 0xFFFFFFFF is -1.
    const Case cases[] = {
        {"negative rake", 960, bytesOf(money(-2.5)),
         [](const PokerVar& p) { return p.MaximumRake == Money(kDefaultMaximumRake); }},
        {"negative time fee", 980, bytesOf(money(-10)),
         [](const PokerVar& p) { return p.RakeHalfHour == Money(); }},
        {"negative dealer's fee", 380, bytesOf(money(-1)),
         [](const PokerVar& p) { return p.BetLimits.DealerPaysAmount == Money(); }},
        {"negative ante", 374, bytesOf(money(-0.5)),
         [](const PokerVar& p) { return p.BetLimits.Ante == Money(kDefaultAnte); }},
        {"negative blind", 386, bytesOf(money(-5)),
         [](const PokerVar& p) { return p.BetLimits.Blind1 == Money(); }},
        {"negative limit", 362, bytesOf(money(-20)),
         [](const PokerVar& p) { return p.BetLimits.Limit3 == Money(kDefaultRoundLimit); }},
        {"negative first raise", 8411, bytesOf(money(-7)),
         [](const PokerVar& p) { return p.FirstRoundFirstRaise == Money(); }},
        {"zero rake kept", 960, bytesOf(money(0)),
         [](const PokerVar& p) { return p.MaximumRake == Money(); }},
        {"ante beyond six digits", 374, bytesOf(money(1000000)),
         [](const PokerVar& p) { return p.BetLimits.Ante == Money(kDefaultAnte); }},
        {"time fee of six digits kept", 980, bytesOf(money(999999.99)),
         [](const PokerVar& p) { return p.RakeHalfHour == Money(999999.99); }},
        {"limit of ten digits kept", 350, bytesOf(money(9999999999.0)),
         [](const PokerVar& p) { return p.BetLimits.Limit1 == Money(9999999999.0); }},
        {"limit beyond ten digits", 368, bytesOf(money(1e12)),
         [](const PokerVar& p) { return p.BetLimits.Limit4 == Money(kDefaultRoundLimit); }},
        {"rake 200 per cent",
         959,
         {200},
         [](const PokerVar& p) { return p.RakePercent == kDefaultRakePercent; }},
        {"rake 99 per cent kept", 959, {99}, [](const PokerVar& p) { return p.RakePercent == 99; }},
        {"hands at the top", 972, bytesOf(le32(0x7FFFFFFF)),
         [](const PokerVar& p) { return p.TotalHands == kMaxLoadedCount; }},
        {"hands below zero", 972, bytesOf(le32(0x80000000)),
         [](const PokerVar& p) { return p.TotalHands == 0; }},
        {"wins at the top", 434, bytesOf(le32(0x7FFFFFFF)),
         [](const PokerVar& p) { return p.TotalWins[1] == kMaxLoadedCount; }},
        {"last-card count below zero", 989, bytesOf(le32(0xFFFFFFFF)),
         [](const PokerVar& p) { return p.LastCardTally[1][1][0].Had == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ByteVec bytes = good;
        // Overwrites in place, so the file keeps its full length and loads.
        std::copy(c.bytes.begin(), c.bytes.end(), bytes.begin() + static_cast<long>(c.offset));
        WriteBytes(path, bytes);
        FakeTable fresh;
        ASSERT_TRUE(ReadStateFile(fresh.table, path, "DuRiRarivo"));
        EXPECT_TRUE(c.holds(fresh.pv()));
        EXPECT_EQ(ReadBytes(path), bytes);  // the file itself is left as it is
    }
}

TEST_F(StateFileTest, NamesAreTheSystemsOwnBytesOfAnyLength) {
    const std::string nested = "/My Poker Games/Friday night league/season 2025/" +
                               std::string(100, 'x') + " and more/" + std::string(40, 'y');
    struct Case {
        std::string folder;  // under the scratch folder
        std::string stem;    // UTF-8 bytes, as the file system keeps them
    };
    const Case cases[] = {
        {nested, "round-2 finals"},
        {"", "caf\xC3\xA9"},  // café
        {"", "\xC3\xBC"
             "ber"},                                      // über
        {"", "\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0"},         // Игра
        {"/Spiele f\xC3\xBCr Freitag", "Z\xC3\xBCrich"},  // a UTF-8 folder too
        {"", std::string(251, 'L')},                      // 255 bytes with ".PKR", the most allowed
    };
    // With an extended table and KeepExtended set, each save also writes a .PKX beside the .PKR,
    // which the folder listing expects.
    GiveReportTables(pv, true, false);
    pv.KeepExtended = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stem);
        const std::string folder = dir.path + c.folder;
        std::filesystem::create_directories(folder);
        const std::string name = folder + "/" + c.stem + ".PKR";
        if (c.folder == nested) {
            EXPECT_GT(name.size() - dir.path.size(), 200u);
        }
        // The dealer comes from the stem's length, so a reload can tell this case's file apart:
        // "round-2 finals" gives 5, the 251-letter stem gives 2.
        pv.Dealer = static_cast<seat_t>(1 + c.stem.size() % 10);
        ASSERT_TRUE(WriteStateFile(t, name, "DuRiRarivo"));
        EXPECT_TRUE(errors().empty());
        std::vector<std::string> onDisk;
        for (const auto& e : std::filesystem::directory_iterator(folder))
            if (e.is_regular_file()) onDisk.push_back(e.path().filename().string());
        std::sort(onDisk.begin(), onDisk.end());
        EXPECT_EQ(onDisk, (std::vector<std::string>{c.stem + ".PKR", c.stem + ".PKX"}));
        EXPECT_EQ(ReadBytes(name).size(), 11221u);

        EXPECT_TRUE(FileExists(name));
        FakeTable fresh;
        GiveReportTables(fresh.pv(), true, false);
        ASSERT_TRUE(ReadStateFile(fresh.table, name, "DuRiRarivo"));
        EXPECT_TRUE(fresh.fake.log.empty());
        EXPECT_EQ(fresh.pv().Dealer, pv.Dealer);
        // Both files go, so a later case in the same folder lists only its own.
        std::filesystem::remove(name);
        std::filesystem::remove(folder + "/" + c.stem + ".PKX");
    }

    // Messages are code page 1252 texts: a name the code page can write
    // shows as such; any other, with a letter outside it or a byte that is
    // no UTF-8, as the system's own bytes between the name marks.
    EXPECT_FALSE(ReadStateFile(t, dir.file("caf\xC3\xA9 \xE2\x82\xAC.PKR"), "DuRiRarivo"));
    // é and € exist in code page 1252 as 0xE9 and 0x80, so the message carries those bytes and no
    // name marks.
    EXPECT_EQ(errors().back(), "ShowError Can't find file " + dir.path + "/caf\xE9 \x80.PKR");
    // A Cyrillic letter has no code page 1252 byte and 0xFF starts no UTF-8 sequence, so both
    // names appear as the system's bytes between kNameStart and kNameEnd.
    for (const std::string name : {"caf\xC3\xA9 \xD0\x98.PKR", "caf\xC3\xA9 \xFF.PKR"}) {
        EXPECT_FALSE(ReadStateFile(t, dir.file(name), "DuRiRarivo"));
        EXPECT_EQ(errors().back(), "ShowError Can't find file " + std::string(1, kNameStart) +
                                       dir.file(name) + kNameEnd);
    }
}

TEST_F(StateFileTest, ExtensionCaseDoesNotHideTheFile) {
    struct Case {
        std::vector<std::string> onDisk;  // written in this order, each with its own dealer
        std::string lookedFor;
        int dealerFound;  // 0: not found
    };
    const Case cases[] = {
        {{"DuRiRarivo.pkr"}, "DuRiRarivo.PKR", 1},
        {{"game.PKR"}, "game.pkr", 1},
        {{"game.pkr", "game.PKR"}, "game.PKR", 2},  // the exact name wins
        {{"game.PKR", "game.pkr"}, "game.pkr", 2},
        {{"GAME.pkr"}, "game.PKR", 0},  // only the extension's case may differ
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lookedFor);
        ScratchDir d;
        for (std::size_t i = 0; i < c.onDisk.size(); ++i) {
            // Dealer i + 1 marks which of the files a load read.
            pv.Dealer = static_cast<seat_t>(i + 1);
            // An empty file of the exact name is made first because a save goes to the file a load
            // would find; without it, "game.PKR" saved after "game.pkr" would land in "game.pkr".
            WriteBytes(d.file(c.onDisk[i]), {});
            ASSERT_TRUE(WriteStateFile(t, d.file(c.onDisk[i]), "DuRiRarivo"));
        }
        FakeTable fresh;
        // FileExists and ReadStateFile must agree on whether the name is found.
        EXPECT_EQ(FileExists(d.file(c.lookedFor)), c.dealerFound != 0);
        EXPECT_EQ(ReadStateFile(fresh.table, d.file(c.lookedFor), "DuRiRarivo"),
                  c.dealerFound != 0);
        if (c.dealerFound) {
            EXPECT_EQ(fresh.pv().Dealer, c.dealerFound);
        }
    }
    // A save goes to the file a load would find: no second file appears.
    ScratchDir d;
    ASSERT_TRUE(WriteStateFile(t, d.file("x.pkr"), "DuRiRarivo"));
    ASSERT_TRUE(WriteStateFile(t, d.file("x.PKR"), "DuRiRarivo"));
    EXPECT_TRUE(Exists(d.file("x.pkr")));
    // x.PKR was saved into the existing x.pkr, so only that file is there.
    EXPECT_FALSE(Exists(d.file("x.PKR")));
}

TEST_F(StateFileTest, ReadOnlyFileLoads) {
    const ByteVec good = goldenFile();
    // The child drops root's rights, so the 0444 mode binds, and the load must still succeed;
    // return codes 1 to 4 tell which step failed.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    const int code = RunInChild(
        [&] {
            FakeTable fresh;
            if (!FileExists(path)) return 1;
            if (!ReadStateFile(fresh.table, path, "DuRiRarivo")) return 2;
            if (!fresh.fake.log.empty()) return 3;
            return fresh.pv().StayRules == pv.StayRules ? 0 : 4;
        },
        /*unprivileged=*/true);
    EXPECT_EQ(code, 0);
}

TEST_F(StateFileTest, FailedSaveKeepsTheOldFile) {
    const ByteVec good = goldenFile();
    pv.PlayerName[1] = "Changed";

    // The disk fills up half-way through the new file.
    const int full = RunInChild(
        [&] {
            if (WriteStateFile(t, path, "DuRiRarivo")) return 1;
            if (ft.fake.calls("ShowError") !=
                std::vector<std::string>{"ShowError Error writing file " + path})
                return 2;
            return 0;
        },
        /*unprivileged=*/false, /*fileSizeLimit=*/5000);
    EXPECT_EQ(full, 0);
    EXPECT_EQ(ReadBytes(path), good);
    // The old bytes remain and the folder holds just the game file, with nothing left from the
    // failed save.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 1)
        << "a temporary file was left";

    // The folder may not be written.
    ASSERT_EQ(::chmod(dir.path.c_str(), 0555), 0);
    const int locked =
        RunInChild([&] { return WriteStateFile(t, path, "DuRiRarivo") ? 1 : 0; }, true);
    ::chmod(dir.path.c_str(), 0755);
    EXPECT_EQ(locked, 0);
    EXPECT_EQ(ReadBytes(path), good);

    // No such folder: nothing is created.
    EXPECT_FALSE(WriteStateFile(t, dir.file("none/game.PKR"), "DuRiRarivo"));
    EXPECT_EQ(errors().back(), "ShowError Error writing file " + dir.file("none/game.PKR"));
}

}  // namespace
