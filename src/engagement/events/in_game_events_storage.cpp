/*
 * Gives access to the loaded list of dated events and tidies the state records that they leave in
 * the save storage. Readers go through Events, which falls back to an empty list when the asset is
 * missing. Records are matched by CalculatedId, so an event with edited dates counts as unlisted
 * under its old id.
 */
#include "engagement/events/in_game_events_storage.h"

#include <algorithm>

#include "core/app/server_time_pinger.h"
#include "core/save/store/saving_storage.h"
#include "platform/scene/types/type.h"

namespace InGameEventsSystem {

VELTO_CATALOGUE(InGameEventsStorage);

void InGameEventsStorage::Describe(platform::Type<InGameEventsStorage>& type) {
  type.Field("_events", &InGameEventsStorage::_events);
}

InGameEventsStorage* InGameEventsStorage::Storage() { return GetStorage<InGameEventsStorage>(); }

const std::vector<InGameEvent>& InGameEventsStorage::Events() {
  // Static because a reference to it is returned and has to outlive the call.
  static const std::vector<InGameEvent> kNone;
  const InGameEventsStorage* storage = Storage();
  return storage ? storage->_events : kNone;
}

bool InGameEventsStorage::DataAvailable() {
  return std::ranges::any_of(
      Events(), [](const InGameEvent& event) { return event.State() != EventState::NonAvailable; });
}

void InGameEventsStorage::ClearNotUsed() {
  const platform::DateTime now = Helpers::ServerTimePinger::GetDateTime();
  // The loop works on its own copy of the records, so removing from the storage does not disturb
  // it.
  const std::vector<Utility::SaveContainer> stored =
      Utility::SavingStorage::TryGetValues({{InGameEvent::kStateTag, true}});
  for (const Utility::SaveContainer& record : stored) {
    const bool listed = std::ranges::any_of(
        Events(), [&](const InGameEvent& event) { return event.CalculatedId() == record.id; });
    if (listed) continue;
    const std::optional<platform::DateTime> end = EndDateOfStateId(record.id);
    // A record whose end date cannot be read is dropped as well, since no later pass could tell
    // that it had expired.
    if (!end || *end < now) Utility::SavingStorage::Remove(record.id);
  }
}

void InGameEventsStorage::Clear() {
  for (const InGameEvent& event : Events()) Utility::SavingStorage::Remove(event.CalculatedId());
}

const InGameEvent* InGameEventsStorage::GetEvent(std::string_view id) {
  const auto found = std::ranges::find(Events(), id, &InGameEvent::id);
  return found == Events().end() ? nullptr : &*found;
}

}  // namespace InGameEventsSystem
