#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace CustomSettings {

struct SettingContainer {
  static void Describe(platform::Type<SettingContainer>& type);

  std::string key;
  float value = 0;  ///< A switch is on above 0.
};

/// The asset "DefaultSettings": every key there is, with its first value.
struct SettingGroups {
  static void Describe(platform::Type<SettingGroups>& type);
  static const std::vector<SettingContainer>& DefaultSettings();

  std::vector<SettingContainer> defaultSettings;
};

/// For components that follow settings. Once registered, one is told until it is destroyed.
class ISettingChangeListener {
 public:
  virtual ~ISettingChangeListener() = default;
  /// Registers this listener, which is told every setting at once.
  void RegisterListener();
  /// `force`: the value has really changed just now.
  virtual void SettingChanged(const std::string& id, float value, bool force) = 0;
  /// The listener is gone and is to be dropped. A destroyed component is dropped without asking; this lets
  /// one that outlives its purpose say so.
  virtual bool CheckNull() const { return false; }
};

/// The player's own settings. They belong to the installation, not to the save.
class Settings {
 public:
  static void Describe(platform::Type<Settings>& type);
  static Settings& Instance();

  static const SettingContainer* GetSetting(std::string_view key);  ///< Null for an unknown key.
  static void SetSetting(const std::string& key, float value);      ///< Does nothing for an unknown key.
  static void RegisterListener(ISettingChangeListener* listener);
  static void Save();
  static void Reset();  ///< Back to the defaults, without telling the listeners.
  static const std::vector<SettingContainer>& SettingsList() { return Instance().settingsList; }

 private:
  static Settings Load();
  SettingContainer* Find(std::string_view key);

  std::vector<SettingContainer> settingsList;
};

}  // namespace CustomSettings
