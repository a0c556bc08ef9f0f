#pragma once

#include <string>
#include <vector>

namespace platform {
template <class T>
class Type;
}

namespace MultiplierSystem {

/// The kind of a room, and of the session that the game is in.
enum class RoomType { standardMP, race, ofline };

/// A player as the room's game logic knows it.
struct UserInfo {
  static void Describe(platform::Type<UserInfo>& type);
  bool operator==(const UserInfo&) const = default;

  int id = 0;  ///< The actor number: unique in its room.
  std::string name;
};

/// Online players on one map, in the listed open rooms.
struct MapInfo {
  std::string id;
  int players = 0;
};

/// A listed race room that can be joined.
struct RaceRoomInfo {
  std::string id;  ///< The room's name.
  std::string mapId;
  std::string password;  ///< Sealed; empty for a public room.
  std::string displayName;
  int players = 0;
};

/// Hears of the room, in the session kinds that it names.
class IMultiplierListener {
 public:
  virtual ~IMultiplierListener() = default;
  virtual std::vector<RoomType> ControlledTypes() = 0;
  virtual void MSOnJoinedRoom() = 0;  ///< Not for a tester's join.
  virtual void MSPlayerConnectionChanged(const UserInfo& user, bool connected) = 0;
  virtual bool CheckNull() { return false; }
};

/// Hears of the lobby.
class ILobyListener {
 public:
  virtual ~ILobyListener() = default;
  virtual void OnJoinedLobby() {}
  virtual void OnLeftLobby() {}
  virtual void OnReceivedRoomListUpdate() {}  ///< The room caches were rebuilt.
  virtual bool CheckNull() { return false; }
};

}  // namespace MultiplierSystem
