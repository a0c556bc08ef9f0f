/*
 * Registers on start as a listener for all settings and holds the events to raise for them.
 * Registering delivers every current value at once, so `events` has to be filled before `OnStart`.
 */
#pragma once

#include "core/events/bool_event_group.h"
#include "core/settings/settings.h"
#include "platform/scene/event.h"

namespace CustomSettings {

struct SettingEvent {
  static void Describe(platform::Type<SettingEvent>& type);

  // Must equal the setting's key exactly.
  std::string id;
  bool onlyForce = false;  ///< Only for real changes.
  Helpers::BoolEventGroup boolEvent;
  platform::Event<float> floatEvent;
};

/// Lets an asset wire anything to a setting.
class SettingChangeListener : public platform::Component, public ISettingChangeListener {
 public:
  static void Describe(platform::Type<SettingChangeListener>& type);

  void SettingChanged(const std::string& id, float value, bool force) override;
  void OnStart() override { RegisterListener(); }

  std::vector<SettingEvent> events;
};

}  // namespace CustomSettings
