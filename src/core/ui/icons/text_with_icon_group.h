#pragma once

#include <string>

#include "core/ui/icons/icon_generator.h"
#include "platform/ui/text.h"

namespace Utility {

/// A label with an icon beside it, or without one. One text sizes the group and another is the one seen,
/// so that the two always say the same.
class TextWithIconGroup : public IconGenerator {
 public:
  static void Describe(platform::Type<TextWithIconGroup>& type);

  void GenerateUI(const std::string& text);  ///< Without the icon.
  void GenerateUI(const std::string& text, IconGenerateType generateType, IconType iconType,
                  const std::string& iconName);

  platform::Ref<platform::Text> textSizeController;
  platform::Ref<platform::Text> textDisplay;

 private:
  void ShowText(const std::string& text);
};

}  // namespace Utility
