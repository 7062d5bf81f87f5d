/*
 * TTableScreen carries out the engine's ITableScreen calls by reading the game state in pv_ and
 * driving the main form, the message sink and the flash window set by Attach, which must come
 * first because form_ is used without a null check. Layout runs in two steps: ComputeLayout finds
 * the row tops and Relayout places the seat cards, board cards, info label, lists and win spots
 * from pv_.SeatLayout. The status header uses section 0 for the hand number, 1 for the bet, 2 for
 * the pot and 3 for the actor, role or result. Cards are numbered 1..2 for a seat's hole cards and
 * 3..7 for board cards 1..5.
 */
#include "ui/tablescreen.h"

#include "engine/deck.h"
#include "engine/labels.h"
#include "engine/seats.h"
#include "game/startup.h"
#include "ui/messages.h"
#include "ui/pokerform.h"
#include "ui/screenlogic.h"
#include "ui/smallwindows.h"
#include "ui/uitext.h"

namespace {

// Seats are 1-based; 0 and any number above kSeats, such as the board seat, fail.
bool validSeat(int seat) { return seat >= 1 && seat <= kSeats; }

// The top-left corner of a seat's area, from which its cards, win spot and dealer button are
// offset.
Pixel areaOf(const PokerVar& pv, int seat) {
    const TSeatLayout& l = pv.SeatLayout[seat];
    return {l.X, l.Y};
}

}  // namespace

// ---- Layout ---------------------------------------------------------------

void TTableScreen::ComputeLayout() {
    // The board top is kept in pv_ as a 16-bit value; the bottom row top stays here for Relayout.
    const RowTops r =
        ComputeRowTops({form_->ScreenWidth(), form_->ScreenHeight(), form_->ClientHeight()});
    pv_.BoardTop = static_cast<std::uint16_t>(r.boardTop);
    bottomRowTop_ = r.bottomRowTop;
    // Relayout must follow, since FixedLayout needs the bottomRowTop_ just computed.
    Relayout();
}

void TTableScreen::Relayout() {
    // FixedLayout fills pv_.SeatLayout first; every placement after it reads those positions.
    FixedLayout(pv_, form_->ScreenWidth(), bottomRowTop_);
    for (int s : AllSeats()) PlaceSeatCards(s);
    PlaceBoardCards();
    // The info label is centred over board card 3, so it must come after PlaceBoardCards.
    form_->PlaceInfoLabel();
    form_->PlaceInfoLists();
    PlaceWinSpots();
}

void TTableScreen::RefreshTable() {
    CountPlayers(pv_);
    ComputeLayout();
    form_->RefreshInfoLists();
    ShowRigIndicator();
    ClearSeatsOut();
    ShowHandNo();
}

void TTableScreen::ClearSeatsOut() {
    for (int s : AllSeats()) {
        if (pv_.Playing[s]) continue;
        form_->ClearWinnerAt(s);
        BlankSeatCards(s, 1, 2);
        // Also while the table is hidden: a seat taken out of the game
        // during a speedy AutoDeal shows nothing from then on.
        if (PlyrInfoList* list = form_->InfoList(s)) list->RefreshRows();
    }
    // The button goes only when the dealer seat is a real seat that is out; a dealer of 0 leaves
    // it as it is.
    if (validSeat(pv_.Dealer) && !pv_.Playing[pv_.Dealer]) HideDealerButton();
}

void TTableScreen::PlaceTableCards() {
    for (int s : AllSeats())
        if (pv_.Playing[s]) PlaceSeatCards(s);
    PlaceBoardCards();
    form_->ResetBoardMarks();
}

void TTableScreen::PlaceBoardCards() {
    // Cached for boardLeft(); each board card's spot comes from its 1-based index i.
    boardLeft_ = BoardLeft(form_->ScreenWidth());
    for (int i = 1; i <= 5; ++i) {
        const Pixel p =
            BoardCardPosition(form_->ScreenWidth(), static_cast<std::int16_t>(pv_.BoardTop), i);
        form_->BoardCardBox(i)->move(p.x, p.y);
    }
}

