/*
 * A recording fake of the table screen, messages and form interfaces: every call appends a text
 * entry to log, and calls() picks entries by prefix. Questions and input polls take the front of
 * scripted queues and fall back to a fixed default when empty; the bet pads play their own
 * scripts. ui() hands the fake and its pads to a table as a TableUi. FakeTable builds the fake, a
 * stepping clock and a table in that order, and links the fake to the table's variables so
 * MoveDealerButton moves the real dealer.
 */
#pragma once
// A recording fake of the user interface for engine tests: every call is
// logged as text, questions are answered from scripts, and the pauses only
// record their length. Attach it to a table with FakeUi::table().

#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/seats.h"
#include "engine/table.h"
#include "engine/ui.h"

// One object serves all three interfaces, so one log records them in call order.
class FakeUi : public ITableScreen, public IMessages, public IPokerForm {
public:
    // The table the fake draws for; MoveDealerButton moves its dealer.
    PokerVar* pv = nullptr;
    // Entries are text: a name, then any seat, number or message after a space, e.g. "ShowRole 3".
    std::vector<std::string> log;
    // Scripted answers; an empty script answers No / false.
    std::deque<int> yesNoAnswers;
    // EnterOrLeftClick takes these from the front; an empty queue reads as false.
    std::deque<bool> enterPolls;
    // EscOrRightClick takes these in the same way.
    std::deque<bool> escPolls;
    // Pause lengths in call order, also logged as "Pause n".
    std::vector<int> pauses;
    // Extra behaviour of the dealt-card hook (the real table screen polls
    // for Enter and paces the card).
    std::function<void(int, int)> onCardDealt;

    // The result points into this fake and its pads, so the fake must outlive any table that holds
    // it.
    TableUi ui() {
        TableUi u;
        u.screen = this;
        u.messages = this;
        u.form = this;
        u.noLimitPad = &noLimitPad;
        u.limitPad = &limitPad;
        return u;
    }

    // Log entries that start with prefix.
    std::vector<std::string> calls(const std::string& prefix) const {
        // rfind at 0 is a starts-with test; matches keep log order, so "ShowError" matches
        // "ShowError bad file".
        std::vector<std::string> out;
        for (const auto& e : log)
            if (e.rfind(prefix, 0) == 0) out.push_back(e);
        return out;
    }

    // A scripted bet pad: each ShowModal logs the pad name and seat, then loads the next script
    // entry.
    struct Pad : IBetPad {
        Pad(FakeUi* o, std::string n) : owner(o), name(std::move(n)) {}
        FakeUi* owner;
        std::string name;
        // Each showing takes the next (bet text, exit code).
        std::deque<std::pair<std::string, int>> script;
        // Until the next showing, GetBetStr and GetExitChar return this; with no script left it is
        // empty text and kPadClosed.
        std::pair<std::string, int> current{"", kPadClosed};
        int seat = 0;
        void SetPlayer(int s) override { seat = s; }
        void ShowModal() override {
            owner->log.push_back(name + " " + std::to_string(seat));
            // An empty script closes the pad, so a test that forgets a script sees no bet.
            if (script.empty()) {
                current = {"", kPadClosed};
            } else {
                current = script.front();
                script.pop_front();
            }
        }
        std::string GetBetStr() override { return current.first; }
        int GetExitChar() override { return current.second; }
    };
    Pad noLimitPad{this, "NoLimitPad"};
    Pad limitPad{this, "LimitPad"};

