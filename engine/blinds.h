#pragma once
// Antes, blinds, the dealer's fee, the rake and the time fee.

#include "engine/table.h"

// Takes the ante from every seated player into the pot.
void CollectAntes(Table& t);
