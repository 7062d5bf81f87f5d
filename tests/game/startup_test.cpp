/*
 * Tests start-up and game-state file handling. This covers choosing the state file from the
 * command line, the first start writing the defaults, loading, opening and saving with their error
 * messages, counters held at the top of their range, window placement, and several menu commands.
 * Every test runs in a fresh scratch folder made current by InFolder, because the default state
 * file is looked for and written in the current folder. Most checks read the UI calls logged by
 * the table's UI object, so both the text and the order of those calls are under test.
 * computerTable gives a default game with every seat on autoplay and a new deck, and clears the
 * log before the test proper starts.
 */
#include "game/startup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/counters.h"
#include "engine/deck.h"
#include "engine/pacing.h"
#include "engine/rigging.h"
#include "engine/seats.h"
#include "files/file_fixture.h"
#include "files/statefile.h"
#include "game/driver.h"

namespace {

// Runs a test inside a scratch folder: the default game file is written to
// and looked for in the current folder.
struct InFolder {
    // The old folder is captured in the initializer list, before the body switches folders, and
    // the destructor goes back to it.
    explicit InFolder(const std::string& dir) : old(std::filesystem::current_path()) {
        std::filesystem::current_path(dir);
    }
    ~InFolder() { std::filesystem::current_path(old); }
    std::filesystem::path old;
};

// Member order matters. dir exists before here switches into it, and here is destroyed before dir,
// so the old folder is current again before dir goes away.
struct StartupTest : ::testing::Test {
    ScratchDir dir;
    InFolder here{dir.path};
    FakeTable ft;
    // These references point into ft, which is declared above them, so they stay valid for the
    // fixture's life.
    PokerVar& pv = ft.pv();
    Table& t = ft.table;
    FakeUi& ui = ft.fake;

