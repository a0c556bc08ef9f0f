/*
 * Shows a listed race room as a tile of its map and passes the room on when the tile is chosen.
 * GenerateUI ties the tile to a room in roomInfo, which SelectThis and OnUpdate then use; while it
 * is empty, the tile stands for no room.
 */
#include "race/rooms/race_ui_block.h"

#include <algorithm>

#include "core/events/ui_extensions.h"
#include "platform/scene/types/type.h"
#include "race/rooms/race_rooms_manager.h"

namespace MultiplierSystem {

VELTO_COMPONENT(RaceUIBlock);

void RaceUIBlock::Describe(platform::Type<RaceUIBlock>& type) {
  type.Base<MapsSystem::MapBlock>().Field("roomNameField", &RaceUIBlock::roomNameField);
}

void RaceUIBlock::GenerateUI(const std::any& info) {
  const auto* room = std::any_cast<RaceRoomInfo>(&info);
  // Cleared before the checks, so a tile whose room or map is not found does not keep an earlier
  // room.
  roomInfo.reset();
  if (!room) return;
  const std::vector<RaceRoomInfo> listed = RaceRoomsManager::ListedRooms();
  const auto found = std::ranges::find(listed, room->id, &RaceRoomInfo::id);
  const MapsSystem::MapInfo* map =
      found == listed.end() ? nullptr : MapsSystem::MapsList::GetMap(found->mapId);
  if (!map) return;
  // Takes the entry as listed now, not the possibly older item passed in.
  roomInfo = *found;
  if (roomNameField) roomNameField->text = roomInfo->displayName;
  MapBlock::GenerateUI(*map);
}

void RaceUIBlock::SelectThis(const MapsSystem::MapInfo& target) {
  // Set before the pop-up is made, since the form in it reads this choice when it starts. An empty
  // roomInfo also clears a room chosen earlier.
  RaceRoomsManager::State().targetRoomInfo = roomInfo;
  const std::vector<std::string> room =
      roomInfo ? std::vector<std::string>{roomInfo->displayName, roomInfo->password}
               : std::vector<std::string>{};
  GeneratePopUP(target, roomInfo ? &room : nullptr);
}

// The room's players as the lobby lists them now, not as they were when the tile was made.
void RaceUIBlock::OnUpdate() {
  if (!roomInfo || !playersCount) return;
  const std::vector<RaceRoomInfo> listed = RaceRoomsManager::ListedRooms();
  const auto found = std::ranges::find(listed, roomInfo->id, &RaceRoomInfo::id);
  // A room that has left the list keeps its last known count.
  if (found != listed.end()) roomInfo->players = found->players;
  Utility::Extensions::UIExtensions::GenerateValueInPill(playersCount.Get(),
                                                         static_cast<float>(roomInfo->players));
}

}  // namespace MultiplierSystem
