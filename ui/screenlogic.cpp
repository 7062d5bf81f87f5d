/*
 * Turns the table state into screen positions and status texts. It computes row tops from the
 * client size, seat slots on a top and a bottom row, board and card positions and pad positions,
 * plus the texts of the status bar and of each seat's four info rows. Most functions only read
 * PokerVar; FixedLayout and InitPadPositions write the seat layout. The action and folded texts
 * spend the one-shot SkipActionText flag, so whichever of them reaches it first blanks its row.
 * InitPadPositions derives pads from the X and Y the layout already holds, such as those
 * FixedLayout writes.
 */
#include "ui/screenlogic.h"

#include <algorithm>
#include <cmath>

#include "engine/deck.h"
#include "engine/labels.h"
#include "engine/seats.h"

namespace {

// Slots 1-5 run left to right across the top row and slots 6-10 right to left across the bottom,
// so slots 1 and 10 share the leftmost column.
constexpr int kColumnOfSlot[10] = {0, 1, 2, 3, 4, 4, 3, 2, 1, 0};

bool validSeat(int seat) { return seat >= 1 && seat <= kSeats; }

// Leading and trailing blanks and control characters removed.
std::string trimmed(const std::string& s) {
    // Compares as unsigned, so bytes above 127 are kept. A text of only blanks gives an empty
    // string.
    auto keep = [](char c) { return static_cast<unsigned char>(c) > ' '; };
    const auto first = std::find_if(s.begin(), s.end(), keep);
    const auto last = std::find_if(s.rbegin(), s.rend(), keep).base();
    return first < last ? std::string(first, last) : std::string();
}

const TStreetRec* streetRecord(const PokerVar& pv, int seat, int street) {
    // Returns null for a seat outside 1..kSeats or a street outside 1..4; callers treat null as no
    // action.
    if (!validSeat(seat) || street < 1 || street > 4) return nullptr;
    return &pv.PlayerRec[seat][street];
}

// The one-shot blank of an action or folded row: true (and cleared) once.
bool takeSkip(PokerVar& pv) {
    if (!pv.SkipActionText) return false;
    pv.SkipActionText = 0;
    return true;
}

}  // namespace

RowTops ComputeRowTops(const ScreenMetrics& m) {
    RowTops r;
    // For a client 600 high on a 480-high screen, boardTop = 300-53 = 247 and bottomRowTop =
    // 247+98 = 345. Screens 481 or more high use 108 instead of 98.
    r.boardTop = m.clientHeight / 2 - 53;
    r.bottomRowTop = r.boardTop + (m.screenHeight < 481 ? 98 : 108);
    return r;
}

Pixel SlotPosition(int slot, int screenWidth, int bottomRowTop, int xIn) {
    // A slot outside 1..10 keeps the given x, at y 0.
    if (slot < 1 || slot > 10) return {xIn, 0};
    const int column = kColumnOfSlot[slot - 1];
    // The width is split into five equal columns after a 4-pixel margin. At width 804 each column
    // is 160, so slot 7 (column 3) lands at x 484 on the bottom row.
    const int width = (screenWidth - 4) / 5;
    return {4 + width * column, slot <= 5 ? 0 : bottomRowTop};
}

void FixedLayout(PokerVar& pv, int screenWidth, int bottomRowTop) {
    for (int s : AllSeats()) {
        TSeatLayout& l = pv.SeatLayout[s];
        // Seat s always takes slot s; the old X matters only for a slot out of range.
        l.Slot = static_cast<std::uint8_t>(s);
        const Pixel p = SlotPosition(s, screenWidth, bottomRowTop, l.X);
        l.X = static_cast<std::int16_t>(p.x);
        l.Y = static_cast<std::int16_t>(p.y);
    }
}

int BoardLeft(int screenWidth) { return (screenWidth - 415) / 2; }

Pixel BoardCardPosition(int screenWidth, int boardTop, int card) {
    // Five board cards sit 83 apart, from a left edge that centres a 415-wide strip. At width 815
    // the left edge is 200 and card 3 sits at 366.
    return {BoardLeft(screenWidth) + 83 * (card - 1), boardTop};
}

