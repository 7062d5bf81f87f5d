#pragma once
// The table screen: the one object through which the engine draws the
// table on the main window. It decides what to draw and when; the main
// window's table view draws it.

#include "engine/table.h"
#include "engine/ui.h"

class TPokerForm;
class QtMessages;
class TFlashForm;

class TTableScreen final : public ITableScreen {
public:
    explicit TTableScreen(Table& t) : t_(t), pv_(t.pv) {}
    // The windows it draws on, once they exist.
    void Attach(TPokerForm* form, QtMessages* messages, TFlashForm* flash) {
        form_ = form;
        msgs_ = messages;
        flash_ = flash;
    }

    // Layout
    void ComputeLayout();
    // The table shows the game as it stands: counts the players, lays the
    // table out, redraws the seats' lists (names, banks) and the
    // rigged-game label, blanks the seats out of the game (ClearSeatsOut)
    // and writes the hand number. Whatever changed the seats, the banks or
    // the hand counter between hands (a dialog, cleared reports, an opened
    // game, the end of a speedy AutoDeal) then shows.
    void RefreshTable() override;
    // A seat out of the game shows nothing: for every seat not Playing, no
    // cards, no winner sign and an empty list in the normal colours, also
    // while the table is hidden; the dealer button goes when it stands at
    // such a seat.
    void ClearSeatsOut();
    void Relayout() override;
    void PlaceTableCards() override;
    void PlaceBoardCards();
    void PlaceSeatCards(int seat);
    void PlaceWinSpots();
    void InitPadPositions() override;
    int bottomRowTop() const { return bottomRowTop_; }
    int boardLeft() const { return boardLeft_; }
    // Status header
    void ShowHandNo() override;
    void ShowBet(Money amount) override;
    void ShowPot() override;
    void ClearPot() override;
    void ClearBet() override;
    void ClearActor() override;
    void ClearBetAndPot() override;
    void ClearStatus() override;
    void NewHandStatus() override;
    void ShowRole(int seat) override;
    void ShowRaiser(int seat) override;
    void ShowResult() override;
    void ShowRigIndicator() override;
    // Dealer button
    void MoveDealerButton() override;
    void HideDealerButton() override;
    // Cards
    void CardDealt(int seat, int card) override;
    void ShowCard(int seat, int card) override;
    void DrawCard(int seat, int index, bool faceUp, const TCardRec& card);
    void ShowHoleCards(int seat) override;
    void ShowBoardFaceUp() override;
    void ShowFlaggedHands(const std::uint8_t* flags10) override;
    void ShowHands(int mode) override;
    void BlankSeatCards(int seat, int first, int last) override;
    void BlankBoard() override;
    void ClearTable() override;
    void ShowFold(int seat) override;
    void RabbitHunt() override;
    // Seat lists
    void RefreshSeat(int seat) override;
    void RefreshActingSeat(int seat) override;
    void RefreshSeats() override;
    void ShowSeatAction(int seat, bool flag, const std::string& first,
                        const std::string& second) override;
    void ClearSeatAction(int seat) override;
    void ClearActions() override;
    void ShowBlind(int seat, int kind) override;
    void DrawSeatPanels() override;
    // Winners and messages
    void MarkBestFive(int seat);
    void ShowWinner(int seat) override;
    void ShowWinners() override;
    void TimedMessage(const std::string& text, int millis) override;
    void AlertMessage(const std::string& text) override;

private:
    Table& t_;
    PokerVar& pv_;
    TPokerForm* form_ = nullptr;
    QtMessages* msgs_ = nullptr;
    TFlashForm* flash_ = nullptr;
    int bottomRowTop_ = 0;
    int boardLeft_ = 0;
};
