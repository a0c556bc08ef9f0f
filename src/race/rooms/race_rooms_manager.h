#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/lists/section_filter_manager.h"
#include "session/room_type.h"

namespace MultiplierSystem {

/// The race launch that the player chose: the listed room picked, or the name and password typed for a new
/// room. The map launcher checks and completes it; the room search and the room creation read it. As a
/// list screen it shows the listed race rooms: those with a password only in the section "private".
class RaceRoomsManager : public SectionFilterManager {
 public:
  /// What one run of the game keeps across scenes.
  struct Launch {
    std::optional<RaceRoomInfo> targetRoomInfo;
    std::string enteredRoomName;
    std::string enteredRoomPassword;  ///< Kept by `Reset`, so that it reaches a room made in the same launch.
  };

  static Launch& State();
  /// Forgets the room chosen and the name typed.
  static void Reset();
  /// Refuses a chosen room whose password was mistyped; without a chosen room or a typed name it picks an
  /// open room on the map, or asks for a new one.
  static void TryLaunch(const std::string& mapId, const std::function<void()>& onSuccess);
  /// Any open room, or a new one on a map drawn from the catalogue.
  static void TryLaunchRandom(const std::function<void(const RaceRoomInfo&)>& onRoomFinded);

  /// The listed race rooms on maps of the catalogue.
  static std::vector<RaceRoomInfo> ListedRooms();
  /// Those without a password and with a free place; on `mapId` when it is given.
  static std::vector<RaceRoomInfo> OpenRooms(const std::optional<std::string>& mapId);

  static void Describe(platform::Type<RaceRoomsManager>& type);
  std::vector<std::any> GetSectionItems(const std::string& sectionID) override;
  void OnUpdate() override;

  platform::Event<> noRoomsEvent;
  platform::Event<> noRoomsEventOff;
  platform::Ref<platform::Text> totalPlayersAmmount;
  platform::Ref<platform::Text> openRoomsPlayersAmmount;
  platform::Ref<platform::Text> privateRoomsPlayersAmmount;

 private:
  int lastRoomsCount = -1;
};

}  // namespace MultiplierSystem