void TTableScreen::PlaceSeatCards(int seat) {
    // A seat whose slot has no box gets null from SeatCardBox and is skipped.
    if (!validSeat(seat)) return;
    for (int c = 1; c <= 2; ++c) {
        const Pixel p = SeatCardPosition(areaOf(pv_, seat), c);
        if (CardPaintBox* box = form_->SeatCardBox(seat, c)) box->move(p.x, p.y);
    }
}

void TTableScreen::PlaceWinSpots() {
    for (int s : AllSeats()) {
        const Pixel p = WinSpotPosition(areaOf(pv_, s));
        // Every seat gets its win spot placed, whether Playing or not.
        form_->WinSpot(s)->move(p.x, p.y);
    }
}

// The :: reaches the free function, which the member's own name would otherwise hide.
void TTableScreen::InitPadPositions() { ::InitPadPositions(pv_, form_->ScreenWidth()); }

// ---- Status header ------------------------------------------------------------

void TTableScreen::ShowHandNo() {
    // With the table hidden this comes with every hand of a speedy AutoDeal.
    if (pv_.ShowTable)
        form_->SetStatusSection(0, HandNoText(pv_));
    else
        form_->ShowHandNoLater();
    // Sent in both cases, so listeners hear of the new number even while it waits to be shown.
    form_->HandNoChanged();
}
void TTableScreen::ShowBet(Money amount) { form_->SetStatusSection(1, BetText(amount)); }

void TTableScreen::ShowPot() {
    form_->SetStatusSection(2, PotStatusText(pv_));
    // The pot shows twice: in status section 2 and as the pot panel's caption.
    form_->potPanel()->SetCaption(UiText(PotPanelText(pv_)));
}

void TTableScreen::ClearPot() {
    form_->SetStatusSection(2, "");
    form_->potPanel()->SetCaption(kPotPanelEmpty);
}

void TTableScreen::ClearBet() { form_->SetStatusSection(1, ""); }
void TTableScreen::ClearActor() { form_->SetStatusSection(3, ""); }

void TTableScreen::ClearBetAndPot() {
    ClearBet();
    ClearPot();
}

void TTableScreen::ClearStatus() {
    ClearBetAndPot();
    ClearActor();
}

void TTableScreen::NewHandStatus() {
    ShowHandNo();
    // The antes are in the pot by now.
    if (pv_.Pot != Money())
        ShowPot();
    else
        ClearPot();
    // A new hand starts with no bet shown.
    ClearBet();
    form_->RefreshInfoLists();
}

void TTableScreen::ShowRole(int seat) { form_->SetStatusSection(3, RoleStatusText(pv_, seat)); }
void TTableScreen::ShowRaiser(int seat) { form_->SetStatusSection(3, RaiserStatusText(pv_, seat)); }

void TTableScreen::ShowResult() {
    ClearActor();
    form_->SetStatusSection(3, ResultStatusText(pv_));
}

// Any nonzero RiggedGame shows the label.
void TTableScreen::ShowRigIndicator() { form_->ShowInfoLabel(pv_.RiggedGame != 0); }

// ---- Dealer button -------------------------------------------------------------

void TTableScreen::MoveDealerButton() {
    // The dealer moves in pv_ even with the table hidden; only the drawing is skipped then.
    MoveDealer(pv_);
    if (!pv_.ShowTable || !validSeat(pv_.Dealer)) return;
    const Pixel p = DealerButtonPosition(areaOf(pv_, pv_.Dealer));
    form_->buckImage()->move(p.x, p.y);
    form_->buckImage()->show();
    form_->repaint();
}

void TTableScreen::HideDealerButton() { form_->buckImage()->hide(); }

// ---- Cards ---------------------------------------------------------------

