/*
 * Carries the value of a control to `Settings` and draws it through four events, as a float, a
 * switch, a text and a whole number. Enabling the block draws the stored value, so it picks up
 * changes made while it was off.
 */
#include "core/settings/setting_ui_block.h"

#include <cmath>

#include "core/settings/settings.h"
#include "platform/base/format.h"
#include "platform/scene/types/type.h"

namespace CustomSettings {

VELTO_COMPONENT(SettingUIBlock);

void SettingUIBlock::Describe(platform::Type<SettingUIBlock>& type) {
  // In data the float, bool and int setters share the name "UpdateSetting"; all three end in the
  // float one.
  type.Field("key", &SettingUIBlock::key)
      .Field("onDrawF", &SettingUIBlock::onDrawF)
      .Field("onDrawB", &SettingUIBlock::onDrawB)
      .Field("onDrawS", &SettingUIBlock::onDrawS)
      .Field("onDrawInt32", &SettingUIBlock::onDrawInt32)
      .Field("objects", &SettingUIBlock::objects)
      .Method("UpdateSetting", &SettingUIBlock::UpdateSetting)
      .Method("UpdateSetting", &SettingUIBlock::UpdateSettingBool)
      .Method("UpdateSetting", &SettingUIBlock::UpdateSettingInt)
      .Method("UpdateUI", &SettingUIBlock::UpdateUI)
      .Method("SelectObject", &SettingUIBlock::SelectObject)
      .Method(
          "ToPerctage", +[](const platform::Ref<platform::Text>& label) {
            if (label) ToPerctage(*label);
          });
}

void SettingUIBlock::UpdateSetting(float value) {
  Settings::SetSetting(key, value);
  // Runs for an unknown key too: the control is drawn although nothing was stored.
  UpdateUI(value);
}

void SettingUIBlock::UpdateUI(float value) {
  onDrawF.Invoke(value);
  onDrawB.Invoke(value > 0);
  onDrawS.Invoke(platform::ToText(value));
  // Cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
  onDrawInt32.Invoke(static_cast<int>(std::trunc(value)));
}

void SettingUIBlock::SelectObject(float index) {
  // A negative index picks the first object and 1.7 the second; one past the end hides them all.
  const auto chosen = static_cast<std::size_t>(std::max(0.f, std::trunc(index)));
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (objects[i]) objects[i]->SetActive(i == chosen);
  }
}

void SettingUIBlock::ToPerctage(platform::Text& label) {
  const float value = platform::ParseFloat(label.text).value_or(0);
  label.text = std::to_string(platform::RoundToInt(static_cast<double>(value) * 100)) + "%";
}

void SettingUIBlock::OnEnable() {
  if (const SettingContainer* setting = Settings::GetSetting(key)) UpdateUI(setting->value);
}

}  // namespace CustomSettings
