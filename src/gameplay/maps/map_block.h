#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ui/lists/section_block.h"
#include "gameplay/maps/map_info.h"
#include "gameplay/maps/maps_manager.h"
#include "platform/ui/image.h"

namespace MapsSystem {

/// A map's tile in the menu: picture, best time, lock or completed mark, section colour and players online.
/// Its click opens the map's pop-up, with the launch button or, for a closed map, the unlock button.
class MapBlock : public SectionBlock {
 public:
  using Type = LaunchType;

  static void Describe(platform::Type<MapBlock>& type);

  void GenerateUI(const std::any& info) override;
  int SortCoef() const override;
  void OnUpdate() override;

  void SelectThis();
  virtual void SelectThis(const MapInfo& target);
  /// `optional`: a listed race room's display name and password.
  void GeneratePopUP(const MapInfo& targetMap, const std::vector<std::string>* optional);
  void TryUnlock();

  platform::Ref<platform::Text> time;
  platform::Ref<platform::Text> playersCount;
  platform::Ref<platform::Image> blockIcon;
  platform::Ref<platform::Image> completedIcon;
  std::vector<platform::Ref<platform::Image>> difficultyRenderers;
  Type type = Type::singleplayer;
  std::optional<MapInfo> mapInfo;
  MapProgresState progresState = MapProgresState::closed;
};

}  // namespace MapsSystem
