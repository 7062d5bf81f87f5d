// Topics 1, 41, 100 and 165: the pauses of a hand and AutoDeal's paces.
//
// The pauses are counted, not timed: the engine plays the hands through a
// recording user interface whose card hook does what the table screen's
// does (poll for Enter, then pace the card), whose pauses and timed table
// messages add up their milliseconds, and whose bet pad answers as a user
// would. The AutoDeal command, the question about a live player and the
// paces of the drawn and hidden table run in the program's own windows.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/deck.h"
#include "engine/seats.h"
#include "game/defaults.h"
#include "game/driver.h"
#include "game/startup.h"
#include "help_figures.h"
#include "players/decide.h"
#include "support.h"
#include "tests/support/fake_ui.h"

#ifdef HELP_FIGURES_UI
#include <QApplication>
#include <QTimer>

#include "ui/betpads.h"
#include "ui/pokerform.h"
#include "ui/program.h"
#include "ui/screenlogic.h"
#include "ui/smallwindows.h"
#endif

namespace {

// Observe and YourTurnDone read this seat's actions to tell whether "your turn" has come, and Play
// builds the deal string from its two hole cards.
constexpr int kYou = 8;  // the live seat of the default table
// PacedTable and ProgramTable both start their SteppingClock from this value and step. Two tables
// built from the same Setup therefore start alike, which CompareEnter relies on when it plays the
// same hands on two tables.
constexpr std::uint32_t kClockStart = 45'296'789;
constexpr std::uint32_t kClockStep = 17;
// This is the number of hands in each scenario. The printed headings say "2,000 hands", so their
// text must change with it.
constexpr int kHands = 2000;

// Pause assigns Board, HoleFaceUp or HoleFaceDown from the seat of the card being paced, and Wait
// to any pause outside the card hook. TimedMessage records Message for timed table messages.
enum class Source { HoleFaceUp, HoleFaceDown, Board, Wait, Message };

// Holds one recorded pause. afterYourTurn is what Observe returned when the pause happened, so
// every pause after seat 8's first real action counts as after your turn, even on a later street.
struct PauseRec {
    int ms = 0;
    Source source = Source::Wait;
    bool afterYourTurn = false;
};

// A bet pad that answers like a user who calls every bet, or who checks
// when nothing is owed and folds to a bet (the answer Enter gives).
class AnsweringPad final : public IBetPad {
public:
    // With kCall, ShowModal fills the bet text with the amount seat 8 owes. With kCheckOrFold it
    // always fills "0", which the class comment reads as a check when nothing is owed and a fold
    // to a bet.
    enum Policy { kCall, kCheckOrFold };
    Policy policy = kCall;
    // This must point at the table's PokerVar before ShowModal runs; PacedTable sets it in its
    // constructor.
    PokerVar* pv = nullptr;

    void SetPlayer(int seat) override { seat_ = seat; }
    // The seat comes from the last SetPlayer call, so a call answers with that seat's ToCall.
    void ShowModal() override { text_ = policy == kCall ? MoneyText(pv->ToCall[seat_], 2) : "0"; }
    std::string GetBetStr() override { return text_; }
    // Every answer is returned with the exit kPadDecision; the pad offers no other exit.
    int GetExitChar() override { return kPadDecision; }

private:
    int seat_ = 0;
    std::string text_;
};

// Each character is '0' offset by the rank or the suit. The text is not meant to be read, only
// compared: two deals give equal strings exactly when their ranks and suits match.
std::string CardText(const TCardRec& c) {
    return {static_cast<char>('0' + c.Rank), static_cast<char>('0' + c.Suit)};
}

// Applies Observe's test without noting the first action. CompareEnter uses it to hold an Enter
// back until seat 8 has done more than post a blind.
bool YourTurnDone(const PokerVar& pv) {
    for (int street = 1; street <= 4; ++street) {
        const int a = pv.PlayerRec[kYou][street].Action;
        if (a != kActNone && a != kActBlind) return true;
    }
    return false;
}

// The user interface of the counted hands.
class PacingUi final : public FakeUi {
public:
    // These are the pauses of the current hand. PacedTable::Play clears them before each hand and
    // copies them into the HandRun.
    std::vector<PauseRec> pauses;
    // The table messages shown, by their text up to the first amount or number.
    std::map<std::string, long> messages;
    // Counts WaitContinue calls; only the scenario with a card delay of 10000 prints it.
    int continueWaits = 0;
    // The card hook sets this to the dealt card's seat and back to 0, so Pause can tell a card's
    // pause from a wait.
    int cardSeat = 0;  // the seat of the card being paced; 0 outside the card hook
    // Your first action of the hand, as seen before anything else happened
    // (a check can be followed by a fold on the same street).
    int yourFirstAction = 0;
    // When this is empty, EnterOrLeftClick never reports an Enter. CompareEnter sets it on one
    // table only, to send one Enter a hand.
    std::function<bool()> enterNow;

