#pragma once
// What the engine asks of the user interface while a hand runs: the table
// screen, the message boxes and sounds, the main window's pauses and input
// polls, and the bet pads. The Qt program implements these; tests use a
// recording fake (tests/support/fake_ui.h).

#include <cstdint>
#include <string>

#include "engine/money.h"

// The table screen: the one object through which the engine draws.
class ITableScreen {
public:
    virtual ~ITableScreen() = default;
    // Layout
    virtual void RefreshTable() = 0;
    virtual void Relayout() = 0;
    virtual void PlaceTableCards() = 0;
    virtual void InitPadPositions() = 0;
    // Status header
    virtual void ShowHandNo() = 0;
    virtual void ShowBet(Money amount) = 0;
    virtual void ShowPot() = 0;
    virtual void ClearPot() = 0;
    virtual void ClearBet() = 0;
    virtual void ClearActor() = 0;
    virtual void ClearBetAndPot() = 0;
    virtual void ClearStatus() = 0;
    virtual void NewHandStatus() = 0;
    virtual void ShowRole(int seat) = 0;
    virtual void ShowRaiser(int seat) = 0;
    virtual void ShowResult() = 0;
    virtual void ShowRigIndicator() = 0;
    // Dealer button: the hand-start hook moves the dealer (and the button
    // while the table is shown).
    virtual void MoveDealerButton() = 0;
    virtual void HideDealerButton() = 0;
    // Cards: CardDealt is the dealt-card hook (seat 1..10 with card 1..2,
    // or 255 with card 3..7 for the board).
    virtual void CardDealt(int seat, int card) = 0;
    virtual void ShowCard(int seat, int card) = 0;
    virtual void ShowHoleCards(int seat) = 0;
    virtual void ShowBoardFaceUp() = 0;
    virtual void ShowFlaggedHands(const std::uint8_t* flags10) = 0;
    virtual void ShowHands(int mode) = 0;
    virtual void BlankSeatCards(int seat, int first, int last) = 0;
    virtual void BlankBoard() = 0;
    virtual void ClearTable() = 0;
    virtual void ShowFold(int seat) = 0;
    virtual void RabbitHunt() = 0;
    // Seat lists
    virtual void RefreshSeat(int seat) = 0;
    virtual void RefreshActingSeat(int seat) = 0;
    virtual void RefreshSeats() = 0;
    virtual void ShowSeatAction(int seat, bool flag, const std::string& first,
                                const std::string& second) = 0;
    virtual void ClearSeatAction(int seat) = 0;
    virtual void ClearActions() = 0;
    virtual void ShowBlind(int seat, int kind) = 0;
    virtual void DrawSeatPanels() = 0;
    // Winners and messages
    virtual void ShowWinner(int seat) = 0;
    virtual void ShowWinners() = 0;
    virtual void TimedMessage(const std::string& text, int millis) = 0;
    virtual void AlertMessage(const std::string& text) = 0;
};

// Button codes of the message boxes.
enum : int { kIdCancel = 2, kIdYes = 6, kIdNo = 7 };
constexpr char kEscChar = 27;

// A message's texts are code page 1252 bytes, but a file name is shown as
// the system spells it: where the code page lacks one of its characters,
// the name's own bytes (UTF-8) stand between kNameStart and kNameEnd, each
// UTF-8 character one character of the text.
constexpr char kNameStart = 1;
constexpr char kNameEnd = 2;

// text cut to its first n characters; a file name cut short is still closed
// by kNameEnd, and none of its characters is cut in two.
std::string CutMessage(const std::string& text, std::size_t n);

