#pragma once

#include <optional>

#include "core/ui/icons/icon_generator.h"
#include "economy/cases/roulette_storage.h"
#include "platform/ui/text.h"

namespace Marketplace::Roulette {

/// One cell of the roulette strip: a drop's icon and name, with a star in its rarity's colour.
class RouletteBlock : public Utility::IconGenerator {
 public:
  static void Describe(platform::Type<RouletteBlock>& type);

  void Generate(const DropContainer& Info);

  std::optional<DropContainer> info;
  platform::Ref<platform::Text> titleText;
  platform::Ref<platform::Text> valueText;
  platform::Ref<platform::Image> starIcon;
};

}  // namespace Marketplace::Roulette
