#pragma once
// The table screen's arithmetic and texts: everything the table screen and
// the main window decide without a widget. Plain C++ over the table state,
// so that tests reach it without a window.

#include <string>

#include "engine/cards.h"
#include "engine/money.h"
#include "engine/pokervar.h"

// The measures the layout is computed from: the whole screen and the
// height of the main window's client area.
struct ScreenMetrics {
    int screenWidth = 800;
    int screenHeight = 600;
    int clientHeight = 460;
};

// A point in client pixels of the main window.
struct Pixel {
    int x = 0;
    int y = 0;
    friend bool operator==(const Pixel&, const Pixel&) = default;
};

constexpr int kCardWidth = 71;
constexpr int kCardHeight = 96;
constexpr int kBoardPosition = 11;  // box position of the board cards
constexpr int kPadWidth = 172;      // room a bet pad needs to the screen's right edge
constexpr int kMainWindowMaxHeight = 530;

// ---- Layout ---------------------------------------------------------------

// BoardTop and BottomRowTop from the client height and the screen height:
// the bottom row stands 98 pixels below the board on screens below 481
// pixels, else 108.
struct RowTops {
    int boardTop = 0;
    int bottomRowTop = 0;
};
RowTops ComputeRowTops(const ScreenMetrics& m);

// Top-left of display slot 1..10 (top row 1..5 left to right, bottom row
// 6..10 right to left). A slot outside 1..10 keeps x as it was passed in.
Pixel SlotPosition(int slot, int screenWidth, int bottomRowTop, int xIn = 0);

// Slot := seat and every seat's position from its slot.
void FixedLayout(PokerVar& pv, int screenWidth, int bottomRowTop);

// BoardLeft: the board's five cards centred across the screen, 83 apart.
int BoardLeft(int screenWidth);
Pixel BoardCardPosition(int screenWidth, int boardTop, int card);

// Hole card 1 or 2 of a seat whose area starts at area.
Pixel SeatCardPosition(Pixel area, int card);
// Winner image of a seat; dealer button of the dealer's seat.
Pixel WinSpotPosition(Pixel area);
Pixel DealerButtonPosition(Pixel area);

// Every seat's default bet-pad position, kept on screen to the right.
void InitPadPositions(PokerVar& pv, int screenWidth);

// The main window's bounds on a screen: the top left, full width, at most
// 530 pixels high.
struct Bounds {
    int left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const Bounds&, const Bounds&) = default;
};
Bounds MainWindowBounds(int screenWidth, int screenHeight);

// The pot panel may be dropped at (x, y) of a client area of the given size.
bool PotDropAllowed(int x, int y, int clientWidth, int clientHeight, int panelWidth,
                    int panelHeight, int headerHeight);

// ---- Card boxes and images -------------------------------------------------

// Box index 1..25 of position p (1..10 a display slot, 11 the board), card c.
int CardBoxIndex(int position, int card);
// Picture index 1..52: clubs 1..13, diamonds 14..26, hearts 27..39,
// spades 40..52, the ace first in each suit. Defined for the 52 cards.
int CardImageIndex(const TCardRec& card);

// ---- Money and status texts ------------------------------------------------

std::string HandNoText(const PokerVar& pv);
std::string BetText(Money amount);
std::string PotStatusText(const PokerVar& pv);
// The pot panel: two decimals up to 99999999.99, none above.
std::string PotPanelText(const PokerVar& pv);
inline constexpr const char* kPotPanelEmpty = "Pot $";
// "Blind ", "Opener " or "1st Bettor " for a seat that has just posted or opened.
std::string RoleText(const PokerVar& pv, int seat);
std::string RoleStatusText(const PokerVar& pv, int seat);
std::string RaiserStatusText(const PokerVar& pv, int seat);

// The two result texts and the whole status text: "Winner[: category]" or
// "Winners", then the winner's name or "Ties split pot".
std::string FirstResultText(const PokerVar& pv);
std::string SecondResultText(const PokerVar& pv);
std::string ResultStatusText(const PokerVar& pv);

// ---- Hand labels and information lists -------------------------------------

bool HandLabelVisible(const PokerVar& pv, int seat);
// Category label and rank label (or the best five with five cards out);
// empty when the hand is not to be seen.
std::string HandLabel(const PokerVar& pv, int seat);

std::string SeatNameText(const PokerVar& pv, int seat);
// The action on the current street; consumes the one-shot SkipActionText.
std::string LastActionText(PokerVar& pv, int seat);
// "Folded n" for a seat out of the hand; consumes SkipActionText.
std::string FoldedText(PokerVar& pv, int seat);
// Row 0..3 of the seat's information list, fetched in painting order.
std::string InfoRowText(PokerVar& pv, int seat, int row);

// ---- Notices ---------------------------------------------------------------

constexpr int kLongMessageMillis = 10000;
// A timed message at or above this length waits for the user instead.
inline bool MessageWaitsForUser(int millis) { return millis >= kLongMessageMillis; }
// Text cut to its first 80 characters (alerts and Yes/No questions).
std::string Cut80(const std::string& text);