    // ITableScreen
    void RefreshTable() override { rec("RefreshTable"); }
    void Relayout() override { rec("Relayout"); }
    void PlaceTableCards() override { rec("PlaceTableCards"); }
    void InitPadPositions() override { rec("InitPadPositions"); }
    void ShowHandNo() override { rec("ShowHandNo"); }
    // Amounts are logged with two decimals.
    void ShowBet(Money amount) override { rec("ShowBet " + MoneyText(amount, 2)); }
    void ShowPot() override { rec("ShowPot"); }
    void ClearPot() override { rec("ClearPot"); }
    void ClearBet() override { rec("ClearBet"); }
    void ClearActor() override { rec("ClearActor"); }
    void ClearBetAndPot() override { rec("ClearBetAndPot"); }
    void ClearStatus() override { rec("ClearStatus"); }
    void NewHandStatus() override { rec("NewHandStatus"); }
    void ShowRole(int seat) override { rec("ShowRole", seat); }
    void ShowRaiser(int seat) override { rec("ShowRaiser", seat); }
    void ShowResult() override { rec("ShowResult"); }
    void ShowRigIndicator() override { rec("ShowRigIndicator"); }
    // Without pv attached only the call is logged.
    void MoveDealerButton() override {
        rec("MoveDealerButton");
        if (pv) MoveDealer(*pv);
    }
    void HideDealerButton() override { rec("HideDealerButton"); }
    // The call is logged before the hook runs, so entries the hook adds come after it.
    void CardDealt(int seat, int card) override {
        rec("CardDealt " + std::to_string(seat) + " " + std::to_string(card));
        if (onCardDealt) onCardDealt(seat, card);
    }
    void ShowCard(int seat, int card) override {
        rec("ShowCard " + std::to_string(seat) + " " + std::to_string(card));
    }
    void ShowHoleCards(int seat) override { rec("ShowHoleCards", seat); }
    void ShowBoardFaceUp() override { rec("ShowBoardFaceUp"); }
    void ShowFlaggedHands(const std::uint8_t*) override { rec("ShowFlaggedHands"); }
    void ShowHands(int mode) override { rec("ShowHands", mode); }
    void BlankSeatCards(int seat, int, int) override { rec("BlankSeatCards", seat); }
    void BlankBoard() override { rec("BlankBoard"); }
    void ClearTable() override { rec("ClearTable"); }
    void ShowFold(int seat) override { rec("ShowFold", seat); }
    void RabbitHunt() override { rec("RabbitHunt"); }
    void RefreshSeat(int seat) override { rec("RefreshSeat", seat); }
    void RefreshActingSeat(int seat) override { rec("RefreshActingSeat", seat); }
    void RefreshSeats() override { rec("RefreshSeats"); }
    void ShowSeatAction(int seat, bool, const std::string& a, const std::string& b) override {
        rec("ShowSeatAction " + std::to_string(seat) + " " + a + " " + b);
    }
    void ClearSeatAction(int seat) override { rec("ClearSeatAction", seat); }
    void ClearActions() override { rec("ClearActions"); }
    void ShowBlind(int seat, int kind) override {
        rec("ShowBlind " + std::to_string(seat) + " " + std::to_string(kind));
    }
    void DrawSeatPanels() override { rec("DrawSeatPanels"); }
    void ShowWinner(int seat) override { rec("ShowWinner", seat); }
    void ShowWinners() override { rec("ShowWinners"); }
    void TimedMessage(const std::string& text, int millis) override {
        rec("TimedMessage " + text + " " + std::to_string(millis));
    }
    void AlertMessage(const std::string& text) override { rec("AlertMessage " + text); }

    // IMessages
    void ShowError(const std::string& text) override { rec("ShowError " + text); }
    void ShowNotice(const std::string& text) override { rec("ShowNotice " + text); }
    // The log entry is "MessageBoxYesNo caption: text"; with no script left the answer is No.
    int MessageBoxYesNo(const std::string& text, const std::string& caption) override {
        rec("MessageBoxYesNo " + caption + ": " + text);
        return answer(kIdNo);
    }
    // Unscripted answer is Cancel.
    int MessageBoxYesNoCancel(const std::string& text, const std::string& caption) override {
        rec("MessageBoxYesNoCancel " + caption + ": " + text);
        return answer(kIdCancel);
    }
    // Unscripted answer is No.
    int Confirm(const std::string& text) override {
        rec("Confirm " + text);
        return answer(kIdNo);
    }
    void ErrorDlg(const std::string& text) override { rec("ErrorDlg " + text); }
    void BeepTone() override { rec("BeepTone"); }
    void SimpleBeep() override { rec("SimpleBeep"); }
    void SoundCheck() override { rec("SoundCheck"); }
    void SoundBet() override { rec("SoundBet"); }
    void SoundRaise() override { rec("SoundRaise"); }
    void SoundFold() override { rec("SoundFold"); }
    void SoundDealCard() override { rec("SoundDealCard"); }
    void SoundCardPlaced() override { rec("SoundCardPlaced"); }
    void SoundAlert() override { rec("SoundAlert"); }