    void Pause(std::uint16_t ms) override {
        Source source = Source::Wait;
        // With kBoardSeat the pause is a board card's. Any other nonzero seat is a hole card, face
        // up or down depending on pv->FaceUp at that moment.
        if (cardSeat == kBoardSeat)
            source = Source::Board;
        else if (cardSeat != 0)
            source = pv->FaceUp ? Source::HoleFaceUp : Source::HoleFaceDown;
        pauses.push_back({ms, source, Observe()});
    }
    // The table screen shows a timed message for its delay, or in a box
    // from 10000 milliseconds on.
    void TimedMessage(const std::string& text, int millis) override {
        // The key is the text before its first '$', '#' or digit, so messages that differ only in
        // amounts share a count. For example, "Seat 3 wins $40" and "Seat 7 wins $15" both count
        // under "Seat ". A text with none of these characters is kept whole, and one that starts
        // with a digit counts under an empty key.
        ++messages[text.substr(0, text.find_first_of("$#0123456789"))];
        // A message of 10000 ms or more is still counted above but adds no pause, because the
        // table screen shows it in a box.
        if (millis < 10000) pauses.push_back({millis, Source::Message, Observe()});
    }
    void WaitContinue(const std::string&) override { ++continueWaits; }
    bool EnterOrLeftClick() override {
        // The Enter poll also calls Observe, so your first action is caught at the earliest poll
        // after it, before a later action on the same street can replace it.
        Observe();
        return enterNow && enterNow();
    }
    bool EscOrRightClick() override {
        Observe();
        return false;
    }

    // True once you have acted in this hand; notes your first action.
    bool Observe() {
        // Finds the earliest street on which seat 8 did more than post a blind. The first such
        // answer in a hand sticks in yourFirstAction until Play resets it.
        for (int street = 1; street <= 4; ++street) {
            const int a = pv->PlayerRec[kYou][street].Action;
            if (a == kActNone || a == kActBlind) continue;
            if (!yourFirstAction) yourFirstAction = a;
            return true;
        }
        return false;
    }
};

// The default table (ten seats, you in seat 8, the default delays) with
// the settings a scenario changes.
struct Setup {
    // Designated initializers such as {.autoDeal = true, .drawn = false} must name these fields in
    // declaration order, so reordering the fields breaks the scenario setups below.
    bool autoDeal = false;
    bool drawn = true;
    bool youPlay = true;
    // The headings quote these defaults ("bet 200, card 100, payoffs 0"), so changing a default
    // changes what those headings must say.
    std::uint16_t betDelay = 200;
    std::uint16_t cardDelay = 100;
    std::uint16_t payoffDelay = 0;
    bool allCardsUp = false;
    bool rush = true;
    bool marker = true;
    AnsweringPad::Policy policy = AnsweringPad::kCall;
};

// What one hand paused, and who dealt it to whom.
struct HandRun {
    std::vector<PauseRec> pauses;
    int dealer = 0;
    // This stays 0 when seat 8 took no action beyond a blind, for example when every seat is on
    // AutoPlay and never reaches the pad.
    int yourAction = 0;  // your first action
    // Counts the pots numbered 1 to at most 9 that hold more than zero cents after the hand.
    int potsPaid = 0;
    std::string deal;  // dealer, your cards and the board, to compare runs
    // Adds up the milliseconds of the pauses that the filter accepts; Before, After and Any are
    // the filters used.
    int total(bool (*which)(const PauseRec&)) const {
        int sum = 0;
        for (const PauseRec& p : pauses)
            if (which(p)) sum += p.ms;
        return sum;
    }
};

bool Before(const PauseRec& p) { return !p.afterYourTurn; }
bool After(const PauseRec& p) { return p.afterYourTurn; }
bool Any(const PauseRec&) { return true; }

class PacedTable {
public:
    // The members are built in declaration order: ui_, pad_, clock_, table_. table_ comes last, so
    // Ui() can already take ui_'s interface and pad_'s address when Table is constructed.
    explicit PacedTable(const Setup& s) : clock_(kClockStart, kClockStep), table_(clock_, Ui()) {
        // These pointers can only be set once table_ exists, which is why they are set in the
        // body.
        ui_.pv = &table_.pv;
        pad_.pv = &table_.pv;
        pad_.policy = s.policy;
        // cardSeat is set before the Enter poll and the card delay, so every pause inside them is
        // counted as this card's. It is reset afterwards so that later pauses count as waits.
        ui_.onCardDealt = [this](int seat, int) {
            // As the table screen's card hook: the Enter poll, then the pause.
            ui_.cardSeat = seat;
            CheckEnterRush(table_);
            // The deal sound plays only when delays are on and the card delay is nonzero.
            if (pv().DelaysOn && pv().DelayForCard != 0) ui_.SoundDealCard();
            CardDealDelay(table_);
            ui_.cardSeat = 0;
        };
        PokerVar& p = pv();
        // Every seat is set to play before SetDefaults, PickDealer and the shuffle. The scenario's
        // Setup values are applied after those steps.
        p.Playing.fill(1);
        SetDefaults(table_);
        PickDealer(p);
        NewDeck(table_);
        ShuffleDeck(table_);
        // With youPlay false, seat 8 is on AutoPlay too, so no pad answers and yourAction stays 0.
        if (!s.youPlay) p.AutoPlay.fill(1);
        p.DelayForBet = s.betDelay;
        p.DelayForCard = s.cardDelay;
        p.DelayForPayoffs = s.payoffDelay;
        p.PlayWithAllCardsUp = s.allCardsUp;
        p.RushThruPlay = s.rush;
        p.MarkerOkay = s.marker;
        p.AutoDealRunning = s.autoDeal;
        p.ShowTable = s.drawn;
    }

