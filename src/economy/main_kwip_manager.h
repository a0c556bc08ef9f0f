#pragma once

#include "core/settings/settings.h"

/// Sets the application up, and follows the settings that concern all of it.
class MainKwipManager : public platform::Component, public CustomSettings::ISettingChangeListener {
 public:
  static MainKwipManager* Instance();

  void SettingChanged(const std::string& id, float value, bool force) override;
  void OnStart() override;
};