Pixel SeatCardPosition(Pixel area, int card) {
    return card == 1 ? Pixel{area.x + 16, area.y + 10} : Pixel{area.x + 42, area.y + 13};
}

Pixel WinSpotPosition(Pixel area) { return {area.x - 4, area.y + 45}; }

Pixel DealerButtonPosition(Pixel area) { return {area.x - 6, area.y + 102}; }

void InitPadPositions(PokerVar& pv, int screenWidth) {
    for (int s : AllSeats()) {
        TSeatLayout& l = pv.SeatLayout[s];
        int x = l.X + 5;
        // The pad is clamped only at the right edge, so it never runs past screenWidth; the left
        // edge is not clamped.
        if (x + kPadWidth > screenWidth) x = screenWidth - kPadWidth;
        l.PadX = static_cast<std::int16_t>(x);
        l.PadY = static_cast<std::int16_t>(l.Y + 70);
    }
}

Bounds MainWindowBounds(int screenWidth, int screenHeight) {
    return {0, 0, screenWidth, std::min(screenHeight, kMainWindowMaxHeight)};
}

bool PotDropAllowed(int x, int y, int clientWidth, int clientHeight, int panelWidth,
                    int panelHeight, int headerHeight) {
    // The bounds are inclusive and keep a 2-pixel margin. They stop short of the panel on the
    // right and of the panel and header at the bottom.
    return x >= 2 && x <= clientWidth - panelWidth - 1 && y >= 2 &&
           y <= clientHeight - panelHeight - headerHeight - 2;
}

// Each position has two boxes: position 3, card 2 gives 6.
int CardBoxIndex(int position, int card) { return (position - 1) * 2 + card; }

int CardImageIndex(const TCardRec& card) {
    // Each suit owns 13 consecutive indexes, ace first: clubs 1..13, diamonds 14..26, and so on.
    // The king of diamonds is 14+13-1 = 26. An unknown suit or rank gives 0.
    int base = 1;
    switch (card.Suit) {
        case kClubs: base = 1; break;
        case kDiamonds: base = 14; break;
        case kHearts: base = 27; break;
        case kSpades: base = 40; break;
        default: return 0;
    }
    if (card.Rank == kAce) return base;
    if (card.Rank < 2 || card.Rank > 13) return 0;
    return base + card.Rank - 1;
}

std::string HandNoText(const PokerVar& pv) { return "Hand #" + std::to_string(pv.TotalHands); }

std::string BetText(Money amount) { return "Bet $" + MoneyText(amount, 2); }

std::string PotStatusText(const PokerVar& pv) { return "Pot $" + MoneyText(pv.Pot, 2); }

std::string PotPanelText(const PokerVar& pv) {
    // Above 99,999,999.99 the cents are dropped.
    return "$" + MoneyText(pv.Pot, pv.Pot <= Money(99999999.99) ? 2 : 0);
}

std::string RoleText(const PokerVar& pv, int seat) {
    // On street 1 only a blind or an opener has a role, while streets 2..4 give the same role to
    // any seat. The trailing space separates the role from the name that RoleStatusText appends.
    if (pv.Street == 1) {
        const TStreetRec* r = streetRecord(pv, seat, 1);
        if (r && r->Action == kActBlind) return "Blind ";
        if (r && r->Action == kActOpen) return "Opener ";
        return "";
    }
    if (pv.Street >= 2 && pv.Street <= 4) return "1st Bettor ";
    return "";
}

std::string RoleStatusText(const PokerVar& pv, int seat) {
    if (!validSeat(seat)) return RoleText(pv, seat);
    return RoleText(pv, seat) + pv.PlayerName[seat].str();
}

std::string RaiserStatusText(const PokerVar& pv, int seat) {
    if (!validSeat(seat)) return "Raiser ";
    return "Raiser " + pv.PlayerName[seat].str();
}

