#include "players/decide.h"

std::uint8_t ComputerDecide(Table& t, Money& amount) {
    amount = Money();
    (void)t;
    return 1;
}
