#pragma once

#include <memory>
#include <string>

#include "economy/wardrobe/resource_generating_item.h"
#include "economy/wardrobe/selected_items_controller.h"
#include "platform/animation/animation_controller.h"
#include "platform/animation/animator.h"

namespace Customization {

/// A model slot that belongs to one group of a model and renders only while that group is the chosen one.
class WeaponBlock : public ResourceGeneratingItem {
 public:
  static void Describe(platform::Type<WeaponBlock>& type);

  void UpdateItem(const std::string& generatorId, const std::string& info, bool isInicializator) override;
  void Activate() override { activated = true; }
  void Deactivate() override;

  std::shared_ptr<const platform::AnimationController> animatorController;
  bool activated = false;
};

/// The loader of a model with grouped slots: it switches on the slots of the group that the customization
/// screen shows last, then hands the stored values to its items.
class CustomizationManager : public CustomStorageLoader {
 public:
  static void Describe(platform::Type<CustomizationManager>& type);
  static CustomizationManager* Instance();

  using CustomStorageLoader::Initialize;
  void Initialize(const std::string& generatorID) override;
  void WeaponSelect(const std::string& groupId);

  platform::Ref<platform::Animator> animator;
};

}  // namespace Customization
