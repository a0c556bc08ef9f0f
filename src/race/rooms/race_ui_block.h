#pragma once

#include <optional>

#include "gameplay/maps/map_block.h"
#include "session/room_type.h"

namespace MultiplierSystem {

/// A listed race room as a map tile: its name, map and players. A tap chooses the room and opens the map's
/// pop-up, which asks for the password when the room has one.
class RaceUIBlock : public MapsSystem::MapBlock {
 public:
  static void Describe(platform::Type<RaceUIBlock>& type);

  void GenerateUI(const std::any& info) override;
  using MapBlock::SelectThis;
  void SelectThis(const MapsSystem::MapInfo& target) override;
  void OnUpdate() override;

  platform::Ref<platform::Text> roomNameField;
  std::optional<RaceRoomInfo> roomInfo;
};

}  // namespace MultiplierSystem
