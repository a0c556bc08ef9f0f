/*
 * Derives an event's state from two sources: the game clock decides whether its window is open,
 * and a record in the save storage tells how far an open event has progressed. That record's id is
 * built from the event's id and both date texts, so storing a state, finding it again and reading
 * the end date back out of it all depend on one format.
 */
#include "engagement/events/in_game_event.h"

#include "core/app/server_time_pinger.h"
#include "core/save/store/saving_storage.h"
#include "platform/base/names.h"
#include "platform/scene/types/type.h"

namespace InGameEventsSystem {

void InGameEvent::Describe(platform::Type<InGameEvent>& type) {
  type.Base<BaseItem>()
      .Field("_beginDate", &InGameEvent::_beginDate)
      .Field("_endDate", &InGameEvent::_endDate)
      .Field("action", &InGameEvent::action)
      .Field("actionInfo", &InGameEvent::actionInfo)
      .Field("displayPopUpName", &InGameEvent::displayPopUpName);
}

double InGameEvent::TimeLeft() const {
  const std::optional<platform::DateTime> end = EndDate();
  return end ? end->SecondsSince(Helpers::ServerTimePinger::GetDateTime()) : 0;
}

// With id "x" and dates "A" and "B" this gives "e_s_x_A_B". The end date has to stay last, because
// EndDateOfStateId reads whatever follows the final underscore.
std::string InGameEvent::CalculatedId() const { return "e_s_" + id + "_" + _beginDate + "_" + _endDate; }

EventState InGameEvent::State() const {
  if (!active) return EventState::NonAvailable;
  const std::optional<platform::DateTime> begin = BeginDate();
  const std::optional<platform::DateTime> end = EndDate();
  const platform::DateTime now = Helpers::ServerTimePinger::GetDateTime();
  // Both bounds are inclusive, so an event is still live at the exact instant of its end date.
  if (!begin || !end || now < *begin || now > *end) return EventState::NonAvailable;
  const std::optional<Utility::SaveContainer> stored = Utility::SavingStorage::TryGetValue(CalculatedId());
  if (!stored) return EventState::Available;
  const std::optional<EventState> state = platform::ParseEnum<EventState>(stored->info);
  // A record that names no stored state is taken as granted: granting twice would be the worse mistake.
  return state == EventState::Shown ? EventState::Shown : EventState::Parsed;
}

void InGameEvent::SetState(EventState state) const {
  const Utility::SaveContainer record{
      .id = CalculatedId(), .info = std::string(platform::EnumName(state)), .filters = {kStateTag}};
  Utility::SavingStorage::Save(record, Utility::SavePriority::Important, true);
}

std::optional<platform::DateTime> EndDateOfStateId(std::string_view id) {
  // Searching from the back lets the event's own id contain underscores.
  const std::size_t last = id.rfind('_');
  if (last == std::string_view::npos) return std::nullopt;
  return platform::DateTime::Parse(id.substr(last + 1));
}

}  // namespace InGameEventsSystem
