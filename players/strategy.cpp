#include "players/strategy.h"

void SetDefaultStrategies(PokerVar& /*pv*/) {
    // Not built yet: the default strategy tables come with the computer
    // players.
}
