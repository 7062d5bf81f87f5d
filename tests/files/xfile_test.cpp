/*
 * Tests for the companion file of extended reports that is saved and loaded beside a state file.
 * The tests cover its size for each option, the byte offsets of its tables, loads that stop short,
 * missing files and wrong signatures, removal of a stale companion only when it carries this
 * signature, saves that fail partway, and how the companion name is formed. Most tests fill the
 * fixture's tables with known counters, write through the state-file functions, and read back into
 * a fresh Later table so that the loaded values can be compared with the originals.
 */
#include "files/xfile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "file_fixture.h"
#include "files/statefile.h"

namespace {

// Forty characters plus a trailing 0x1a make 41 bytes. The tests use this both as the signature
// length and as the file offset where the extended table starts.
const std::string kXSignature = std::string("DuRiRarivo--Extended Reports File FV1.00") + '\x1a';

// Fills every counter of the report tables with a value of its own.
void FillTables(PokerVar& pv, int salt) {
    // Each table is filled as a flat array of 32-bit counters, so counter i lands at byte 4*i of
    // the table and of its copy in the file.
    if (pv.ExtTally) {
        auto* raw = reinterpret_cast<std::int32_t*>(pv.ExtTally.get());
        for (std::size_t i = 0; i < sizeof(TExtTally) / 4; ++i)
            raw[i] = static_cast<std::int32_t>(i * 3 + salt);
    }
    for (THoleTally* table : {pv.HoleTallyWins.get(), pv.HoleTallyAll.get()}) {
        if (!table) continue;
        auto* raw = reinterpret_cast<std::int32_t*>(table);
        for (std::size_t i = 0; i < sizeof(THoleTally) / 4; ++i)
            raw[i] = static_cast<std::int32_t>(i * 7 + salt);
        // The second hole table gets a salt a million higher, so the two hole tables never hold
        // equal counters at the same index.
        salt += 1000000;
    }
}

bool SameTables(const PokerVar& a, const PokerVar& b) {
    auto same = [](const void* x, const void* y, std::size_t n) {
        return x && y && std::memcmp(x, y, n) == 0;
    };
    // The extended tables must be present in both and equal. A hole table is compared only when a
    // has it, and the result is false if b lacks one that a has.
    return same(a.ExtTally.get(), b.ExtTally.get(), sizeof(TExtTally)) &&
           (!a.HoleTallyWins ||
            same(a.HoleTallyWins.get(), b.HoleTallyWins.get(), sizeof(THoleTally))) &&
           (!a.HoleTallyAll ||
            same(a.HoleTallyAll.get(), b.HoleTallyAll.get(), sizeof(THoleTally)));
}

struct XFileTest : FileTest {
    std::string state = dir.file("game.PKR");
    std::string companion = dir.file("game.PKX");

