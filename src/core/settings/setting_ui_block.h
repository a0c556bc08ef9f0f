#pragma once

#include <string>
#include <vector>

#include "platform/scene/event.h"
#include "platform/ui/text.h"

namespace CustomSettings {

/// Binds one control of a settings screen to a setting: the control changes it, and it draws the control.
class SettingUIBlock : public platform::Component {
 public:
  static void Describe(platform::Type<SettingUIBlock>& type);

  void UpdateSetting(float value);
  void UpdateSettingBool(bool value) { UpdateSetting(value ? 1.f : 0.f); }
  void UpdateSettingInt(int value) { UpdateSetting(static_cast<float>(value)); }
  void UpdateUI(float value);
  void SelectObject(float index);
  /// "0.75" becomes "75%".
  static void ToPerctage(platform::Text& label);

  void OnEnable() override;

  std::string key;
  platform::Event<float> onDrawF;
  platform::Event<bool> onDrawB;
  platform::Event<std::string> onDrawS;
  platform::Event<int> onDrawInt32;
  std::vector<platform::Ref<platform::SceneObject>> objects;
};

}  // namespace CustomSettings