    // IPokerForm
    void Pause(std::uint16_t millis) override {
        pauses.push_back(millis);
        rec("Pause", millis);
    }
    bool EscOrRightClick() override { return poll(escPolls); }
    bool EnterOrLeftClick() override { return poll(enterPolls); }
    void FlushInput() override { rec("FlushInput"); }
    void ClearWinnerAt(int seat) override { rec("ClearWinnerAt", seat); }
    void HideInfoList(int seat) override { rec("HideInfoList", seat); }
    void WaitContinue(const std::string& caption) override { rec("WaitContinue " + caption); }
    void ClearHintSection() override { rec("ClearHintSection"); }
    void RefreshInfoLists() override { rec("RefreshInfoLists"); }
    void SetBusyCursor(bool busy) override { rec("SetBusyCursor", busy ? 1 : 0); }
    void ShowDealWindow() override { rec("ShowDealWindow"); }
    // Fixed at 1024 by 768 unless a test changes the fields below.
    int ScreenWidth() override { return screenWidth; }
    int ScreenHeight() override { return screenHeight; }
    void ResetWinnerColors() override { rec("ResetWinnerColors"); }
    void PlaceWindow(int window, std::int32_t top, std::int32_t left) override {
        rec("PlaceWindow " + std::to_string(window) + " " + std::to_string(top) + " " +
            std::to_string(left));
    }
    int screenWidth = 1024;
    int screenHeight = 768;

private:
    void rec(const std::string& s) { log.push_back(s); }
    void rec(const std::string& s, int n) { log.push_back(s + " " + std::to_string(n)); }
    // One queue serves all three question kinds, so a script lists answers in the order the
    // questions are asked.
    int answer(int otherwise) {
        if (yesNoAnswers.empty()) return otherwise;
        const int a = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return a;
    }
    // Pops the front value; an empty queue means no input.
    static bool poll(std::deque<bool>& q) {
        if (q.empty()) return false;
        const bool b = q.front();
        q.pop_front();
        return b;
    }
};

// A table wired to a fake UI and a clock that stands still at a fixed time
// or moves on by a fixed step (after every readsPerStep readings), so every
// run repeats.
struct FakeTable {
    // Members are built in declaration order, fake, clock, table, so fake.ui() is ready when table
    // is built even though clock comes first in the list.
    explicit FakeTable(std::uint32_t clockMillis = 45'296'789, std::uint32_t stepMillis = 0,
                       std::uint32_t readsPerStep = 1)
        : clock(clockMillis, stepMillis, readsPerStep), table(clock, fake.ui()) {
        // Links the fake to this table's variables for MoveDealerButton.
        fake.pv = &table.pv;
    }
    FakeUi fake;
    SteppingClock clock;
    Table table;
    PokerVar& pv() { return table.pv; }
};

// Only the given seats play.
inline void SeatOnly(PokerVar& pv, std::initializer_list<int> seats) {
    // Clears every seat first, so seats left out stop playing.
    pv.Playing.fill(0);
    for (int s : seats) pv.Playing[s] = 1;
}

// A fake table with its variables and the table itself at hand, for the
// fixtures of the engine, report and file tests.
struct OnFakeTable {
    // ft comes first so pv and t bind to a table that already exists.
    FakeTable ft;
    PokerVar& pv = ft.pv();
    Table& t = ft.table;
};
