/*
 * Passes a setting's new value on to the events that are wired to its id.
 */
#include "core/settings/setting_change_listener.h"

#include "platform/scene/types/type.h"

namespace CustomSettings {

VELTO_COMPONENT(SettingChangeListener);

void SettingEvent::Describe(platform::Type<SettingEvent>& type) {
  type.Field("id", &SettingEvent::id)
      .Field("onlyForce", &SettingEvent::onlyForce)
      .Field("boolEvent", &SettingEvent::boolEvent)
      .Field("floatEvent", &SettingEvent::floatEvent);
}

void SettingChangeListener::Describe(platform::Type<SettingChangeListener>& type) {
  type.Field("events", &SettingChangeListener::events);
}

// Entries may share an id, and each of them fires. Those with `onlyForce` sit out the first round
// at registration, which passes `force` as false.
void SettingChangeListener::SettingChanged(const std::string& id, float value, bool force) {
  for (SettingEvent& event : events) {
    if (event.id != id || (event.onlyForce && !force)) continue;
    event.floatEvent.Invoke(value);
    // A value of 0.5 sends true, 0 sends false.
    event.boolEvent.Invoke(value > 0);
  }
}

}  // namespace CustomSettings
