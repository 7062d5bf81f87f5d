#pragma once
// Rigged deals: the rigged cards in force and the card-pattern generator.

#include "engine/table.h"

// Draws this deal's rigged cards from the card patterns into RigHole and
// RigBoard, sets them aside and DeckCountSaved := DeckCount.
void BuildRiggedKinds(Table& t);
