#pragma once

#include <string>

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace Utility {

/// Makes the address written between "<href>" and "</href>" in its text a coloured link that opens when
/// clicked. Only the first link is clickable, on its first line.
class HrefText : public platform::Component {
 public:
  static void Describe(platform::Type<HrefText>& type);

  void OnStart() override;
  void OnLateUpdate() override;  ///< Keeps the click area on the link as the text is laid out.

  platform::Color activeColor{0, 0, 1, 1};
  platform::Color clickedColor{0, 0, 1, 1};

  const std::string& Link() const { return link_; }

 private:
  platform::Routine Click();

  std::string link_;
  std::u32string plain_;
  platform::Ref<platform::SceneObject> area_;
};

}  // namespace Utility
