// Topic 145: the sign of "$ Lost" when a seat that lost the main pot wins a
// side pot. One hand is played by the program (fixed cards, money play, the
// default limits, ante and rake), three seats raising whenever they may;
// the report row is the Last-Card Details window's own text.

#include "help_figures.h"
#include "support.h"

#ifdef HELP_FIGURES_UI
#include <string>

#include "engine/deck.h"
#include "engine/rigging.h"
#include "engine/seats.h"
#include "game/defaults.h"
#include "game/driver.h"
#include "tests/support/card_text.h"
#include "tests/support/fake_ui.h"
#include "ui/reportlogic.h"

namespace {

// Seat 1 holds aces with a short bank, seat 2 kings, seat 3 queens; the
// board helps nobody. Seat 2 loses the main pot to seat 1 and, when seat 1
// is short, wins the side pot from seat 3.
void SidePotHand(int shortBank) {
    FakeTable ft;
    PokerVar& pv = ft.pv();
    SeatOnly(pv, {1, 2, 3});
    SetDefaults(ft.table);
    pv.AutoPlay.fill(1);
    pv.ShowTable = 0;
    pv.MarkerOkay = 0;
    pv.Stakes[1] = Money(shortBank);
    using cardtext::Card;
    const char* hole[3][2] = {{"Ah", "Ad"}, {"Kh", "Kd"}, {"Qh", "Qd"}};
    for (int s = 1; s <= 3; ++s)
        for (int k = 1; k <= 2; ++k) pv.RigRecord.RiggedHole[s][k] = Card(hole[s - 1][k - 1]);
    const char* board[5] = {"2c", "5s", "8d", "Jc", "3h"};
    for (int b = 1; b <= 5; ++b) pv.RigRecord.RiggedBoard[b] = Card(board[b - 1]);
    pv.RiggedGame = 1;
    pv.RiggedKindsOn = 0;
    LoadRiggedCards(pv);
    NewDeck(ft.table);
    ShuffleDeck(ft.table);
    PickDealer(pv);
    ft.table.DecisionSource = [](Table&) { return kDecideRaise; };
    PlayHand(ft.table);

    std::printf("seat 1 (aces) with a bank of %d; seats 2 (kings) and 3 (queens) with 2000:\n",
                shortBank);
    for (int s = 1; s <= 3; ++s)
        std::printf("  seat %d: the hand's result %s, winner %d\n", s,
                    MoneyText(pv.HandNet[s], 2).c_str(), pv.Winner[s]);
    pv.LastCardPlayer = 2;
    const GridText g = BuildLastCardReport(pv);
    for (int row = 1; row < g.rows(); ++row) {
        if (g.cell(1, row) == "0") continue;
        std::printf("  Last-Card Details of seat 2, row \"%s\":", g.cell(0, row).c_str());
        for (int col = 1; col < g.cols(); ++col)
            std::printf(" %s %s;", g.cell(col, 0).c_str(), g.cell(col, row).c_str());
        std::printf("\n");
    }
}

}  // namespace

void PrintReportFigures() {
    TopicHeading("145 Last-Card Details");
    ItemHeading("$ Lost of a hand that lost the main pot and won a side pot");
    for (int bank : {15, 150, 250, 2000}) SidePotHand(bank);
}

#else

void PrintReportFigures() {
    TopicHeading("145 Last-Card Details");
    std::printf("(the report texts need the Qt program)\n");
}

#endif