    // Salt 11 sets the values that every later read is checked against.
    void SetUp() override {
        GiveReportTables(pv, true, true);
        pv.KeepExtended = 1;
        pv.KeepHole = 1;
        FillTables(pv, 11);
    }
    // A table as a later start would have it, empty report tables included.
    struct Later {
        explicit Later(bool holeTables) { GiveReportTables(ft.pv(), true, holeTables); }
        FakeTable ft;
    };
};

TEST_F(XFileTest, SizesAndRoundTripsByOption) {
    struct Case {
        const char* what;
        flag keepHole;
        bool holeTables;
        std::size_t size;
    };
    // 3733 is the 41-byte signature plus the extended table, and each hole table adds 60840 bytes
    // (169*90 counters of 4 bytes). A hole table is written only when it is both kept and
    // allocated.
    const Case cases[] = {
        {"hole-card details kept", 1, true, 125413},
        {"hole-card details not kept", 0, true, 3733},
        {"no hole-card tables", 1, false, 3733},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GiveReportTables(pv, true, c.holeTables);
        FillTables(pv, 5);
        pv.KeepHole = c.keepHole;
        ASSERT_TRUE(WriteStateFile(t, state, "DuRiRarivo"));
        const ByteVec file = ReadBytes(companion);
        ASSERT_EQ(file.size(), c.size);
        EXPECT_EQ(std::string(file.begin(), file.begin() + 41), kXSignature);
        // Deals of the extended table sits at byte 80 of the table.
        EXPECT_EQ(file[41 + 80], 20 * 3 + 5);

        Later later(c.holeTables);
        ASSERT_TRUE(ReadStateFile(later.ft.table, state, "DuRiRarivo"));
        // A clean round trip reports nothing through the fake.
        EXPECT_TRUE(later.ft.fake.log.empty());
        EXPECT_EQ(std::memcmp(later.ft.pv().ExtTally.get(), pv.ExtTally.get(), sizeof(TExtTally)),
                  0);
        // Hole tables are compared only in the case that wrote them.
        if (c.size == 125413) {
            EXPECT_TRUE(SameTables(later.ft.pv(), pv));
        }
    }
}

TEST_F(XFileTest, HoleTableLayoutInTheFile) {
    ASSERT_TRUE(SaveXFile(t, companion, "DuRiRarivo"));
    const ByteVec file = ReadBytes(companion);
    // Rebuilds a little-endian int32 from the file. The top byte is widened to unsigned first, so
    // shifting it by 24 cannot overflow a signed int.
    auto at = [&](std::size_t offset) {
        return static_cast<std::int32_t>(file[offset] | file[offset + 1] << 8 |
                                         file[offset + 2] << 16 |
                                         static_cast<std::uint32_t>(file[offset + 3]) << 24);
    };
    // Class 169, seat 10, category 9 of each table; seat 4 category 2 of Win6.
    EXPECT_EQ(at(3733 + ((168 * 90) + 9 * 9 + 8) * 4), (*pv.HoleTallyWins)[169][10][9]);
    EXPECT_EQ(at(64573 + ((168 * 90) + 9 * 9 + 8) * 4), (*pv.HoleTallyAll)[169][10][9]);
    // Inside the extended table, Win6 starts at byte 812 with rows of 9 on 1-based indexes, and
    // Tied starts at byte 2252 with 9 by 4 inner dimensions.
    EXPECT_EQ(at(41 + 812 + (3 * 9 + 1) * 4), pv.ExtTally->Win6[4][2]);
    EXPECT_EQ(at(41 + 2252 + (2 * 36 + 4 * 4 + 3) * 4), pv.ExtTally->Tied[3][5][4]);
}

TEST_F(XFileTest, CompanionEndingInsideTheSecondHoleTable) {
    ASSERT_TRUE(WriteStateFile(t, state, "DuRiRarivo"));
    ByteVec file = ReadBytes(companion);
    // Keeps the first 1000 bytes (250 counters) of the second hole table.
    file.resize(64573 + 1000);
    WriteBytes(companion, file);

    Later later(true);
    // Salt 99 makes any counter that the load never reached differ from the saved one, which was
    // built from salt 11 plus a million.
    FillTables(later.ft.pv(), 99);
    ASSERT_TRUE(
        ReadStateFile(later.ft.table, state, "DuRiRarivo"));  // the companion does not decide
    // The truncated companion is reported once, yet the state read still returns true.
    EXPECT_EQ(later.ft.fake.calls("ShowError"),
              std::vector<std::string>{"ShowError Error loading file " + companion});
    const PokerVar& r = later.ft.pv();
    EXPECT_EQ(std::memcmp(r.ExtTally.get(), pv.ExtTally.get(), sizeof(TExtTally)), 0);
    EXPECT_EQ(std::memcmp(r.HoleTallyWins.get(), pv.HoleTallyWins.get(), sizeof(THoleTally)), 0);
    EXPECT_EQ((*r.HoleTallyAll)[1][1][1], (*pv.HoleTallyAll)[1][1][1]);  // read before the end
    EXPECT_NE((*r.HoleTallyAll)[169][10][9], (*pv.HoleTallyAll)[169][10][9]);  // never came
}

TEST_F(XFileTest, LoadFailures) {
    ASSERT_TRUE(SaveXFile(t, companion, "DuRiRarivo"));
    const ByteVec good = ReadBytes(companion);
    ByteVec foreign = good;
    foreign[35] = '9';
    struct Case {
        const char* what;
        // The message field holds the text shown through ShowError, and an empty message means
        // nothing should be shown.
        ByteVec bytes;  // empty: no file
        bool holeTables;
        std::string message;
    };
    const Case cases[] = {
        {"no file", {}, true, "Can't find file " + companion},
        {"other signature", foreign, true, "Error!  NOT a " + kXSignature},
        {"ends in the signature", ByteVec(good.begin(), good.begin() + 30), true,
         "Error loading file " + companion},
        {"ends in the extended table", ByteVec(good.begin(), good.begin() + 3000), true,
         "Error loading file " + companion},
        {"hole-card tables missing in memory", good, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(companion);
        // An empty byte list leaves the companion absent, so the load sees no file at all.
        if (!c.bytes.empty()) WriteBytes(companion, c.bytes);
        Later later(c.holeTables);
        later.ft.pv().ExtTallyOn[0] = 1;  // as loaded from a state that had them on
        later.ft.pv().KeepHole = 1;
        EXPECT_FALSE(LoadXFile(later.ft.table, companion, "DuRiRarivo"));
        const auto shown = later.ft.fake.calls("ShowError");
        if (c.message.empty())
            EXPECT_TRUE(shown.empty());
        else
            EXPECT_EQ(shown, std::vector<std::string>{"ShowError " + c.message});
    }
}

TEST_F(XFileTest, SaveWithoutExtendedReportsErasesOnlyOurCompanion) {
    struct Case {
        const char* what;
        ByteVec content;
        bool erased;
    };
    ByteVec ours(kXSignature.begin(), kXSignature.end());
    ByteVec foreign = ours;
    // Changing any byte of the signature makes the file foreign.
    foreign[12] = 'x';
    const Case cases[] = {
        {"ours", ours, true},
        {"another signature", foreign, false},
        {"too short for the signature", ByteVec(ours.begin(), ours.begin() + 40), false},
    };
    // With extended reports off, writing the state removes an existing companion only when it
    // starts with the complete signature.
    pv.KeepExtended = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(companion, c.content);
        ASSERT_TRUE(WriteStateFile(t, state, "DuRiRarivo"));
        EXPECT_EQ(Exists(companion), !c.erased);
        if (!c.erased) {
            EXPECT_EQ(ReadBytes(companion), c.content);
        }
    }
    EXPECT_FALSE(EraseIfSignature(dir.file("none.PKX"), kXSignature));
    // The companion written as game.pkx is still ours under game.PKX.
    std::filesystem::remove(companion);
    WriteBytes(dir.file("game.pkx"), ours);
    // Given the upper-case name, the delete is expected to remove the companion that was written
    // under the lower-case name.
    EXPECT_TRUE(DeleteXFileIfOurs(companion, "DuRiRarivo"));
    EXPECT_FALSE(Exists(dir.file("game.pkx")));
}

TEST_F(XFileTest, KeptButMissingCompanionIsReportedEveryLoad) {
    ASSERT_TRUE(WriteStateFile(t, state, "DuRiRarivo"));
    std::filesystem::remove(companion);
    Later later(true);
    FillTables(later.ft.pv(), 3);
    // The copy taken before the read shows that a missing companion leaves the tables exactly as
    // they were.
    const TExtTally before = *later.ft.pv().ExtTally;
    ASSERT_TRUE(ReadStateFile(later.ft.table, state, "DuRiRarivo"));
    EXPECT_EQ(later.ft.fake.calls("ShowError"),
              std::vector<std::string>{"ShowError Can't find file " + companion});
    EXPECT_EQ(std::memcmp(&before, later.ft.pv().ExtTally.get(), sizeof(TExtTally)), 0);
}

// The disk fills up while the companion is written: the pair stays the old
// pair, so no new state is ever read beside old reports.
TEST_F(XFileTest, FailedCompanionSaveKeepsBothOldFiles) {
    ASSERT_TRUE(WriteStateFile(t, state, "DuRiRarivo"));
    const ByteVec oldState = ReadBytes(state);
    const ByteVec oldCompanion = ReadBytes(companion);
    FillTables(pv, 500);
    pv.PlayerName[1] = "Changed";
    // The child returns 1 if the write claims success and 2 if the errors shown differ from the
    // one expected. The 50000-byte limit is below the 125413-byte companion, so that write cannot
    // complete.
    const int code = RunInChild(
        [&] {
            if (WriteStateFile(t, state, "DuRiRarivo")) return 1;
            return ft.fake.calls("ShowError") ==
                           std::vector<std::string>{"ShowError Error writing file " + companion}
                       ? 0
                       : 2;
        },
        /*unprivileged=*/false, /*fileSizeLimit=*/50000);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(ReadBytes(companion), oldCompanion);
    EXPECT_EQ(ReadBytes(state), oldState);
    // Only the state and the companion may remain, so the failed save must not leave a temporary
    // file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 2)
        << "a temporary file was left";
}

TEST_F(XFileTest, StateNamedLikeItsCompanionIsNotOverwritten) {
    const std::string odd = dir.file("odd.pkx");
    // The companion name for odd.pkx differs only in the case of its extension. The state file
    // must survive at its own size of 11221 bytes and still load.
    ASSERT_TRUE(WriteStateFile(t, odd, "DuRiRarivo"));
    EXPECT_EQ(ReadBytes(odd).size(), 11221u);
    FakeTable fresh;
    EXPECT_TRUE(ReadStateFile(fresh.table, odd, "DuRiRarivo"));
}

TEST(CompanionNameTest, FormsAndFits) {
    struct Case {
        std::string state, companion;
    };
    const std::string long79(79, 'a');
    // The last extension is replaced, and a dot that sits only in a directory name counts as no
    // extension, so ".PKX" is appended. Long names are not cut, and non-ASCII bytes pass through
    // unchanged.
    const Case cases[] = {
        {"game.PKR", "game.PKX"},
        {"dir.v2/game", "dir.v2/game.PKX"},
        {"GAME.TXT", "GAME.PKX"},
        {long79, long79 + ".PKX"},
        {std::string(77, 'b') + ".P", std::string(77, 'b') + ".PKX"},
        {std::string(100, 'c') + ".PKR", std::string(100, 'c') + ".PKX"},
        {"caf\xC3\xA9.PKR", "caf\xC3\xA9.PKX"},
    };
    for (const Case& c : cases) EXPECT_EQ(CompanionFileName(c.state), c.companion) << c.state;
}

}  // namespace