    PokerVar& pv() { return table_.pv; }
    Table& table() { return table_; }
    PacingUi& ui() { return ui_; }

    // One hand, as the AutoDeal window's idle pass or a Deal plays it.
    HandRun Play() {
        ui_.pauses.clear();
        ui_.yourFirstAction = 0;
        PokerVar& p = pv();
        // When AutoDeal is running and RemoveBrokePlayers returns false, no hand is played and an
        // empty HandRun is returned: dealer 0, no pauses.
        if (p.AutoDealRunning && !RemoveBrokePlayers(table_)) return {};
        PlayHand(table_);
        ui_.Observe();  // a fold that ended the hand
        ui_.log.clear();
        HandRun run;
        run.pauses = ui_.pauses;
        run.dealer = p.Dealer;
        run.yourAction = ui_.yourFirstAction;
        // Pots are only looked at up to number 9, even if PotCount is larger.
        for (int n = 1; n <= p.PotCount && n <= 9; ++n)
            if (p.Pots[n].Amount.cents() > 0) ++run.potsPaid;
        // The string is the dealer, seat 8's two cards and the whole board. CompareEnter uses it
        // to check that the plain and the pressed table dealt the same hand.
        run.deal = std::to_string(p.Dealer);
        for (int k = 1; k <= 2; ++k) run.deal += CardText(p.SeatCards[kYou][k]);
        for (const TCardRec& c : p.Board) run.deal += CardText(c);
        return run;
    }
    // Up to hands hands; fewer when AutoDeal stops (too few players left).
    std::vector<HandRun> Play(int hands) {
        std::vector<HandRun> runs;
        const bool autoDeal = pv().AutoDealRunning;
        for (int i = 0; i < hands; ++i) {
            HandRun r = Play();
            // The hand during which AutoDeal stopped is dropped, so only hands of a running
            // AutoDeal are returned.
            if (autoDeal && !pv().AutoDealRunning) break;
            runs.push_back(std::move(r));
        }
        return runs;
    }

private:
    TableUi Ui() {
        // Both the no-limit and the limit pad slots point to the same AnsweringPad, so its policy
        // answers in either betting structure.
        TableUi u = ui_.ui();
        u.noLimitPad = u.limitPad = &pad_;
        return u;
    }
    PacingUi ui_;
    AnsweringPad pad_;
    SteppingClock clock_;
    Table table_;
};

// "100 ms x 1,234, 33 ms x 567" for the pauses of one source.
std::string PauseCounts(const std::vector<HandRun>& runs, Source source,
                        const std::function<bool(const HandRun&)>& hand = nullptr) {
    // std::greater sorts the pause lengths longest first. For example, pauses of 100, 100 and 33
    // ms give "100 ms x 2, 33 ms x 1", with the counts passed through Thousands.
    std::map<int, long long, std::greater<int>> counts;
    for (const HandRun& r : runs)
        if (!hand || hand(r))
            for (const PauseRec& p : r.pauses)
                if (p.source == source) ++counts[p.ms];
    // A source with no pauses at all prints as "none" rather than an empty list.
    if (counts.empty()) return "none";
    std::string out;
    for (const auto& [ms, n] : counts)
        out += (out.empty() ? "" : ", ") + std::to_string(ms) + " ms x " + Thousands(n);
    return out;
}

double MeanMs(const std::vector<HandRun>& runs) {
    long long sum = 0;
    for (const HandRun& r : runs) sum += r.total(Any);
    // An empty run list gives 0 instead of dividing by zero.
    return runs.empty() ? 0 : static_cast<double>(sum) / static_cast<double>(runs.size());
}

// Returns the largest total of pauses in any one hand, or 0 when there are no runs.
int MaxMs(const std::vector<HandRun>& runs) {
    int most = 0;
    for (const HandRun& r : runs) most = std::max(most, r.total(Any));
    return most;
}

void CardDelayFigures() {
    ItemHeading(
        "Delay after a card (100 ms): the pauses of the hole and board cards, 2,000 hands each");
    {
        // Each block builds a fresh table, so the scenarios share no deck, banks or dealer
        // rotation.
        PacedTable t({});
        const auto runs = t.Play(kHands);
        // The board's pauses are split by dealer, because they are reported separately for hands
        // you deal and hands a computer player deals.
        auto youDeal = [](const HandRun& r) { return r.dealer == kYou; };
        auto otherDeals = [](const HandRun& r) { return r.dealer != kYou; };
        std::printf("default table, you call every bet:\n");
        std::printf("  your hole cards: %s\n", PauseCounts(runs, Source::HoleFaceUp).c_str());
        std::printf("  the computer players' hole cards (face down): %s\n",
                    PauseCounts(runs, Source::HoleFaceDown).c_str());
        std::printf("  board cards when you deal: %s\n",
                    PauseCounts(runs, Source::Board, youDeal).c_str());
        std::printf("  board cards when a computer player deals: %s\n",
                    PauseCounts(runs, Source::Board, otherDeals).c_str());
    }
    {
        PacedTable t({.allCardsUp = true});
        const auto runs = t.Play(kHands);
        std::printf("\"Play with all cards up\":\n  hole cards: %s\n  board cards: %s\n",
                    PauseCounts(runs, Source::HoleFaceUp).c_str(),
                    PauseCounts(runs, Source::Board).c_str());
    }
    {
        PacedTable t({.youPlay = false});
        const auto runs = t.Play(kHands);
        std::printf(
            "ten computer players dealt by hand (not AutoDeal):\n  hole cards: %s\n  board cards: "
            "%s\n",
            PauseCounts(runs, Source::HoleFaceDown).c_str(),
            PauseCounts(runs, Source::Board).c_str());
    }
    {
        PacedTable t({.autoDeal = true, .youPlay = false});
        const auto runs = t.Play(kHands);
        std::printf("drawn AutoDeal, ten computer players:\n  hole cards: %s, face down: %s\n",
                    PauseCounts(runs, Source::HoleFaceUp).c_str(),
                    PauseCounts(runs, Source::HoleFaceDown).c_str());
        std::printf("  board cards: %s\n", PauseCounts(runs, Source::Board).c_str());
    }
    {
        PacedTable t({.autoDeal = true, .drawn = false, .youPlay = false});
        const auto runs = t.Play(kHands);
        std::printf("hidden (speedy) AutoDeal: hole cards %s, board cards %s\n",
                    PauseCounts(runs, Source::HoleFaceUp).c_str(),
                    PauseCounts(runs, Source::Board).c_str());
    }
    {
        PacedTable t({.cardDelay = 10000});
        // This scenario plays only 200 hands, with a card delay of 10000 ms.
        const auto runs = t.Play(200);
        std::printf(
            "card delay 10000, default table, 200 hands: your hole cards %s; face down %s; board "
            "cards %s; Continue windows %d\n",
            PauseCounts(runs, Source::HoleFaceUp).c_str(),
            PauseCounts(runs, Source::HoleFaceDown).c_str(),
            PauseCounts(runs, Source::Board).c_str(), t.ui().continueWaits);
    }
}

// A game saved with a message delay of 0, opened again.
void MessageDelayFigures() {
    ItemHeading("Delay for table messages 0, saved and opened again");
    // A defaults table with a message delay of 0 is saved to the temporary directory. It is opened
    // into a second table that also got SetDefaults, so the printed delay is whatever the file
    // brought back.
    FakeTable ft;
    SetDefaults(ft.table);
    ft.pv().DelayForMessages = 0;
    const std::string file =
        (std::filesystem::temp_directory_path() / "help_figures_delay.pkr").string();
    SaveGameStateAs(ft.table, file);
    FakeTable other;
    SetDefaults(other.table);
    const bool opened = OpenGameState(other.table, file);
    std::printf("saved %d; opened: %s, Delay for table messages %d\n", 0, opened ? "yes" : "no",
                other.pv().DelayForMessages);
    // The file is deleted after the check, whether or not it opened.
    std::remove(file.c_str());
}

// The same hands twice, the second time with an Enter; hands compared by
// what your turn was.
struct EnterComparison {
    int hands = 0;
    int sameDeals = 0;
    int sameAfter = 0;
    long long before = 0, beforeWithout = 0, after = 0, afterWithout = 0;
    // Stays -1 until a counted hand paused after your turn on the plain table; PrintEnter prints
    // the example only when it is positive.
    int example = -1;  // hand number, from 1
    int exampleAfter = 0, exampleAfterWithout = 0;
};

// Plays each hand on two identical tables, with and without one Enter. A hand is counted only when
// your first action on both tables is yourAction.
EnterComparison CompareEnter(const Setup& s, bool enterAfterYourTurn, int yourAction) {
    PacedTable plain(s), pressed(s);
    bool sent = false;
    pressed.ui().enterNow = [&] {
        // Allows at most one Enter a hand, because sent is reset only at the start of each hand.
        // With enterAfterYourTurn, the Enter is also held back until seat 8 has acted.
        if (sent || (enterAfterYourTurn && !YourTurnDone(pressed.pv()))) return false;
        sent = true;
        return true;
    };
    EnterComparison c;
    for (int i = 1; i <= kHands; ++i) {
        sent = false;
        // Every hand from the same banks: the players weigh their bank's
        // swings, and the hands before differ with and without the Enter.
        for (int seat : AllSeats())
            plain.pv().Stakes[seat] = pressed.pv().Stakes[seat] = Money(2000);
        // The plain hand is played first, then the pressed one, each on its own table and with its
        // own clock.
        const HandRun a = plain.Play();
        const HandRun b = pressed.Play();
        // Hands whose first action differs from yourAction on either table are skipped, so the
        // totals compare like with like.
        if (b.yourAction != yourAction || a.yourAction != yourAction) continue;
        ++c.hands;
        c.sameDeals += a.deal == b.deal;
        c.before += b.total(Before);
        c.beforeWithout += a.total(Before);
        c.after += b.total(After);
        c.afterWithout += a.total(After);
        // Counts the hands in which the Enter changed nothing after your turn.
        c.sameAfter += b.total(After) == a.total(After);
        if (c.example < 0 && a.total(After) > 0) {
            c.example = i;
            c.exampleAfter = b.total(After);
            c.exampleAfterWithout = a.total(After);
        }
    }
    return c;
}

void PrintEnter(const char* what, const EnterComparison& c) {
    std::printf("%s: %s hands (same deals in %s)\n", what, Thousands(c.hands).c_str(),
                Thousands(c.sameDeals).c_str());
    std::printf("  pauses before your turn: %s ms with the Enter, %s ms without\n",
                Thousands(c.before).c_str(), Thousands(c.beforeWithout).c_str());
    std::printf(
        "  pauses after your turn: %s ms with the Enter, %s ms without; equal in %s hands\n",
        Thousands(c.after).c_str(), Thousands(c.afterWithout).c_str(),
        Thousands(c.sameAfter).c_str());
    if (c.example > 0)
        std::printf("  e.g. hand %d: %s ms after your turn with the Enter, %s ms without\n",
                    c.example, Thousands(c.exampleAfter).c_str(),
                    Thousands(c.exampleAfterWithout).c_str());
}

void EnterFigures() {
    ItemHeading(
        "Enter during a hand: the same 2,000 hands with and without an Enter; the Enter answers "
        "your turn (a check, or a fold to a bet), the pad calls or checks");
    // The call setup answers every bet. Its Enter at the first card acts as a check, so the hands
    // counted are those whose first action is a check.
    const Setup call{.policy = AnsweringPad::kCall};
    PrintEnter("Enter at the first card, your turn a check", CompareEnter(call, false, kActCheck));
    const Setup checkFold{.policy = AnsweringPad::kCheckOrFold};
    PrintEnter("Enter at the first card, your turn a fold (the pad folds too)",
               CompareEnter(checkFold, false, kActFold));
    // This copies the call setup and changes only the bet delay, so it differs from the first
    // comparison in that one setting.
    Setup noBetDelay = call;
    noBetDelay.betDelay = 0;
    PrintEnter("Delay after a bet 0, card 100, Enter at the first card, your turn a check",
               CompareEnter(noBetDelay, false, kActCheck));
    Setup noRush = call;
    noRush.rush = false;
    PrintEnter("\"Rush through play\" unticked, Enter at the first card, your turn a check",
               CompareEnter(noRush, false, kActCheck));
    PrintEnter(
        "Enter after your turn (a check), at the next card or computer action; it answers your "
        "next turn",
        CompareEnter(call, true, kActCheck));
}

void RushFigures() {
    ItemHeading("Rush through play: the pauses after your fold, 2,000 hands (you check or fold)");
    // Each call plays a fresh table of kHands hands and looks only at the hands whose first action
    // was a fold.
    auto afterFold = [](const Setup& s, const char* what) {
        PacedTable t(s);
        const auto runs = t.Play(kHands);
        int folds = 0, paused = 0;
        long long ms = 0;
        for (const HandRun& r : runs) {
            if (r.yourAction != kActFold) continue;
            ++folds;
            const int after = r.total(After);
            // Counts the folds that were followed by any pause at all, and adds up the
            // milliseconds of those pauses.
            paused += after > 0;
            ms += after;
        }
        std::printf("%s: %s folds, pauses after the fold in %s of them, %s ms in all\n", what,
                    Thousands(folds).c_str(), Thousands(paused).c_str(), Thousands(ms).c_str());
        std::printf("  board cards after the fold: %s\n",
                    PauseCounts(runs, Source::Board, [](const HandRun& r) {
                        return r.yourAction == kActFold;
                    }).c_str());
    };
    afterFold({.policy = AnsweringPad::kCheckOrFold}, "default delays (bet 200, card 100)");
    afterFold({.betDelay = 0, .policy = AnsweringPad::kCheckOrFold},
              "Delay after a bet 0, card 100");
    afterFold({.rush = false, .policy = AnsweringPad::kCheckOrFold},
              "\"Rush through play\" unticked, default delays");
    afterFold({.autoDeal = true, .policy = AnsweringPad::kCheckOrFold},
              "drawn AutoDeal with you at the table, default delays");
}

// The pauses of AutoDeal hands, ten computer players.
struct AutoDealPauses {
    double meanMs = 0;
    int maxMs = 0;
    std::map<std::string, long> messages;
};

// Setup is taken by value, so the caller's setup is unchanged when AutoDeal and computer play are
// forced on.
AutoDealPauses AutoDealPausesOf(Setup s) {
    s.autoDeal = true;
    s.youPlay = false;
    PacedTable t(s);
    const auto runs = t.Play(kHands);
    return {MeanMs(runs), MaxMs(runs), t.ui().messages};
}

// The pauses of Delay after a bet in hidden AutoDeal hands, held against the
// computer players' decisions of each hand.
void ActionPauseFigures() {
    ItemHeading(
        "Delay after a bet (200 ms) in hidden AutoDeal, ten computer players, 2,000 hands: its "
        "pauses against the decisions");
    // Runs three kinds of table: 0 is the default table, 1 has live blinds of 5 and 10, and 2
    // plays for money with "Marker okay" off.
    for (int kind = 0; kind < 3; ++kind) {
        const bool blinds = kind == 1, money = kind == 2;
        PacedTable t({.autoDeal = true, .drawn = false, .youPlay = false, .marker = !money});
        if (blinds) {
            t.pv().BlindsOn = 1;
            t.pv().LiveBlinds = 1;
            t.pv().BetLimits.Blind1 = Money(5);
            t.pv().BetLimits.Blind2 = Money(10);
        }
        long decisions = 0, handDecisions = 0;
        // Every decision goes through ComputerDecide as usual, but is counted both in total and
        // per hand. The amount it returns is dropped.
        t.table().DecisionSource = [&](Table& tt) {
            ++decisions;
            ++handDecisions;
            Money amount;
            return ComputerDecide(tt, amount);
        };
        long pauses = 0, fewer = 0, hands = 0;
        for (int i = 0; i < kHands; ++i) {
            handDecisions = 0;
            const HandRun r = t.Play();
            // Stops, without counting that hand, once AutoDeal has stopped.
            if (!t.pv().AutoDealRunning) break;
            ++hands;
            long handPauses = 0;
            for (const PauseRec& p : r.pauses)
                handPauses += p.source == Source::Wait && p.ms == 200;
            pauses += handPauses;
            // Counts a hand when it had fewer 200 ms waits than decisions.
            fewer += handPauses < handDecisions;
        }
        std::printf(
            "%s: %s hands, %s decisions, %s pauses of 200 ms (%s beside the decisions); hands with "
            "fewer pauses than decisions %ld\n",
            blinds  ? "blinds 5 and 10, live"
            : money ? "money play (\"Marker okay\" off: all-ins and their run-out cards)"
                    : "no blinds (the default table)",
            Thousands(hands).c_str(), Thousands(decisions).c_str(), Thousands(pauses).c_str(),
            Thousands(pauses - decisions).c_str(), fewer);
    }
}

void AutoDealPauseFigures(AutoDealPauses& hidden, AutoDealPauses& drawn) {
    ItemHeading("AutoDeal's pauses, ten computer players, 2,000 hands each (counted, not timed)");
    hidden = AutoDealPausesOf({.drawn = false});
    drawn = AutoDealPausesOf({});
    std::printf(
        "default delays (bet 200, card 100, payoffs 0), hidden: %.0f ms a hand (at most %s)\n",
        hidden.meanMs, Thousands(hidden.maxMs).c_str());
    // 60000 divided by the mean gives hands a minute, and 10000 hands times the mean, divided by
    // 3.6e6 ms an hour, gives hours. For example, a mean of 3000 ms gives 20 hands a minute and
    // 8.3 hours.
    std::printf("  = %.1f hands a minute from the pauses alone; 10000 hands %.1f hours\n",
                60000.0 / hidden.meanMs, 10000 * hidden.meanMs / 3.6e6);
    std::printf("default delays, drawn: %.0f ms a hand (at most %s)\n", drawn.meanMs,
                Thousands(drawn.maxMs).c_str());
    std::printf("  = %.1f hands a minute from the pauses alone\n", 60000.0 / drawn.meanMs);
    const AutoDealPauses zeroHidden = AutoDealPausesOf({.drawn = false, .betDelay = 0});
    const AutoDealPauses zeroDrawn = AutoDealPausesOf({.betDelay = 0});
    std::printf("bet and payoff delays 0, card 100: hidden %.0f ms a hand, drawn %.0f ms a hand\n",
                zeroHidden.meanMs, zeroDrawn.meanMs);
    // Sets both the bet and card delays to 0, so in this drawn money table every pause left is a
    // table message or a payoff.
    const AutoDealPauses money = AutoDealPausesOf({.betDelay = 0, .cardDelay = 0, .marker = false});
    std::printf(
        "money play (\"Marker okay\" off), every delay 0, drawn: %.0f ms a hand of table messages "
        "(Delay for table messages 1500)\n",
        money.meanMs);
    for (const auto& [text, n] : money.messages)
        std::printf("  \"%s...\" %s times\n", text.c_str(), Thousands(n).c_str());
    const AutoDealPauses moneyHidden =
        AutoDealPausesOf({.drawn = false, .betDelay = 0, .cardDelay = 0, .marker = false});
    std::printf("  the same hidden: %.0f ms a hand\n", moneyHidden.meanMs);

    // Payoff pauses: one per pot paid, only in hands that pay two or more.
    Setup payoffs{.autoDeal = true,
                  .drawn = false,
                  .youPlay = false,
                  .betDelay = 0,
                  .cardDelay = 0,
                  .payoffDelay = 300,
                  .marker = false};
    PacedTable t(payoffs);
    const auto runs = t.Play(kHands);
    int multi = 0, multiPauses = 0, otherPauses = 0;
    for (const HandRun& r : runs) {
        int n = 0;
        // Pauses of exactly 300 ms are counted as payoff pauses; bet and card delays are 0 in this
        // setup.
        for (const PauseRec& p : r.pauses) n += p.ms == 300;
        if (r.potsPaid > 1) {
            ++multi;
            // A hand that paid two or more pots counts only if it had exactly one 300 ms pause per
            // pot.
            multiPauses += n == r.potsPaid;
        } else {
            // In hands that paid one pot or none, every 300 ms pause is added to this total.
            otherPauses += n;
        }
    }
    std::printf(
        "Delay for payoffs 300, money play, hidden: %s of %s hands paid two or more pots; a pause "
        "after every pot in %s of them; pauses in the other hands: %d\n",
        Thousands(multi).c_str(), Thousands(kHands).c_str(), Thousands(multiPauses).c_str(),
        otherPauses);
}

#ifdef HELP_FIGURES_UI

// The program at the default table (you in seat 8), its message boxes
// noted and answered Yes, every bet pad answered with a call.
class ProgramTable {
public:
    ProgramTable() : clock_(kClockStart, kClockStep), program_(QSize(1024, 768), &clock_) {
        // Every message box is recorded by its text and answered Yes, so no box blocks the run.
        program_.messages().answerer = [this](const BoxContents& box) {
            boxes.push_back(box.text);
            return kIdYes;
        };
        Table& t = program_.table();
        t.pv.Playing.fill(1);
        SetDefaults(t);
        PickDealer(t.pv);
        NewDeck(t);
        ShuffleDeck(t);
        program_.tableScreen().RefreshTable();
        program_.tableScreen().InitPadPositions();
        QApplication::processEvents();
        // A zero-interval timer calls Tick on every pass of the event loop, including the loops
        // run while AutoDeal1Click is working.
        driver_.setInterval(0);
        QObject::connect(&driver_, &QTimer::timeout, [this] { Tick(); });
        driver_.start();
    }