// Message boxes and sounds. Every box is modal and returns when answered.
class IMessages {
public:
    virtual ~IMessages() = default;
    virtual void ShowError(const std::string& text) = 0;
    virtual void ShowNotice(const std::string& text) = 0;
    // Returns kIdYes or kIdNo.
    virtual int MessageBoxYesNo(const std::string& text, const std::string& caption) = 0;
    // Returns kIdYes, kIdNo or kIdCancel (Esc and the close box give Cancel).
    virtual int MessageBoxYesNoCancel(const std::string& text, const std::string& caption) = 0;
    // Caption "Confirm", question icon; returns kIdYes or kIdNo.
    virtual int Confirm(const std::string& text) = 0;
    virtual void ErrorDlg(const std::string& text) = 0;
    virtual void BeepTone() = 0;
    virtual void SimpleBeep() = 0;
    virtual void SoundCheck() = 0;
    virtual void SoundBet() = 0;
    virtual void SoundRaise() = 0;
    virtual void SoundFold() = 0;
    virtual void SoundDealCard() = 0;
    virtual void SoundCardPlaced() = 0;
    virtual void SoundAlert() = 0;
};

// "Yes or No" with the text cut to 80 characters: 'Y' for Yes, else 'N'.
char AskYesNo(IMessages& m, const std::string& text);
// As AskYesNo with a Cancel button: 'Y', 'N', or kEscChar for anything else.
char AskYesNoEsc(IMessages& m, const std::string& text);

// The main window's pauses and input polls.
class IPokerForm {
public:
    virtual ~IPokerForm() = default;
    // Busy wait of the given milliseconds; handles no messages.
    virtual void Pause(std::uint16_t millis) = 0;
    // True when a pending Esc key or right-button message was found and removed.
    virtual bool EscOrRightClick() = 0;
    // True when a pending Enter key or left-button message was found and removed.
    virtual bool EnterOrLeftClick() = 0;
    // Drops every pending key and mouse message of the main window.
    virtual void FlushInput() = 0;
    // Hides the seat's winner image and gives its list the normal colours.
    virtual void ClearWinnerAt(int seat) = 0;
    // Hides the seat's information list.
    virtual void HideInfoList(int seat) = 0;
    // Shows the Continue window with the caption and runs the event loop
    // until the user continues; then drops pending input of the main window.
    virtual void WaitContinue(const std::string& caption) = 0;
    // Empties the hint section of the status bar.
    virtual void ClearHintSection() = 0;
    // Redraws the information list of every seated seat.
    virtual void RefreshInfoLists() = 0;
    // The hourglass cursor on (true) or the normal cursor back (false).
    virtual void SetBusyCursor(bool busy) = 0;
    // Shows the floating Deal window.
    virtual void ShowDealWindow() = 0;
    // Screen size in pixels.
    virtual int ScreenWidth() = 0;
    virtual int ScreenHeight() = 0;
    // Moves a window (kWinNoLimitPad .. kWinDealWindow) to a screen position.
    virtual void PlaceWindow(int window, std::int32_t top, std::int32_t left) = 0;
    // Gives every seat flagged in Winner its list's normal colours again
    // (the winner images stay).
    virtual void ResetWinnerColors() = 0;
};

// Windows whose positions are saved with the game.
enum : int { kWinNoLimitPad = 1, kWinLimitPad, kWinPotPanel, kWinDealWindow };

// Exit codes of a bet pad.
enum : int { kPadClosed = 0, kPadDecision = 13, kPadQuit = 27 };

// A bet pad, shown modally for the seat to act.
class IBetPad {
public:
    virtual ~IBetPad() = default;
    virtual void SetPlayer(int seat) = 0;
    virtual void ShowModal() = 0;
    // The bet text, at most 40 characters.
    virtual std::string GetBetStr() = 0;
    // kPadDecision, kPadQuit or kPadClosed.
    virtual int GetExitChar() = 0;
};

// The user interface as the engine sees it. Every pointer is set.
struct TableUi {
    ITableScreen* screen = nullptr;
    IMessages* messages = nullptr;
    IPokerForm* form = nullptr;
    IBetPad* noLimitPad = nullptr;
    IBetPad* limitPad = nullptr;
};
