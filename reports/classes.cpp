#include "reports/classes.h"

void BuildDefaultClasses(PokerVar& /*pv*/) {
    // Not built yet: comes with the hole-card class patterns.
}
