#pragma once

#include "economy/currency/cost_type.h"
#include "economy/market/market_item.h"

namespace Marketplace {

/// What a player is told when a purchase cannot even start, so that no button leads nowhere.
void TellNoVideo();
/// Buying it now would give nothing: its time-limited copy still runs, its item is owned, or the currency
/// it adds is full.
void TellNothingToGive(const MarketItem& product);
/// None of the packs that would help can be bought now, in their cooldown or not for sale.
void TellNoPack(CostType currency);

}  // namespace Marketplace
