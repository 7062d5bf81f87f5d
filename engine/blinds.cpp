#include "engine/blinds.h"

void CollectAntes(Table& /*t*/) {
    // Not built yet: the money handling of antes comes with the betting
    // rules. Until then a hand starts without antes.
}
