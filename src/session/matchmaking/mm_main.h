#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/realtime/protocol/room_types.h"

namespace MatchMaking {

struct mm_Parameters;

namespace Classes {

/// What a search found: a listed room, or none for a new room on `Map`.
struct mm_RoomClass {
  std::optional<platform::realtime::ListedRoom> Room;
  std::optional<std::string> Map;
};

}  // namespace Classes

/// Chooses a room for the loaded map. A room is joined only once its master has answered a tester.
class mm_Main {
 public:
  using ResponseDelegate = std::function<void(const Classes::mm_RoomClass&)>;

  /// Why a listed room cannot be joined; 0 when it can.
  enum ConnectCode {
    Joinable = 0,
    Empty = 1,
    Full = 2,
    OtherVersion = 3,
    NoVersion = 4,
    Unavailable = 5,
    NoProperties = 6,
    NoRoomType = 7,
    MistypedProperty = 8,
  };

  struct FindingProcessDataCass {
    bool InProcess = false;
    std::string TargetMap;
    ResponseDelegate del;
    std::string id;  ///< The one room wanted; empty for any.
    int roomType = 0;
    Classes::mm_RoomClass CheckRoomClass;
    std::vector<std::string> ExceptionsList;  ///< Rooms that failed their test, by name.
  };

  static void GetRoom(const std::string& map, ResponseDelegate del, const std::string& id, int roomType);
  static int CheckRoomForConnect(const platform::realtime::ListedRoom& room);
  static void RoomTested(bool success);

  static FindingProcessDataCass& FindingProcessData();
  static const mm_Parameters& Parameters();

 private:
  static void WriteNoRoomLog(const std::vector<platform::realtime::ListedRoom>& candidates, int rank,
                             const std::string& map);
};

}  // namespace MatchMaking
