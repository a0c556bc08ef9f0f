#pragma once

#include <any>
#include <string>
#include <vector>

#include "core/events/conditions.h"
#include "core/events/typed_events.h"
#include "core/ui/lists/section_block.h"
#include "core/ui/lists/section_filter_manager.h"

namespace MultiplierSystem {

/// The race's participants as a list screen: the section "Racers" holds those who race, "Spectators"
/// those who watch, and any other section all of them.
class RaceParticipantsList : public SectionFilterManager {
 public:
  static void Describe(platform::Type<RaceParticipantsList>& type);
  /// Rebuilds every participant list of the loaded scenes.
  static void RefreshAll();

  std::vector<std::any> GetSectionItems(const std::string& sectionID) override;
};

/// One participant: name, finish time or "(WINNER)", an icon for racing or watching, and the place.
class ParticipantUI : public SectionBlock {
 public:
  static void Describe(platform::Type<ParticipantUI>& type);
  void GenerateUI(const std::any& info) override;

  platform::Ref<platform::Text> lastTimeField;
  Utility::IntZaltEvent onRankUpdate;  ///< The place; −1 without one.
  std::vector<Utility::ConditionAction> onRankUpdateCondition;
};

}  // namespace MultiplierSystem
