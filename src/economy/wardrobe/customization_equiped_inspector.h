#pragma once

#include <vector>

#include "economy/wardrobe/selected_items_controller.h"

namespace Customization {

/// A figure that can follow what the player wears: one that shows on start is dressed again whenever the
/// customization views refresh. Without that flag it only takes outfits it is given, such as a peer's.
class CustomizationEquipedInspector : public CustomStorageLoader {
 public:
  static void Describe(platform::Type<CustomizationEquipedInspector>& type);
  /// The first live one that follows the player.
  static CustomizationEquipedInspector* Instance();
  /// Every live one that follows the player.
  static std::vector<CustomizationEquipedInspector*> Following();

  void OnStart() override;

  bool refreshOnStart = false;
};

}  // namespace Customization
