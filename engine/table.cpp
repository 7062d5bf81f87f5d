/*
 * Builds a table whose dealing and hand-start hooks forward to its own screen.
 */
#include "engine/table.h"

Table::Table(IClock& clk, const TableUi& u) : clock(&clk), ui(u) {
    OnCardDealt = [this](int seat, int card) { ui.screen->CardDealt(seat, card); };
    OnHandStart = [this] { ui.screen->MoveDealerButton(); };
}
