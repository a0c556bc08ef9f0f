/*
 * Fills the screen of live events and keeps the countdown of each row running. The screen wraps
 * copies of the live events in std::any; a row unwraps its copy, keeps it, and works from it for
 * both the timer and a tap. A separate component reports once, at its start, whether there is
 * anything to list.
 */
#include "engagement/events/in_game_events_ui.h"

#include "core/app/server_time_pinger.h"
#include "engagement/events/in_game_events_main.h"
#include "engagement/events/in_game_events_storage.h"
#include "platform/scene/types/type.h"

namespace InGameEventsSystem {

VELTO_COMPONENT(InGameEventsUIMain);
VELTO_COMPONENT(InGameEventUiBlock);
VELTO_COMPONENT(InGameEventsEntry);

void InGameEventsUIMain::Describe(platform::Type<InGameEventsUIMain>& type) {
  type.Base<SectionFilterManager>().Field("onDisable", &InGameEventsUIMain::onDisable);
}

void InGameEventsUIMain::StartScreen() {
  if (!InGameEventsStorage::DataAvailable()) return onDisable.Invoke();
  if (sectionsFilters.empty()) return GenerateSection("", nullptr, false);
  SectionFilterManager::StartScreen();
}

std::vector<std::any> InGameEventsUIMain::GetSectionItems(const std::string& /*sectionID*/) {
  std::vector<std::any> live;
  for (const InGameEvent& event : InGameEventsStorage::Events()) {
    if (event.State() != EventState::NonAvailable) live.emplace_back(event);
  }
  return live;
}

void InGameEventUiBlock::Describe(platform::Type<InGameEventUiBlock>& type) {
  type.Base<SectionBlock>()
      .Field("timer", &InGameEventUiBlock::timer)
      .Method("DisplayEvent", &InGameEventUiBlock::DisplayEvent);
}

void InGameEventUiBlock::GenerateUI(const std::any& info) {
  // The cast matches the exact type only, so the items have to be wrapped as InGameEvent objects,
  // not as pointers or as the base type.
  const auto* event = std::any_cast<InGameEvent>(&info);
  if (!event) return;
  ShowItem(*event);
  m_eventInfo = *event;
  // Fills the timer at once instead of leaving the template's text until the next update.
  OnUpdate();
}

void InGameEventUiBlock::OnUpdate() {
  // The event is empty until GenerateUI has accepted one, and updates may run before that.
  if (m_eventInfo && timer)
    timer->text = Helpers::ServerTimePinger::GenerateDisplayTime(Helpers::TimeSpan{m_eventInfo->TimeLeft()});
}

void InGameEventUiBlock::DisplayEvent() {
  // A copy serves as well as the listed event, because the state lives in the save storage under
  // the calculated id.
  if (m_eventInfo) InGameEventsMain::DisplayEvent(*m_eventInfo);
}

void InGameEventsEntry::Describe(platform::Type<InGameEventsEntry>& type) {
  type.Field("onAvailable", &InGameEventsEntry::onAvailable);
}

void InGameEventsEntry::OnStart() { onAvailable.Invoke(InGameEventsStorage::DataAvailable()); }

}  // namespace InGameEventsSystem
