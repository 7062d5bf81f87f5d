#include "engine/rigging.h"

#include "engine/deck.h"

void BuildRiggedKinds(Table& t) {
    // Not built yet: the card-pattern generator comes with rigged deals.
    // Until then a pattern game deals the cards in play as they stand.
    t.pv.DeckCount = t.pv.DeckCountSaved;
}