    // A table of computer players with the default rules.
    void computerTable() {
        DefaultGameState(t);
        pv.AutoPlay.fill(1);
        NewDeck(t);
        // The log is cleared so later checks see only the calls the test itself causes.
        ui.log.clear();
    }
    // Gives the index of the first logged call equal to entry, or the log size if there is none. A
    // missing call therefore compares as the end of the log.
    std::size_t position(const std::string& entry) const {
        return static_cast<std::size_t>(std::find(ui.log.begin(), ui.log.end(), entry) -
                                        ui.log.begin());
    }
};

// The last argument that names an existing .PKR file wins, whatever extension was typed and
// whatever the case of the extension on disk; the chosen name always ends in upper-case .PKR. With
// no match, or no arguments at all, the default name with .PKR is kept.
TEST_F(StartupTest, CommandLineTakesTheLastExistingFile) {
    struct Case {
        std::vector<std::string> onDisk;
        std::vector<std::string> args;
        std::string chosen;
    };
    const Case cases[] = {
        {{"B.PKR"}, {"A.TXT", "B"}, "B.PKR"},
        {{"A.PKR", "B.PKR"}, {"A.TXT", "B"}, "B.PKR"},
        {{"A.PKR", "B.PKR"}, {"B", "A.TXT"}, "A.PKR"},
        {{"A.PKR"}, {"A.TXT", "B"}, "A.PKR"},
        {{}, {"A.TXT", "B"}, "DuRiRarivo.PKR"},
        {{"game.pkr"}, {"game.TXT"}, "game.PKR"},  // the extension's case does not hide the file
        {{"B.PKR"}, {}, "DuRiRarivo.PKR"},
    };
    for (const Case& c : cases) {
        // Each case gets its own folder, so files from one case can never satisfy another.
        ScratchDir d;
        InFolder in(d.path);
        for (const std::string& f : c.onDisk) WriteBytes(f, {1, 2, 3});
        FakeTable fresh;
        CommandLineStateFile(fresh.pv(), c.args);
        EXPECT_EQ(fresh.pv().StateFileName, c.chosen) << c.args.size();
    }
}

// The first start reports that the default .PKR file is missing, then writes the defaults under
// the lower-case .pkr name and clears StateModified. The second start finds that file with no
// error and takes the .PKR name, while no file with the exact .PKR spelling exists.
TEST_F(StartupTest, FirstStartWritesTheDefaultsAndTheNextFindsThem) {
    StartUp(t, {});
    EXPECT_EQ(ui.calls("ShowError"),
              std::vector<std::string>{"ShowError Can't find file DuRiRarivo.PKR"});
    EXPECT_EQ(pv.StateFileName, "DuRiRarivo.pkr");
    EXPECT_TRUE(Exists("DuRiRarivo.pkr"));
    EXPECT_EQ(ReadBytes("DuRiRarivo.pkr").size(), 11221u);
    EXPECT_EQ(pv.StateModified, 0);
    // After the defaults, all ten seats are playing.
    EXPECT_EQ(pv.Playing, (SeatArray<flag>{{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}));
    // LastReplayHand equals TotalHands, so HandDealt would report that nothing has been dealt yet.
    EXPECT_EQ(pv.LastReplayHand, pv.TotalHands);

    // The order of the start-up.
    EXPECT_EQ(ui.log.front(), "FlushInput");
    EXPECT_LT(position("RefreshTable"), position("InitPadPositions"));
    EXPECT_LT(position("InitPadPositions"), position("ShowRigIndicator"));
    EXPECT_EQ(ui.log.back(), "ShowDealWindow");
    // The deal position is reset to the first card.
    EXPECT_EQ(pv.NextCard, 1);

    FakeTable second;
    StartUp(second.table, {});
    EXPECT_TRUE(second.fake.calls("ShowError").empty());
    EXPECT_EQ(second.pv().StateFileName, "DuRiRarivo.PKR");
    EXPECT_EQ(second.pv().PlayerName, pv.PlayerName);
    EXPECT_FALSE(Exists("DuRiRarivo.PKR"));
}

// Start-up provides the extended and hole-card report tables, turns keeping both on with every
// ExtTallyOn entry set, and writes the .PKX companion file with the defaults.
TEST_F(StartupTest, StartUpObtainsTheReportTablesAndKeepsThem) {
    StartUp(t, {});
    ASSERT_TRUE(pv.ExtTally);
    EXPECT_EQ(pv.ExtendedAvailable, 1);
    EXPECT_EQ(pv.KeepExtended, 1);
    EXPECT_EQ(pv.ExtTallyOn, (std::array<flag, 4>{1, 1, 1, 1}));
    EXPECT_EQ(pv.KeepHole, 1);
    // The companion file is written with the defaults.
    EXPECT_EQ(ReadBytes("DuRiRarivo.PKX").size(), 125413u);
}

// A load does not restore every setting as saved. KeepPlayersTogether and PotLimitOn come back as
// 0, and LastReplayHand takes the loaded TotalHands. A saved DealsPerHalfHourLive of 20 gives
// DealsPerHour 40, a saved DelayForMessages of 0 comes back as 1500, and the rigged hole cards
// reach RigHole.
TEST_F(StartupTest, LoadAppliesItsResets) {
    computerTable();
    pv.KeepPlayersTogether = 1;
    pv.PotLimitOn = 1;
    pv.TotalHands = 321;
    pv.DealsPerHalfHourLive = 20;
    pv.DelayForMessages = 0;
    pv.RiggedGame = 1;
    pv.RigRecord.RiggedHole[4][2] = MakeCard(13, kDiamonds);
    pv.StateFileName = "saved.PKR";
    ASSERT_TRUE(WriteStateFile(t, "saved.PKR", "DuRiRarivo"));
    pv.StateModified = 1;

    LoadGameState(t);
    EXPECT_TRUE(ui.calls("ShowError").empty());
    EXPECT_EQ(pv.StateModified, 0);
    EXPECT_EQ(pv.KeepPlayersTogether, 0);
    EXPECT_EQ(pv.PotLimitOn, 0);
    EXPECT_EQ(pv.LastReplayHand, 321);
    EXPECT_EQ(pv.DealsPerHour, 40);
    EXPECT_EQ(pv.DelayForMessages, 1500);
    EXPECT_EQ(pv.RigHole[4][2], MakeCard(13, kDiamonds));
    // The busy cursor is switched on and then off around the load, with no other cursor calls.
    EXPECT_EQ(ui.calls("SetBusyCursor"),
              (std::vector<std::string>{"SetBusyCursor 1", "SetBusyCursor 0"}));

    // An unreadable file: the defaults, saved under the default name.
    WriteBytes("saved.PKR", {'x'});
    // A one-byte file makes the load fall back to the defaults. These are written under the
    // default lower-case name, with TotalHands at 0 and StateModified at 0.
    pv.StateModified = 1;
    LoadGameState(t);
    EXPECT_EQ(pv.StateFileName, "DuRiRarivo.pkr");
    EXPECT_TRUE(Exists("DuRiRarivo.pkr"));
    EXPECT_EQ(pv.StateModified, 0);
    EXPECT_EQ(pv.TotalHands, 0);
}

// The saved variables of a table as their file bytes, its name and mark.
std::string Snapshot(Table& t, const std::string& folder) {
    // The snapshot is written in its own folder, so it never touches the game files being
    // compared.
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(WriteStateFile(t, folder + "/snap.PKR", "DuRiRarivo"));
    const ByteVec bytes = ReadBytes(folder + "/snap.PKR");
    // Joining the bytes, the file name and the modified mark lets one comparison catch a change to
    // any of them.
    return std::string(bytes.begin(), bytes.end()) + "|" + t.pv.StateFileName + "|" +
           std::to_string(t.pv.StateModified);
}

// Each failed open must show exactly one error and change neither the table (its saved bytes, name
// and modified mark) nor any of the files beside it.
TEST_F(StartupTest, FailedOpenLeavesTheGameAndItsFilesAsTheyWere) {
    StartUp(t, {});  // the first start writes DuRiRarivo.pkr and its companion
    pv.TotalHands = 77;
    pv.PlayerName[3] = "Mine";
    SaveGameState(t);
    pv.StateModified = 1;
    const ByteVec state = ReadBytes("DuRiRarivo.pkr");
    const ByteVec companion = ReadBytes("DuRiRarivo.PKX");
    ASSERT_EQ(companion.size(), 125413u);

    ByteVec damaged = state;
    // This shortened copy fails to load with "Error loading file" instead of the not-a-state-file
    // message.
    damaged.resize(5000);
    WriteBytes("damaged.PKR", damaged);
    ByteVec otherGame = state;
    // This copy of a good file, with one byte changed, is refused with the "NOT a ... Game State
    // File" message.
    otherGame[20] = 'X';
    WriteBytes("other.PKR", otherGame);
    // A folder with a .PKR name is reported as not found, just like a missing file.
    std::filesystem::create_directory("folder.PKR");
    struct Case {
        std::string name, message;
    };
    const Case cases[] = {
        {"damaged.PKR", "Error loading file damaged.PKR"},
        {"missing.PKR", "Can't find file missing.PKR"},
        {"folder.PKR", "Can't find file folder.PKR"},
        {"other.PKR", "Error!  NOT a DuRiRarivo--Game State File FV1.01\x1a"},
    };
    const std::string before = Snapshot(t, "snap");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.log.clear();
        EXPECT_FALSE(OpenGameState(t, c.name));
        EXPECT_EQ(ui.calls("ShowError"), std::vector<std::string>{"ShowError " + c.message});
        EXPECT_EQ(Snapshot(t, "snap"), before);
        EXPECT_EQ(ReadBytes("DuRiRarivo.pkr"), state);
        EXPECT_EQ(ReadBytes("DuRiRarivo.PKX"), companion);
        EXPECT_EQ(ReadBytes("damaged.PKR"), damaged);
    }
    // Quitting afterwards saves the game in play to its own file.
    pv.PlayerName[3] = "Still mine";
    // The failed opens left StateFileName on the game in play, so this save goes to the lower-case
    // default file. A fresh table then reads back both changes.
    SaveGameState(t);
    EXPECT_EQ(pv.StateModified, 0);
    FakeTable later;
    ASSERT_TRUE(ReadStateFile(later.table, "DuRiRarivo.pkr", "DuRiRarivo"));
    EXPECT_EQ(later.pv().PlayerName[3], "Still mine");
    EXPECT_EQ(later.pv().TotalHands, 77);
}

// A damaged default .PKR at start-up is never replaced. The defaults go into play with
// SaveNeedsName set, and the damaged file, any good lower-case .pkr beside it and the companion
// file all keep their bytes.
TEST_F(StartupTest, AnUnreadableGameAtStartUpIsNeverReplaced) {
    struct Case {
        const char* what;
        bool goodBeside;  // a good DuRiRarivo.pkr beside the damaged DuRiRarivo.PKR
    };
    for (const Case c : {Case{"damaged beside a good one", true}, Case{"damaged alone", false}}) {
        SCOPED_TRACE(c.what);
        ScratchDir d;
        InFolder in(d.path);
        FakeTable before;
        GiveReportTables(before.pv(), true, true);
        before.pv().PlayerName[1] = "Good";
        if (c.goodBeside) {
            ASSERT_TRUE(WriteStateFile(before.table, "DuRiRarivo.pkr", "DuRiRarivo"));
        }
        // 3000 identical bytes make a file that fails the header check.
        const ByteVec damaged(3000, 0x41);
        WriteBytes("DuRiRarivo.PKR", damaged);
        const ByteVec good = ReadBytes("DuRiRarivo.pkr");
        const ByteVec companion = ReadBytes("DuRiRarivo.PKX");

        FakeTable fresh;
        StartUp(fresh.table, {});
        PokerVar& p = fresh.pv();
        EXPECT_EQ(fresh.fake.calls("ShowError"),
                  std::vector<std::string>{
                      "ShowError Error!  NOT a DuRiRarivo--Game State File FV1.01\x1a"});
        EXPECT_EQ(p.PlayerName[1], DefaultNames[1]);  // the defaults are in play
        EXPECT_EQ(p.SaveNeedsName, 1);
        EXPECT_EQ(p.StateModified, 0);
        EXPECT_EQ(ReadBytes("DuRiRarivo.PKR"), damaged);
        EXPECT_EQ(ReadBytes("DuRiRarivo.pkr"), good);
        EXPECT_EQ(ReadBytes("DuRiRarivo.PKX"), companion);

        // A save asks for a name first: Save writes nothing, Save As does.
        p.StateModified = 1;
        // StateModified stays 1 because a name is needed and nothing was written.
        SaveGameState(fresh.table);
        EXPECT_EQ(p.StateModified, 1);
        EXPECT_EQ(ReadBytes("DuRiRarivo.PKR"), damaged);
        EXPECT_EQ(ReadBytes("DuRiRarivo.pkr"), good);
        SaveGameStateAs(fresh.table, "fresh.PKR");
        EXPECT_EQ(p.StateModified, 0);
        EXPECT_EQ(p.SaveNeedsName, 0);
        // This is the same size as the default file checked in the first-start test.
        EXPECT_EQ(ReadBytes("fresh.PKR").size(), 11221u);
        EXPECT_EQ(ReadBytes("DuRiRarivo.PKR"), damaged);
    }
}

// Counters at the top of their range play on: they stop there instead of
// wrapping (the sanitizer run reports any signed overflow), and a hand
// counter loaded from a file has room to count the next hands.
TEST_F(StartupTest, CountersAtTheTopPlayOn) {
    computerTable();
    GiveReportTables(pv, true, true);
    pv.ExtTallyOn = {1, 1, 1, 1};
    // Every counter starts at kMaxCount, so a single hand tries to push each one past the top.
    pv.TotalHands = kMaxCount;
    for (TSeatCounts* a : {&pv.TotalWins, &pv.ShowdownWins, &pv.ShowdownLosses, &pv.OtherWins,
                           &pv.StayedFor5, &pv.StayedFor6, &pv.StayedFor7, &pv.Showdowns})
        a->fill(kMaxCount);
    for (auto& category : pv.WinningHands) category.fill(kMaxCount);
    for (auto& seat : pv.LastCardTally)
        for (auto& category : seat)
            for (TLastCardRec& r : category)
                r.Had = r.Won = r.Lost = r.Folded = r.FoldedWin = kMaxCount;
    // ExtTally and the two hole tallies are filled as flat runs of 32-bit counters, sizeof divided
    // by 4 of them in each.
    std::fill_n(reinterpret_cast<std::int32_t*>(pv.ExtTally.get()), sizeof(TExtTally) / 4,
                kMaxCount);
    for (THoleTally* h : {pv.HoleTallyWins.get(), pv.HoleTallyAll.get()})
        std::fill_n(reinterpret_cast<std::int32_t*>(h), sizeof(THoleTally) / 4, kMaxCount);

    // After the hand the counters are still at kMaxCount rather than wrapped.
    PlayHand(t);
    EXPECT_EQ(pv.TotalHands, kMaxCount);
    EXPECT_EQ(pv.ExtTally->Deals, kMaxCount);
    for (int s : AllSeats()) {
        EXPECT_EQ(pv.TotalWins[s], kMaxCount);
        EXPECT_EQ(pv.StayedFor5[s], kMaxCount);
    }

    ASSERT_TRUE(WriteStateFile(t, "top.PKR", "DuRiRarivo"));
    ASSERT_TRUE(OpenGameState(t, "top.PKR"));
    // Loading lowers TotalHands to kMaxLoadedCount, which leaves room for the next hand to add 1.
    EXPECT_EQ(pv.TotalHands, kMaxLoadedCount);
    PlayHand(t);
    EXPECT_EQ(pv.TotalHands, kMaxLoadedCount + 1);
    ui.log.clear();
    // HandDealt is true because the hand moved TotalHands past the LastReplayHand that the open
    // had set.
    EXPECT_TRUE(HandDealt(t));
}

// A path of over 200 characters, with spaces and UTF-8 folder and file names, must save, write its
// .PKX beside it, open under the same name in another table, and save there again in place.
TEST_F(StartupTest, OpenAndSaveUnderLongUtf8Names) {
    const std::string folder = dir.path + "/My Poker Games/Friday night league/season 2025/" +
                               std::string(120, 'w') + " finals/\xD0\x98\xD0\xB3\xD1\x80\xD1\x8B";
    std::filesystem::create_directories(folder);
    const std::string name = folder + "/round-2 caf\xC3\xA9 \xC3\xBC"
                                      "ber.PKR";
    // The length is measured from the scratch folder, so the check does not depend on where that
    // folder lies.
    ASSERT_GT(name.size() - dir.path.size(), 200u);
    computerTable();
    GiveReportTables(pv, true, true);
    pv.TotalHands = 5;
    SaveGameStateAs(t, name);
    EXPECT_TRUE(ui.calls("ShowError").empty());
    EXPECT_EQ(pv.StateFileName, name);
    EXPECT_TRUE(Exists(name));
    EXPECT_TRUE(Exists(folder + "/round-2 caf\xC3\xA9 \xC3\xBC"
                                "ber.PKX"));

    // The opening table keeps the full path as StateFileName, so SaveGameState writes back to the
    // same file, and a third table reads 6.
    FakeTable other;
    GiveReportTables(other.pv(), true, true);
    ASSERT_TRUE(OpenGameState(other.table, name));
    EXPECT_EQ(other.pv().StateFileName, name);
    EXPECT_EQ(other.pv().TotalHands, 5);
    other.pv().TotalHands = 6;
    SaveGameState(other.table);
    EXPECT_EQ(other.pv().StateModified, 0);
    FakeTable third;
    ASSERT_TRUE(OpenGameState(third.table, name));
    EXPECT_EQ(third.pv().TotalHands, 6);
}

// On a 1024 by 768 screen, each deal-window coordinate out of range is replaced on its own by 475
// or 350. It keeps {764, 1020} but {765, 1021} moves to {475, 350}. An out-of-range pot panel goes
// to {173, 9}. Both pads keep any saved spot, even 9000 or -5.
TEST_F(StartupTest, SavedWindowsComeBackOnTheScreen) {
    struct Case {
        int window;
        TWindowPos saved, placed;
    };
    const Case cases[] = {
        {kWinDealWindow, {100, 5000}, {100, 350}},    {kWinDealWindow, {5000, 100}, {475, 100}},
        {kWinDealWindow, {764, 1020}, {764, 1020}},   {kWinDealWindow, {765, 1021}, {475, 350}},
        {kWinPotPanel, {900, 2000}, {173, 9}},        {kWinPotPanel, {40, 50}, {40, 50}},
        {kWinNoLimitPad, {9000, 9000}, {9000, 9000}}, {kWinLimitPad, {-5, 9000}, {-5, 9000}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlacedWindowPos(c.window, c.saved, 1024, 768), c.placed) << c.window;

    computerTable();
    pv.WindowPos[1] = {300, 400};
    pv.WindowPos[2] = {0, 999};  // no position saved
    // Loading places only windows with a saved position. Entries 1 and 3 appear as PlaceWindow 2
    // and 4, with the 5000 brought down to 350.
    pv.WindowPos[3] = {200, 5000};
    pv.UseFixedLimitPad = 1;
    pv.FixedLimits = 1;
    pv.StateFileName = "w.PKR";
    ASSERT_TRUE(WriteStateFile(t, "w.PKR", "DuRiRarivo"));
    ui.log.clear();
    LoadGameState(t);
    EXPECT_EQ(ui.calls("PlaceWindow"),
              (std::vector<std::string>{"PlaceWindow 2 300 400", "PlaceWindow 4 200 350"}));
}

// A save that cannot write, because its folder is absent, keeps StateModified set and shows "Error
// writing file" with the path.
TEST_F(StartupTest, SaveClearsTheModifiedMarkOnlyWhenItWorked) {
    computerTable();
    pv.StateModified = 1;
    pv.StateFileName = "ok.PKR";
    SaveGameState(t);
    EXPECT_EQ(pv.StateModified, 0);
    EXPECT_TRUE(Exists("ok.PKR"));

    pv.StateModified = 1;
    pv.StateFileName = "missing-folder/x.PKR";
    SaveGameState(t);
    EXPECT_EQ(pv.StateModified, 1);
    EXPECT_EQ(ui.calls("ShowError").back(), "ShowError Error writing file missing-folder/x.PKR");
}

// Delays below 10000 ms pause for that long. From 10000 up to the 16-bit top of 65535, the game
// waits for Continue instead.
TEST_F(StartupTest, WaitDelayPausesOrWaitsForContinue) {
    struct Case {
        std::uint16_t millis;
        std::string call;
    };
    const Case cases[] = {{0, "Pause 0"},
                          {9999, "Pause 9999"},
                          {10000, "WaitContinue Delayed"},
                          {65535, "WaitContinue Delayed"}};
    for (const Case& c : cases) {
        ui.log.clear();
        WaitDelay(t, c.millis);
        EXPECT_EQ(ui.log, std::vector<std::string>{c.call});
    }
}

// Seat 5 is taken out of play, so choosing it brings in the next playing seat, 6. With
// NewDeckNewDealer off, the next start moves the dealer from 7 to 8.
TEST_F(StartupTest, NewDeckBringsTheChosenDealer) {
    computerTable();
    pv.Playing[5] = 0;
    struct Case {
        flag newDealer;
        seat_t seat;
        int dealerAfterNextStart;
    };
    const Case cases[] = {{1, 4, 4}, {1, 5, 6}, {1, 1, 1}, {0, 4, 8}};
    for (const Case& c : cases) {
        pv.Dealer = 7;
        pv.NewDeckNewDealer = c.newDealer;
        pv.NewDealerSeat = c.seat;
        ui.log.clear();
        NewDeckCmd(t);
        EXPECT_EQ(ui.calls("TimedMessage"),
                  std::vector<std::string>{"TimedMessage New deck in play! 1500"});
        EXPECT_EQ(ui.calls("HideDealerButton").size(), 1u);
        StartHand(t);
        EXPECT_EQ(pv.Dealer, c.dealerAfterNextStart);
    }
}

// HandDealt is true only when TotalHands is above LastReplayHand. At or below it, the player sees
// "Deal first!" and the result is false.
TEST_F(StartupTest, HandDealtSinceTheLoad) {
    pv.LastReplayHand = 12;
    for (auto [hands, dealt] : {std::pair{12, false}, std::pair{11, false}, std::pair{13, true}}) {
        pv.TotalHands = hands;
        ui.log.clear();
        EXPECT_EQ(HandDealt(t), dealt);
        EXPECT_EQ(ui.log.empty(), dealt);
        if (!dealt) {
            EXPECT_EQ(ui.log, std::vector<std::string>{"ShowError Deal first!"});
        }
    }
}

// A replay must deal the same hole cards and the same first three board cards with the same
// dealer, deal no card twice, and leave the player's rigging settings as they were.
TEST_F(StartupTest, ReplayDealsTheSameCardsAndRestoresTheRig) {
    computerTable();
    // The last hand ended on the flop.
    StartHand(t);
    DealCards(t, 3);
    const auto lastCards = pv.SeatCards;
    const auto lastBoard = pv.Board;
    const int lastDealer = pv.Dealer;

    // These rigging changes, made after the hand, must be the ones still in place once the replay
    // is over.
    pv.RigRecord.Kinds[3] = "AA";
    pv.RigRecord.RiggedHole[1][1] = MakeCard(2, kClubs);
    const TRigRecord userRig = pv.RigRecord;
    pv.PermanentBuck = 9;
    pv.StopTheBuck = 0;
    pv.RiggedGame = 0;
    pv.RiggedKindsOn = 1;

    ReplayLastDeal(t);
    EXPECT_EQ(pv.Dealer, lastDealer);
    for (int s : AllSeats()) {
        EXPECT_EQ(pv.SeatCards[s][1], lastCards[s][1]) << s;
        EXPECT_EQ(pv.SeatCards[s][2], lastCards[s][2]) << s;
    }
    // The twenty hole cards (ten seats by two) and every board card dealt must all give distinct
    // keys.
    std::set<int> keys;
    for (int b = 1; b <= 5; ++b) {
        if (b <= 3) {
            EXPECT_TRUE(pv.Board[b].sameCard(lastBoard[b])) << b;
        }
        if (pv.Board[b].Rank) keys.insert(CardKey(pv.Board[b]));
    }
    for (int s : AllSeats())
        for (int c = 1; c <= 2; ++c) keys.insert(CardKey(pv.SeatCards[s][c]));
    EXPECT_EQ(keys.size(), 20u + (pv.Board[5].Rank   ? 5u
                                  : pv.Board[4].Rank ? 4u
                                                     : 3u))
        << "a card was dealt twice";

    EXPECT_EQ(pv.RigRecord, userRig);
    EXPECT_EQ(pv.PermanentBuck, 9);
    EXPECT_EQ(pv.StopTheBuck, 0);
    EXPECT_EQ(pv.RiggedGame, 0);
    EXPECT_EQ(pv.RiggedKindsOn, 1);
}

// Turning a keep option off asks first only when the report tables exist and ExtTally has counted
// deals, and No keeps both options as they were. Extended off also turns hole off, but hole off
// leaves extended alone. Hole back on also turns extended on, but extended back on leaves hole
// off.
TEST_F(StartupTest, KeepTogglesAskOnlyWhenDealsAreCounted) {
    struct Case {
        const char* what;
        bool tables;
        int deals;
        flag keepExtended, keepHole;
        bool hole;   // the hole-card toggle, else the extended one
        int answer;  // 0: no question expected
        flag extendedAfter, holeAfter;
    };
    const Case cases[] = {
        {"extended, counted, No", true, 5, 1, 1, false, kIdNo, 1, 1},
        {"extended, counted, Yes", true, 5, 1, 1, false, kIdYes, 0, 0},
        {"extended, nothing counted", true, 0, 1, 1, false, 0, 0, 0},
        {"extended, no table", false, 0, 1, 1, false, 0, 0, 0},
        {"extended back on", true, 5, 0, 0, false, 0, 1, 0},
        {"hole, counted, No", true, 5, 1, 1, true, kIdNo, 1, 1},
        {"hole, counted, Yes", true, 5, 1, 1, true, kIdYes, 1, 0},
        {"hole, nothing counted", true, 0, 1, 1, true, 0, 1, 0},
        {"hole back on", true, 5, 0, 0, true, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GiveReportTables(pv, c.tables, c.tables);
        if (c.tables) pv.ExtTally->Deals = c.deals;
        pv.KeepExtended = c.keepExtended;
        pv.KeepHole = c.keepHole;
        ui.log.clear();
        // A scripted answer is queued only when a question is expected.
        if (c.answer) ui.yesNoAnswers = {c.answer};
        if (c.hole)
            ToggleKeepHoleDetails(t);
        else
            ToggleKeepExtended(t);
        const auto asked = ui.calls("MessageBoxYesNo");
        if (c.answer) {
            EXPECT_EQ(asked,
                      std::vector<std::string>{std::string("MessageBoxYesNo Yes or No: ") +
                                               (c.hole ? "Do NOT save Hole-card details--sure?"
                                                       : "Do NOT save Extended Reports--sure?")});
        } else {
            EXPECT_TRUE(asked.empty());
        }
        EXPECT_EQ(pv.KeepExtended, c.extendedAfter);
        EXPECT_EQ(pv.KeepHole, c.holeAfter);
    }
}

// Switching speedy auto-deal on clears the status and the dealer button, and shows the table only
// if a live player is seated at seat 8. Switching it off always shows the table and clears
// nothing.
TEST_F(StartupTest, AutoDealViewFollowsTheLivePlayer) {
    struct Case {
        flag speedyBefore;
        bool liveSeated;
        flag showTable;
        bool cleared;
    };
    const Case cases[] = {
        {0, false, 0, true}, {0, true, 1, true}, {1, false, 1, false}, {1, true, 1, false}};
    for (const Case& c : cases) {
        computerTable();
        pv.AutoPlay[8] = c.liveSeated ? 0 : 1;
        pv.SpeedyAutodeal = c.speedyBefore;
        ToggleAutoDealView(t);
        EXPECT_EQ(pv.SpeedyAutodeal, c.speedyBefore ? 0 : 1);
        EXPECT_EQ(pv.ShowTable, c.showTable);
        EXPECT_EQ(ui.calls("ClearStatus").size(), c.cleared ? 1u : 0u);
        EXPECT_EQ(ui.calls("HideDealerButton").empty(), !c.cleared);
    }
}

// Opening turns ShowNames on, sets LastReplayHand to the loaded hand count, and redraws the info
// lists, then the hint section, then the table, ending with the hand number. ToggleNames
// afterwards only refreshes the info lists.
TEST_F(StartupTest, OpenShowsNamesAndRedraws) {
    computerTable();
    pv.TotalHands = 44;
    ASSERT_TRUE(WriteStateFile(t, "open.PKR", "DuRiRarivo"));
    pv.ShowNames = 0;
    ui.log.clear();
    EXPECT_TRUE(OpenGameState(t, "open.PKR"));
    EXPECT_EQ(pv.StateFileName, "open.PKR");
    EXPECT_EQ(pv.ShowNames, 1);
    EXPECT_EQ(pv.LastReplayHand, 44);
    EXPECT_LT(position("RefreshInfoLists"), position("ClearHintSection"));
    EXPECT_LT(position("ClearHintSection"), position("RefreshTable"));
    EXPECT_EQ(ui.log.back(), "ShowHandNo");

    ui.log.clear();
    ToggleNames(t);
    EXPECT_EQ(pv.ShowNames, 0);
    EXPECT_EQ(ui.log, std::vector<std::string>{"RefreshInfoLists"});
}

// ExposeHands redraws in exactly this order. ReportAutoDealsDone puts the NumberToAutodeal count
// into its notice.
TEST_F(StartupTest, ExposeHandsAndTheAutoDealNotice) {
    ExposeHands(t);
    EXPECT_EQ(ui.log,
              (std::vector<std::string>{"PlaceTableCards", "ShowHands 1", "ShowHandNo", "ShowPot",
                                        "ShowBoardFaceUp", "ShowWinners", "ShowResult"}));
    ui.log.clear();
    pv.NumberToAutodeal = 2500;
    ReportAutoDealsDone(t);
    EXPECT_EQ(ui.log, std::vector<std::string>{"ShowNotice 2500 AutoDeals completed."});
}

}  // namespace