std::string FirstResultText(const PokerVar& pv) {
    if (pv.NumWinners != 1) return "Winners";
    std::string text = "Winner";
    // The category is named only when hands were shown or a live winner remains, and only for a
    // valid leader. The whole text, 'Winner: ' included, is cut to 40 characters.
    const bool shownDown =
        pv.TurnAllUp || pv.AutoDealRunning || pv.NumInHand >= 2 || LiveWinnerInHand(pv);
    if (shownDown && validSeat(pv.LeaderSeat)) {
        text += ": " + trimmed(pv.CategoryLabel[pv.LeaderSeat].str());
        if (text.size() > 40) text.resize(40);
    }
    return text;
}

std::string SecondResultText(const PokerVar& pv) {
    if (pv.NumWinners != 1) return "Ties split pot";
    return validSeat(pv.LeaderSeat) ? pv.PlayerName[pv.LeaderSeat].str() : std::string();
}

std::string ResultStatusText(const PokerVar& pv) {
    return FirstResultText(pv) + " " + SecondResultText(pv) + " ";
}

bool HandLabelVisible(const PokerVar& pv, int seat) {
    // With TurnAllUp every label is shown, and the seat check is never reached.
    if (pv.TurnAllUp) return true;
    if (!validSeat(seat)) return false;
    if (pv.InHand[seat] && pv.NumInHand > 1) return true;
    return pv.Winner[seat] && !pv.AutoPlay[seat];
}

std::string HandLabel(const PokerVar& pv, int seat) {
    if (!validSeat(seat) || !HandLabelVisible(pv, seat)) return "";
    std::string text = pv.CategoryLabel[seat].str();
    // From the fifth card on, the best five are spelled out after a space. Otherwise the rank
    // label follows the category with no separator.
    if (pv.ShowBestFive && pv.CardsDealt >= 5)
        text += " " + HandText(pv, seat);
    else
        text += pv.RankLabel[seat].str();
    return text;
}

std::string SeatNameText(const PokerVar& pv, int seat) {
    if (pv.ShowNames) return pv.PlayerName[seat].str();
    return "#" + std::to_string(seat);
}

std::string LastActionText(PokerVar& pv, int seat) {
    const TStreetRec* r = streetRecord(pv, seat, pv.Street);
    // A missing record or no action returns before takeSkip, so the skip waits for a row that has
    // text to blank.
    if (!r || r->Action == kActNone) return "";
    if (takeSkip(pv)) return "";
    // By this point the skip has been spent, even when the action turns out to have no name.
    if (r->Action >= ActionNames.size()) return "";
    return ActionNames[r->Action];
}

std::string FoldedText(PokerVar& pv, int seat) {
    // A seat still in the hand returns without spending the skip.
    if (pv.InHand[seat]) return "";
    if (takeSkip(pv)) return "";
    // Reports the first street with a fold, showing CardsForStreet for that street; streets beyond
    // 4 are never searched.
    const int last = std::min<int>(pv.Street, 4);
    for (int street = 1; street <= last; ++street) {
        const TStreetRec* r = streetRecord(pv, seat, street);
        if (r && r->Action == kActFold) return "Folded " + std::to_string(CardsForStreet(street));
    }
    return "";
}

std::string InfoRowText(PokerVar& pv, int seat, int row) {
    // Rows 0..3 are the name, the stakes, the last action and the hand or folded line. Seats that
    // are not playing show nothing.
    if (!validSeat(seat) || !pv.Playing[seat]) return "";
    switch (row) {
        case 0: return SeatNameText(pv, seat);
        case 1: return "$" + MoneyText(pv.Stakes[seat], 0);
        case 2: return LastActionText(pv, seat);
        case 3:
            // Once the hand is over, a seat still in shows its hand label. Any other case goes to
            // FoldedText, which is empty for a seat still in the hand.
            if (!pv.HandActive && pv.InHand[seat]) return HandLabel(pv, seat);
            return FoldedText(pv, seat);
        default: return "";
    }
}

// Longer texts keep their first 80 bytes.
std::string Cut80(const std::string& text) { return text.size() > 80 ? text.substr(0, 80) : text; }
