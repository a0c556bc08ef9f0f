#pragma once

#include <string>

#include "core/data/catalog/base_item.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"

namespace Utility {

/// Shows a record's icon: a sprite of the atlases, or a small model built from a template.
class IconGenerator : public platform::Component {
 public:
  static void Describe(platform::Type<IconGenerator>& type);

  virtual void UpdateIcon(IconGenerateType generateType, IconType iconType, const std::string& iconName);
  /// The icon of an active catalogue item; any other id changes nothing.
  void UpdateIconOf(const std::string& itemId);

  platform::Ref<platform::SceneObject> iconPanel;  ///< Without it, no icon is shown.
  platform::Ref<platform::Image> icon;
  std::string imagePrefix;  ///< Appended to every name.

 private:
  platform::Ref<platform::SceneObject> lastIconLoaded;
};

/// An icon that is set in the asset, shown when it starts.
class AutoIconGenerator : public IconGenerator {
 public:
  static void Describe(platform::Type<AutoIconGenerator>& type);
  void OnStart() override { UpdateIcon(generateType, iconType, iconName); }

  IconGenerateType generateType = IconGenerateType::fromAtlas;
  IconType iconType = IconType::UIElements;
  std::string iconName;
};

}  // namespace Utility
