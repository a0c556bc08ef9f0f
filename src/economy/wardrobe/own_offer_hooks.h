#pragma once

#include <functional>
#include <string>

namespace Customization {

/// The game's own offers for an item, which a later layer makes. While there are none, both are empty.
struct OwnOfferHooks {
  std::function<bool(const std::string& itemId)> exists;
  /// Shows the offer; `done` hears whether it was bought.
  std::function<void(const std::string& itemId, std::function<void(bool)> done)> show;
};

}  // namespace Customization
