#pragma once

#include "economy/currency/cost_type.h"

namespace Marketplace {

/// What a player is told when a purchase cannot even start, so that no button leads nowhere.
void TellNoVideo();
/// None of the packs that would help can be bought now, in their cooldown or not for sale.
void TellNoPack(CostType currency);

}  // namespace Marketplace
