#pragma once

namespace Marketplace {

/// What a price is paid in. The names are also the ids of the balances, in the save and on the data bus.
enum class CostType { soft, real, energy, ad };

enum class CurrencyUpdateType { Replace, Add };

}  // namespace Marketplace
