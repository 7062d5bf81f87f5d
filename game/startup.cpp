/*
 * Brings the game up and carries it through loads, saves and menu commands. StartUp wires the
 * table's card-dealt and hand-start callbacks to the screen, takes the state file from the command
 * line, allocates the extended and hole tallies, then loads the state or the defaults and shuffles
 * a new deck. Every load, at start or through OpenGameState, ends in applyLoadResets, and
 * StateFileName, SaveNeedsName and StateModified together decide what a save writes and where.
 * BusyCursor shows the hourglass over each file read or write.
 */
#include "game/startup.h"

#include <algorithm>
#include <string>

#include "engine/deck.h"
#include "engine/labels.h"
#include "engine/rigging.h"
#include "engine/seats.h"
#include "engine/winners.h"
#include "files/fileio.h"
#include "files/statefile.h"
#include "game/defaults.h"
#include "game/driver.h"
#include "reports/tallies.h"

namespace {

// Shows the hourglass for as long as it lives.
class BusyCursor {
public:
    explicit BusyCursor(IPokerForm& form) : form_(form) { form_.SetBusyCursor(true); }
    ~BusyCursor() { form_.SetBusyCursor(false); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    IPokerForm& form_;
};

void placeSavedWindows(Table& t) {
    PokerVar& pv = t.pv;
    IPokerForm& form = *t.ui.form;
    const int width = form.ScreenWidth();
    const int height = form.ScreenHeight();
    struct Saved {
        int entry;
        int window;
    };
    // Entry 1 holds the position of whichever bet pad the table uses; entries 2 and 3 those of the
    // pot panel and the deal window.
    const Saved saved[] = {
        {1, (pv.UseFixedLimitPad && pv.FixedLimits) ? kWinLimitPad : kWinNoLimitPad},
        {2, kWinPotPanel},
        {3, kWinDealWindow},
    };
    for (const Saved& s : saved) {
        // A Top of 0 marks an entry with no saved position, and that window keeps its place.
        if (pv.WindowPos[s.entry].Top == 0) continue;
        const TWindowPos p = PlacedWindowPos(s.window, pv.WindowPos[s.entry], width, height);
        form.PlaceWindow(s.window, p.Top, p.Left);
    }
}

// What every load does after the file (or the defaults) is in the table.
void applyLoadResets(Table& t) {
    PokerVar& pv = t.pv;
    pv.KeepPlayersTogether = 0;
    pv.PotLimitOn = 0;
    pv.LastReplayHand = pv.TotalHands;
    // Twice a byte may not fit a byte: the hour rate stops at 255 deals.
    pv.DealsPerHour = static_cast<std::uint8_t>(std::min(2 * pv.DealsPerHalfHourLive, 255));
    LoadRiggedCards(pv);
    if (pv.DelayForMessages == 0) pv.DelayForMessages = 1500;
    placeSavedWindows(t);
}

}  // namespace

void StartUp(Table& t, const std::vector<std::string>& args) {
    PokerVar& pv = t.pv;
    // Both callbacks capture the table by reference, so the table must outlive them.
    t.OnCardDealt = [&t](int seat, int card) { t.ui.screen->CardDealt(seat, card); };
    t.OnHandStart = [&t] { t.ui.screen->MoveDealerButton(); };
    t.ui.form->FlushInput();
    CommandLineStateFile(pv, args);

    // Extended tally slots 1 to 3 start on only when the extended table was allocated; slot 0
    // follows the hole tables alone, and each Keep flag starts from what was allocated.
    pv.ExtendedAvailable = AllocExtTable(t) ? 1 : 0;
    if (pv.ExtendedAvailable) pv.ExtTallyOn[1] = pv.ExtTallyOn[2] = pv.ExtTallyOn[3] = 1;
    pv.KeepExtended = pv.ExtendedAvailable;
    pv.ExtTallyOn[0] = AllocHoleTables(t) ? 1 : 0;
    pv.KeepHole = pv.ExtTallyOn[0];

    LoadGameState(t);
    ClearWinners(pv);
    NewDeck(t);
    ShuffleDeck(t);
    t.ui.screen->RefreshTable();
    t.ui.screen->InitPadPositions();
    t.ui.screen->ShowRigIndicator();
    if (pv.UseDealButton) t.ui.form->ShowDealWindow();
}

void CommandLineStateFile(PokerVar& pv, const std::vector<std::string>& args) {
    // Each argument gets the state-file extension; the last one naming an existing file wins, and
    // with none the earlier name stays.
    for (const std::string& arg : args) {
        const std::string name = ForceExtension(arg, StateFileExt);
        if (FileExists(name)) pv.StateFileName = name;
    }
}

void LoadGameState(Table& t) {
    PokerVar& pv = t.pv;
    BusyCursor busy(*t.ui.form);
    pv.StateModified = 0;
    // A good read clears SaveNeedsName, so a plain save writes back to that file.
    if (ReadStateFile(t, pv.StateFileName, kProgramSignatureName)) {
        pv.SaveNeedsName = 0;
    } else {
        DefaultGameState(t);
        // The defaults never replace a file: not the unreadable one (the user
        // may still mend it), nor a good one under the default name.
        if (FilesASaveReplaces(pv.StateFileName).empty())
            SaveGameState(t);
        else
            pv.SaveNeedsName = 1;
    }
    applyLoadResets(t);
}

void SaveGameState(Table& t) {
    // While the game needs a name a plain save writes nothing and StateModified stays as it was.
    if (t.pv.SaveNeedsName) return;
    BusyCursor busy(*t.ui.form);
    // A failed write leaves StateModified set, so the game still counts as changed.
    if (WriteStateFile(t, t.pv.StateFileName, kProgramSignatureName)) t.pv.StateModified = 0;
}

bool SaveGameStateAs(Table& t, const std::string& fileName) {
    PokerVar& pv = t.pv;
    // The game takes the new name only once it is saved under it: after a
    // failed write, Save and the question on quitting still mean the file
    // the game came from.
    const std::string earlierName = pv.StateFileName;
    const flag earlierNeedsName = pv.SaveNeedsName;
    pv.StateFileName = fileName;
    pv.SaveNeedsName = 0;
    bool saved = false;
    {
        BusyCursor busy(*t.ui.form);
        saved = WriteStateFile(t, pv.StateFileName, kProgramSignatureName);
    }
    if (saved) {
        pv.StateModified = 0;
    } else {
        pv.StateFileName = earlierName;
        pv.SaveNeedsName = earlierNeedsName;
    }
    return saved;
}

void DefaultGameState(Table& t) {
    PokerVar& pv = t.pv;
    pv.StateFileName = "DuRiRarivo.pkr";
    // Every seat is put in play before SetDefaults, which leaves Playing as it is.
    pv.Playing.fill(1);
    SetDefaults(t);
    PickDealer(pv);
    pv.StateModified = 0;
    pv.WindowPos.fill(TWindowPos{});
}

bool OpenGameState(Table& t, const std::string& fileName) {
    PokerVar& pv = t.pv;
    {
        BusyCursor busy(*t.ui.form);
        // A failed read returns false before the table is cleared or the new name taken.
        if (!ReadStateFile(t, fileName, kProgramSignatureName)) return false;
    }
    // Nothing of the game before stays on the table: its last hand is not
    // the opened game's.
    ClearLastHand(t);
    pv.StateFileName = fileName;
    pv.SaveNeedsName = 0;
    pv.StateModified = 0;
    // Names are always shown after an open; ToggleNames also refreshes the info lists.
    if (!pv.ShowNames) ToggleNames(t);
    applyLoadResets(t);
    NewDeck(t);
    ShuffleDeck(t);
    t.ui.form->ClearHintSection();
    t.ui.screen->RefreshTable();
    t.ui.screen->ShowHandNo();
    pv.LastReplayHand = pv.TotalHands;
    return true;
}

bool HandDealt(Table& t) {
    // The mark moves to TotalHands at each load and open, so until a hand has been dealt since
    // then there is no last hand to act on.
    if (t.pv.TotalHands <= t.pv.LastReplayHand) {
        t.ui.messages->ShowError("Deal first!");
        return false;
    }
    return true;
}

void ReportAutoDealsDone(Table& t) {
    t.ui.messages->ShowNotice(std::to_string(t.pv.NumberToAutodeal) + " AutoDeals completed.");
}

namespace {

bool extendedDealsCounted(const PokerVar& pv) { return pv.ExtTally && pv.ExtTally->Deals > 0; }

}  // namespace

void ToggleKeepExtended(Table& t) {
    PokerVar& pv = t.pv;
    // Turning extended reports off turns hole details off too, and turning hole details on below
    // turns extended reports on; confirmation is asked only once extended deals have been counted.
    if (!pv.KeepExtended) {
        pv.KeepExtended = 1;
        return;
    }
    if (extendedDealsCounted(pv) &&
        AskYesNo(*t.ui.messages, "Do NOT save Extended Reports--sure?") != 'Y')
        return;
    pv.KeepExtended = 0;
    pv.KeepHole = 0;
}

void ToggleKeepHoleDetails(Table& t) {
    PokerVar& pv = t.pv;
    if (!pv.KeepHole) {
        pv.KeepHole = 1;
        pv.KeepExtended = 1;
        return;
    }
    if (extendedDealsCounted(pv) &&
        AskYesNo(*t.ui.messages, "Do NOT save Hole-card details--sure?") != 'Y')
        return;
    pv.KeepHole = 0;
}

void ToggleNames(Table& t) {
    t.pv.ShowNames = t.pv.ShowNames ? 0 : 1;
    t.ui.form->RefreshInfoLists();
}

void NewDeckCmd(Table& t) {
    PokerVar& pv = t.pv;
    NewDeck(t);
    ShuffleDeck(t);
    t.ui.screen->TimedMessage("New deck in play!", pv.DelayForMessages);
    // A NewDealerSeat outside 1 to kSeats leaves the dealer alone; seat 3 sets Dealer to 2.
    t.ui.screen->HideDealerButton();
    // The button moves on at the next hand start, so it lands on NewDealerSeat.
    if (pv.NewDeckNewDealer && pv.NewDealerSeat >= 1 && pv.NewDealerSeat <= kSeats)
        pv.Dealer = static_cast<seat_t>(pv.NewDealerSeat - 1);
}

void ReplayLastDeal(Table& t) {
    PokerVar& pv = t.pv;
    // The rig record and the four buck and rigging settings are saved here and restored after the
    // hand, so the replay leaves its rigging behind.
    const TRigRecord rig = pv.RigRecord;
    const seat_t permanentBuck = pv.PermanentBuck;
    const flag stopTheBuck = pv.StopTheBuck;
    const flag riggedGame = pv.RiggedGame;
    const flag riggedKindsOn = pv.RiggedKindsOn;

    // The button is pinned at the current dealer for the replayed hand.
    pv.PermanentBuck = pv.Dealer;
    pv.StopTheBuck = 1;
    pv.RiggedGame = 1;
    pv.RiggedKindsOn = 0;
    // The last deal goes into the rig record first, so LoadRiggedCards loads that deal.
    StoreDealInRig(pv);
    LoadRiggedCards(pv);
    NewDeck(t);
    ShuffleDeck(t);

    PlayHand(t);

    pv.RigRecord = rig;
    pv.PermanentBuck = permanentBuck;
    pv.StopTheBuck = stopTheBuck;
    pv.RiggedGame = riggedGame;
    pv.RiggedKindsOn = riggedKindsOn;
    // The hand showed the replay's own rigging; the table now says what
    // rigging is in force.
    if (pv.ShowTable) t.ui.screen->ShowRigIndicator();
}

void ToggleAutoDealView(Table& t) {
    PokerVar& pv = t.pv;
    // Speedy AutoDeal clears the table; the table stays shown unless speedy mode is on and no live
    // player is seated.
    pv.SpeedyAutodeal = pv.SpeedyAutodeal ? 0 : 1;
    if (pv.SpeedyAutodeal) {
        ResetTableForHand(t);
        t.ui.screen->ClearStatus();
        t.ui.screen->HideDealerButton();
    }
    pv.ShowTable = (pv.SpeedyAutodeal && CountLivePlayers(pv, pv.Playing) == 0) ? 0 : 1;
}

void ExposeHands(Table& t) {
    ITableScreen& screen = *t.ui.screen;
    screen.PlaceTableCards();
    screen.ShowHands(1);
    screen.ShowHandNo();
    screen.ShowPot();
    screen.ShowBoardFaceUp();
    UpdateHandLabels(t.pv);
    screen.ShowWinners();
    screen.ShowResult();
}

// Only the pot panel and the deal window are pulled back: a Top above the screen height minus 4,
// or a Left above the width minus 4, is reset to a fixed fallback, and the bet pads pass
// unchanged.
TWindowPos PlacedWindowPos(int window, const TWindowPos& saved, int screenWidth, int screenHeight) {
    TWindowPos p = saved;
    if (window == kWinPotPanel) {
        if (p.Top > screenHeight - 4) p.Top = 173;
        if (p.Left > screenWidth - 4) p.Left = 9;
    } else if (window == kWinDealWindow) {
        if (p.Left > screenWidth - 4) p.Left = 350;
        if (p.Top > screenHeight - 4) p.Top = 475;
    }
    return p;
}