void TTableScreen::CardDealt(int seat, int card) {
    // The sound plays only with delays on and a nonzero card delay; the delay comes after the card
    // is drawn, so it stays visible through it.
    CheckEnterRush(t_);
    if (pv_.DelaysOn && pv_.DelayForCard != 0) msgs_->SoundDealCard();
    ShowCard(seat, card);
    CardDealDelay(t_);
}

void TTableScreen::ShowCard(int seat, int card) {
    // Hole cards follow pv_.FaceUp, board cards are always face up; card 5, for example, is board
    // card 3. Numbers outside 1..7 draw nothing.
    if (card == 1 || card == 2) {
        if (!validSeat(seat)) return;
        DrawCard(seat, card, pv_.FaceUp != 0, pv_.SeatCards[seat][card]);
    } else if (card >= 3 && card <= 7) {
        DrawCard(seat, card - 2, true, pv_.Board[card - 2]);
    }
}

void TTableScreen::DrawCard(int seat, int index, bool faceUp, const TCardRec& card) {
    // A seat above kSeats draws at the board position, one below 1 draws nothing.
    int position = kBoardPosition;
    if (validSeat(seat)) {
        position = pv_.SeatLayout[seat].Slot;
        // A seat whose slot lies outside 1..10 has no card boxes.
        if (position < 1 || position > 10) return;
    } else if (seat < 1) {
        return;
    }
    if (faceUp)
        form_->DrawSeatCardFace(card, position, index);
    else
        form_->DrawSeatCardBack(1, position, index);
}

void TTableScreen::ShowHoleCards(int seat) {
    if (!validSeat(seat)) return;
    // Rank 0 marks a card not yet dealt.
    for (int k = 1; k <= 2; ++k)
        if (pv_.SeatCards[seat][k].Rank != 0) ShowCard(seat, k);
}

void TTableScreen::ShowBoardFaceUp() {
    // With FaceUp set, later ShowCard calls draw hole cards face up too.
    pv_.FaceUp = 1;
    for (int i = 1; i <= 5; ++i)
        if (pv_.Board[i].Rank != 0) ShowCard(kBoardSeat, i + 2);
}

// flags10 is 0-based: flags10[0] is seat 1, so it needs an entry per seat.
void TTableScreen::ShowFlaggedHands(const std::uint8_t* flags10) {
    pv_.FaceUp = 1;
    for (int s : AllSeats())
        if (flags10[s - 1]) ShowHoleCards(s);
}

// Mode 0 shows only AutoPlay seats still in the hand while more than one remains; mode 1 every
// Playing seat; other modes set FaceUp and show nothing.
void TTableScreen::ShowHands(int mode) {
    pv_.FaceUp = 1;
    for (int s : AllSeats()) {
        if (mode == 0) {
            if (pv_.Playing[s] && pv_.InHand[s] && pv_.AutoPlay[s] && pv_.NumInHand > 1)
                ShowHoleCards(s);
        } else if (mode == 1) {
            if (pv_.Playing[s]) ShowHoleCards(s);
        }
    }
}

void TTableScreen::BlankSeatCards(int seat, int first, int last) {
    // first..last inclusive; a missing box is skipped.
    for (int c = first; c <= last; ++c)
        if (CardPaintBox* box = form_->SeatCardBox(seat, c)) form_->BlankBox(box);
}

void TTableScreen::BlankBoard() {
    for (int i = 1; i <= 5; ++i) form_->BlankBox(form_->BoardCardBox(i));
}

void TTableScreen::ClearTable() {
    for (int s : AllSeats()) {
        // Seats out of the game are left to ClearSeatsOut.
        if (!pv_.Playing[s]) continue;
        ClearSeatAction(s);
        form_->ClearWinnerAt(s);
        BlankSeatCards(s, 1, 2);
    }
    BlankBoard();
}

void TTableScreen::ShowFold(int seat) {
    form_->RefreshInfoList(seat);
    BlankSeatCards(seat, 1, 2);
}

