#pragma once

#include <optional>

#include "core/events/bool_event_group.h"
#include "core/ui/icons/icon_generator.h"
#include "core/ui/lists/section_block.h"
#include "core/ui/messages/info_pop_up.h"
#include "core/ui/rewards/rewards_display.h"
#include "gameplay/maps/map_info.h"

namespace UI::Messages {

/// The pop-up of a map: its picture, lock or completed mark, the best time and world record, and what the
/// next finish would bring. The tile that opens it gives its buttons.
class MapInfoPopUP : public InfoPopUP {
 public:
  static void Describe(platform::Type<MapInfoPopUP>& type);

  /// [the map, its progress, none or a listed race room's name and password].
  void UpdateFunctionality(const platform::Args& infos) override;
  /// Opens the board of the map shown.
  void TryShowLeaderboard();
  /// A race map's room fields: what is typed there is what the launch uses.
  void UpdateRoomName(const std::string& value);
  void UpdateRoomPassword(const std::string& value);

  platform::Ref<Utility::IconGenerator> mapIcon;
  platform::Ref<platform::Image> comletedIcon;
  platform::Ref<platform::Image> lockedIcon;  ///< The template's own; it shows with the lock objects.
  std::vector<platform::Ref<platform::SceneObject>> lockedRenderers;  ///< Shown while the map is closed.
  Helpers::BoolEventGroup ifLocked;  ///< Whether the map is closed, so that it cannot be launched from here.
  platform::Ref<platform::Text> bestScoreField;
  platform::Ref<RewardsDisplay> rewardsDisplay;
  std::optional<MapsSystem::MapInfo> localInfo;
};

/// A reward of the map pop-up's list.
class MapRewardBlock : public SectionBlock {
 public:
  static void Describe(platform::Type<MapRewardBlock>& type) { type.Base<SectionBlock>(); }
};

}  // namespace UI::Messages
