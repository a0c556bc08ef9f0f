#pragma once

#include <optional>

#include "core/ui/lists/section_block.h"
#include "core/ui/lists/section_filter_manager.h"
#include "engagement/events/in_game_event.h"
#include "platform/scene/event.h"

namespace InGameEventsSystem {

/// The list of live events, each with the time it has left. Every tab lists the same events.
class InGameEventsUIMain : public SectionFilterManager {
 public:
  static void Describe(platform::Type<InGameEventsUIMain>& type);

  void StartScreen() override;
  std::vector<std::any> GetSectionItems(const std::string& sectionID) override;

  platform::Event<> onDisable;  ///< There is nothing to list.
};

/// One live event of the list: its texts, its icon and a countdown to its end.
class InGameEventUiBlock : public SectionBlock {
 public:
  static void Describe(platform::Type<InGameEventUiBlock>& type);

  void GenerateUI(const std::any& info) override;
  void OnUpdate() override;
  void DisplayEvent();

  platform::Ref<platform::Text> timer;
  std::optional<InGameEvent> m_eventInfo;
};

/// Tells the menu at its start whether any event is live, so that the way to the list shows only then.
class InGameEventsEntry : public platform::Component {
 public:
  static void Describe(platform::Type<InGameEventsEntry>& type);
  void OnStart() override;

  platform::Event<bool> onAvailable;
};

}  // namespace InGameEventsSystem
