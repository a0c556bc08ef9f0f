#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace AI {

/// Dresses a bot in something of the catalogue for each of its figure's groups, drawn on the client that
/// made it, and carried to the others in the same text that players' outfits travel in.
class BotOutfit : public platform::Component {
 public:
  static void Describe(platform::Type<BotOutfit>& type);

  /// Draws, puts it on the figure and gives the text.
  std::string Generate();
  void GenerateFromString(const std::string& sync);

  platform::Ref<platform::Component> figure;  ///< The host of the figure's wearable parts.
  std::vector<std::string> groups;            ///< Item types, such as "skin".
};

}  // namespace AI