void TTableScreen::RabbitHunt() {
    // With 7 cards dealt, 2 hole cards and 5 on the board, nothing is left to hunt; without a
    // dealt hand there is nothing to show.
    if (pv_.CardsDealt >= 7) return;
    if (!HandDealt(t_)) return;
    TFiveCards cards;
    RabbitHuntCards(pv_, cards);
    for (int p = 1; p <= 5; ++p)
        if (cards[p].present()) form_->DrawHatchedBoardCard(cards[p], p);
}

// ---- Seat lists ----------------------------------------------------------------

void TTableScreen::RefreshSeat(int seat) { form_->RefreshInfoList(seat); }
// Draws the same as RefreshSeat.
void TTableScreen::RefreshActingSeat(int seat) { form_->RefreshInfoList(seat); }

void TTableScreen::RefreshSeats() {
    ShowHandNo();
    form_->RefreshInfoLists();
}

void TTableScreen::ShowSeatAction(int seat, bool, const std::string&, const std::string&) {
    // The flag and both texts are unused; the list rebuilds its rows from pv_.
    form_->RefreshInfoList(seat);
}

void TTableScreen::ClearSeatAction(int seat) {
    // The flag is set in pv_ before the refresh reads it; nothing here clears it.
    pv_.SkipActionText = 1;
    form_->RefreshInfoList(seat);
}

void TTableScreen::ClearActions() {
    // Only seats still in the hand.
    for (int s : AllSeats())
        if (pv_.InHand[s]) ClearSeatAction(s);
}

void TTableScreen::ShowBlind(int seat, int) {
    form_->RefreshInfoList(seat);
    // The kind is unused; the bet sound plays only with delays on and a positive bet delay.
    if (pv_.DelaysOn && pv_.DelayForBet > 0) msgs_->SoundBet();
}

void TTableScreen::DrawSeatPanels() {}

// ---- Winners and messages --------------------------------------------------------

void TTableScreen::MarkBestFive(int seat) {
    if (!validSeat(seat)) return;
    TFiveCards five;
    GetBestFive(pv_, seat, five);
    const auto& cards = pv_.SeatCards[seat];
    // Indexes 3..7 of a seat's cards are the board, so k=4 marks board card 2; a card of rank 0 or
    // outside the best five is skipped.
    for (int k = 1; k <= std::min<int>(pv_.CardsDealt, 7); ++k) {
        const TCardRec& c = cards[k];
        if (c.Rank == 0 || FindCard(five, 5, c) == 0) continue;
        if (k >= 3)
            form_->MarkBoardCard(k - 2);
        else
            form_->MarkSeatCard(seat, k);
    }
}

void TTableScreen::ShowWinner(int seat) {
    MarkBestFive(seat);
    form_->ShowWinnerAt(seat);
}

void TTableScreen::ShowWinners() {
    for (int s : AllSeats()) {
        form_->RefreshInfoList(s);
        // Lists refresh for every seat; winner signs are left out during a running AutoDeal.
        if (!pv_.AutoDealRunning && pv_.Winner[s]) ShowWinner(s);
    }
}

void TTableScreen::TimedMessage(const std::string& text, int millis) {
    // A message that must wait for the user goes to a notice; otherwise it flashes for millis.
    if (MessageWaitsForUser(millis)) {
        msgs_->ShowNotice(text);
        return;
    }
    flash_->Flash(UiText(MessageBytes(text.substr(0, 255))));
    // A negative millis becomes 0; the uint16_t cast keeps the low 16 bits, so 70000 pauses 4464.
    form_->Pause(static_cast<std::uint16_t>(std::max(0, millis)));
    flash_->hide();
    form_->repaint();
}

void TTableScreen::AlertMessage(const std::string& text) {
    const std::string cut = Cut80(text);
    // Two alert sounds 50 ms apart come before the text, cut by Cut80.
    msgs_->SoundAlert();
    form_->Pause(50);
    msgs_->SoundAlert();
    msgs_->ShowNotice(cut);
}
