/*
 * Keeps the settings as a list of keys and floats, loaded from the preferences on first use and
 * completed from the defaults asset. `SetSetting` stores a value, tells the listeners, raises the
 * global event and saves, in that order. The listeners live in a slot apart from the saved record.
 */
#include "core/settings/settings.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/events/event_keys.h"
#include "core/events/ges_main.h"
#include "platform/scene/preferences.h"
#include "platform/scene/types/type.h"

namespace CustomSettings {
namespace {

constexpr const char* kSettingsPreference = "SavedSettings";

using SettingListeners = std::vector<platform::Ref<platform::Component>>;

}  // namespace

VELTO_ASSET(SettingGroups);

void SettingContainer::Describe(platform::Type<SettingContainer>& type) {
  type.Field("key", &SettingContainer::key).Field("value", &SettingContainer::value);
}

void SettingGroups::Describe(platform::Type<SettingGroups>& type) {
  type.Field("defaultSettings", &SettingGroups::defaultSettings);
}

const std::vector<SettingContainer>& SettingGroups::DefaultSettings() {
  return platform::Resources::Require<SettingGroups>("DefaultSettings")->defaultSettings;
}

void ISettingChangeListener::RegisterListener() { Settings::RegisterListener(this); }

void Settings::Describe(platform::Type<Settings>& type) {
  type.Field("settingsList", &Settings::settingsList);
}

Settings& Settings::Instance() {
  auto& instance = platform::Slot<std::optional<Settings>>();
  if (!instance) instance = Load();
  return *instance;
}

Settings Settings::Load() {
  Settings settings = platform::Preferences::GetRecord<Settings>(kSettingsPreference).value_or(Settings());
  // Saved values win and only missing keys are added: a saved "a" of 0.5 with defaults "a" 1 and
  // "b" 1 gives "a" 0.5 and "b" 1.
  for (const SettingContainer& setting : SettingGroups::DefaultSettings()) {
    if (!settings.Find(setting.key)) settings.settingsList.push_back(setting);
  }
  return settings;
}

// The pointer leads into `settingsList` and must not be kept, since `Reset` replaces the list's
// contents.
SettingContainer* Settings::Find(std::string_view key) {
  const auto found = std::ranges::find(settingsList, key, &SettingContainer::key);
  return found == settingsList.end() ? nullptr : &*found;
}

const SettingContainer* Settings::GetSetting(std::string_view key) { return Instance().Find(key); }

namespace {

void DropGoneListeners() {
  std::erase_if(platform::Slot<SettingListeners>(), [](const platform::Ref<platform::Component>& known) {
    return !known || dynamic_cast<const ISettingChangeListener&>(*known).CheckNull();
  });
}

}  // namespace

void Settings::SetSetting(const std::string& key, float value) {
  DropGoneListeners();
  SettingContainer* setting = Instance().Find(key);
  if (!setting) return;
  // Setting 0.5 over 0.5 gives false here, but the listeners are still called and the list is
  // still saved.
  const bool force = std::abs(value - setting->value) > std::numeric_limits<float>::denorm_min();
  // Stored before the calls, so a listener that reads the setting back gets the new value.
  setting->value = value;
  // Goes over a copy, as a listener may register another during its call. The check skips those
  // destroyed meanwhile.
  for (const auto& listener : SettingListeners(platform::Slot<SettingListeners>())) {
    if (listener) dynamic_cast<ISettingChangeListener&>(*listener).SettingChanged(key, value, force);
  }
  GlobalEventSystem::ges_Main::Call(GlobalEventSystem::Keys::kCustomSettingsUpdate, {key, value, force});
  Save();
}

void Settings::RegisterListener(ISettingChangeListener* listener) {
  auto* component = dynamic_cast<platform::Component*>(listener);
  auto& listeners = platform::Slot<SettingListeners>();
  // Taken out before it is added, so registering twice doesn't bring two calls per change.
  std::erase(listeners, platform::Ref<platform::Component>(component));
  listeners.emplace_back(component);
  DropGoneListeners();
  // A copy again, because the listener may change the list while it is being told.
  for (const auto& [key, value] : std::vector(SettingsList())) listener->SettingChanged(key, value, false);
}

void Settings::Save() {
  platform::Preferences::SetRecord(kSettingsPreference, Instance());
  platform::Preferences::Flush();
}

void Settings::Reset() {
  Instance().settingsList = SettingGroups::DefaultSettings();
  Save();
}

}  // namespace CustomSettings
