/*
 * Subscribes to the bus once for each distinct key in `events` and passes what it hears to the
 * matching entries. `OnStart` fills `subscribed_`, `Heard` picks entries by key, and
 * `EventInfo::Invoke` sorts the arguments by type; `OnDestroy` undoes the subscriptions. `Raise`
 * goes the other way, from a scene wire to the bus.
 */
#include "gameplay/play/gameplay_event_listener.h"

#include <algorithm>

#include "core/events/event_keys.h"
#include "core/events/ges_main.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"

namespace Gameplay {
namespace {

using GlobalEventSystem::ges_Main;

}  // namespace

VELTO_COMPONENT(GameplayEventListener);

void GameplayEventListener::EventInfo::Describe(platform::Type<EventInfo>& type) {
  type.Field("eventKey", &EventInfo::eventKey)
      .Field("action", &EventInfo::action)
      .Field("actionVector", &EventInfo::actionVector)
      .Field("actionBool", &EventInfo::actionBool);
}

void GameplayEventListener::Describe(platform::Type<GameplayEventListener>& type) {
  type.Field("events", &GameplayEventListener::events)
      .Method("Invoke", &GameplayEventListener::Raise)
      .Method("ChangeThisTransform", &GameplayEventListener::ChangeThisTransform);
}

void GameplayEventListener::EventInfo::Invoke(const platform::Args& data) const {
  if (data.empty()) {
    action.Invoke(data);
    actionBool.Invoke(true);
    return;
  }
  // For arguments {vector, true, 5, "a"}, `actionVector` and `actionBool` are raised once each and
  // `action` twice, both times with all four arguments.
  for (const platform::Value& argument : data) {
    if (const auto* vector = argument.As<platform::Vec3>()) {
      actionVector.Invoke(*vector);
    } else if (const auto* flag = argument.As<bool>()) {
      actionBool.Invoke(*flag);
    } else {
      action.Invoke(data);
    }
  }
}

// One handler serves every entry: it finds the entries by the key that it is called with.
void GameplayEventListener::OnStart() {
  for (const EventInfo& entry : events) {
    // Entries may share a key. `Heard` already walks all entries with that key, so one
    // subscription is enough for them.
    if (std::ranges::find(subscribed_, entry.eventKey) != subscribed_.end()) continue;
    subscribed_.push_back(entry.eventKey);
    ges_Main::AddListener(entry.eventKey, {this, &GameplayEventListener::Heard});
  }
  // Announced after the loop, so whoever answers this event can already reach the keys above.
  ges_Main::Call(GlobalEventSystem::Keys::kEventListenerRegistered);
}

void GameplayEventListener::OnDestroy() {
  // Goes by the recorded keys rather than `events`, so a subscription is still removed if an
  // entry's key changed after the start.
  for (const std::string& key : subscribed_)
    ges_Main::RemoveListener(key, {this, &GameplayEventListener::Heard});
}

void GameplayEventListener::Heard(const platform::Args& data, const std::string& key) {
  for (const EventInfo& entry : events) {
    if (entry.eventKey == key) entry.Invoke(data);
  }
}

void GameplayEventListener::Raise(const std::string& parseData) { ges_Main::Call(parseData); }

void GameplayEventListener::ChangeThisTransform(const platform::Args& data) {
  if (data.empty()) return;
  const auto* target = platform::ArgAt<platform::Ref<platform::SceneObject>>(data, 0);
  if (!target)
    return platform::LogError("<GameplayEventListener> [ChangeThisTransform] the argument is no object");
  // An argument of the right type may still refer to no object; the transform then stays as it is,
  // without a log entry.
  if (!*target) return;
  Object().SetPosition((*target)->Position());
  Object().SetRotation((*target)->Rotation());
}

}  // namespace Gameplay