    PokerVar& pv() { return program_.table().pv; }
    std::vector<std::string> boxes;
    int pads = 0, padsOfYourSeat = 0, padsWithTableDrawn = 0;
    int ticksRunning = 0, ticksHidden = 0;

    // F8, as the user presses it; the seconds it took.
    double AutoDeal() {
        // Returns the wall-clock seconds from the click until AutoDeal1Click returns, measured on
        // a steady clock.
        const auto start = std::chrono::steady_clock::now();
        program_.form().AutoDeal1Click();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    void Tick() {
        // busy_ keeps a tick that arrives while CheckCall is still running from starting another
        // answer.
        if (busy_) return;
        busy_ = true;
        if (pv().AutoDealRunning) {
            ++ticksRunning;
            // These counts are sampled only on ticks while AutoDeal runs; HiddenDuring turns them
            // into never, sometimes or always.
            ticksHidden += !pv().ShowTable;
        }
        ProgramWindows& w = program_.windows();
        // YourBet is looked at before YourLimitBet, and at most one visible pad is answered per
        // tick.
        for (BetPadBase* pad :
             {static_cast<BetPadBase*>(w.YourBet), static_cast<BetPadBase*>(w.YourLimitBet)}) {
            if (!pad->isVisible()) continue;
            ++pads;
            padsOfYourSeat += pad->seat() == kYou;
            padsWithTableDrawn += pv().ShowTable != 0;
            pad->CheckCall();
            break;
        }
        busy_ = false;
    }
    SteppingClock clock_;
    Program program_;
    QTimer driver_;
    bool busy_ = false;
};

// What a folded seat's information list says, by the street it folded on.
void FoldedFigures() {
    ItemHeading(
        "A folded seat's list, by the street it folded on (2,000 hands, ten computer players)");
    // With every seat on AutoPlay, each seat not in the hand at the end is looked at.
    PacedTable t({.youPlay = false});
    std::map<std::string, long> seen;
    for (int i = 0; i < kHands; ++i) {
        t.Play();
        PokerVar& p = t.pv();
        for (int s : AllSeats()) {
            if (p.InHand[s]) continue;
            // Street stays 0 when no fold is recorded on streets 1 to 4 for a seat that is out of
            // the hand.
            int street = 0;
            for (int k = 1; k <= 4 && !street; ++k)
                if (p.PlayerRec[s][k].Action == kActFold) street = k;
            // SkipActionText is cleared before each FoldedText call, so every seat's text is
            // produced under the same setting.
            p.SkipActionText = 0;
            // The key starts with the street number, so the printout comes sorted by street and
            // then by text.
            ++seen[std::to_string(street) + ": \"" + FoldedText(p, s) + "\""];
        }
    }
    for (const auto& [text, n] : seen)
        std::printf("  folded on street %s, %s seats\n", text.c_str(), Thousands(n).c_str());
}

// Whether the table was hidden at the driver's looks during the run (their
// number follows the machine's timing; the answer does not).
std::string HiddenDuring(const ProgramTable& p) {
    // With no ticks while AutoDeal ran, there is nothing to judge, and that is reported instead of
    // "never".
    if (p.ticksRunning == 0) return "not looked at";
    if (p.ticksHidden == 0) return "never";
    return p.ticksHidden == p.ticksRunning ? "always" : "sometimes";
}

std::string Joined(const std::vector<std::string>& texts) {
    std::string out;
    // Each text is quoted and the texts are joined with "; ". With no texts the result is "none".
    for (const std::string& s : texts) out += (out.empty() ? "\"" : "; \"") + s + "\"";
    return out.empty() ? "none" : out;
}

void NumberToAutoDealFigures() {
    ItemHeading(
        "Number to AutoDeal and \"Clear all reports first\" (F8 in the program, ten computer players)");
    // When dealtBefore is nonzero, that many hands are dealt first. The boxes are then cleared, so
    // only the second F8's messages are printed.
    auto run = [](int dealtBefore, int number, bool clearFirst) {
        ProgramTable p;
        p.pv().AutoPlay.fill(1);
        p.pv().SpeedyAutodeal = 1;
        p.pv().DelayForBet = p.pv().DelayForCard = 0;
        if (dealtBefore) {
            p.pv().NumberToAutodeal = dealtBefore;
            p.AutoDeal();
        }
        p.boxes.clear();
        p.pv().NumberToAutodeal = number;
        p.pv().ClearReportsFirst = clearFirst;
        // The hand count is read after the first run, so the printout shows where the second run
        // started.
        const int before = p.pv().TotalHands;
        p.AutoDeal();
        std::printf(
            "%s dealt, Number %s, Clear all reports first %s: hand number %s -> %s; messages %s\n",
            Thousands(before).c_str(), Thousands(number).c_str(),
            clearFirst ? "ticked" : "unticked", Thousands(before).c_str(),
            Thousands(p.pv().TotalHands).c_str(), Joined(p.boxes).c_str());
    };
    run(2500, 10000, false);
    run(2500, 1000, false);
    run(2500, 1000, true);
    run(2500, 0, true);
    run(0, 0, false);
}

void LivePlayerFigures() {
    ItemHeading(
        "F8 with you at the table (seat 8), \"Speedy AutoDeal\" ticked, every delay 0, 20 hands");
    {
        ProgramTable p;
        p.pv().SpeedyAutodeal = 1;
        p.pv().DelayForBet = p.pv().DelayForCard = 0;
        p.pv().NumberToAutodeal = 20;
        p.AutoDeal();
        std::printf(
            "as set (AutoPlay unticked for seat 8): messages %s\n  hands %d; your pad came up %d "
            "times (seat 8: %d), the table drawn at %d of them; the table hidden during the run: "
            "%s\n",
            Joined(p.boxes).c_str(), p.pv().TotalHands, p.pads, p.padsOfYourSeat,
            p.padsWithTableDrawn, HiddenDuring(p).c_str());
    }
    {
        ProgramTable p;
        p.pv().SpeedyAutodeal = 1;
        p.pv().DelayForBet = p.pv().DelayForCard = 0;
        p.pv().NumberToAutodeal = 20;
        p.pv().AutoPlay[kYou] = 1;
        p.AutoDeal();
        std::printf(
            "AutoPlay ticked for seat 8: messages %s\n  hands %d; pads %d; the table hidden during "
            "the run: %s\n",
            Joined(p.boxes).c_str(), p.pv().TotalHands, p.pads, HiddenDuring(p).c_str());
    }
}

// Hands a second of F8 in the program, ten computer players, every delay 0.
double WindowPace(bool speedy, int hands, double& seconds) {
    ProgramTable p;
    p.pv().AutoPlay.fill(1);
    p.pv().SpeedyAutodeal = speedy;
    p.pv().DelayForBet = p.pv().DelayForCard = p.pv().DelayForPayoffs = 0;
    p.pv().NumberToAutodeal = hands;
    seconds = p.AutoDeal();
    // Hands actually dealt divided by wall time. For example, 300 hands in 2.0 s gives 150 hands a
    // second.
    return p.pv().TotalHands / seconds;
}

void WindowPaceFigures(const AutoDealPauses& hidden, const AutoDealPauses& drawn) {
    ItemHeading("AutoDeal's paces in the program's window (timed on this machine; they vary)");
    double hiddenSeconds = 0, drawnSeconds = 0;
    // The hidden run uses far more hands than the drawn one, presumably so both timings last long
    // enough to measure.
    const int hiddenHands = 50000, drawnHands = 300;
    const double hiddenPace = WindowPace(true, hiddenHands, hiddenSeconds);
    const double drawnPace = WindowPace(false, drawnHands, drawnSeconds);
    std::printf("every delay 0, hidden (speedy): %s hands in %.2f s = %s hands a second\n",
                Thousands(hiddenHands).c_str(), hiddenSeconds,
                Thousands(static_cast<long long>(hiddenPace)).c_str());
    std::printf("every delay 0, drawn: %d hands in %.2f s = %.0f hands a second (%.1f ms a hand)\n",
                drawnHands, drawnSeconds, drawnPace, 1000 / drawnPace);
    std::printf("  hidden / drawn = %s times\n",
                Thousands(static_cast<long long>(hiddenPace / drawnPace)).c_str());
    // The counted pauses plus the timed play of one hand. For example, a mean of 3000 ms at 150
    // hands a second gives 3006.7 ms, just under 20 hands a minute.
    const double hiddenMs = hidden.meanMs + 1000 / hiddenPace;
    const double drawnMs = drawn.meanMs + 1000 / drawnPace;
    std::printf(
        "default delays: hidden %.1f hands a minute, drawn %.1f (pauses + play and drawing)\n",
        60000 / hiddenMs, 60000 / drawnMs);
    std::printf("  10000 hands: hidden %.1f hours, drawn %.1f hours\n", 10000 * hiddenMs / 3.6e6,
                10000 * drawnMs / 3.6e6);
}

#endif

}  // namespace

// Sections are printed under their help topics, so the topic 165 heading appears twice.
// AutoDealPauseFigures must run before WindowPaceFigures, because it fills the hidden and drawn
// pauses that the window paces add to.
void PrintPacingFigures() {
    TopicHeading("165 Action Control");
    CardDelayFigures();
    TopicHeading("1 The table");
#ifdef HELP_FIGURES_UI
    FoldedFigures();
#endif
    EnterFigures();
    TopicHeading("165 Action Control");
    RushFigures();
    MessageDelayFigures();
    TopicHeading("100 AutoDeal Settings");
    AutoDealPauses hidden, drawn;
    AutoDealPauseFigures(hidden, drawn);
    ActionPauseFigures();
#ifdef HELP_FIGURES_UI
    std::printf("\n(program windows on the \"%s\" platform)\n", StartProgramWindows());
    NumberToAutoDealFigures();
    LivePlayerFigures();
    WindowPaceFigures(hidden, drawn);
#else
    std::printf("\n(the AutoDeal command and the window paces need the Qt program)\n");
#endif
}
